/*
 * Carries a plane, given by its normal, through a transform by mapping its two axes, and gives
 * nothing when their images no longer span a plane.
 */
#include "db/entities/Ocs.h"
#include <algorithm>

namespace zk::db {

std::optional<PlaneMap> planeMap(const AcGeMatrix3d& xform, const AcGeVector3d& normal) {
    const AcGeVector3d n = unitNormal(normal);
    const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(n);
    const AcGeVector3d ex = xform * (toWorld * AcGeVector3d::kXAxis);
    const AcGeVector3d ey = xform * (toWorld * AcGeVector3d::kYAxis);
    const AcGeVector3d plane = ex.crossProduct(ey);
    if (plane.isZeroLength()) return std::nullopt;
    const AcGeVector3d nz = xform * n;
    PlaneMap m;
    m.mirrored = plane.dotProduct(nz) < 0.0;
    m.newNormal = m.mirrored ? -plane.normal() : plane.normal();
    const double sx = ex.length(), sy = ey.length();
    // Images of length 2 and 2 at right angles are similar; lengths 2 and 3 are not, and scale
    // then holds for the x axis alone.
    m.similar = std::abs(sx - sy) <= 1e-9 * std::max(sx, sy) && std::abs(ex.dotProduct(ey)) <= 1e-9 * sx * sy;
    m.scale = sx;
    m.normalScale = nz.dotProduct(m.newNormal);
    m.ocsToNewOcs = AcGeMatrix3d::worldToPlane(m.newNormal) * xform * toWorld;
    return m;
}

}  // namespace zk::db
