/*
 * Cuts endless or bounded lines and filled polygons down to a page rectangle. A line is cut by
 * narrowing its parameter range against the four sides in turn. A polygon goes through four
 * passes, one for each side, and each pass works on the points the one before left.
 */
#include "render/PageClip.h"
#include <cmath>

namespace zk::render {

// The caller sets t0 and t1 to the range wanted, infinite for rays and endless lines. They may
// have been changed even when the result is false.
bool clipLine(const PageRect& r, const AcGePoint2d& from, const AcGeVector2d& dir, double& t0, double& t1) {
    // Each side limits t from one end: p * t <= q.
    const double p[4] = {-dir.x, dir.x, -dir.y, dir.y};
    const double q[4] = {from.x - r.left, r.right - from.x, from.y - r.top, r.bottom - from.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // The line runs parallel to this side, so it lies wholly beyond it or the side sets no
            // limit.
            if (q[i] < 0) return false;
            continue;
        }
        // With left 0, right 10, from.x -5 and dir.x 10, the left side gives t = 0.5 and raises
        // t0; the right gives 1.5, which leaves a t1 of 1 alone.
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t0) t0 = t;
        } else if (t < t1) {
            t1 = t;
        }
        if (t0 > t1) return false;
    }
    // A zero direction limits nothing, so infinite ends stay infinite and the line is refused.
    return std::isfinite(t0) && std::isfinite(t1);
}

namespace {

// One Sutherland-Hodgman pass: keeps the side where inside(p) holds.
template <class Inside, class Cut>
std::vector<AcGePoint2d> clipAgainst(const std::vector<AcGePoint2d>& in, Inside inside, Cut cut) {
    std::vector<AcGePoint2d> out;
    if (in.empty()) return out;
    out.reserve(in.size() + 4);
    // Starting from the last point makes the closing edge the first one cut.
    AcGePoint2d prev = in.back();
    bool prevIn = inside(prev);
    for (const AcGePoint2d& cur : in) {
        const bool curIn = inside(cur);
        if (curIn != prevIn) out.push_back(cut(prev, cur));
        if (curIn) out.push_back(cur);
        prev = cur;
        prevIn = curIn;
    }
    return out;
}

// Called just for edges with ends on different sides of x, so b.x - a.x is not zero. Returning x
// itself keeps the cut free of rounding.
AcGePoint2d atX(const AcGePoint2d& a, const AcGePoint2d& b, double x) {
    const double t = (x - a.x) / (b.x - a.x);
    return AcGePoint2d(x, a.y + t * (b.y - a.y));
}

AcGePoint2d atY(const AcGePoint2d& a, const AcGePoint2d& b, double y) {
    const double t = (y - a.y) / (b.y - a.y);
    return AcGePoint2d(a.x + t * (b.x - a.x), y);
}

}  // namespace

std::vector<AcGePoint2d> clipPolygon(const PageRect& r, std::span<const AcGePoint2d> polygon) {
    std::vector<AcGePoint2d> pts(polygon.begin(), polygon.end());
    pts = clipAgainst(pts, [&](const AcGePoint2d& p) { return p.x >= r.left; },
                      [&](const AcGePoint2d& a, const AcGePoint2d& b) { return atX(a, b, r.left); });
    pts = clipAgainst(pts, [&](const AcGePoint2d& p) { return p.x <= r.right; },
                      [&](const AcGePoint2d& a, const AcGePoint2d& b) { return atX(a, b, r.right); });
    pts = clipAgainst(pts, [&](const AcGePoint2d& p) { return p.y >= r.top; },
                      [&](const AcGePoint2d& a, const AcGePoint2d& b) { return atY(a, b, r.top); });
    pts = clipAgainst(pts, [&](const AcGePoint2d& p) { return p.y <= r.bottom; },
                      [&](const AcGePoint2d& a, const AcGePoint2d& b) { return atY(a, b, r.bottom); });
    // Fewer than three points enclose no area; callers test for an empty result.
    if (pts.size() < 3) pts.clear();
    return pts;
}

}  // namespace zk::render
