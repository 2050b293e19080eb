// Curves: the parametric interface shared by lines, rays, circles, arcs and polylines
// (points, parameters and distances along the curve, derivatives, closest points, area).
#pragma once
#include "db/AcDbEntity.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

class AcDbCurve : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbCurve);
    AcDbCurve();
    ~AcDbCurve() override;

    virtual Adesk::Boolean isClosed() const { return Adesk::kFalse; }
    virtual Adesk::Boolean isPeriodic() const { return Adesk::kFalse; }

    // The kinds define these; the base gives eNotImplementedYet.
    virtual Acad::ErrorStatus getStartParam(double& param) const;
    virtual Acad::ErrorStatus getEndParam(double& param) const;
    virtual Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const;
    // eInvalidInput when the point is not on the curve.
    virtual Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const;
    virtual Acad::ErrorStatus getDistAtParam(double param, double& dist) const;
    virtual Acad::ErrorStatus getParamAtDist(double dist, double& param) const;
    virtual Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const;

    // Composed from the forms above unless a kind has a faster way.
    virtual Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const;
    virtual Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const;
    virtual Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const;
    virtual Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const;
    virtual Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const;

    // The point of the curve nearest to givenPnt; extend lets bounded lines and arcs count
    // their extensions (unbounded line, full circle).
    virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPnt, AcGePoint3d& pointOnCurve,
                                                Adesk::Boolean extend = Adesk::kFalse) const;
    // The same, with curve and point seen along direction (projected onto the plane normal to it).
    virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPnt, const AcGeVector3d& direction,
                                                AcGePoint3d& pointOnCurve,
                                                Adesk::Boolean extend = Adesk::kFalse) const;
    // Area enclosed by the curve (closed as by its chord when open), in its plane.
    virtual Acad::ErrorStatus getArea(double& area) const;
};
