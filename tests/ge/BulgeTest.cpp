/*
 * Checks bulged polyline segments, where the bulge is the tangent of a quarter of the included
 * angle, positive for counter-clockwise. A table of arcs with known centre, radius, middle and box
 * is run through the forward functions and then through the inverse ones that recover parameter
 * and bulge. Further tests cover straight and zero-length segments, clamping at the ends, closest
 * points, tangents and tessellation. The last test works on arcs given by angles instead of a
 * bulge.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "GeTestUtil.h"
#include "ge/Bulge.h"

namespace {

using namespace zk::ge;
constexpr double pi = std::numbers::pi;

struct ArcCase {
    std::string name;
    AcGePoint2d start, end;
    double bulge;
    AcGePoint2d center;
    double radius, included;
    AcGePoint2d mid;
    Extents2d box;
};

Extents2d box(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y1}}; }

std::vector<ArcCase> arcCases()
{
    // A quarter turn has the bulge tan((pi/2)/4) = tan(pi/8), about 0.414, and three quarters have
    // tan(3 pi/8), about 2.414. s2 is the coordinate of the 45 degree point on the unit circle.
    const double q = std::tan(pi / 8), tq = std::tan(3 * pi / 8), s2 = std::sqrt(0.5);
    return {
        {"quarter ccw", {1, 0}, {0, 1}, q, {0, 0}, 1, pi / 2, {s2, s2}, box(0, 0, 1, 1)},
        {"quarter cw", {0, 1}, {1, 0}, -q, {0, 0}, 1, -pi / 2, {s2, s2}, box(0, 0, 1, 1)},
        {"half ccw", {1, 0}, {-1, 0}, 1.0, {0, 0}, 1, pi, {0, 1}, box(-1, 0, 1, 1)},
        {"half cw", {1, 0}, {-1, 0}, -1.0, {0, 0}, 1, -pi, {0, -1}, box(-1, -1, 1, 0)},
        {"three quarters ccw", {1, 0}, {0, -1}, tq, {0, 0}, 1, 3 * pi / 2, {-s2, s2}, box(-1, -1, 1, 1)},
        {"offset small arc", {12, 5}, {10, 7}, q, {10, 5}, 2, pi / 2, {10 + 2 * s2, 5 + 2 * s2}, box(10, 5, 12, 7)},
    };
}

TEST(Bulge, ArcOfSegment)
{
    for (const ArcCase& c : arcCases()) {
        SCOPED_TRACE(c.name);
        const auto arc = bulgeArc(c.start, c.end, c.bulge);
        ASSERT_TRUE(arc.has_value());
        EXPECT_TRUE(near2d(arc->center(), c.center));
        EXPECT_NEAR(arc->radius(), c.radius, 1e-12);
        EXPECT_NEAR(arc->sweep(), c.included, 1e-12);
        EXPECT_NEAR(bulgeIncludedAngle(c.bulge), c.included, 1e-12);
        EXPECT_TRUE(near2d(arc->startPoint(), c.start));
        EXPECT_TRUE(near2d(arc->endPoint(), c.end));
        EXPECT_NEAR(segmentLength(c.start, c.end, c.bulge), c.radius * std::abs(c.included), 1e-12);
        EXPECT_TRUE(near2d(segmentPointAt(c.start, c.end, c.bulge, 0.5), c.mid));
        EXPECT_NEAR(segmentParamOf(c.start, c.end, c.bulge, c.mid), 0.5, 1e-12);

        // The box covers the points where the arc reaches an axis direction, not just its ends.
        // Three quarters from (1, 0) to (0, -1) pass (0, 1) and (-1, 0), which widens the box to
        // that of the whole circle.
        const Extents2d e = segmentExtents(c.start, c.end, c.bulge);
        EXPECT_TRUE(near2d(e.min, c.box.min));
        EXPECT_TRUE(near2d(e.max, c.box.max));

        // The arc can be rebuilt from three of its points and from its centre.
        EXPECT_NEAR(bulgeFromThreePoints(c.start, c.mid, c.end), c.bulge, 1e-12);
        // Centre and ends fit two arcs, one each way round, so the flag has to choose the
        // direction.
        EXPECT_NEAR(bulgeFromCenter(c.center, c.start, c.end, c.bulge > 0), c.bulge, 1e-12);
    }
}

TEST(Bulge, StraightSegments)
{
    const AcGePoint2d a(0, 0), b(4, 0);
    // A bulge of 1e-14 on this chord would mean a radius near 1e14, so it is treated as a straight
    // line.
    for (const double bulge : {0.0, 1e-14, -1e-14}) {
        EXPECT_TRUE(isStraightSegment(a, b, bulge));
        EXPECT_FALSE(bulgeArc(a, b, bulge).has_value());
        EXPECT_DOUBLE_EQ(segmentLength(a, b, bulge), 4.0);
        EXPECT_TRUE(near2d(segmentPointAtDistance(a, b, bulge, 1.0), {1, 0}));
    }
    // Coincident ends: a zero-length segment whatever the bulge.
    EXPECT_FALSE(bulgeArc(a, a, 1.0).has_value());
    EXPECT_EQ(segmentLength(a, a, 1.0), 0.0);
    EXPECT_EQ(bulgeFromThreePoints(a, {2, 0}, b), 0.0);
    EXPECT_TRUE(near2d(segmentClosestPoint(a, b, 0.0, {2, 3}), {2, 0}));
    EXPECT_TRUE(near2d(segmentClosestPoint(a, b, 0.0, {-2, 3}), a));
}

TEST(Bulge, PointAtDistanceIsClampedToTheSegment)
{
    // On a half circle of radius 1 distances equal angles in radians. Its length is pi, so 10
    // stops at the end and -3 at the start.
    const AcGePoint2d s(1, 0), e(-1, 0);
    struct Case {
        double dist;
        AcGePoint2d expected;
    } cases[] = {{0.0, s}, {pi / 2, {0, 1}}, {pi, e}, {10.0, e}, {-3.0, s}, {pi / 4, {std::sqrt(0.5), std::sqrt(0.5)}}};
    for (const Case& c : cases)
        EXPECT_TRUE(near2d(segmentPointAtDistance(s, e, 1.0, c.dist), c.expected)) << c.dist;
    // End points come out exactly.
    EXPECT_EQ(segmentPointAtDistance(s, e, 1.0, 100.0).x, -1.0);
}

TEST(Bulge, ClosestPointAndTangent)
{
    const AcGePoint2d s(1, 0), e(-1, 0);
    EXPECT_TRUE(near2d(segmentClosestPoint(s, e, 1.0, {0, 5}), {0, 1}));
    // Beyond the arc's ends the nearer end point is the closest one.
    EXPECT_TRUE(near2d(segmentClosestPoint(s, e, 1.0, {3, -5}), s));
    EXPECT_EQ(segmentParamOf(s, e, 1.0, {-3, -5}), 1.0);
    // The point is sqrt(26) from both ends, and the tie goes to the start.
    EXPECT_TRUE(near2d(segmentClosestPoint(s, e, -1.0, {0, 5}), s));  // the cw half lies below

    const AcGeVector2d ccw = segmentTangent(s, e, 1.0, 0.0), cw = segmentTangent(s, e, -1.0, 0.0);
    EXPECT_TRUE(near2d(AcGePoint2d(ccw.x, ccw.y), {0, 1}));
    EXPECT_TRUE(near2d(AcGePoint2d(cw.x, cw.y), {0, -1}));
    const AcGeVector2d mid = segmentTangent(s, e, 1.0, 0.5);
    EXPECT_TRUE(near2d(AcGePoint2d(mid.x, mid.y), {-1, 0}));
}

TEST(Bulge, TessellationHonoursTheChordTolerance)
{
    const AcGePoint2d s(10, 0), e(-10, 0);
    for (const double tol : {1.0, 0.1, 1e-3}) {
        AcGePoint2dArray pts;
        tessellateSegment(s, e, 1.0, tol, pts);
        ASSERT_GE(pts.length(), 2);
        EXPECT_EQ(pts.last().x, e.x);
        EXPECT_EQ(pts.last().y, e.y);
        AcGePoint2d prev = s;
        for (const AcGePoint2d& p : pts) {
            EXPECT_NEAR(p.distanceTo({0, 0}), 10.0, 1e-9);
            const AcGePoint2d chordMid((prev.x + p.x) / 2, (prev.y + p.y) / 2);
            // This is the gap between arc and chord at its widest. With tolerance 1 and radius 10
            // a chord may span about 51.7 degrees, so the half circle needs at least four.
            EXPECT_LE(10.0 - chordMid.distanceTo({0, 0}), tol + 1e-12);
            prev = p;
        }
    }
    AcGePoint2dArray line;
    tessellateSegment(s, e, 0.0, 0.01, line);
    // The start point is left to the caller, so a straight segment adds just its end.
    EXPECT_EQ(line.length(), 1);
    AcGePoint2dArray finest;
    // Finite chords cannot reach a tolerance of zero, so the count stops at a cap.
    tessellateSegment(s, e, 1.0, 0.0, finest);
    EXPECT_EQ(finest.length(), 4096);
}

TEST(Arc2, EntityAnglesAndContainment)
{
    const Arc2 arc = Arc2::fromAngles({0, 0}, 2, 3 * pi / 2, pi / 2);  // right half, through angle 0
    EXPECT_NEAR(arc.sweep(), pi, 1e-12);
    EXPECT_TRUE(arc.containsAngle(0.0, 0.0));
    EXPECT_FALSE(arc.containsAngle(pi, 0.0));
    EXPECT_TRUE(arc.containsAngle(pi / 2 + 1e-4, 1e-3));  // within tolerance of the end
    const Extents2d e = arc.extents();
    EXPECT_TRUE(near2d(e.min, {0, -2}));
    EXPECT_TRUE(near2d(e.max, {2, 2}));
    // Equal start and end angles stand for a whole turn, not an empty arc.
    EXPECT_TRUE(Arc2::fromAngles({0, 0}, 1, 1.0, 1.0).isFullCircle());
    EXPECT_NEAR(normalizeAngle(-pi / 2), 3 * pi / 2, 1e-12);
    EXPECT_NEAR(normalizeAngle(5 * pi), pi, 1e-12);
}

}  // namespace
