// Forwarding header: the 3D polyline lives in db/entities.
#pragma once
#include "db/entities/AcDb3dPolyline.h"
