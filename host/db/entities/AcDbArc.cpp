/*
 * Keeps a circular arc as a world-space centre, a plane normal, a radius and two angles measured
 * in that plane, and answers curve, drawing, editing, snapping and filing requests from them.
 * Ocs(m_normal) supplies the plane's axes, and totalAngle() turns the two angles into the sweep on
 * which the curve methods build. The curve parameter is the angle itself, running from
 * m_startAngle up to m_startAngle plus the sweep. Setters that can refuse a value do so before
 * assertWriteEnabled(), so a refused value leaves the arc as it was. The field table at the end
 * describes the filed form.
 */
#include "db/entities/AcDbArc.h"
#include <algorithm>
#include <cmath>
#include "db/entities/CurveGeometry.h"
#include "db/entities/EntityFields.h"
#include "ge/Bulge.h"
#include "gi/AcGiWorldDraw.h"

using zk::db::Ocs;
using zk::ge::kTwoPi;
using zk::ge::normalizeAngle;

ACRX_DEFINE_HOST_CLASS(AcDbArc, AcDbCurve, L"ARC", ACRX_HOST_CTOR(AcDbArc))

AcDbArc::AcDbArc() = default;
AcDbArc::AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
    : m_center(center), m_radius(radius), m_startAngle(normalizeAngle(startAngle)),
      m_endAngle(normalizeAngle(endAngle)) {}
// A constructor has no status to return, so the normal goes through sanitizedNormal() instead of
// being refused as setNormal() does.
AcDbArc::AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
                 double endAngle)
    : m_center(center), m_normal(zk::db::sanitizedNormal(normal)), m_radius(radius),
      m_startAngle(normalizeAngle(startAngle)), m_endAngle(normalizeAngle(endAngle)) {}
AcDbArc::~AcDbArc() = default;

AcGePoint3d AcDbArc::center() const { assertReadEnabled(); return m_center; }
double AcDbArc::radius() const { assertReadEnabled(); return m_radius; }
double AcDbArc::startAngle() const { assertReadEnabled(); return m_startAngle; }
double AcDbArc::endAngle() const { assertReadEnabled(); return m_endAngle; }
double AcDbArc::thickness() const { assertReadEnabled(); return m_thickness; }
AcGeVector3d AcDbArc::normal() const { assertReadEnabled(); return m_normal; }

// The difference is normalized, so an arc across the zero direction works: 350 to 10 degrees gives
// 20, not -340. Equal angles give 0, which is read as a full circle, so an arc of zero sweep
// cannot be expressed.
double AcDbArc::totalAngle() const {
    assertReadEnabled();
    const double sweep = normalizeAngle(m_endAngle - m_startAngle);
    return sweep > 0.0 ? sweep : kTwoPi;
}

Acad::ErrorStatus AcDbArc::setCenter(const AcGePoint3d& center) {
    assertWriteEnabled();
    m_center = center;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setRadius(double radius) {
    // Written as a negated comparison so that a NaN radius, for which radius > 0.0 is false, is
    // refused along with zero and negative ones.
    if (!(radius > 0.0) || !std::isfinite(radius)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_radius = radius;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setStartAngle(double angle) {
    if (!std::isfinite(angle)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_startAngle = normalizeAngle(angle);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setEndAngle(double angle) {
    if (!std::isfinite(angle)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_endAngle = normalizeAngle(angle);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setThickness(double thickness) {
    assertWriteEnabled();
    m_thickness = thickness;
    return Acad::eOk;
}

// The centre is in world coordinates and stays put, but the angles are kept as numbers and are now
// measured from the axes of the new plane, so the end points can move.
Acad::ErrorStatus AcDbArc::setNormal(const AcGeVector3d& normal) {
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_normal = normal.normal();
    return Acad::eOk;
}

// ---- curve interface ----

namespace {

// The tolerance comes from the largest coordinates involved, since rounding errors grow with the
// distance from the origin.
double arcTol(const AcGePoint3d& c, double r, const AcGePoint3d& p) {
    return zk::db::onCurveTol(std::max(zk::db::magnitudeOf(c) + r, zk::db::magnitudeOf(p)));
}

// Angles slack of the parameter range: a few rounding steps of the angles themselves.
constexpr double kParamSlack = 1e-12;

}  // namespace

Acad::ErrorStatus AcDbArc::getStartParam(double& param) const {
    param = m_startAngle;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getEndParam(double& param) const {
    // Adds the sweep instead of returning m_endAngle, so the end is greater than the start even
    // across zero: 270 to 90 degrees runs from 270 to 450.
    param = m_startAngle + totalAngle();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getPointAtParam(double param, AcGePoint3d& point) const {
    const double end = m_startAngle + totalAngle();
    // A parameter within the slack passes and is then clamped to the arc, so a rounded end
    // parameter still gives the exact end. The negated test also refuses NaN.
    if (!(param >= m_startAngle - kParamSlack && param <= end + kParamSlack)) return Acad::eInvalidInput;
    point = m_center + Ocs(m_normal).dirAt(std::clamp(param, m_startAngle, end)) * m_radius;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getParamAtPoint(const AcGePoint3d& point, double& param) const {
    const Ocs ocs(m_normal);
    const AcGeVector3d w = point - m_center;
    // Splits the offset from the centre into a height h above the plane and a distance from the
    // axis. The hypot below is then the true distance from the point to the full circle.
    const double h = w.dotProduct(ocs.n);
    const double inPlane = (w - ocs.n * h).length();
    const double tol = arcTol(m_center, m_radius, point);
    if (std::hypot(h, inPlane - m_radius) > tol) return Acad::eInvalidInput;
    const double total = totalAngle();
    const double turned = inPlane > 0.0 ? normalizeAngle(ocs.angleOf(w) - m_startAngle) : 0.0;
    const double slack = m_radius > 0.0 ? tol / m_radius : 0.0;
    // A point a hair before the start has turned almost a whole circle, so the next branch maps it
    // back to the start. The slack is the distance tolerance expressed as an angle, tol / radius.
    if (turned <= total + slack) param = m_startAngle + std::min(turned, total);
    else if (kTwoPi - turned <= slack) param = m_startAngle;
    else return Acad::eInvalidInput;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getDistAtParam(double param, double& dist) const {
    const double total = totalAngle();
    const double t = param - m_startAngle;
    if (!(t >= -kParamSlack && t <= total + kParamSlack)) return Acad::eInvalidInput;
    dist = m_radius * std::clamp(t, 0.0, total);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getParamAtDist(double dist, double& param) const {
    // Guards the division below; the quotient is the angle turned from the start, so a distance of
    // 3 on radius 2 is 1.5 radians.
    if (!(m_radius > 0.0)) return Acad::eDegenerateGeometry;
    const double total = totalAngle();
    const double t = dist / m_radius;
    if (!(t >= -kParamSlack && t <= total + kParamSlack)) return Acad::eInvalidInput;
    param = m_startAngle + std::clamp(t, 0.0, total);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
    const double end = m_startAngle + totalAngle();
    if (!(param >= m_startAngle - kParamSlack && param <= end + kParamSlack)) return Acad::eInvalidInput;
    // The derivative of a circle by its angle is the radius vector turned a quarter turn ahead, so
    // its length equals the radius.
    firstDeriv = Ocs(m_normal).dirAt(param + M_PI / 2) * m_radius;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getClosestPointTo(const AcGePoint3d& givenPnt, AcGePoint3d& pointOnCurve,
                                             Adesk::Boolean extend) const {
    const Ocs ocs(m_normal);
    const AcGeVector3d w = givenPnt - m_center;
    const AcGeVector3d inPlane = w - ocs.n * w.dotProduct(ocs.n);
    // On the axis through the centre each point of the circle is equally near and there is no
    // direction to measure, so the start is taken.
    const double a = inPlane.isZeroLength() ? m_startAngle : ocs.angleOf(inPlane);
    if (extend || normalizeAngle(a - m_startAngle) <= totalAngle()) {
        pointOnCurve = m_center + ocs.dirAt(a) * m_radius;
        return Acad::eOk;
    }
    const AcGePoint3d s = m_center + ocs.dirAt(m_startAngle) * m_radius;
    const AcGePoint3d e = m_center + ocs.dirAt(m_endAngle) * m_radius;
    // Off the sweep the nearer end wins, and a tie goes to the start.
    pointOnCurve = givenPnt.distanceTo(s) <= givenPnt.distanceTo(e) ? s : e;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getArea(double& area) const {
    const double total = totalAngle();
    // This is the area between the arc and its chord. A half circle of radius 2 gives 0.5 * 4 *
    // (pi - 0) = 2 pi, and a full circle gives pi r squared because the sine vanishes.
    area = 0.5 * m_radius * m_radius * (total - std::sin(total));
    return Acad::eOk;
}

// ---- entity operations ----

Adesk::Boolean AcDbArc::subWorldDraw(AcGiWorldDraw* mode) {
    mode->subEntityTraits().setThickness(m_thickness);
    mode->geometry().circularArc(m_center, m_radius, m_normal, Ocs(m_normal).dirAt(m_startAngle), totalAngle());
    return Adesk::kTrue;
}

// The new angles are those of the images of the end points; a mirroring swaps them.
Acad::ErrorStatus AcDbArc::subTransformBy(const AcGeMatrix3d& xform) {
    const auto px = zk::db::planarXform(xform, m_normal);
    if (!px) return Acad::eCannotScaleNonUniformly;
    assertWriteEnabled();
    const Ocs ocs(m_normal);
    // Both images must be taken before the centre, radius and normal change below, because the old
    // values define them.
    const AcGePoint3d start = xform * (m_center + ocs.dirAt(m_startAngle) * m_radius);
    const AcGePoint3d end = xform * (m_center + ocs.dirAt(m_endAngle) * m_radius);
    const bool full = normalizeAngle(m_endAngle - m_startAngle) == 0.0;
    m_center = xform * m_center;
    m_radius *= px->scale;
    m_thickness *= px->normalScale;
    m_normal = px->normal;
    const Ocs now(m_normal);
    double a = now.angleOf(start - m_center), b = now.angleOf(end - m_center);
    // The sweep runs from start to end in one sense, so images at 180 and 90 degrees have to be
    // stored as 90 to 180; left unswapped they would describe the other 270 degrees.
    if (px->reversed) std::swap(a, b);
    m_startAngle = a;
    // A full circle gets the same angle twice, since two separately rounded angles could differ
    // slightly and collapse it to a sliver.
    m_endAngle = full ? a : b;
    return Acad::eOk;
}

// The order is a contract with subMoveGripPointsAt(): 0 is the start, 1 the end, 2 the midpoint
// and 3 the centre.
Acad::ErrorStatus AcDbArc::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    const Ocs ocs(m_normal);
    gripPoints.append(m_center + ocs.dirAt(m_startAngle) * m_radius);
    gripPoints.append(m_center + ocs.dirAt(m_endAngle) * m_radius);
    gripPoints.append(m_center + ocs.dirAt(m_startAngle + totalAngle() / 2) * m_radius);
    gripPoints.append(m_center);
    return Acad::eOk;
}

// Grip moves: the centre (or both ends) moves the arc; one end or the midpoint reshapes it
// into the arc through the moved point and the other two, in the arc's plane.
Acad::ErrorStatus AcDbArc::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    if (indices.isEmpty()) return Acad::eOk;
    const bool s = indices.contains(0), e = indices.contains(1), m = indices.contains(2);
    if (indices.contains(3) || (s && e)) {
        assertWriteEnabled();
        m_center += offset;
        return Acad::eOk;
    }
    if (!s && !e && !m) return Acad::eOk;
    const Ocs ocs(m_normal);
    // Taking only the u and v components drops the part of the offset along the normal, so
    // reshaping stays in the plane.
    auto planar = [&](double angle, bool moved) {
        AcGeVector3d w = ocs.dirAt(angle) * m_radius;
        if (moved) w += offset;
        return AcGePoint2d(w.dotProduct(ocs.u), w.dotProduct(ocs.v));
    };
    // Points relative to the present centre, in the arc's plane.
    const AcGePoint2d p0 = planar(m_startAngle, s), p1 = planar(m_startAngle + totalAngle() / 2, m && !s && !e),
                      p2 = planar(m_endAngle, e);
    const double bulge = zk::ge::bulgeFromThreePoints(p0, p1, p2);
    const auto arc = zk::ge::bulgeArc(p0, p2, bulge);
    if (!arc) return Acad::eInvalidInput;
    assertWriteEnabled();
    const AcGePoint2d c = arc->center();
    m_center = m_center + ocs.u * c.x + ocs.v * c.y;
    m_radius = arc->radius();
    const double a0 = normalizeAngle((p0 - c).angle()), a2 = normalizeAngle((p2 - c).angle());
    // A positive bulge means the way from p0 through p1 to p2 is counter-clockwise, the sense in
    // which the angles are stored; otherwise the ends trade places.
    m_startAngle = bulge > 0.0 ? a0 : a2;
    m_endAngle = bulge > 0.0 ? a2 : a0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d& pickPoint,
                                             const AcGePoint3d& lastPoint, const AcGeMatrix3d&,
                                             AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
    const Ocs ocs(m_normal);
    const double total = totalAngle();
    auto onArc = [&](double a) { return normalizeAngle(a - m_startAngle) <= total; };
    auto at = [&](double a) { return m_center + ocs.dirAt(a) * m_radius; };
    const AcGeVector3d w = lastPoint - m_center;
    const AcGeVector3d toLast = w - ocs.n * w.dotProduct(ocs.n);
    switch (osnapMode) {
        case AcDb::kOsModeEnd:
            snapPoints.append(at(m_startAngle));
            snapPoints.append(at(m_endAngle));
            break;
        case AcDb::kOsModeStart: snapPoints.append(at(m_startAngle)); break;
        case AcDb::kOsModeMid: snapPoints.append(at(m_startAngle + total / 2)); break;
        case AcDb::kOsModeCen: snapPoints.append(m_center); break;
        // Quadrants are those of the arc's own plane, kept only if the sweep reaches them: an arc
        // from 350 to 100 degrees offers 0 and 90.
        case AcDb::kOsModeQuad:
            for (int q = 0; q < 4; ++q)
                if (onArc(q * M_PI / 2)) snapPoints.append(at(q * M_PI / 2));
            break;
        case AcDb::kOsModeNear: {
            AcGePoint3d p;
            getClosestPointTo(pickPoint, p);
            snapPoints.append(p);
            break;
        }
        case AcDb::kOsModePerp: {
            if (toLast.isZeroLength()) break;
            // The line from the last point through the centre meets the circle at right angles
            // twice, on the near side and opposite.
            const double a = ocs.angleOf(toLast);
            for (double t : {a, a + M_PI})
                if (onArc(t)) snapPoints.append(at(t));
            break;
        }
        case AcDb::kOsModeTan: {
            const double d = toLast.length();
            if (!(d > m_radius)) break;
            // The radius to a tangent point is perpendicular to the tangent, so the angle at the
            // centre has cosine radius / d: radius 1 and distance 2 give 60 degrees to either
            // side. Inside the circle there is no tangent, hence the test above.
            const double a = ocs.angleOf(toLast), off = std::acos(m_radius / d);
            for (double t : {a + off, a - off})
                if (onArc(t)) snapPoints.append(at(t));
            break;
        }
        default: break;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::subGetGeomExtents(AcDbExtents& extents) const {
    AcDbExtents e;
    zk::db::addArcExtents(e, m_center, m_radius, Ocs(m_normal), m_startAngle, totalAngle());
    zk::db::addThickness(e, m_normal, m_thickness);
    extents = e;
    return Acad::eOk;
}

// ---- filing ----

namespace {
// The angles go out in degrees and come back in radians, turned into [0, 2 pi); a value that
// is not a number leaves the angle as it was.
struct ArcAngle : zk::db::FieldKind<double> {
    static void dxfOut(AcDbDxfFiler* f, int code, double v) { f->writeDouble(code, v * 180.0 / M_PI); }
    static double dxfIn(AcDbDxfFiler* f, const zk::db::DxfItem& item) { return f->toDouble(item) * M_PI / 180.0; }
};
// A filed 450 degrees arrives from dxfIn() as 5 pi / 2 and is stored as pi / 2.
bool mendAngle(double& angle) {
    if (!std::isfinite(angle)) return false;
    angle = normalizeAngle(angle);
    return true;
}
}  // namespace

namespace zk::db {
template <>
struct FieldsOf<AcDbArc> {
    // The centre, radius and normal stand under the circle's marker and only the angles under the
    // arc's own, so entries must stay in their section.
    static constexpr FieldTable table{subclass("AcDbCircle"), thicknessField(&AcDbArc::m_thickness),
                                      field(10, &AcDbArc::m_center), field(40, &AcDbArc::m_radius),
                                      normalField(&AcDbArc::m_normal), subclass("AcDbArc"),
                                      field<ArcAngle>(50, &AcDbArc::m_startAngle).mendWith(mendAngle),
                                      field<ArcAngle>(51, &AcDbArc::m_endAngle).mendWith(mendAngle)};
};
}  // namespace zk::db

ZK_DEFINE_FIELD_FILING(AcDbArc, AcDbCurve)

