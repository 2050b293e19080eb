// The vertices and bulges of any polyline kind (lightweight, 2D, 3D) read into one form, and
// closed outlines in the WCS XY plane with their inside tests and crossings.
#pragma once
#include <optional>
#include <vector>
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint2d.h"
#include "ge/AcGePoint3d.h"
#include "ge/Arc2.h"
#include "ge/Intersect2d.h"

namespace zk::support {

// The drawn vertices of a polyline in the WCS, in order. bulges[i] belongs to the segment
// from vertex i to the next one (on a closed polyline the last one to the first), seen from
// +Z (so a polyline whose normal points down has its bulges negated). Spline-fit polylines
// give their fit points, not their control points.
struct PolylineShape {
    std::vector<AcGePoint3d> points;
    std::vector<double> bulges;
    bool closed = false;

    int segmentCount() const;
    int segmentEnd(int segment) const { return segment + 1 < static_cast<int>(points.size()) ? segment + 1 : 0; }
};

// False when the id names no polyline or it cannot be opened.
bool readPolyline(AcDbObjectId id, PolylineShape& shape);

// One segment of an outline: straight, or an arc when arc is set.
struct OutlineSegment {
    AcGePoint2d start, end;
    double bulge = 0.0;
    std::optional<zk::ge::Arc2> arc;
};

// A closed outline: a polyline taken as closed (its last vertex joins the first), or a circle.
class Outline {
public:
    // False when the entity is neither a polyline with two vertices or more nor a circle.
    static bool fromEntity(AcDbObjectId id, Outline& outline);
    static Outline fromShape(const PolylineShape& shape);

    const std::vector<OutlineSegment>& segments() const { return m_segments; }
    zk::ge::PointInPolygon classify(const AcGePoint2d& p) const;
    // Inside or on the boundary.
    bool contains(const AcGePoint2d& p) const { return classify(p) != zk::ge::PointInPolygon::Outside; }
    // Points where the boundary meets the straight segment a-b, or the arc.
    void crossings(const AcGePoint2d& a, const AcGePoint2d& b, AcGePoint2dArray& out) const;
    void crossings(const zk::ge::Arc2& arc, AcGePoint2dArray& out) const;
    // Tolerance of comparisons, scaled to the outline's size.
    double tolerance() const { return m_tol; }

private:
    void finish();
    std::vector<OutlineSegment> m_segments;
    std::vector<AcGePoint2d> m_ring;  // the boundary with its arcs as fine chords
    double m_tol = 1e-10;
};

inline AcGePoint2d toPlan(const AcGePoint3d& p) { return {p.x, p.y}; }

}  // namespace zk::support
