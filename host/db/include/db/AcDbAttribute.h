// Forwarding header: the attribute entity lives in db/entities.
#pragma once
#include "db/entities/AcDbAttribute.h"
