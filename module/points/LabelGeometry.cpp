/*
 * Lists the places a point's labels can take and prices them against obstacles, using plane
 * geometry alone. A caller first gets the window to search for obstacles, then the candidates,
 * then a cost for each, and passes the costs in the same order to cheapestCandidate. That order
 * carries the preference, since equal costs go to the earlier place. Box and segment costs are
 * areas, so they can be added up.
 */
#include "module/points/LabelGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

using zk::db::Box2;

constexpr double kDiagonal = 0.70710678;
constexpr double kClearance = 0.15;  // text heights kept clear at both ends of a text line

// Takes the corners in any order, as labels left of or below a point are built backwards; overlap
// and clipping rely on min not exceeding max.
Box2 boxOf(double x1, double y1, double x2, double y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

double overlap(const Box2& a, const Box2& b) {
    const double w = std::min(a.maxX, b.maxX) - std::max(a.minX, b.minX);
    const double h = std::min(a.maxY, b.maxY) - std::max(a.minY, b.minY);
    // Both must be positive: for boxes apart in both directions the product of two negatives would
    // pass for an area. Touching boxes give 0.
    return w > 0.0 && h > 0.0 ? w * h : 0.0;
}

// The length of the segment inside the box (Liang-Barsky clipping).
double lengthInside(const LabelSegment& s, const Box2& b) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    // t0 to t1 is the part of the segment not yet cut away. From (0,5) to (10,5) through a box
    // with x 2 to 6 and y 0 to 10 it shrinks to 0.2 to 0.6, a length of 4.
    double t0 = 0.0, t1 = 1.0;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {s.x1 - b.minX, b.maxX - s.x1, s.y1 - b.minY, b.maxY - s.y1};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: dividing would fail, and the segment is either wholly outside it
        // or not cut by it.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return 0.0;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the segment enters across this edge, a positive one that it leaves.
        if (p[i] < 0.0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 >= t1) return 0.0;
    }
    return (t1 - t0) * std::hypot(dx, dy);
}

}  // namespace

std::vector<AnnotationCandidate> annotationCandidates(double x, double y, const AnnotationSize& size) {
    static constexpr int kQuadrants[][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    static constexpr double kLeaders[] = {2.0, 3.5, 5.0, 1.2, 7.0};
    // Leader directions from the horizontal: 45, 65 and 25 degrees (cosine, sine).
    static constexpr double kSlopes[][2] = {{kDiagonal, kDiagonal}, {0.42261826, 0.90630779}, {0.90630779, 0.42261826},
                                            {0.17364818, 0.98480775}, {0.98480775, 0.17364818}};
    // One text stands above the line and one below, so the box reaches a gap and a text height
    // both ways.
    const double band = size.gap + size.height, clearance = size.height * kClearance;
    std::vector<AnnotationCandidate> out;
    for (const auto& q : kQuadrants) {
        for (double leader : kLeaders) {
            for (const auto& slope : kSlopes) {
                const double reach = leader * size.height;
                // The quadrant signs mirror one pattern. For a point at (0,0), height 10 and width
                // 30, the first candidate has its knee at (14.14, 14.14) and its end at x 44.14.
                const double kx = x + q[0] * reach * slope[0], ky = y + q[1] * reach * slope[1];
                const double ex = kx + q[0] * size.width;
                Box2 box = boxOf(kx, ky - band, ex, ky + band);
                box.minX -= clearance;  // glyphs may start or end a little beyond the text line
                box.maxX += clearance;
                box.minY -= clearance / 3;  // and reach a little beyond the texts' height
                box.maxY += clearance / 3;
                out.push_back({kx, ky, ex, ky, box, {x, y, kx, ky}});
            }
        }
    }
    return out;
}

std::vector<Box2> nameCandidates(double x, double y, double width, double height) {
    // d is the distance from the point, h centres the text on it: at (0,0) with width 20 and
    // height 10 the first box runs from (5,-5) to (25,5).
    const double d = height * 0.5, h = height * 0.5;
    return {boxOf(x + d, y - h, x + d + width, y + h),          boxOf(x - d - width, y - h, x - d, y + h),
            boxOf(x - width / 2, y + d, x + width / 2, y + d + height), boxOf(x - width / 2, y - d - height, x + width / 2, y - d),
            boxOf(x + d, y + d, x + d + width, y + d + height), boxOf(x - d - width, y + d, x - d, y + d + height),
            boxOf(x + d, y - d - height, x + d + width, y - d), boxOf(x - d - width, y - d - height, x - d, y - d)};
}

Box2 grown(const Box2& box, double d) { return {box.minX - d, box.minY - d, box.maxX + d, box.maxY + d}; }

Box2 candidateWindow(double x, double y, const AnnotationSize& size, double nameWidth) {
    // The 7.0 is the longest entry of kLeaders and must follow it, or obstacles of the farthest
    // candidates would be missed. Height 10, gap 2, width 30 and no name give a reach of 112.
    const double reach = std::max(7.0 * size.height + size.width, nameWidth + size.height) +
                         size.gap + size.height;
    return {x - reach, y - reach, x + reach, y + reach};
}

double coveredArea(const Box2& box, const LabelObstacles& obstacles) {
    double area = 0.0;
    for (const Box2& b : obstacles.boxes) area += overlap(box, b);
    const double height = box.maxY - box.minY;
    // A segment has no area, so its length is scaled by the box height: 4 units inside a box 10
    // high cost 40.
    for (const LabelSegment& s : obstacles.segments) area += lengthInside(s, box) * height;
    return area;
}

double coveredLength(const LabelSegment& leader, const LabelObstacles& obstacles, double weight) {
    double length = 0.0;
    for (const Box2& b : obstacles.boxes) length += lengthInside(leader, b);
    // The weight is itself a length, which turns the result into an area comparable with
    // coveredArea.
    return length * weight;
}

int leaderCrossings(const LabelSegment& leader, const LabelObstacles& obstacles) {
    const double dx = leader.x2 - leader.x1, dy = leader.y2 - leader.y1;
    int count = 0;
    for (const LabelSegment& s : obstacles.segments) {
        const double ex = s.x2 - s.x1, ey = s.y2 - s.y1;
        const double denom = dx * ey - dy * ex;
        if (denom == 0.0) continue;  // parallel
        const double fx = s.x1 - leader.x1, fy = s.y1 - leader.y1;
        // Solves for the meeting point as fractions of both segments. A leader (0,0) to (10,10)
        // and a line (0,8) to (8,0) meet at t = 0.4 and u = 0.5, which counts.
        const double t = (fx * ey - fy * ex) / denom;  // along the leader
        const double u = (fx * dy - fy * dx) / denom;  // along the obstacle
        if (t > 0.1 && t <= 1.0 && u >= 0.0 && u <= 1.0) ++count;
    }
    return count;
}

double crowding(const Box2& box, const LabelObstacles& obstacles) {
    double area = 0.0;
    for (const Box2& b : obstacles.pointRooms) area += overlap(box, b);
    return area;
}

size_t cheapestCandidate(const std::vector<double>& costs) {
    size_t best = 0;
    // A later candidate must be cheaper by more than the tolerance, so rounding cannot upset the
    // preference: costs 5, 3, 3 give index 1. An empty list also gives 0, so callers must not
    // index with it then.
    for (size_t i = 1; i < costs.size(); ++i)
        if (costs[i] < costs[best] - 1e-9) best = i;
    return best;
}
