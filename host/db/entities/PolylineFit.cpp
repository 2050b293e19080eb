/*
 * Turns polyline vertices into smooth curves in two independent ways. For arc fitting,
 * curveFitTangents picks a unit direction at each vertex, and biarcBetween then joins two
 * neighbouring vertices by a pair of arcs that honour both directions. For spline fitting,
 * splineFitPoints builds a uniform knot vector over the control points and samples it through
 * evalBSpline. The functions share no state, and degenerate input gives a plain fallback instead
 * of an error.
 */
#include "db/entities/PolylineFit.h"
#include <algorithm>
#include <array>
#include <cmath>

namespace zk::db {

namespace {

// A zero vector stays zero instead of dividing by 0; callers test for that to detect coincident
// points.
AcGeVector2d unit(const AcGeVector2d& v) {
    const double len = v.length();
    return len > 0.0 ? v / len : AcGeVector2d(0.0, 0.0);
}

double cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

// Bulge of the arc from a to b that leaves a along the unit tangent t.
double bulgeLeaving(const AcGePoint2d& a, const AcGeVector2d& t, const AcGePoint2d& b) {
    const AcGeVector2d chord = b - a;
    if (chord.length() <= 1e-12) return 0.0;
    // The angle between tangent and chord is half the arc's included angle, and a bulge is the
    // tangent of a quarter of it. A tangent (1,0) with chord (1,1) gives 45 degrees, a quarter
    // circle, so the bulge is tan 22.5 = 0.414.
    const double half = std::atan2(cross(t, chord), t.dotProduct(chord));  // half the included angle
    return std::tan(half / 2.0);
}

// Reflection of the unit tangent t about the chord from a to b.
AcGeVector2d reflectAboutChord(const AcGeVector2d& t, const AcGePoint2d& a, const AcGePoint2d& b) {
    const AcGeVector2d c = unit(b - a);
    if (c.length() == 0.0) return t;
    // An arc meets its chord at equal angles at both ends, so this gives the direction at the
    // other end: (0,1) over a chord along x becomes (0,-1), as in a half circle.
    return c * (2.0 * c.dotProduct(t)) - t;
}

}  // namespace

std::vector<AcGeVector2d> curveFitTangents(const std::vector<AcGePoint2d>& pts, bool closed,
                                           const std::vector<std::optional<AcGeVector2d>>& given) {
    const size_t n = pts.size();
    std::vector<AcGeVector2d> t(n, AcGeVector2d(1.0, 0.0));
    if (n < 2) return t;
    auto givenAt = [&](size_t i) -> std::optional<AcGeVector2d> {
        // The given list may be shorter than the points or hold zero vectors; both count as not
        // given.
        if (i < given.size() && given[i] && given[i]->length() > 0.0) return unit(*given[i]);
        return std::nullopt;
    };
    auto bisector = [&](size_t prev, size_t i, size_t next) {
        AcGeVector2d a = unit(pts[i] - pts[prev]), b = unit(pts[next] - pts[i]);
        AcGeVector2d s = a + b;
        if (s.length() <= 1e-12) s = b.length() > 0.0 ? b : a;  // a reversal: follow the next chord
        return unit(s);
    };
    for (size_t i = 0; i < n; ++i) {
        if (auto g = givenAt(i)) {
            t[i] = *g;
        } else if (closed) {
            t[i] = bisector((i + n - 1) % n, i, (i + 1) % n);
        } else if (i > 0 && i + 1 < n) {
            t[i] = bisector(i - 1, i, i + 1);
        }
    }
    // The ends of an open run come last because they are derived from the neighbour's tangent,
    // which the loop above has to settle first.
    if (!closed) {
        if (n == 2) {
            const AcGeVector2d c = unit(pts[1] - pts[0]);
            if (!givenAt(0)) t[0] = givenAt(1) ? reflectAboutChord(t[1], pts[0], pts[1]) : c;
            if (!givenAt(1)) t[1] = givenAt(0) ? reflectAboutChord(t[0], pts[0], pts[1]) : c;
        } else {
            if (!givenAt(0)) t[0] = reflectAboutChord(t[1], pts[0], pts[1]);
            if (!givenAt(n - 1)) t[n - 1] = reflectAboutChord(t[n - 2], pts[n - 2], pts[n - 1]);
        }
    }
    return t;
}

Biarc biarcBetween(const AcGePoint2d& p0, const AcGeVector2d& t0in, const AcGePoint2d& p1, const AcGeVector2d& t1in) {
    Biarc out;
    out.joint = p0;
    const AcGeVector2d v = p1 - p0;
    const double vv = v.dotProduct(v);
    if (vv <= 1e-24) return out;
    const AcGeVector2d t0 = unit(t0in), t1 = unit(t1in);
    const AcGeVector2d t = t0 + t1;
    const double c = t0.dotProduct(t1), vt = v.dotProduct(t);
    // Equal tangent legs d: |(p1 - d t1) - (p0 + d t0)| = 2d.
    double d;
    // With parallel tangents the quadratic term vanishes and the formula below would divide by 0,
    // so the linear rest is solved.
    if (std::abs(c - 1.0) < 1e-12) {
        d = vt > 1e-12 ? vv / (2.0 * vt) : -1.0;
    } else {
        const double disc = vt * vt + 2.0 * (1.0 - c) * vv;
        // From (0,0) heading up to (2,0) heading down: c = -1, vt = 0, disc = 16, so d = 1. The
        // joint is (1,1) and both bulges are -0.414, together a clockwise half circle.
        d = (vt - std::sqrt(disc)) / (2.0 * (c - 1.0));
    }
    // Written as a negation so that a NaN is caught too.
    if (!(d > 0.0) || !std::isfinite(d)) {
        // No arc pair fits (tangents against the chord): a straight span split in the middle.
        out.joint = p0 + v * 0.5;
        return out;
    }
    const AcGePoint2d q0 = p0 + t0 * d, q1 = p1 - t1 * d;
    out.joint = AcGePoint2d((q0.x + q1.x) / 2.0, (q0.y + q1.y) / 2.0);
    const AcGeVector2d tj = unit(q1 - q0);
    out.bulge1 = bulgeLeaving(p0, t0, out.joint);
    out.bulge2 = bulgeLeaving(out.joint, tj.length() > 0.0 ? tj : t0, p1);
    return out;
}

AcGePoint3d evalBSpline(const std::vector<AcGePoint3d>& ctl, const std::vector<double>& weights,
                        const std::vector<double>& knots, int degree, double u) {
    const int n = static_cast<int>(ctl.size());
    if (n == 0) return AcGePoint3d::kOrigin;
    const int p = std::clamp(degree, 0, n - 1);
    if (static_cast<int>(knots.size()) < n + p + 1 || p == 0) return ctl[std::clamp(static_cast<int>(u), 0, n - 1)];
    u = std::clamp(u, knots[static_cast<size_t>(p)], knots[static_cast<size_t>(n)]);
    // Finds the knot span holding u. The cap at n - 1 puts the upper end of the range in the last
    // span instead of past it.
    int k = p;
    while (k < n - 1 && u >= knots[static_cast<size_t>(k + 1)]) ++k;
    const bool rational = weights.size() == ctl.size();
    std::vector<std::array<double, 4>> d(static_cast<size_t>(p + 1));
    for (int j = 0; j <= p; ++j) {
        const auto& c = ctl[static_cast<size_t>(j + k - p)];
        const double w = rational ? weights[static_cast<size_t>(j + k - p)] : 1.0;
        d[static_cast<size_t>(j)] = {c.x * w, c.y * w, c.z * w, w};
    }
    for (int r = 1; r <= p; ++r) {
        // Runs downwards because each entry needs its lower neighbour from the previous round.
        for (int j = p; j >= r; --j) {
            const int i = j + k - p;
            const double lo = knots[static_cast<size_t>(i)], hi = knots[static_cast<size_t>(i + p - r + 1)];
            // Repeated knots make an empty interval, where the ratio would be 0 over 0.
            const double a = hi > lo ? (u - lo) / (hi - lo) : 0.0;
            for (int c = 0; c < 4; ++c)
                d[static_cast<size_t>(j)][c] = (1.0 - a) * d[static_cast<size_t>(j - 1)][c] + a * d[static_cast<size_t>(j)][c];
        }
    }
    const auto& h = d[static_cast<size_t>(p)];
    const double w = h[3] != 0.0 ? h[3] : 1.0;
    return AcGePoint3d(h[0] / w, h[1] / w, h[2] / w);
}

std::vector<AcGePoint3d> splineFitPoints(const std::vector<AcGePoint3d>& ctl, int degree, int segments, bool closed) {
    const int n = static_cast<int>(ctl.size());
    if (n < 2 || segments < 1) return ctl;
    const int p = std::clamp(degree, 1, n - 1);
    std::vector<AcGePoint3d> out;
    if (!closed) {
        std::vector<double> knots;
        for (int i = 0; i <= p; ++i) knots.push_back(0.0);
        // Four points of degree 2 give 0 0 0 1 2 2 2; the repeated ends make the curve start and
        // stop at the outer control points.
        for (int i = 1; i < n - p; ++i) knots.push_back(i);
        for (int i = 0; i <= p; ++i) knots.push_back(n - p);
        const int count = (n - 1) * segments;
        out.reserve(static_cast<size_t>(count + 1));
        for (int k = 0; k <= count; ++k) out.push_back(evalBSpline(ctl, {}, knots, p, double(n - p) * k / count));
        out.front() = ctl.front();
        out.back() = ctl.back();
        return out;
    }
    std::vector<AcGePoint3d> wrapped(ctl);
    // Repeating the first p points closes the curve smoothly. With 4 points of degree 3 there are
    // 7 controls and knots 0 to 10, and u runs from 3 up to but not including 7, where the first
    // point would recur.
    for (int i = 0; i < p; ++i) wrapped.push_back(ctl[static_cast<size_t>(i)]);
    std::vector<double> knots;
    for (int i = 0; i < n + 2 * p + 1; ++i) knots.push_back(i);
    out.reserve(static_cast<size_t>(n * segments));
    for (int k = 0; k < n * segments; ++k) out.push_back(evalBSpline(wrapped, {}, knots, p, p + double(k) / segments));
    return out;
}

}  // namespace zk::db
