// Forwarding header: the 2D polyline (POLYLINE with its vertices) lives in db/entities.
#pragma once
#include "db/entities/AcDb2dPolyline.h"
