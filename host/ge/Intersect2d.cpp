/*
 * Finds where segments, circles and arcs meet and tests points and segments against polygons. Each
 * intersect function raises its tolerance to suit the size of the coordinates, computes raw points
 * on full lines or circles, drops those off the segment or arc, and passes the rest to a
 * Collector. The collector snaps them to known end points, removes repeats and appends to the
 * caller's array; the return value is the number appended.
 */
#include "ge/Intersect2d.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace zk::ge {

namespace {

// Twice the signed area of the triangle spanned by a and b; positive when b lies to the left of a.
double cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

// The tolerance actually used: never below the rounding noise of the coordinates involved,
// so that large survey coordinates still meet at shared end points.
double effectiveTol(double tol, std::initializer_list<AcGePoint2d> points, double extra = 0.0)
{
    // Coordinates around 1e6 give a floor of about 1.4e-8, so a requested 1e-10 is raised to that.
    // extra carries the radius, which may exceed the centre's coordinates.
    double magnitude = std::abs(extra);
    for (const AcGePoint2d& p : points)
        magnitude = std::max({magnitude, std::abs(p.x), std::abs(p.y)});
    return std::max(tol, 64.0 * std::numeric_limits<double>::epsilon() * magnitude);
}

// Appends points to out: each one is replaced by an end point of the curves when it lies
// within tol of one (so a shared end point comes out exactly), and dropped when it repeats a
// point this collector already added.
class Collector {
public:
    // Remembers where its own points begin, because out may already hold points from earlier
    // calls; those are neither compared nor counted.
    Collector(AcGePoint2dArray& out, double tol) : mOut(out), mTol(tol), mFirst(out.length()) {}

    // There is room for four snap points and no check: two segments, two arcs or one of each fill
    // it exactly. Snaps have to be registered before the first add.
    void addSnap(const AcGePoint2d& p) { mSnaps[mSnapCount++] = p; }
    void addArcEnds(const Arc2& arc)
    {
        // The start of a full circle is an arbitrary point, so results are not drawn to it.
        if (!arc.isFullCircle()) {
            addSnap(arc.startPoint());
            addSnap(arc.endPoint());
        }
    }

    void add(AcGePoint2d p)
    {
        // Snapping comes before the search for repeats, so two slightly different results near one
        // end point become identical and the second is dropped. The first snap point within reach
        // wins.
        for (int i = 0; i < mSnapCount; ++i)
            if (p.distanceTo(mSnaps[i]) <= mTol) {
                p = mSnaps[i];
                break;
            }
        for (int i = mFirst; i < mOut.length(); ++i)
            if (p.distanceTo(mOut[i]) <= mTol)
                return;
        mOut.append(p);
    }
    int added() const { return mOut.length() - mFirst; }

private:
    AcGePoint2dArray& mOut;
    double mTol;
    int mFirst;
    AcGePoint2d mSnaps[4];
    int mSnapCount = 0;
};

double distanceToSegment(const AcGePoint2d& p, const AcGePoint2d& a0, const AcGePoint2d& a1)
{
    const AcGeVector2d d = a1 - a0;
    const double len2 = d.lengthSqrd();
    // The clamp keeps the foot on the segment; a segment without length is treated as the point
    // a0.
    const double t = len2 > 0.0 ? std::clamp((p - a0).dotProduct(d) / len2, 0.0, 1.0) : 0.0;
    return p.distanceTo(a0 + d * t);
}

// Looks at the direction alone and takes for granted that p already lies near the arc's circle.
bool onArc(const AcGePoint2d& p, const Arc2& arc, double tol)
{
    const AcGeVector2d d = p - arc.center();
    return arc.containsAngle(std::atan2(d.y, d.x), tol);
}

// Needed before circleCirclePoints, which reports no points for coinciding circles just as for
// concentric ones of different size.
bool sameCircle(const AcGePoint2d& c1, double r1, const AcGePoint2d& c2, double r2, double tol)
{
    return c1.distanceTo(c2) <= tol && std::abs(r1 - r2) <= tol;
}

// Points where the segment meets the circle (not yet collected).
int segmentCirclePoints(const AcGePoint2d& a0, const AcGePoint2d& a1, const AcGePoint2d& center, double radius,
                        double tol, AcGePoint2d pts[2])
{
    const AcGeVector2d d = a1 - a0;
    const double len = d.length();
    // Too short to have a usable direction: the segment counts as the point a0, which either lies
    // on the circle or does not.
    if (len <= tol) {
        if (std::abs(a0.distanceTo(center) - radius) > tol)
            return 0;
        pts[0] = a0;
        return 1;
    }
    const AcGeVector2d u = d / len;
    const AcGeVector2d w = center - a0;
    // along is the position of the centre's foot on the line, off its distance from the line. For
    // (-2, 0) to (2, 0) and the unit circle about the origin, along = 2, off = 0 and half = 1, so
    // s is 1 and 3: the points (-1, 0) and (1, 0).
    const double along = w.dotProduct(u);
    const double off = std::abs(cross(u, w));
    if (off > radius + tol)
        return 0;
    // Within tol of touching, the two crossings are merged into one at the foot; this also keeps
    // the root from a negative argument when off slightly exceeds the radius.
    const double half = off >= radius - tol ? 0.0 : std::sqrt(radius * radius - off * off);
    int n = 0;
    for (const double s : {along - half, along + half}) {
        // The ends are widened by tol. The last condition skips the second, equal value of a
        // tangent.
        if (s < -tol || s > len + tol || (n == 1 && half == 0.0))
            continue;
        pts[n++] = a0 + u * s;
    }
    return n;
}

// Points where two circles meet; concentric circles give none.
int circleCirclePoints(const AcGePoint2d& c1, double r1, const AcGePoint2d& c2, double r2, double tol,
                       AcGePoint2d pts[2])
{
    const AcGeVector2d between = c2 - c1;
    const double d = between.length();
    // Rules out a common centre, circles too far apart and one circle inside the other; the first
    // test also guards the division by d.
    if (d <= tol || d > r1 + r2 + tol || d < std::abs(r1 - r2) - tol)
        return 0;
    const AcGeVector2d u = between / d;
    // Signed distance from c1 to the line through both points. Two radii of 5 with centres 6 apart
    // give a = 3 and h2 = 16, so the points lie 3 along and 4 to either side.
    const double a = (d * d + r1 * r1 - r2 * r2) / (2.0 * d);
    const double h2 = r1 * r1 - a * a;
    // Touching from outside or inside yields one point; h2 can round to zero or below even when
    // neither distance test holds.
    const bool tangent = std::abs(d - (r1 + r2)) <= tol || std::abs(d - std::abs(r1 - r2)) <= tol || h2 <= 0.0;
    const AcGePoint2d foot = c1 + u * a;
    if (tangent) {
        pts[0] = foot;
        return 1;
    }
    const AcGeVector2d side = u.perpVector() * std::sqrt(h2);
    pts[0] = foot + side;
    pts[1] = foot - side;
    return 2;
}

}  // namespace

int intersectSegments(const AcGePoint2d& a0, const AcGePoint2d& a1, const AcGePoint2d& b0, const AcGePoint2d& b1,
                      AcGePoint2dArray& out, double tol)
{
    const double eps = effectiveTol(tol, {a0, a1, b0, b1});
    Collector found(out, eps);
    for (const AcGePoint2d& p : {a0, a1, b0, b1})
        found.addSnap(p);

    const AcGeVector2d da = a1 - a0, db = b1 - b0;
    const double la = da.length(), lb = db.length();
    // Handled first because the parameters further down divide by both lengths.
    if (la <= eps || lb <= eps) {
        // A point against a segment (or a point).
        const AcGePoint2d& p = la <= eps ? a0 : b0;
        if (la <= eps ? distanceToSegment(p, b0, b1) <= eps : distanceToSegment(p, a0, a1) <= eps)
            found.add(p);
        return found.added();
    }

    // Equals la * lb times the sine of the angle between the segments.
    const double denom = cross(da, db);
    // Parallel when neither segment drifts more than eps from the other's direction.
    if (std::abs(denom) <= eps * std::min(la, lb)) {
        // Only collinear segments meet, at the ends of their overlap; the longer one gives the line.
        const bool aLonger = la >= lb;
        const AcGePoint2d& origin = aLonger ? a0 : b0;
        const AcGeVector2d& dir = aLonger ? da : db;
        const double len = aLonger ? la : lb;
        const AcGePoint2d others[2] = {aLonger ? b0 : a0, aLonger ? b1 : a1};
        // Both ends of the shorter segment have to lie on the longer one's line; otherwise the two
        // are parallel but apart.
        for (const AcGePoint2d& p : others)
            if (std::abs(cross(dir, p - origin)) / len > eps)
                return 0;
        // Every end lying on the other segment bounds the overlap. (0, 0)-(4, 0) and (2, 0)-(6, 0)
        // give (4, 0) and then (2, 0); equal segments find each end twice and the collector merges
        // them. Collinear segments with a gap give none.
        for (const AcGePoint2d& p : {a0, a1})
            if (distanceToSegment(p, b0, b1) <= eps)
                found.add(p);
        for (const AcGePoint2d& p : {b0, b1})
            if (distanceToSegment(p, a0, a1) <= eps)
                found.add(p);
        return found.added();
    }

    // Solves a0 + da * t = b0 + db * u by taking the cross product with db for t and with da for
    // u. For (0, 0)-(4, 4) and (0, 4)-(4, 0), denom is -32 and both numerators are -16, so t = u =
    // 0.5 and the point is (2, 2).
    const AcGeVector2d w = b0 - a0;
    const double t = cross(w, db) / denom;
    const double u = cross(w, da) / denom;
    // The tolerance is a distance, while t and u are fractions of the lengths, hence the division.
    const double et = eps / la, eu = eps / lb;
    if (t < -et || t > 1.0 + et || u < -eu || u > 1.0 + eu)
        return 0;
    found.add(a0 + da * t);
    return found.added();
}

int intersectSegmentCircle(const AcGePoint2d& a0, const AcGePoint2d& a1, const Circle2& c, AcGePoint2dArray& out,
                           double tol)
{
    const double eps = effectiveTol(tol, {a0, a1, c.center}, c.radius);
    Collector found(out, eps);
    found.addSnap(a0);
    found.addSnap(a1);
    AcGePoint2d pts[2];
    const int n = segmentCirclePoints(a0, a1, c.center, c.radius, eps, pts);
    for (int i = 0; i < n; ++i)
        found.add(pts[i]);
    return found.added();
}

int intersectSegmentArc(const AcGePoint2d& a0, const AcGePoint2d& a1, const Arc2& arc, AcGePoint2dArray& out,
                        double tol)
{
    const double eps = effectiveTol(tol, {a0, a1, arc.center()}, arc.radius());
    Collector found(out, eps);
    found.addSnap(a0);
    found.addSnap(a1);
    found.addArcEnds(arc);
    AcGePoint2d pts[2];
    const int n = segmentCirclePoints(a0, a1, arc.center(), arc.radius(), eps, pts);
    // The raw points belong to the full circle; those outside the arc's sweep are dropped before
    // snapping.
    for (int i = 0; i < n; ++i)
        if (onArc(pts[i], arc, eps))
            found.add(pts[i]);
    return found.added();
}

int intersectCircles(const Circle2& c1, const Circle2& c2, AcGePoint2dArray& out, double tol)
{
    const double eps = effectiveTol(tol, {c1.center, c2.center}, std::max(c1.radius, c2.radius));
    Collector found(out, eps);
    AcGePoint2d pts[2];
    const int n = circleCirclePoints(c1.center, c1.radius, c2.center, c2.radius, eps, pts);
    for (int i = 0; i < n; ++i)
        found.add(pts[i]);
    return found.added();
}

int intersectCircleArc(const Circle2& c, const Arc2& arc, AcGePoint2dArray& out, double tol)
{
    const double eps = effectiveTol(tol, {c.center, arc.center()}, std::max(c.radius, arc.radius()));
    Collector found(out, eps);
    found.addArcEnds(arc);
    // On the same circle the whole arc is shared, and its two ends stand for the overlap. A full
    // circle has no ends, so coinciding full circles report nothing.
    if (sameCircle(c.center, c.radius, arc.center(), arc.radius(), eps)) {
        if (!arc.isFullCircle()) {
            found.add(arc.startPoint());
            found.add(arc.endPoint());
        }
        return found.added();
    }
    AcGePoint2d pts[2];
    const int n = circleCirclePoints(c.center, c.radius, arc.center(), arc.radius(), eps, pts);
    for (int i = 0; i < n; ++i)
        if (onArc(pts[i], arc, eps))
            found.add(pts[i]);
    return found.added();
}

int intersectArcs(const Arc2& a1, const Arc2& a2, AcGePoint2dArray& out, double tol)
{
    const double eps = effectiveTol(tol, {a1.center(), a2.center()}, std::max(a1.radius(), a2.radius()));
    Collector found(out, eps);
    found.addArcEnds(a1);
    found.addArcEnds(a2);
    if (sameCircle(a1.center(), a1.radius(), a2.center(), a2.radius(), eps)) {
        // Runs twice with the roles exchanged: the overlap is bounded by ends of either arc that
        // lie on the other. Arcs from 0 to 90 and 45 to 135 degrees give the points at 90 and 45.
        // Shared ends turn up in both passes and are merged.
        for (const auto& [arc, other] : {std::pair{&a1, &a2}, std::pair{&a2, &a1}}) {
            if (arc->isFullCircle())
                continue;
            for (const AcGePoint2d& p : {arc->startPoint(), arc->endPoint()})
                if (onArc(p, *other, eps))
                    found.add(p);
        }
        return found.added();
    }
    AcGePoint2d pts[2];
    const int n = circleCirclePoints(a1.center(), a1.radius(), a2.center(), a2.radius(), eps, pts);
    for (int i = 0; i < n; ++i)
        if (onArc(pts[i], a1, eps) && onArc(pts[i], a2, eps))
            found.add(pts[i]);
    return found.added();
}

PointInPolygon classifyPoint(const AcGePoint2d& p, std::span<const AcGePoint2d> polygon, double tol)
{
    // A closing vertex that repeats the first exactly is ignored; the loop closes the outline
    // itself by pairing vertex 0 with the last one.
    size_t n = polygon.size();
    if (n > 1 && polygon[0].x == polygon[n - 1].x && polygon[0].y == polygon[n - 1].y)
        --n;
    if (n == 0)
        return PointInPolygon::Outside;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const AcGePoint2d& a = polygon[j];
        const AcGePoint2d& b = polygon[i];
        // The boundary is decided before the crossing count can matter, so points near an edge do
        // not depend on rounding in the side test.
        if (distanceToSegment(p, a, b) <= tol)
            return PointInPolygon::OnBoundary;
        // Crossing rule: count edges that straddle the horizontal through p to its right.
        if ((a.y > p.y) != (b.y > p.y)) {
            // For an edge going up, p on its left means the edge is to the right; for one going
            // down the sign is reversed. Comparing with > at both ends counts a vertex level with
            // p once when the outline passes through that height, and twice or not at all when it
            // turns back there.
            const double side = cross(b - a, p - a);
            if ((b.y > a.y) ? side > 0.0 : side < 0.0)
                inside = !inside;
        }
    }
    return inside ? PointInPolygon::Inside : PointInPolygon::Outside;
}

bool pointInPolygon(const AcGePoint2d& p, std::span<const AcGePoint2d> polygon, double tol)
{
    // Points on the boundary count as in.
    return classifyPoint(p, polygon, tol) != PointInPolygon::Outside;
}

// Tests the outline alone: touching it counts, but a segment wholly inside gives false, so
// containment needs a separate point test.
bool segmentCrossesPolygon(const AcGePoint2d& a0, const AcGePoint2d& a1, std::span<const AcGePoint2d> polygon,
                           double tol)
{
    const size_t n = polygon.size();
    if (n == 0)
        return false;
    // Receives the points, which are not used; the search stops at the first edge that yields one.
    AcGePoint2dArray scratch;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        if (intersectSegments(a0, a1, polygon[j], polygon[i], scratch, tol) > 0)
            return true;
    }
    return false;
}

}  // namespace zk::ge
