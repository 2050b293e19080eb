// Intersections of two entities from the segments and arcs they draw, within both
// (intType kOnBothOperands; extension is not supported and gives eNotImplementedYet).
#pragma once
#include "db/AcDb.h"
#include "ge/AcGeArrays.h"
#include "base/AcadStatus.h"

class AcDbEntity;

namespace zk::db {
Acad::ErrorStatus intersectDrawnGeometry(const AcDbEntity* a, const AcDbEntity* b, AcDb::Intersect intType,
                                         AcGePoint3dArray& points);
}  // namespace zk::db
