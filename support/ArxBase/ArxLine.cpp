/*
 * Reads the end points of lines and curves, and intersects a temporary segment with an entity,
 * returning the hits in order of distance from the segment's first point.
 */
#include "ArxBase/ArxLine.h"
#include <algorithm>
#include <vector>
#include "ArxBase/OpenedObject.h"
#include "db/entities/AcDbLine.h"

ZK_SUPPORT_CLASS_DEFINE(ArxLine)
ZK_SUPPORT_CLASS_DEFINE(ArxCurve)

using zk::support::Opened;

int ArxLine::Arx_GetLineSEPoint(AcDbObjectId id, AcGePoint3d& start, AcGePoint3d& end) {
    Opened<AcDbLine> line(id, AcDb::kForRead);
    if (!line) return 0;
    start = line->startPoint();
    end = line->endPoint();
    return 1;
}

int ArxLine::Arx_GetInterOfLineThis(const AcGePoint3d& p1, const AcGePoint3d& p2, AcDbObjectId id,
                                    AcGePoint3dArray& points, int mode) {
    points.setLogicalLength(0);
    Opened<AcDbEntity> ent(id, AcDb::kForRead);
    if (!ent) return 0;
    AcDbLine segment(p1, p2);
    AcGePoint3dArray found;
    segment.intersectWith(ent.get(), static_cast<AcDb::Intersect>(mode), found);
    std::vector<AcGePoint3d> sorted;
    for (int i = 0; i < found.length(); ++i) sorted.push_back(found[i]);
    std::stable_sort(sorted.begin(), sorted.end(), [&](const AcGePoint3d& a, const AcGePoint3d& b) {
        // Hits 7 and 2 away from p1 come out as 2, 7. The distance has no sign, so where the mode
        // extends the segment, a hit behind p1 is mixed in by distance alone.
        return p1.distanceTo(a) < p1.distanceTo(b);
    });
    for (const AcGePoint3d& p : sorted) points.append(p);
    return 1;
}

int ArxCurve::Arx_GetCurveSEPoint(AcDbObjectId id, AcGePoint3d& start, AcGePoint3d& end) {
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    if (!curve) return 0;
    // start may already have been written when the end point fails, so use both only when the
    // result is 1.
    return curve->getStartPoint(start) == Acad::eOk && curve->getEndPoint(end) == Acad::eOk ? 1 : 0;
}
