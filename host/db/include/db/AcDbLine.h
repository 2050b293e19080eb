// Forwarding header: the Line entity lives in db/entities.
#pragma once
#include "db/entities/AcDbLine.h"
