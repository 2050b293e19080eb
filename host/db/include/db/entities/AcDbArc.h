// ARC: a counter-clockwise arc about its normal from the start to the end angle, both
// measured in the normal's coordinate system (radians here, degrees in DXF).
#pragma once
#include "db/entities/AcDbCurve.h"

class AcDbArc : public AcDbCurve {
public:
    ACRX_DECLARE_MEMBERS(AcDbArc);
    AcDbArc();
    AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle);
    AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
            double endAngle);
    ~AcDbArc() override;

    AcGePoint3d center() const;
    Acad::ErrorStatus setCenter(const AcGePoint3d& center);
    double radius() const;
    // eInvalidInput for a radius that is not positive.
    Acad::ErrorStatus setRadius(double radius);
    // Angles are kept in [0, 2pi).
    double startAngle() const;
    Acad::ErrorStatus setStartAngle(double angle);
    double endAngle() const;
    Acad::ErrorStatus setEndAngle(double angle);
    // The counter-clockwise sweep from start to end, in (0, 2pi] (equal angles: a full turn).
    double totalAngle() const;
    double length() const { return radius() * totalAngle(); }
    double thickness() const;
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    using AcDbCurve::getFirstDeriv;
    using AcDbCurve::getClosestPointTo;
    // Parameters are the angles, from the start angle to start + totalAngle().
    Acad::ErrorStatus getStartParam(double& param) const override;
    Acad::ErrorStatus getEndParam(double& param) const override;
    Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
    Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
    Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
    Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
    Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const override;
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPnt, AcGePoint3d& pointOnCurve,
                                        Adesk::Boolean extend = Adesk::kFalse) const override;
    // Area of the segment between the arc and its chord.
    Acad::ErrorStatus getArea(double& area) const override;

    ZK_DECLARE_FIELD_FILING(AcDbArc);

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    // Mirroring keeps the arc counter-clockwise (its ends swap); eCannotScaleNonUniformly
    // when the arc would become elliptical.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // Grips: start, end, midpoint, centre. An end or the midpoint reshapes the arc through the
    // other two points; the centre moves it.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
    AcGePoint3d m_center;
    AcGeVector3d m_normal{0.0, 0.0, 1.0};
    double m_radius = 0.0;
    double m_startAngle = 0.0;
    double m_endAngle = 0.0;
    double m_thickness = 0.0;
};
