/*
 * Answers geometric questions about the flat shapes an entity draws: how far a point is, and
 * whether the shapes lie inside a polygon or touch it. The shapes are segments, arcs, points and
 * filled areas, and each query goes through these lists in turn. For the inside test a segment or
 * arc is cut where it meets the polygon's edges and the pieces are judged one by one, which also
 * holds for concave polygons. Points on the polygon's border count as inside.
 */
#include "ed/DrawnShapes.h"
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <limits>
#include "ge/Intersect2d.h"

namespace zk::ed {

namespace {

using Polygon = std::span<const AcGePoint2d>;

double pointSegmentDistance(const AcGePoint2d& p, const AcGePoint2d& a, const AcGePoint2d& b) {
    const AcGeVector2d ab = b - a;
    const double len2 = ab.x * ab.x + ab.y * ab.y;
    // The position of the nearest point along the segment: 0 at a, 1 at b. A segment without
    // length uses a, which avoids a division by zero.
    double t = len2 > 0.0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0.0;
    // Beyond the ends the nearest point is the end itself. For a (0,0), b (10,0) and p (13,4), t
    // is 1.3, becomes 1, and the distance is 5.
    t = std::clamp(t, 0.0, 1.0);
    return p.distanceTo(AcGePoint2d(a.x + ab.x * t, a.y + ab.y * t));
}

bool notOutside(const AcGePoint2d& p, Polygon poly) {
    return zk::ge::classifyPoint(p, poly) != zk::ge::PointInPolygon::Outside;
}

template <class EdgeFn>
void forEachEdge(Polygon poly, EdgeFn fn) {
    const size_t n = poly.size();
    // The index wraps at the end, so the last vertex is joined to the first. With no vertices the
    // loop does not run and n is not used as a divisor.
    for (size_t i = 0; i < n; ++i) fn(poly[i], poly[(i + 1) % n]);
}

// The pieces between the crossings with the polygon's edges all lie inside: checked at the
// pieces' middles (fractions along the part in [0, 1]).
bool piecesInside(std::vector<double> cuts, Polygon poly, auto pointAt) {
    // With 0 and 1 added the pieces cover the whole part. A single cut at 0.4 gives the pieces 0
    // to 0.4 and 0.4 to 1, tested at 0.2 and 0.7.
    cuts.push_back(0.0);
    cuts.push_back(1.0);
    std::sort(cuts.begin(), cuts.end());
    if (!notOutside(pointAt(0.0), poly) || !notOutside(pointAt(1.0), poly)) return false;
    // Testing the ends is not enough, as a segment can leave a concave polygon and come back.
    // Equal cuts, such as those at a shared vertex, enclose no piece and are skipped.
    for (size_t i = 0; i + 1 < cuts.size(); ++i)
        if (cuts[i + 1] > cuts[i] && !notOutside(pointAt((cuts[i] + cuts[i + 1]) / 2), poly)) return false;
    return true;
}

bool segmentInside(const AcGePoint2d& a, const AcGePoint2d& b, Polygon poly) {
    std::vector<double> cuts;
    const AcGeVector2d ab = b - a;
    const double len2 = ab.x * ab.x + ab.y * ab.y;
    forEachEdge(poly, [&](const AcGePoint2d& e0, const AcGePoint2d& e1) {
        AcGePoint2dArray pts;
        zk::ge::intersectSegments(a, b, e0, e1, pts);
        // Each crossing becomes a fraction along a to b by projection. A segment without length
        // adds no cuts and is judged as a point.
        for (const auto& q : pts)
            if (len2 > 0.0) cuts.push_back(((q.x - a.x) * ab.x + (q.y - a.y) * ab.y) / len2);
    });
    return piecesInside(std::move(cuts), poly,
                        [&](double t) { return AcGePoint2d(a.x + ab.x * t, a.y + ab.y * t); });
}

bool segmentTouches(const AcGePoint2d& a, const AcGePoint2d& b, Polygon poly) {
    // One end is enough: if a is outside, the segment can reach the polygon only by meeting an
    // edge.
    return notOutside(a, poly) || zk::ge::segmentCrossesPolygon(a, b, poly);
}

bool arcInside(const zk::ge::Arc2& arc, Polygon poly) {
    std::vector<double> cuts;
    forEachEdge(poly, [&](const AcGePoint2d& e0, const AcGePoint2d& e1) {
        AcGePoint2dArray pts;
        zk::ge::intersectSegmentArc(e0, e1, arc, pts);
        for (const auto& q : pts) {
            // The crossing is turned into a fraction of the sweep through its angle at the centre;
            // values off the arc are dropped.
            const double f = arc.fractionOfAngle(std::atan2(q.y - arc.center().y, q.x - arc.center().x));
            if (f >= 0.0 && f <= 1.0) cuts.push_back(f);
        }
    });
    return piecesInside(std::move(cuts), poly, [&](double t) { return arc.pointAtFraction(t); });
}

bool arcTouches(const zk::ge::Arc2& arc, Polygon poly) {
    // Covers an arc that lies wholly inside and meets no edge. If the start is outside, the arc
    // must meet an edge to touch the polygon.
    if (notOutside(arc.startPoint(), poly)) return true;
    bool hit = false;
    forEachEdge(poly, [&](const AcGePoint2d& e0, const AcGePoint2d& e1) {
        AcGePoint2dArray pts;
        // forEachEdge cannot be stopped early, so the flag skips the work after the first hit.
        if (!hit && zk::ge::intersectSegmentArc(e0, e1, arc, pts) > 0) hit = true;
    });
    return hit;
}

}  // namespace

double DrawnShapes::distanceTo(const AcGePoint2d& p) const {
    // Stays infinite if there is nothing to measure, so such an entity is never within a pick
    // aperture.
    double best = std::numeric_limits<double>::infinity();
    for (const auto& [a, b] : segments) best = std::min(best, pointSegmentDistance(p, a, b));
    for (const auto& arc : arcs) best = std::min(best, p.distanceTo(arc.closestPointTo(p)));
    for (const auto& q : points) best = std::min(best, p.distanceTo(q));
    for (const auto& area : areas) {
        if (area.empty()) continue;
        // Areas are filled: a point within one is at distance 0, and no smaller value is possible.
        // Outside, the nearest edge counts.
        if (zk::ge::pointInPolygon(p, area)) return 0.0;
        forEachEdge(area, [&](const AcGePoint2d& a, const AcGePoint2d& b) {
            best = std::min(best, pointSegmentDistance(p, a, b));
        });
    }
    return best;
}

zk::ge::Extents2d DrawnShapes::extents() const {
    zk::ge::Extents2d e;
    for (const auto& [a, b] : segments) {
        e.addPoint(a);
        e.addPoint(b);
    }
    // The arc's own box is used because an arc can bulge beyond its two ends.
    for (const auto& arc : arcs) {
        const auto ae = arc.extents();
        if (!ae.isEmpty()) {
            e.addPoint(ae.min);
            e.addPoint(ae.max);
        }
    }
    for (const auto& q : points) e.addPoint(q);
    for (const auto& area : areas)
        for (const auto& q : area) e.addPoint(q);
    return e;
}

bool DrawnShapes::insidePolygon(Polygon poly) const {
    // Without this test a shape with no parts would pass all the loops below and count as inside.
    if (empty() || poly.size() < 3) return false;
    for (const auto& [a, b] : segments)
        if (!segmentInside(a, b, poly)) return false;
    for (const auto& arc : arcs)
        if (!arcInside(arc, poly)) return false;
    for (const auto& q : points)
        if (!notOutside(q, poly)) return false;
    // An area is inside when its whole outline is.
    for (const auto& area : areas) {
        bool inside = true;
        forEachEdge(area, [&](const AcGePoint2d& a, const AcGePoint2d& b) {
            if (inside && !segmentInside(a, b, poly)) inside = false;
        });
        if (!inside) return false;
    }
    return true;
}

bool DrawnShapes::touchesPolygon(Polygon poly) const {
    if (poly.size() < 3) return false;
    for (const auto& [a, b] : segments)
        if (segmentTouches(a, b, poly)) return true;
    for (const auto& arc : arcs)
        if (arcTouches(arc, poly)) return true;
    for (const auto& q : points)
        if (notOutside(q, poly)) return true;
    for (const auto& area : areas) {
        if (area.empty()) continue;
        // Catches a polygon that lies entirely within a filled area, where no edges meet. One
        // vertex is enough, because the edge test below finds the other cases.
        if (zk::ge::pointInPolygon(poly[0], area)) return true;
        bool hit = false;
        forEachEdge(area, [&](const AcGePoint2d& a, const AcGePoint2d& b) {
            if (!hit && segmentTouches(a, b, poly)) hit = true;
        });
        if (hit) return true;
    }
    return false;
}

}  // namespace zk::ed
