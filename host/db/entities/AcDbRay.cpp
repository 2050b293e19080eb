/*
 * Models a half-infinite line as a base point plus a unit direction, so a curve parameter equals
 * the distance from the base and conversions between the two need no scaling. The setters, the
 * transform, grip editing and the file reader all normalize the direction before storing it, and
 * the queries rely on that. Parameters start at zero and have no upper end, which is why the end
 * queries return eNotApplicable.
 */
#include "db/entities/AcDbRay.h"
#include <algorithm>
#include "db/EntityIntersections.h"
#include "db/FieldTable.h"
#include "db/entities/CurveGeometry.h"
#include "db/entities/LinearIntersections.h"
#include "gi/AcGiWorldDraw.h"

ACRX_DEFINE_HOST_CLASS(AcDbRay, AcDbCurve, L"RAY", ACRX_HOST_CTOR(AcDbRay))

AcDbRay::AcDbRay() = default;
AcDbRay::~AcDbRay() = default;

AcGePoint3d AcDbRay::basePoint() const { assertReadEnabled(); return m_base; }
AcGeVector3d AcDbRay::unitDir() const { assertReadEnabled(); return m_dir; }
AcGePoint3d AcDbRay::secondPoint() const { assertReadEnabled(); return m_base + m_dir; }

void AcDbRay::setBasePoint(const AcGePoint3d& pt) {
    assertWriteEnabled();
    m_base = pt;
}

// A zero vector returns before the write check and leaves the old direction in place.
void AcDbRay::setUnitDir(const AcGeVector3d& vec) {
    if (vec.isZeroLength()) return;
    assertWriteEnabled();
    m_dir = vec.normal();
}

// The direction is measured from the current base point, so a caller changing both must set the
// base first. Only the direction is kept: with base (1,0,0) and point (4,0,0), secondPoint()
// afterwards gives (2,0,0).
void AcDbRay::setSecondPoint(const AcGePoint3d& pt) { setUnitDir(pt - m_base); }

// ---- curve interface ----

static double rayTol(const AcGePoint3d& a, const AcGePoint3d& b) {
    return zk::db::onCurveTol(std::max(zk::db::magnitudeOf(a), zk::db::magnitudeOf(b)));
}

Acad::ErrorStatus AcDbRay::getStartParam(double& param) const {
    param = 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::getEndParam(double&) const { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbRay::getStartPoint(AcGePoint3d& point) const {
    point = m_base;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::getEndPoint(AcGePoint3d&) const { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbRay::getPointAtParam(double param, AcGePoint3d& point) const {
    // The negated comparison also turns NaN away, and isfinite() then stops infinity. A parameter
    // below zero but within tolerance passes and is clamped to the base point.
    if (!(param >= -rayTol(m_base, m_base)) || !std::isfinite(param)) return Acad::eInvalidInput;
    point = m_base + m_dir * std::max(param, 0.0);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::getParamAtPoint(const AcGePoint3d& point, double& param) const {
    // Clamping makes a point behind the base be compared with the base itself: for a ray from the
    // origin along +X, (-5,0,0) gives t = 0 and a distance of 5, so it fails. On failure param is
    // left untouched.
    const double t = std::max(0.0, (point - m_base).dotProduct(m_dir));
    if ((m_base + m_dir * t).distanceTo(point) > rayTol(m_base, point)) return Acad::eInvalidInput;
    param = t;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::getDistAtParam(double param, double& dist) const {
    if (!(param >= -rayTol(m_base, m_base)) || !std::isfinite(param)) return Acad::eInvalidInput;
    dist = std::max(param, 0.0);
    return Acad::eOk;
}

// With a unit direction, parameter and distance are the same number, so one range check and clamp
// serves both ways.
Acad::ErrorStatus AcDbRay::getParamAtDist(double dist, double& param) const { return getDistAtParam(dist, param); }

Acad::ErrorStatus AcDbRay::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
    if (!(param >= -rayTol(m_base, m_base)) || !std::isfinite(param)) return Acad::eInvalidInput;
    firstDeriv = m_dir;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::getClosestPointTo(const AcGePoint3d& givenPnt, AcGePoint3d& pointOnCurve,
                                             Adesk::Boolean extend) const {
    double t = (givenPnt - m_base).dotProduct(m_dir);
    if (!extend) t = std::max(t, 0.0);
    pointOnCurve = m_base + m_dir * t;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::getClosestPointTo(const AcGePoint3d& givenPnt, const AcGeVector3d& direction,
                                             AcGePoint3d& pointOnCurve, Adesk::Boolean extend) const {
    if (direction.isZeroLength()) return Acad::eInvalidInput;
    const AcGeVector3d n = direction.normal();
    // Removes the viewing direction from both the ray and the vector to the point, then solves for
    // t in the plane that remains. Viewed along Z, a ray from the origin with direction
    // (0.6,0,0.8) and the point (3,0,0) give t = 1.8 / 0.36 = 5, hence (3,0,4). A ray parallel to
    // the view has no such t and yields its base.
    const AcGeVector3d d = m_dir - n * m_dir.dotProduct(n);
    const AcGeVector3d w = (givenPnt - m_base) - n * (givenPnt - m_base).dotProduct(n);
    double t = d.lengthSqrd() > 0.0 ? w.dotProduct(d) / d.lengthSqrd() : 0.0;
    if (!extend) t = std::max(t, 0.0);
    pointOnCurve = m_base + m_dir * t;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::getArea(double& area) const {
    area = 0.0;
    return Acad::eOk;
}

// ---- entity operations ----

Adesk::Boolean AcDbRay::subWorldDraw(AcGiWorldDraw* mode) {
    mode->geometry().ray(m_base, m_dir);
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbRay::subTransformBy(const AcGeMatrix3d& xform) {
    // Checked before anything is written, so a matrix that collapses the direction leaves the ray
    // unchanged.
    const AcGeVector3d d = xform * m_dir;
    if (d.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_base = xform * m_base;
    m_dir = d.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    // The order matters: subMoveGripPointsAt() takes index 0 as the base and index 1 as the point
    // one unit along.
    gripPoints.append(m_base);
    gripPoints.append(m_base + m_dir);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    if (indices.isEmpty()) return Acad::eOk;
    assertWriteEnabled();
    // With both grips selected this branch wins, and the ray shifts without turning.
    if (indices.contains(0)) {
        m_base += offset;
    } else if (indices.contains(1)) {
        // Dragging the second grip only turns the ray: direction (1,0,0) with offset (-1,1,0)
        // becomes (0,1,0). A drag onto the base would leave no direction, so the old one stays.
        const AcGeVector3d d = m_dir + offset;
        if (!d.isZeroLength()) m_dir = d.normal();
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d& pickPoint,
                                             const AcGePoint3d& lastPoint, const AcGeMatrix3d&,
                                             AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
    switch (osnapMode) {
        case AcDb::kOsModeEnd:
        case AcDb::kOsModeStart: snapPoints.append(m_base); break;
        case AcDb::kOsModeNear: {
            AcGePoint3d p;
            getClosestPointTo(pickPoint, p);
            snapPoints.append(p);
            break;
        }
        case AcDb::kOsModePerp: {
            const double t = (lastPoint - m_base).dotProduct(m_dir);
            // A foot behind the base is not on the ray, and clamping it would give a point that is
            // not perpendicular, so no snap is offered.
            if (t >= 0.0) snapPoints.append(m_base + m_dir * t);
            break;
        }
        default: break;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::subGetGeomExtents(AcDbExtents& extents) const {
    // A ray has no finite box, so only its base point counts.
    extents.set(m_base, m_base);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRay::subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, AcGePoint3dArray& points,
                                            Adesk::GsMarker, Adesk::GsMarker) const {
    if (pEnt == nullptr) return Acad::eNullEntityPointer;
    // An empty result passes the pair on to the drawn-geometry solver; a returned status, even an
    // error, is final.
    if (auto es = zk::db::intersectLinear(this, pEnt, intType, points)) return *es;
    return zk::db::intersectDrawnGeometry(this, pEnt, intType, points);
}

// ---- filing ----

namespace {
// A direction read from a file is made a unit vector; one that is zero or not a number is
// left out.
bool mendDirection(AcGeVector3d& d) {
    if (!std::isfinite(d.x) || !std::isfinite(d.y) || !std::isfinite(d.z) || d.isZeroLength()) return false;
    d = d.normal();
    return true;
}
}  // namespace

namespace zk::db {
template <>
struct FieldsOf<AcDbRay> {
    // Mending group 11 on reading keeps the unit length the parameter code depends on: (0,0,5) is
    // stored as (0,0,1).
    static constexpr FieldTable table{subclass("AcDbRay"), field(10, &AcDbRay::m_base),
                                      field(11, &AcDbRay::m_dir).mendWith(mendDirection)};
};
}  // namespace zk::db

ZK_DEFINE_FIELD_FILING(AcDbRay, AcDbCurve)

