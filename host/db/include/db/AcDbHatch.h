// Forwarding header: the Hatch entity lives in db/entities.
#pragma once
#include "db/entities/AcDbHatch.h"
