// Forwarding header: the Arc entity lives in db/entities.
#pragma once
#include "db/entities/AcDbArc.h"
