// Object coordinate systems of planar entities: the plane of a normal by the platform's
// arbitrary-axis rule. Entities with the normal +Z (nearly all) skip the matrix.
#pragma once
#include <cmath>
#include <optional>
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

namespace zk::db {

inline bool isWorldZ(const AcGeVector3d& n) { return n.x == 0.0 && n.y == 0.0 && n.z > 0.0; }

inline AcGePoint3d ocsToWcs(const AcGeVector3d& normal, const AcGePoint3d& p) {
    return isWorldZ(normal) ? p : AcGeMatrix3d::planeToWorld(normal) * p;
}
inline AcGePoint3d wcsToOcs(const AcGeVector3d& normal, const AcGePoint3d& p) {
    return isWorldZ(normal) ? p : AcGeMatrix3d::worldToPlane(normal) * p;
}
inline AcGeVector3d ocsToWcs(const AcGeVector3d& normal, const AcGeVector3d& v) {
    return isWorldZ(normal) ? v : AcGeMatrix3d::planeToWorld(normal) * v;
}
inline AcGeVector3d wcsToOcs(const AcGeVector3d& normal, const AcGeVector3d& v) {
    return isWorldZ(normal) ? v : AcGeMatrix3d::worldToPlane(normal) * v;
}
// The world direction of an angle measured in the plane of the normal from its x axis.
inline AcGeVector3d ocsDirection(const AcGeVector3d& normal, double angle) {
    return ocsToWcs(normal, AcGeVector3d(std::cos(angle), std::sin(angle), 0.0));
}
// The angle of a world direction in the plane of the normal, from its x axis.
inline double ocsAngle(const AcGeVector3d& normal, const AcGeVector3d& dir) {
    AcGeVector3d d = wcsToOcs(normal, dir);
    return std::atan2(d.y, d.x);
}
// A usable unit normal: zero vectors read as +Z.
inline AcGeVector3d unitNormal(const AcGeVector3d& n) {
    return n.isZeroLength() ? AcGeVector3d::kZAxis : n.normal();
}

// How a transformation maps a figure drawn in the plane of a normal: object points to object
// points of the new normal. A reflection keeps the normal on its side and reverses the
// turning sense in the plane (bulges change sign).
struct PlaneMap {
    AcGeMatrix3d ocsToNewOcs;
    AcGeVector3d newNormal;
    bool mirrored;
    bool similar;       // lengths in the plane scale alike in every direction
    double scale;       // of lengths along the old x axis
    double normalScale; // of lengths along the normal (thickness)
};
// Nothing when the plane collapses.
std::optional<PlaneMap> planeMap(const AcGeMatrix3d& xform, const AcGeVector3d& normal);

}  // namespace zk::db
