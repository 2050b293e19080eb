/*
 * Supplies the common behaviour of curves by building the point and distance queries out of a few
 * parametric ones. The parametric queries report eNotImplementedYet here, so a derived class that
 * overrides them gets the combined ones with no further code. Each combined query first finds a
 * parameter, then evaluates at it, and passes on the first failing status. Closest points come
 * from a numeric search between the start and end parameters.
 */
#include "db/entities/AcDbCurve.h"
#include "db/entities/CurveGeometry.h"

ACRX_DEFINE_HOST_CLASS(AcDbCurve, AcDbEntity, L"", nullptr)

AcDbCurve::AcDbCurve() = default;
AcDbCurve::~AcDbCurve() = default;

Acad::ErrorStatus AcDbCurve::getStartParam(double&) const { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbCurve::getEndParam(double&) const { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbCurve::getPointAtParam(double, AcGePoint3d&) const { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbCurve::getParamAtPoint(const AcGePoint3d&, double&) const { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbCurve::getDistAtParam(double, double&) const { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbCurve::getParamAtDist(double, double&) const { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbCurve::getFirstDeriv(double, AcGeVector3d&) const { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbCurve::getArea(double&) const { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbCurve::getStartPoint(AcGePoint3d& point) const {
    double t = 0.0;
    Acad::ErrorStatus es = getStartParam(t);
    // Evaluation runs only with a valid parameter; on failure the caller's point is left alone and
    // gets the status of the first step.
    return es == Acad::eOk ? getPointAtParam(t, point) : es;
}

Acad::ErrorStatus AcDbCurve::getEndPoint(AcGePoint3d& point) const {
    double t = 0.0;
    Acad::ErrorStatus es = getEndParam(t);
    return es == Acad::eOk ? getPointAtParam(t, point) : es;
}

Acad::ErrorStatus AcDbCurve::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
    double t = 0.0;
    Acad::ErrorStatus es = getParamAtPoint(point, t);
    // A curve that rejects points lying off it makes this fail too, since the parameter lookup
    // comes first.
    return es == Acad::eOk ? getDistAtParam(t, dist) : es;
}

Acad::ErrorStatus AcDbCurve::getPointAtDist(double dist, AcGePoint3d& point) const {
    double t = 0.0;
    Acad::ErrorStatus es = getParamAtDist(dist, t);
    return es == Acad::eOk ? getPointAtParam(t, point) : es;
}

Acad::ErrorStatus AcDbCurve::getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const {
    double t = 0.0;
    Acad::ErrorStatus es = getParamAtPoint(point, t);
    // The double argument selects the parametric overload, so this does not call itself again.
    return es == Acad::eOk ? getFirstDeriv(t, firstDeriv) : es;
}

// Numeric search over the parameter range; bounded curves only (extension is ignored).
static Acad::ErrorStatus closestByParam(const AcDbCurve& c, const AcGePoint3d& q, const AcGeVector3d& dir,
                                        AcGePoint3d& out) {
    double t0 = 0.0, t1 = 0.0;
    Acad::ErrorStatus es = c.getStartParam(t0);
    if (es == Acad::eOk) es = c.getEndParam(t1);
    if (es != Acad::eOk) return es;
    // The search yields a parameter, not a point, so the curve's own evaluation produces the
    // result and its status.
    return c.getPointAtParam(zk::db::closestParam(c, t0, t1, q, dir), out);
}

Acad::ErrorStatus AcDbCurve::getClosestPointTo(const AcGePoint3d& givenPnt, AcGePoint3d& pointOnCurve,
                                               Adesk::Boolean) const {
    // The default vector has zero length and stands for a search without a projection direction.
    return closestByParam(*this, givenPnt, AcGeVector3d(), pointOnCurve);
}

Acad::ErrorStatus AcDbCurve::getClosestPointTo(const AcGePoint3d& givenPnt, const AcGeVector3d& direction,
                                               AcGePoint3d& pointOnCurve, Adesk::Boolean) const {
    // Zero length would mean the undirected search to closestByParam, so a caller asking for a
    // direction must give a real one.
    if (direction.isZeroLength()) return Acad::eInvalidInput;
    return closestByParam(*this, givenPnt, direction, pointOnCurve);
}
