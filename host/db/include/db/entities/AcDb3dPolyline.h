// POLYLINE (3D): straight segments through VERTEX entities it owns, with the platform's
// quadratic and cubic spline fit; and its vertex class.
#pragma once
#include <vector>
#include "db/entities/AcDb2dPolyline.h"

class AcDb3dPolylineVertex : public AcDbVertex {
public:
    ACRX_DECLARE_MEMBERS(AcDb3dPolylineVertex);
    AcDb3dPolylineVertex() = default;
    explicit AcDb3dPolylineVertex(const AcGePoint3d& position) : m_position(position) {}

    AcDb::Vertex3dType vertexType() const;
    void setVertexType(AcDb::Vertex3dType type);
    // World position.
    AcGePoint3d position() const;
    Acad::ErrorStatus setPosition(const AcGePoint3d& pos);

    ZK_DECLARE_FIELD_FILING(AcDb3dPolylineVertex);

private:
    AcGePoint3d m_position;
    Adesk::UInt8 m_type = AcDb::k3dSimpleVertex;
};

class AcDb3dPolyline : public AcDbCurve, public zk::db::SubentityOwner {
public:
    ACRX_DECLARE_MEMBERS(AcDb3dPolyline);
    AcDb3dPolyline();
    AcDb3dPolyline(AcDb::Poly3dType type, const AcGePoint3dArray& vertices, Adesk::Boolean closed = Adesk::kFalse);
    ~AcDb3dPolyline() override;

    // As for 2D polylines: the vertex joins the polyline's database, or the polyline holds it.
    Acad::ErrorStatus appendVertex(AcDb3dPolylineVertex* vertex);
    Acad::ErrorStatus appendVertex(AcDbObjectId& vertexId, AcDb3dPolylineVertex* vertex);
    AcDbObjectIterator* vertexIterator() const;
    Acad::ErrorStatus openVertex(AcDb3dPolylineVertex*& vertex, AcDbObjectId vertexId, AcDb::OpenMode mode,
                                 bool openErased = false) const;
    Acad::ErrorStatus openSequenceEnd(AcDbSequenceEnd*& seqEnd, AcDb::OpenMode mode) const;

    AcDb::Poly3dType polyType() const;
    // Converts: simple straightens, the spline types spline-fit.
    Acad::ErrorStatus setPolyType(AcDb::Poly3dType type);
    Acad::ErrorStatus makeClosed();
    Acad::ErrorStatus makeOpen();
    Adesk::Boolean isClosed() const override;

    // The main vertices become k3dControlVertex, followed by k3dFitVertex points on the
    // B-spline; $SPLINETYPE and $SPLINESEGS of the drawing unless given.
    Acad::ErrorStatus splineFit();
    Acad::ErrorStatus splineFit(AcDb::Poly3dType splineType, Adesk::Int16 splineSegs);
    Acad::ErrorStatus straighten();

    // Parameter i is the i-th drawn vertex.
    Acad::ErrorStatus getStartParam(double& param) const override;
    Acad::ErrorStatus getEndParam(double& param) const override;
    Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
    Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
    Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
    Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
    Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const override;
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPnt, AcGePoint3d& pointOnCurve,
                                        Adesk::Boolean extend = Adesk::kFalse) const override;
    // Area of the outline in its best-fitting plane.
    Acad::ErrorStatus getArea(double& area) const override;

    ZK_DECLARE_FIELD_FILING(AcDb3dPolyline);

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // Lines along the drawn segments.
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    // Grips: the main vertices (control vertices of a spline); moving one refits.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus subClose() override;
    // The vertices and the SEQEND are erased with the polyline.
    Acad::ErrorStatus subErase(bool erasing) override;

private:
    struct VertexData {
        AcGePoint3d position;
        int type;  // -1 for a sub-entity that is not a usable vertex
    };
    std::vector<VertexData> vertexData() const;
    std::vector<size_t> mainIndices(const std::vector<VertexData>& v) const;
    // The drawn points (the first repeated at the end of a closed polyline).
    std::vector<AcGePoint3d> drawnPoints() const;
    Acad::ErrorStatus refit();

    Adesk::UInt8 m_type = AcDb::k3dSimplePoly;
    bool m_closed = false;
};
