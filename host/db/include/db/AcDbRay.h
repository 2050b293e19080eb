// Forwarding header: the Ray entity lives in db/entities.
#pragma once
#include "db/entities/AcDbRay.h"
