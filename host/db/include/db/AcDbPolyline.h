// Forwarding header: the Polyline entity lives in db/entities.
#pragma once
#include "db/entities/AcDbPolyline.h"
