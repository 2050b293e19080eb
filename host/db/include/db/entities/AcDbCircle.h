// CIRCLE: centre, radius and normal, with thickness along the normal.
#pragma once
#include "db/entities/AcDbCurve.h"

// Models a full circle as a curve whose shape is held in four fields: centre, normal, radius and
// thickness. The curve queries turn those fields into points, angles and lengths on request, so a
// changed radius or normal alters their answers while old parameters stay valid angles. The base
// curve's point and distance forms are inherited and built on the parameter forms declared here.
// Drawing, grips, snaps and extents work from the same fields.
class AcDbCircle : public AcDbCurve {
public:
    ACRX_DECLARE_MEMBERS(AcDbCircle);
    AcDbCircle();
    AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
    ~AcDbCircle() override;

    AcGePoint3d center() const;
    Acad::ErrorStatus setCenter(const AcGePoint3d& center);
    double radius() const;
    // eInvalidInput for a radius that is not positive.
    Acad::ErrorStatus setRadius(double radius);
    // Reads through radius() rather than the field, so both always agree: radius 2.5 gives 5.0.
    double diameter() const { return 2.0 * radius(); }
    double circumference() const;
    double thickness() const;
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    // The base class answers false; here parameters 0 and 2pi name the same point.
    Adesk::Boolean isClosed() const override { return Adesk::kTrue; }
    Adesk::Boolean isPeriodic() const override { return Adesk::kTrue; }
    using AcDbCurve::getFirstDeriv;
    using AcDbCurve::getClosestPointTo;
    // Parameters are angles 0..2pi from the x axis of the normal's coordinate system.
    Acad::ErrorStatus getStartParam(double& param) const override;
    Acad::ErrorStatus getEndParam(double& param) const override;
    Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
    Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
    // Arc length is radius times angle: at radius 2, parameter pi lies about 6.28 along.
    Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
    Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
    // The parameter is an angle, so the derivative's length is the radius, not 1.
    Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const override;
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPnt, AcGePoint3d& pointOnCurve,
                                        Adesk::Boolean extend = Adesk::kFalse) const override;
    Acad::ErrorStatus getArea(double& area) const override;

    ZK_DECLARE_FIELD_FILING(AcDbCircle);

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    // eCannotScaleNonUniformly when the circle would become an ellipse.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // Grips: the centre (moves the circle), then the four quadrants (change the radius).
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    // Indices follow the order of subGetGripPoints: 0 is the centre, 1 to 4 the quadrants.
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
    AcGePoint3d m_center;
    AcGeVector3d m_normal{0.0, 0.0, 1.0};
    // This initial 0.0 is a value setRadius refuses.
    double m_radius = 0.0;
    double m_thickness = 0.0;
};
