/*
 * Stores a circle as centre, radius, normal and thickness, and works out curve queries, drawing,
 * grips, snaps and extents from those four values. The curve parameter is an angle in radians from
 * 0 to a full turn, measured in the plane frame that Ocs builds from the normal. That frame is
 * rebuilt on each call instead of being kept, so a changed normal takes effect at once. Setters
 * that can refuse their input do so before assertWriteEnabled, which leaves the circle unchanged.
 */
#include "db/entities/AcDbCircle.h"
#include <algorithm>
#include <cmath>
#include "db/entities/CurveGeometry.h"
#include "db/entities/EntityFields.h"
#include "ge/Arc2.h"
#include "gi/AcGiWorldDraw.h"

using zk::db::Ocs;
using zk::ge::kTwoPi;

ACRX_DEFINE_HOST_CLASS(AcDbCircle, AcDbCurve, L"CIRCLE", ACRX_HOST_CTOR(AcDbCircle))

AcDbCircle::AcDbCircle() = default;
AcDbCircle::AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : m_center(center), m_normal(zk::db::sanitizedNormal(normal)), m_radius(radius) {}
AcDbCircle::~AcDbCircle() = default;

AcGePoint3d AcDbCircle::center() const { assertReadEnabled(); return m_center; }
double AcDbCircle::radius() const { assertReadEnabled(); return m_radius; }
double AcDbCircle::circumference() const { return kTwoPi * radius(); }
double AcDbCircle::thickness() const { assertReadEnabled(); return m_thickness; }
AcGeVector3d AcDbCircle::normal() const { assertReadEnabled(); return m_normal; }

Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& center) {
    assertWriteEnabled();
    m_center = center;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::setRadius(double radius) {
    // The negated comparison also refuses NaN, for which radius > 0.0 is false; isfinite then
    // turns away infinity.
    if (!(radius > 0.0) || !std::isfinite(radius)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_radius = radius;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::setThickness(double thickness) {
    assertWriteEnabled();
    m_thickness = thickness;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::setNormal(const AcGeVector3d& normal) {
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    // Kept at unit length, so (0, 0, 5) is stored as (0, 0, 1).
    m_normal = normal.normal();
    return Acad::eOk;
}

// ---- curve interface ----

static double circleTol(const AcGePoint3d& c, double r, const AcGePoint3d& p) {
    // The tolerance grows with the largest magnitude in play. With magnitudes of 100 for the
    // centre and 103 for the point and a radius of 5, onCurveTol receives 105.
    return zk::db::onCurveTol(std::max(zk::db::magnitudeOf(c) + r, zk::db::magnitudeOf(p)));
}

// The slack admits parameters that rounding pushed just past either end. Nothing wraps round: 3 pi
// is refused, and so is NaN, which fails both comparisons.
static bool inRange(double param) { return param >= -1e-12 && param <= kTwoPi + 1e-12; }

Acad::ErrorStatus AcDbCircle::getStartParam(double& param) const {
    param = 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getEndParam(double& param) const {
    param = kTwoPi;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getPointAtParam(double param, AcGePoint3d& point) const {
    if (!inRange(param)) return Acad::eInvalidInput;
    point = m_center + Ocs(m_normal).dirAt(param) * m_radius;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getParamAtPoint(const AcGePoint3d& point, double& param) const {
    const Ocs ocs(m_normal);
    const AcGeVector3d w = point - m_center;
    const double h = w.dotProduct(ocs.n);
    const double inPlane = (w - ocs.n * h).length();
    // The distance to the circle combines the height above the plane with the radial miss inside
    // it. For radius 5, a point 3 above the plane and 9 from the axis is hypot(3, 4) = 5 away.
    if (std::hypot(h, inPlane - m_radius) > circleTol(m_center, m_radius, point)) return Acad::eInvalidInput;
    // A point on the axis has no angle, so it gets parameter 0; it only passes the test above when
    // the radius itself is within tolerance of zero.
    param = inPlane > 0.0 ? ocs.angleOf(w) : 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getDistAtParam(double param, double& dist) const {
    if (!inRange(param)) return Acad::eInvalidInput;
    // Clamping removes the slack inRange allows, so the distance stays between 0 and the
    // circumference.
    dist = m_radius * std::clamp(param, 0.0, kTwoPi);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getParamAtDist(double dist, double& param) const {
    // Guards the division below. With radius 2, a distance of 3 gives parameter 1.5.
    if (!(m_radius > 0.0)) return Acad::eDegenerateGeometry;
    const double t = dist / m_radius;
    if (!inRange(t)) return Acad::eInvalidInput;
    param = std::clamp(t, 0.0, kTwoPi);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
    if (!inRange(param)) return Acad::eInvalidInput;
    // The derivative of centre + dir(t) * r is the direction a quarter turn ahead, with the radius
    // as its length.
    firstDeriv = Ocs(m_normal).dirAt(param + M_PI / 2) * m_radius;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getClosestPointTo(const AcGePoint3d& givenPnt, AcGePoint3d& pointOnCurve,
                                                Adesk::Boolean) const {
    const Ocs ocs(m_normal);
    const AcGeVector3d w = givenPnt - m_center;
    const AcGeVector3d inPlane = w - ocs.n * w.dotProduct(ocs.n);
    // Drops the point into the plane, then pushes it out to the radius. A point on the axis is
    // equally far from the whole circle, so the frame's u direction is picked to give a definite
    // answer.
    pointOnCurve = m_center + (inPlane.isZeroLength() ? ocs.u : inPlane.normal()) * m_radius;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getArea(double& area) const {
    area = M_PI * m_radius * m_radius;
    return Acad::eOk;
}

// ---- entity operations ----

Adesk::Boolean AcDbCircle::subWorldDraw(AcGiWorldDraw* mode) {
    mode->subEntityTraits().setThickness(m_thickness);
    mode->geometry().circle(m_center, m_radius, m_normal);
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbCircle::subTransformBy(const AcGeMatrix3d& xform) {
    // Worked out from the old normal before any member changes, so a refused transform leaves the
    // circle intact.
    const auto px = zk::db::planarXform(xform, m_normal);
    if (!px) return Acad::eCannotScaleNonUniformly;
    assertWriteEnabled();
    m_center = xform * m_center;
    m_radius *= px->scale;
    m_thickness *= px->normalScale;
    m_normal = px->normal;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    const Ocs ocs(m_normal);
    gripPoints.append(m_center);
    // The order is a contract with subMoveGripPointsAt: index 0 is the centre, and 1 to 4 are the
    // quadrants at 0, 90, 180 and 270 degrees.
    for (int q = 0; q < 4; ++q) gripPoints.append(m_center + ocs.dirAt(q * M_PI / 2) * m_radius);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    if (indices.isEmpty()) return Acad::eOk;
    assertWriteEnabled();
    // The centre grip wins over any quadrant grips moved with it, so the circle shifts without
    // also changing size.
    if (indices.contains(0)) {
        m_center += offset;
        return Acad::eOk;
    }
    const Ocs ocs(m_normal);
    for (int q = 1; q <= 4; ++q) {
        if (!indices.contains(q)) continue;
        // The dragged quadrant's in-plane distance from the fixed centre becomes the radius:
        // radius 5 pulled 2 outwards gives 7. Only the lowest selected quadrant counts, and a drag
        // landing on the centre keeps the old radius.
        const AcGeVector3d w = ocs.dirAt((q - 1) * M_PI / 2) * m_radius + offset;
        const double r = (w - ocs.n * w.dotProduct(ocs.n)).length();
        if (r > 0.0) m_radius = r;
        break;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d& pickPoint,
                                                const AcGePoint3d& lastPoint, const AcGeMatrix3d&,
                                                AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
    const Ocs ocs(m_normal);
    switch (osnapMode) {
        case AcDb::kOsModeCen: snapPoints.append(m_center); break;
        case AcDb::kOsModeQuad:
            for (int q = 0; q < 4; ++q) snapPoints.append(m_center + ocs.dirAt(q * M_PI / 2) * m_radius);
            break;
        case AcDb::kOsModeNear: {
            AcGePoint3d p;
            getClosestPointTo(pickPoint, p);
            snapPoints.append(p);
            break;
        }
        case AcDb::kOsModePerp: {
            // Both ends of the diameter through the last point.
            const AcGeVector3d w = lastPoint - m_center;
            const AcGeVector3d inPlane = w - ocs.n * w.dotProduct(ocs.n);
            if (inPlane.isZeroLength()) break;
            snapPoints.append(m_center + inPlane.normal() * m_radius);
            snapPoints.append(m_center - inPlane.normal() * m_radius);
            break;
        }
        case AcDb::kOsModeTan: {
            const AcGeVector3d w = lastPoint - m_center;
            const AcGeVector3d inPlane = w - ocs.n * w.dotProduct(ocs.n);
            const double d = inPlane.length();
            // Tangents exist only from outside the circle, and this also keeps the acos argument
            // below 1. With radius 5 and d = 10, off is 60 degrees, so the tangent points lie 60
            // degrees either side of the last point's direction.
            if (!(d > m_radius)) break;
            const double a = ocs.angleOf(inPlane), off = std::acos(m_radius / d);
            snapPoints.append(m_center + ocs.dirAt(a + off) * m_radius);
            snapPoints.append(m_center + ocs.dirAt(a - off) * m_radius);
            break;
        }
        default: break;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subGetGeomExtents(AcDbExtents& extents) const {
    AcDbExtents e;
    zk::db::addArcExtents(e, m_center, m_radius, Ocs(m_normal), 0.0, kTwoPi);
    zk::db::addThickness(e, m_normal, m_thickness);
    extents = e;
    return Acad::eOk;
}

// ---- filing ----

namespace zk::db {
template <>
struct FieldsOf<AcDbCircle> {
    static constexpr FieldTable table{subclass("AcDbCircle"), thicknessField(&AcDbCircle::m_thickness),
                                      field(10, &AcDbCircle::m_center), field(40, &AcDbCircle::m_radius),
                                      normalField(&AcDbCircle::m_normal)};
};
}  // namespace zk::db

ZK_DEFINE_FIELD_FILING(AcDbCircle, AcDbCurve)

