// Forwarding header: the Curve entity lives in db/entities.
#pragma once
#include "db/entities/AcDbCurve.h"
