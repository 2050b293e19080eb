/*
 * Finds points along a polyline from a copy of its vertices and bulges, taken once in the
 * constructor, so the entity is not held open during the walk. pointAt resumes at the segment
 * where the previous call stopped, which is why distances may not decrease. Straight segments are
 * measured in space, arcs by their plan projection.
 */
#include "module/commands/PolylineWalk.h"

#include "ArxBase/ArxPolyline.h"
#include "db/entities/AcDb2dPolyline.h"
#include "db/entities/AcDb3dPolyline.h"
#include "db/entities/AcDbPolyline.h"
#include "ge/Bulge.h"

namespace {

AcGePoint2d plan(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

// Whether the polyline's arcs are drawn in the plan, so that plan arithmetic finds its points.
bool inPlan(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) return false;
    // A 3D polyline has no arcs, so it passes without a look at a normal; an entity of none of the
    // three types stays false.
    bool plane = AcDb3dPolyline::cast(entity) != nullptr;
    if (const AcDbPolyline* pl = AcDbPolyline::cast(entity)) plane = pl->normal() == AcGeVector3d::kZAxis;
    if (const AcDb2dPolyline* pl = AcDb2dPolyline::cast(entity)) plane = pl->normal() == AcGeVector3d::kZAxis;
    entity->close();
    return plane;
}

}  // namespace

PolylineWalk::PolylineWalk(AcDbObjectId polylineId) {
    m_valid = inPlan(polylineId) && ArxPolyline::Arx_TakeAllPLinePtArr(polylineId, m_points, m_bulges) &&
              !m_points.isEmpty();
}

double PolylineWalk::segmentLength(int segment) const {
    const AcGePoint3d& a = m_points[segment];
    const AcGePoint3d& b = m_points[segment + 1];
    // A zero bulge means a straight segment, where the distance includes any difference in z.
    if (m_bulges[segment] == 0.0) return a.distanceTo(b);
    return zk::ge::segmentLength(plan(a), plan(b), m_bulges[segment]);
}

bool PolylineWalk::pointAt(double distance, AcGePoint3d& point) {
    if (!m_valid || !(distance >= 0.0)) return false;
    const int segments = m_points.length() - 1;
    // A single vertex has no segments; only distance 0.0 lies on it.
    if (segments == 0) {
        point = m_points[0];
        return distance == 0.0;
    }
    for (; m_segment < segments; ++m_segment) {
        const double length = segmentLength(m_segment);
        // The last segment is taken even when the distance lies beyond it, so that the next test
        // can tell rounding from a real overshoot.
        if (distance <= m_segmentStart + length || m_segment == segments - 1) {
            if (distance > m_segmentStart + length * (1.0 + 1e-12) + 1e-12) return false;
            const AcGePoint3d& a = m_points[m_segment];
            const AcGePoint3d& b = m_points[m_segment + 1];
            // With segments of 10 and 5, distance 12 skips the first and gives t = (12 - 10) / 5 =
            // 0.4 on the second. The minimum absorbs the tolerated overshoot, and a segment of
            // length zero yields its start point instead of a division by zero.
            const double t = length > 0.0 ? std::min((distance - m_segmentStart) / length, 1.0) : 0.0;
            if (m_bulges[m_segment] == 0.0) {
                point = a + (b - a) * t;
            } else {
                const AcGePoint2d p = zk::ge::segmentPointAt(plan(a), plan(b), m_bulges[m_segment], t);
                // Arc points are computed in the plan, so z is taken from the segment's start.
                point = AcGePoint3d(p.x, p.y, a.z);
            }
            return true;
        }
        // Moves on together with m_segment; both persist between calls and must stay in step.
        m_segmentStart += length;
    }
    return false;
}
