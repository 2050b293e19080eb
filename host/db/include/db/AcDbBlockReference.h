// Forwarding header: the Block reference (INSERT) lives in db/entities.
#pragma once
#include "db/entities/AcDbBlockReference.h"
