// HATCH: boundary loops in the plane of a normal, filled solid or with a pattern. Solid
// fills draw as filled polygons; pattern hatches draw their boundary. Boundary data,
// pattern definition lines and seed points keep the order and values they were read with.
#pragma once
#include <string>
#include <vector>
#include "db/AcDbEntity.h"
#include "db/AcDbObject.h"
#include "ge/AcGeArrays.h"

namespace zk::db {
// One edge of an edge-defined loop. Lines and circular arcs are modelled; elliptic and
// spline edges keep the groups that followed their type code (72).
struct HatchEdge {
    Adesk::UInt8 type = 1;                // 1 line, 2 circular arc, 3 elliptic arc, 4 spline
    AcGePoint2d a, b;                     // line: start, end; arc: centre (a)
    double radius = 0.0;
    double startAngle = 0.0, endAngle = 0.0;  // degrees, as in DXF (clockwise arcs store them negated)
    bool ccw = true;
    std::vector<KeptGroup> groups;        // elliptic and spline edges
};
struct HatchLoop {
    Adesk::Int32 type = 0;                // AcDbHatch::HatchLoopType bits; kPolyline for vertex loops
    bool hasBulges = false, closed = true;  // vertex loops
    std::vector<AcGePoint2d> vertices;
    std::vector<double> bulges;
    std::vector<HatchEdge> edges;         // edge loops
    std::vector<AcDbObjectId> sources;    // the boundary objects of an associative hatch
    bool isPolyline() const { return (type & 2) != 0; }
};
// The loops through a binary filer (copies, undo).
void writeLoops(AcDbDwgFiler* filer, const std::vector<HatchLoop>& loops);
void readLoops(AcDbDwgFiler* filer, std::vector<HatchLoop>& loops);
}  // namespace zk::db

class AcDbHatch : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbHatch);
    enum HatchLoopType {
        kDefault = 0, kExternal = 1, kPolyline = 2, kDerived = 4, kTextbox = 8, kOutermost = 0x10,
        kNotClosed = 0x20, kSelfIntersecting = 0x40, kTextIsland = 0x80, kDuplicate = 0x100
    };
    enum HatchEdgeType { kLine = 1, kCirArc = 2, kEllArc = 3, kSpline = 4 };
    enum HatchPatternType { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
    enum HatchStyle { kNormal = 0, kOuter = 1, kIgnore = 2 };

    AcDbHatch();
    ~AcDbHatch() override;

    // "SOLID" (predefined) makes a solid fill.
    Acad::ErrorStatus setPattern(HatchPatternType patType, const ACHAR* patName);
    const ACHAR* patternName() const;
    HatchPatternType patternType() const;
    bool isSolidFill() const;
    bool associative() const;
    Acad::ErrorStatus setAssociative(bool isAssociative);
    double elevation() const;
    Acad::ErrorStatus setElevation(double elevation);
    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    HatchStyle hatchStyle() const;
    Acad::ErrorStatus setHatchStyle(HatchStyle style);
    double patternAngle() const;
    Acad::ErrorStatus setPatternAngle(double angle);
    double patternScale() const;
    Acad::ErrorStatus setPatternScale(double scale);
    double patternSpace() const;
    Acad::ErrorStatus setPatternSpace(double space);
    bool patternDouble() const;
    Acad::ErrorStatus setPatternDouble(bool isDouble);

    int numLoops() const;
    Adesk::Int32 loopTypeAt(int loopIndex) const;
    // A vertex loop in the plane of the normal; bulges may be empty (all straight).
    Acad::ErrorStatus appendLoop(Adesk::Int32 loopType, const AcGePoint2dArray& vertices,
                                 const AcGeDoubleArray& bulges);
    // The loop's vertices and bulges; an edge loop of lines and arcs gives them too (arcs of
    // more than a half turn split in two), other edge loops give eNotApplicable.
    Acad::ErrorStatus getLoopAt(int loopIndex, Adesk::Int32& loopType, AcGePoint2dArray& vertices,
                                AcGeDoubleArray& bulges) const;
    Acad::ErrorStatus removeLoopAt(int loopIndex);
    const zk::db::HatchLoop& loopAt(int loopIndex) const { return m_loops.at(static_cast<size_t>(loopIndex)); }
    Acad::ErrorStatus appendLoop(const zk::db::HatchLoop& loop);
    // Pattern lines are not generated: a solid fill needs none, and pattern hatches draw
    // their boundary.
    Acad::ErrorStatus evaluateHatch(bool underEstimateNumLines = false);

    ZK_DECLARE_FIELD_FILING(AcDbHatch);

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
    // A loop as bulged segments in the plane (elliptic and spline edges as short chords).
    struct Segment {
        AcGePoint2d a, b;
        double bulge;
    };
    std::vector<Segment> segmentsOf(const zk::db::HatchLoop& loop) const;
    std::vector<AcGePoint2d> outlineOf(const zk::db::HatchLoop& loop, double chordTol) const;
    AcGePoint3d toWorld(const AcGePoint2d& p) const;

    std::wstring m_patternName = L"SOLID";
    std::vector<zk::db::HatchLoop> m_loops;
    std::vector<zk::db::KeptGroup> m_patternLines;  // groups after 78, as read
    std::vector<AcGePoint2d> m_seeds;
    AcGeVector3d m_normal{0.0, 0.0, 1.0};
    double m_elevation = 0.0, m_patternAngle = 0.0, m_patternScale = 1.0, m_pixelSize = 0.0;
    Adesk::UInt8 m_patternType = kPreDefined, m_style = kNormal;
    bool m_solid = true, m_associative = false, m_patternDouble = false, m_hasPixelSize = false;
};
