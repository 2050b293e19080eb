// POLYLINE (2D): a planar polyline whose vertices are VERTEX entities it owns, with curve
// fit and spline fit as the platform's PEDIT makes them; and its vertex class.
#pragma once
#include <memory>
#include "db/entities/AcDbCurve.h"
#include "db/entities/AcDbObjectIterator.h"
#include "db/entities/AcDbSequenceEnd.h"
#include "db/entities/SubentityList.h"
#include "ge/AcGeArrays.h"

class AcDbPolyline;

// Base of the vertices of every polyline kind.
class AcDbVertex : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbVertex);
    ZK_DECLARE_FIELD_FILING(AcDbVertex);
};

class AcDb2dVertex : public AcDbVertex {
public:
    ACRX_DECLARE_MEMBERS(AcDb2dVertex);
    AcDb2dVertex() = default;
    // The position is in the coordinate system of the polyline's normal.
    explicit AcDb2dVertex(const AcGePoint3d& position, double bulge = 0.0, double startWidth = 0.0,
                          double endWidth = 0.0, double tangent = 0.0, Adesk::Int32 vertexIdentifier = 0);

    AcDb::Vertex2dType vertexType() const;
    void setVertexType(AcDb::Vertex2dType type);
    AcGePoint3d position() const;
    Acad::ErrorStatus setPosition(const AcGePoint3d& pos);
    double startWidth() const;
    Acad::ErrorStatus setStartWidth(double width);
    double endWidth() const;
    Acad::ErrorStatus setEndWidth(double width);
    double bulge() const;
    Acad::ErrorStatus setBulge(double bulge);
    bool isTangentUsed() const;
    Acad::ErrorStatus useTangent();
    Acad::ErrorStatus ignoreTangent();
    Acad::ErrorStatus setTangentUsed(bool use);
    // Direction of the curve-fit tangent, radians in the polyline's plane.
    double tangent() const;
    Acad::ErrorStatus setTangent(double angle);
    Adesk::Int32 vertexIdentifier() const;
    Acad::ErrorStatus setVertexIdentifier(Adesk::Int32 id);

    ZK_DECLARE_FIELD_FILING(AcDb2dVertex);

private:
    AcGePoint3d m_position;
    double m_bulge = 0.0, m_startWidth = 0.0, m_endWidth = 0.0, m_tangent = 0.0;
    Adesk::Int32 m_identifier = 0;
    Adesk::UInt8 m_type = AcDb::k2dVertex;
    bool m_tangentUsed = false;
};

class AcDb2dPolyline : public AcDbCurve, public zk::db::SubentityOwner {
public:
    ACRX_DECLARE_MEMBERS(AcDb2dPolyline);
    AcDb2dPolyline();
    // A polyline of that type through the points (x and y in the plane of the normal +Z, at
    // the elevation), with the default widths and the bulges, when given, on its vertices.
    AcDb2dPolyline(AcDb::Poly2dType type, const AcGePoint3dArray& vertices, double elevation = 0.0,
                   Adesk::Boolean closed = Adesk::kFalse, double defStartWidth = 0.0, double defEndWidth = 0.0,
                   const AcGeDoubleArray* bulges = nullptr);
    ~AcDb2dPolyline() override;

    // The vertex joins the polyline: its database when the polyline is in one (the vertex is
    // then open for write until the caller closes it), else the polyline holds it.
    Acad::ErrorStatus appendVertex(AcDb2dVertex* vertex);
    Acad::ErrorStatus appendVertex(AcDbObjectId& vertexId, AcDb2dVertex* vertex);
    // Every vertex (fit and control vertices included), in order; delete it after use.
    AcDbObjectIterator* vertexIterator() const;
    Acad::ErrorStatus openVertex(AcDb2dVertex*& vertex, AcDbObjectId vertexId, AcDb::OpenMode mode,
                                 bool openErased = false) const;
    Acad::ErrorStatus openSequenceEnd(AcDbSequenceEnd*& seqEnd, AcDb::OpenMode mode) const;
    // World position of one of the polyline's vertices.
    AcGePoint3d vertexPosition(const AcDb2dVertex& vertex) const;

    AcDb::Poly2dType polyType() const;
    // Converts: simple straightens, fit curve-fits, the spline types spline-fit.
    Acad::ErrorStatus setPolyType(AcDb::Poly2dType type);
    Acad::ErrorStatus makeClosed();
    Acad::ErrorStatus makeOpen();
    Adesk::Boolean isClosed() const override;
    bool isLinetypeGenerationOn() const;
    Acad::ErrorStatus setLinetypeGenerationOn();
    Acad::ErrorStatus setLinetypeGenerationOff();
    double elevation() const;
    Acad::ErrorStatus setElevation(double elevation);
    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    double thickness() const;
    Acad::ErrorStatus setThickness(double thickness);
    double defaultStartWidth() const;
    Acad::ErrorStatus setDefaultStartWidth(double width);
    double defaultEndWidth() const;
    Acad::ErrorStatus setDefaultEndWidth(double width);

    // PEDIT Fit: an arc pair through each span, the joint a k2dCurveFitVertex.
    Acad::ErrorStatus curveFit();
    // PEDIT Spline: the main vertices become k2dSplineCtlVertex, and k2dSplineFitVertex
    // points on the B-spline follow them; the type and segment count of the drawing
    // ($SPLINETYPE, $SPLINESEGS: cubic and 8 by default) unless given.
    Acad::ErrorStatus splineFit();
    Acad::ErrorStatus splineFit(AcDb::Poly2dType splineType, Adesk::Int16 splineSegs);
    // PEDIT Decurve: fit vertices go, the others become plain straight vertices.
    Acad::ErrorStatus straighten();

    // The curve runs along the drawn segments (fit vertices when there are any); parameter
    // i is the i-th drawn vertex.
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
    Acad::ErrorStatus getArea(double& area) const override;

    ZK_DECLARE_FIELD_FILING(AcDb2dPolyline);

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // Lines and arcs of the drawn segments.
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    // Grips: the main vertices (the control vertices of a spline); moving one refits.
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
        double bulge, startWidth, endWidth, tangent;
        bool tangentUsed;
        AcDb::Vertex2dType type;
    };
    std::vector<VertexData> vertexData() const;
    // Indices of the vertices that are drawn, and of the main (grip) vertices.
    std::vector<size_t> drawnIndices(const std::vector<VertexData>& v) const;
    std::vector<size_t> mainIndices(const std::vector<VertexData>& v) const;
    // The drawn segments as a lightweight polyline with this polyline's plane and properties.
    std::unique_ptr<AcDbPolyline> drawnPolyline() const;
    // Replaces the vertex list by the main vertices (as `mainType`, straight or with the given
    // bulges) interleaved with new fit vertices.
    void rebuildVertices(const std::vector<size_t>& main, AcDb::Vertex2dType mainType,
                         const std::vector<std::vector<VertexData>>& fitAfter, const std::vector<double>* mainBulges);
    Acad::ErrorStatus refit();

    AcGeVector3d m_normal{0.0, 0.0, 1.0};
    double m_elevation = 0.0, m_thickness = 0.0, m_defStartWidth = 0.0, m_defEndWidth = 0.0;
    Adesk::UInt8 m_type = AcDb::k2dSimplePoly;
    bool m_closed = false, m_plinegen = false;
};

namespace zk::db {
// The drawing's spline settings: $SPLINETYPE (5 quadratic, 6 cubic) and $SPLINESEGS.
void splineSettings(const AcDbDatabase* db, bool& cubic, int& segments);
}  // namespace zk::db
