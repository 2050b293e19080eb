// Forwarding header: the Point entity lives in db/entities.
#pragma once
#include "db/entities/AcDbPoint.h"
