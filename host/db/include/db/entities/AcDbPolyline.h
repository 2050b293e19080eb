// LWPOLYLINE: a planar polyline of 2D vertices in the coordinate system of its normal, at an
// elevation, with a bulge (arc segment) and start/end widths per vertex.
#pragma once
#include <vector>
#include "db/entities/AcDbCurve.h"
#include "db/entities/CurveSegments.h"
#include "ge/AcGePoint2d.h"

class AcDbPolyline : public AcDbCurve {
public:
    ACRX_DECLARE_MEMBERS(AcDbPolyline);
    AcDbPolyline();
    // Room reserved for that many vertices.
    explicit AcDbPolyline(unsigned int num);
    ~AcDbPolyline() override;

    enum SegType { kLine, kArc, kCoincident, kPoint, kEmpty };

    unsigned int numVerts() const;
    // Inserts a vertex before index (index == numVerts() appends); negative widths mean the
    // polyline's constant width. eInvalidIndex when index > numVerts().
    Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge = 0.0,
                                  double startWidth = -1.0, double endWidth = -1.0);
    Acad::ErrorStatus removeVertexAt(unsigned int index);
    // Vertex in the coordinate system of the normal (2d), or in world coordinates (3d).
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& pt) const;
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& pt) const;
    Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& pt);
    Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
    Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
    Acad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
    Acad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);

    Adesk::Boolean isClosed() const override;
    void setClosed(Adesk::Boolean closed);
    Adesk::Boolean hasPlinegen() const;
    void setPlinegen(Adesk::Boolean plinegen);
    double elevation() const;
    void setElevation(double elevation);
    double thickness() const;
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    // Gives every segment that width.
    Acad::ErrorStatus setConstantWidth(double width);
    // The width shared by every segment: eNotApplicable when the widths differ.
    Acad::ErrorStatus getConstantWidth(double& width) const;
    // The shared width, or 0 when the widths differ.
    double constantWidth() const;

    // Segment index runs from vertex index to the next (the last of a closed polyline back to
    // the first). kPoint for a polyline of one vertex, kEmpty past the last segment.
    SegType segType(unsigned int index) const;
    Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg2d& ln) const;
    Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg3d& ln) const;
    Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const;
    Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const;
    // True when pt (in the normal's coordinate system) lies on segment index; param is then
    // the polyline parameter of the point.
    Adesk::Boolean onSegAt(unsigned int index, const AcGePoint2d& pt, double& param) const;
    Adesk::Boolean hasBulges() const;
    Adesk::Boolean hasWidth() const;
    Adesk::Boolean isOnlyLines() const;
    // Keeps the first numVerts vertices when reuse is true, else removes them all.
    Acad::ErrorStatus reset(Adesk::Boolean reuse, unsigned int numVerts);

    using AcDbCurve::getFirstDeriv;
    // Parameters: vertex i at i; within a segment proportional to the length along it.
    Acad::ErrorStatus getStartParam(double& param) const override;
    Acad::ErrorStatus getEndParam(double& param) const override;
    Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
    Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
    Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
    Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
    Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const override;
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPnt, AcGePoint3d& pointOnCurve,
                                        Adesk::Boolean extend = Adesk::kFalse) const override;
    // Seen along the normal the answer is exact; other directions search each segment.
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPnt, const AcGeVector3d& direction,
                                        AcGePoint3d& pointOnCurve, Adesk::Boolean extend = Adesk::kFalse) const override;
    // Area enclosed with the arcs, by the shoelace formula plus the arc segments.
    Acad::ErrorStatus getArea(double& area) const override;

    ZK_DECLARE_FIELD_FILING(AcDbPolyline);

protected:
    // Thin segments as lines and arcs, wide segments as filled polygons.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // Lines and arcs with the polyline's properties (widths are dropped).
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    // Grips: the vertices.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    // Exact extents of the segments, widened by half their widths.
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
    struct Vertex {
        double x, y, bulge;
    };
    struct Widths {
        double start, end;
    };
    unsigned int numSegs() const;
    unsigned int nextIndex(unsigned int i) const { return i + 1 < m_verts.size() ? i + 1 : 0; }
    AcGePoint2d point2d(unsigned int i) const { return {m_verts[i].x, m_verts[i].y}; }
    AcGePoint3d toWorld(const AcGePoint2d& p) const;
    AcGePoint2d toPlane(const AcGePoint3d& p) const;
    Widths widthsAt(unsigned int i) const;
    void ensureWidths();
    double segLength(unsigned int seg) const;

    std::vector<Vertex> m_verts;
    std::vector<Widths> m_widths;  // empty while every segment has the constant width
    double m_constWidth = 0.0;
    double m_elevation = 0.0;
    double m_thickness = 0.0;
    AcGeVector3d m_normal{0.0, 0.0, 1.0};
    bool m_closed = false;
    bool m_plinegen = false;
};
