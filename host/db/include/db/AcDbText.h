// Forwarding header: the Text entity lives in db/entities.
#pragma once
#include "db/entities/AcDbText.h"
