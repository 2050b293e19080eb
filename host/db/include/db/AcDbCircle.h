// Forwarding header: the Circle entity lives in db/entities.
#pragma once
#include "db/entities/AcDbCircle.h"
