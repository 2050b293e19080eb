// Intersections of lines and rays with each other when one or both may be extended
// (an extended line or ray is the whole straight line), in the XY plane.
#pragma once
#include <optional>
#include "base/AcadStatus.h"
#include "db/AcDb.h"
#include "ge/AcGeArrays.h"

class AcDbEntity;

namespace zk::db {
// The status of the computation when a and b are both lines or rays and the mode extends
// one of them; nothing otherwise (the drawn geometry decides).
std::optional<Acad::ErrorStatus> intersectLinear(const AcDbEntity* a, const AcDbEntity* b, AcDb::Intersect intType,
                                                 AcGePoint3dArray& points);
}  // namespace zk::db
