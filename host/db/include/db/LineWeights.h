// The line weights a drawing may hold: the values of AcDb::LineWeight.
#pragma once
#include "db/AcDb.h"

class AcDbDxfFiler;

namespace zk::db {
// True for a defined weight (0 to 211 hundredths of a millimetre, by layer, by block, default).
bool isLineWeight(long long value);
// The weight of that value, "by layer" for a value that is none.
AcDb::LineWeight toLineWeight(long long value);
// The weight a file's group gave, "by layer" with a warning through the filer when it is none.
AcDb::LineWeight readLineWeight(AcDbDxfFiler* filer, long long value, int code);
}  // namespace zk::db
