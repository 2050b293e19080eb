/*
 * Implements a straight segment stored as two endpoints plus a thickness and a unit normal. Curve
 * parameters are distances from the start point, so they run from 0 to the current length, which
 * is worked out from the endpoints on each call. Nearest-point and perpendicular queries share one
 * projection helper that returns a fraction of the segment, not a distance. Drawing, transforms,
 * grips and extents work on the same stored fields, which the table at the end lists for filing.
 */
#include "db/entities/AcDbLine.h"
#include <algorithm>
#include "db/EntityIntersections.h"
#include "db/entities/EntityFields.h"
#include "db/entities/CurveGeometry.h"
#include "db/entities/LinearIntersections.h"
#include "gi/AcGiWorldDraw.h"

using zk::db::onCurveTol;

ACRX_DEFINE_HOST_CLASS(AcDbLine, AcDbCurve, L"LINE", ACRX_HOST_CTOR(AcDbLine))

AcDbLine::AcDbLine() = default;
AcDbLine::AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : m_start(start), m_end(end) {}
AcDbLine::~AcDbLine() = default;

AcGePoint3d AcDbLine::startPoint() const { assertReadEnabled(); return m_start; }
AcGePoint3d AcDbLine::endPoint() const { assertReadEnabled(); return m_end; }
double AcDbLine::thickness() const { assertReadEnabled(); return m_thickness; }
AcGeVector3d AcDbLine::normal() const { assertReadEnabled(); return m_normal; }

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& pt) {
    assertWriteEnabled();
    m_start = pt;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& pt) {
    assertWriteEnabled();
    m_end = pt;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::setThickness(double thickness) {
    assertWriteEnabled();
    m_thickness = thickness;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::setNormal(const AcGeVector3d& normal) {
    // A zero vector has no direction, so it is refused before the line is changed. The unit form
    // matters to subTransformBy, which reads the length of the transformed normal as a scale
    // factor: (0, 0, 5) is stored as (0, 0, 1).
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_normal = normal.normal();
    return Acad::eOk;
}

// ---- curve interface ----

static double lineTol(const AcGePoint3d& a, const AcGePoint3d& b) {
    return onCurveTol(std::max(zk::db::magnitudeOf(a), zk::db::magnitudeOf(b)));
}

Acad::ErrorStatus AcDbLine::getStartParam(double& param) const {
    param = 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getEndParam(double& param) const {
    // Moving either endpoint changes this value, so a parameter saved before an edit may be out of
    // range afterwards.
    param = m_start.distanceTo(m_end);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getStartPoint(AcGePoint3d& point) const {
    point = m_start;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getEndPoint(AcGePoint3d& point) const {
    point = m_end;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getPointAtParam(double param, AcGePoint3d& point) const {
    const double len = m_start.distanceTo(m_end);
    const double tol = lineTol(m_start, m_end);
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    if (!(param >= -tol && param <= len + tol)) return Acad::eInvalidInput;
    if (len == 0.0) {
        point = m_start;
        return Acad::eOk;
    }
    const double t = std::clamp(param / len, 0.0, 1.0);
    // At t == 1 the stored endpoint is returned as it is, because start plus difference can miss
    // it by rounding.
    point = t == 1.0 ? m_end : m_start + (m_end - m_start) * t;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getParamAtPoint(const AcGePoint3d& point, double& param) const {
    const AcGeVector3d d = m_end - m_start;
    const double len = d.length();
    // Projects the point onto the line as a fraction. For a line from (0,0,0) to (10,0,0) and the
    // point (4,0,0), 40 / 100 gives 0.4, and the returned parameter is 0.4 * 10 = 4.
    double t = len > 0.0 ? (point - m_start).dotProduct(d) / (len * len) : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const AcGePoint3d foot = m_start + d * t;
    // Since t is already clamped, a point beyond an end is measured against that end and fails
    // unless it lies within tolerance of it.
    if (foot.distanceTo(point) > lineTol(m_start, point)) return Acad::eInvalidInput;
    param = t * len;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getDistAtParam(double param, double& dist) const {
    const double len = m_start.distanceTo(m_end);
    const double tol = lineTol(m_start, m_end);
    if (!(param >= -tol && param <= len + tol)) return Acad::eInvalidInput;
    dist = std::clamp(param, 0.0, len);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getParamAtDist(double dist, double& param) const {
    // Parameter and distance are the same quantity on a line, so one range check and clamp serves
    // both directions.
    return getDistAtParam(dist, param);
}

Acad::ErrorStatus AcDbLine::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
    const double len = m_start.distanceTo(m_end);
    const double tol = lineTol(m_start, m_end);
    if (!(param >= -tol && param <= len + tol)) return Acad::eInvalidInput;
    // Because parameters are lengths, the derivative is the unit direction; a zero-length line
    // yields the zero vector.
    firstDeriv = len > 0.0 ? (m_end - m_start) / len : AcGeVector3d();
    return Acad::eOk;
}

// Fraction along a->b of the point nearest to q, counting distances across dir (dir may be zero).
static double nearestFraction(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& q,
                              const AcGeVector3d& dir) {
    // Removing the part along dir works only when dir has unit length, so callers pass a
    // normalised vector or zero. With a = (0,0,0), b = (10,0,10), q = (5,0,99) and dir = (0,0,1),
    // the fraction is 50 / 100 = 0.5.
    auto across = [&](const AcGeVector3d& w) { return dir.isZeroLength() ? w : w - dir * w.dotProduct(dir); };
    const AcGeVector3d d = across(b - a);
    const double len2 = d.lengthSqrd();
    return len2 > 0.0 ? across(q - a).dotProduct(d) / len2 : 0.0;
}

Acad::ErrorStatus AcDbLine::getClosestPointTo(const AcGePoint3d& givenPnt, AcGePoint3d& pointOnCurve,
                                              Adesk::Boolean extend) const {
    double t = nearestFraction(m_start, m_end, givenPnt, AcGeVector3d());
    // With extend set, t may be negative or above 1, and the result then lies on the line's
    // infinite extension.
    if (!extend) t = std::clamp(t, 0.0, 1.0);
    pointOnCurve = m_start + (m_end - m_start) * t;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getClosestPointTo(const AcGePoint3d& givenPnt, const AcGeVector3d& direction,
                                              AcGePoint3d& pointOnCurve, Adesk::Boolean extend) const {
    if (direction.isZeroLength()) return Acad::eInvalidInput;
    double t = nearestFraction(m_start, m_end, givenPnt, direction.normal());
    if (!extend) t = std::clamp(t, 0.0, 1.0);
    pointOnCurve = m_start + (m_end - m_start) * t;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getArea(double& area) const {
    area = 0.0;
    return Acad::eOk;
}

// ---- entity operations ----

Adesk::Boolean AcDbLine::subWorldDraw(AcGiWorldDraw* mode) {
    mode->subEntityTraits().setThickness(m_thickness);
    const AcGePoint3d pts[2] = {m_start, m_end};
    mode->geometry().polyline(2, pts, &m_normal);
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbLine::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    m_start = xform * m_start;
    m_end = xform * m_end;
    const AcGeVector3d n = xform * m_normal;
    // A matrix that flattens the normal to zero leaves the old normal and thickness in place.
    // Otherwise thickness follows the normal's scale: a uniform scale of 2 turns thickness 3 into
    // 6.
    if (!n.isZeroLength()) {
        m_thickness *= n.length();
        m_normal = n.normal();
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    gripPoints.append(m_start);
    gripPoints.append(m_end);
    // The append order is a contract with subMoveGripPointsAt: index 0 is the start, 1 the end and
    // 2 the midpoint.
    gripPoints.append(m_start + (m_end - m_start) * 0.5);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    if (indices.isEmpty()) return Acad::eOk;
    assertWriteEnabled();
    const bool start = indices.contains(0), end = indices.contains(1);
    // The midpoint, or both ends together, shifts the whole line once. This has to be tested
    // first: for indices 0 and 2 the start branch alone would stretch the line.
    if (indices.contains(2) || (start && end)) {
        m_start += offset;
        m_end += offset;
    } else if (start) {
        m_start += offset;
    } else if (end) {
        m_end += offset;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d& pickPoint,
                                              const AcGePoint3d& lastPoint, const AcGeMatrix3d&,
                                              AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
    switch (osnapMode) {
        case AcDb::kOsModeEnd:
            snapPoints.append(m_start);
            snapPoints.append(m_end);
            break;
        case AcDb::kOsModeStart: snapPoints.append(m_start); break;
        case AcDb::kOsModeMid: snapPoints.append(m_start + (m_end - m_start) * 0.5); break;
        case AcDb::kOsModeNear: {
            AcGePoint3d p;
            getClosestPointTo(pickPoint, p);
            snapPoints.append(p);
            break;
        }
        case AcDb::kOsModePerp: {
            const double t = nearestFraction(m_start, m_end, lastPoint, AcGeVector3d());
            // A perpendicular foot beyond either end is dropped, not clamped, and a zero-length
            // line has no direction to be perpendicular to.
            if (t >= 0.0 && t <= 1.0 && !m_start.isEqualTo(m_end)) snapPoints.append(m_start + (m_end - m_start) * t);
            break;
        }
        default: break;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subGetGeomExtents(AcDbExtents& extents) const {
    AcDbExtents e;
    e.addPoint(m_start);
    e.addPoint(m_end);
    zk::db::addThickness(e, m_normal, m_thickness);
    extents = e;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, AcGePoint3dArray& points,
                                             Adesk::GsMarker, Adesk::GsMarker) const {
    if (pEnt == nullptr) return Acad::eNullEntityPointer;
    // Any status returned here is final, errors included; only an empty result falls through to
    // intersecting the drawn geometry.
    if (auto es = zk::db::intersectLinear(this, pEnt, intType, points)) return *es;
    return zk::db::intersectDrawnGeometry(this, pEnt, intType, points);
}

// ---- filing ----

namespace zk::db {
template <>
struct FieldsOf<AcDbLine> {
    // An explicit specialisation must come before any use that would instantiate the template, so
    // this table stays above the filing macro.
    static constexpr FieldTable table{subclass("AcDbLine"), thicknessField(&AcDbLine::m_thickness),
                                      field(10, &AcDbLine::m_start), field(11, &AcDbLine::m_end),
                                      normalField(&AcDbLine::m_normal)};
};
}  // namespace zk::db

ZK_DEFINE_FIELD_FILING(AcDbLine, AcDbCurve)
