/*
 * Checks where segments, circles and arcs meet, and how points and segments lie relative to a
 * polygon. The intersection functions append to an output array without clearing it, so the tests
 * take a fresh array or empty it between unrelated calls. Most results go through samePoints,
 * which ignores order. Segments or arcs that overlap along a stretch report the ends of that
 * stretch. Polyline joints are compared with exact equality, because a shared vertex has to come
 * out unrounded and just once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "GeTestUtil.h"
#include "ge/Bulge.h"
#include "ge/Intersect2d.h"

namespace {

using namespace zk::ge;
constexpr double pi = std::numbers::pi;

// Every expected point is found once, and nothing else.
testing::AssertionResult samePoints(const AcGePoint2dArray& got, const std::vector<AcGePoint2d>& expected,
                                    double tol = 1e-9)
{
    // With equal counts and expected points well apart, finding all the expected ones also rules
    // out duplicates and strays.
    if (got.length() != static_cast<int>(expected.size()))
        return testing::AssertionFailure() << got.length() << " points, expected " << expected.size();
    for (const AcGePoint2d& e : expected)
        if (std::none_of(got.begin(), got.end(), [&](const AcGePoint2d& p) { return p.distanceTo(e) <= tol; }))
            return testing::AssertionFailure() << "missing (" << e.x << ", " << e.y << ")";
    return testing::AssertionSuccess();
}

TEST(Intersect2d, SegmentSegment)
{
    // Collinear segments yield the ends of their common part: [0, 4] and [3, 6] share [3, 4]. In
    // the beyond-the-end case the lines cross near (1.62, 1.62), past (1, 1). The shallow case
    // climbs just 2e-11 over one unit yet crosses at x = 500.5, so it must not be taken for
    // collinear.
    struct Case {
        std::string name;
        AcGePoint2d a0, a1, b0, b1;
        std::vector<AcGePoint2d> expected;
    } cases[] = {
        {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, {{1, 1}}},
        {"T at an end", {0, 0}, {2, 0}, {1, 0}, {1, 5}, {{1, 0}}},
        {"shared end", {0, 0}, {2, 0}, {2, 0}, {2, 3}, {{2, 0}}},
        {"miss beyond the end", {0, 0}, {1, 1}, {3, 0}, {0, 3.5}, {}},
        {"parallel", {0, 0}, {2, 0}, {0, 1}, {2, 1}, {}},
        {"collinear overlap", {0, 0}, {4, 0}, {3, 0}, {6, 0}, {{3, 0}, {4, 0}}},
        {"collinear containing", {0, 0}, {10, 0}, {7, 0}, {2, 0}, {{2, 0}, {7, 0}}},
        {"collinear touching", {0, 0}, {4, 0}, {4, 0}, {6, 0}, {{4, 0}}},
        {"collinear apart", {0, 0}, {4, 0}, {5, 0}, {6, 0}, {}},
        {"point on segment", {1, 1}, {1, 1}, {0, 0}, {2, 2}, {{1, 1}}},
        {"point off segment", {1, 1.5}, {1, 1.5}, {0, 0}, {2, 2}, {}},
        {"short across long at a shallow angle", {500, -1e-11}, {501, 1e-11}, {0, 0}, {1000, 0}, {{500.5, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcGePoint2dArray out;
        EXPECT_EQ(intersectSegments(c.a0, c.a1, c.b0, c.b1, out), static_cast<int>(c.expected.size()));
        EXPECT_TRUE(samePoints(out, c.expected));
        // Swapping the operands must not change the set of points, though their order may differ.
        AcGePoint2dArray swapped;
        intersectSegments(c.b0, c.b1, c.a0, c.a1, swapped);
        EXPECT_TRUE(samePoints(swapped, c.expected));
    }
}

TEST(Intersect2d, SharedEndAtSurveyCoordinatesIsExact)
{
    // Polyline vertices of a land parcel: the joint must come out once and exactly.
    const AcGePoint2d a(3512345.678, 40498765.4321), b(3512399.123, 40498801.9876), c(3512310.001, 40498850.5);
    AcGePoint2dArray out;
    ASSERT_EQ(intersectSegments(a, b, b, c, out), 1);
    // Doubles near 4e7 lie about 7.5e-9 apart, so a crossing computed from the two lines could
    // miss b in its last digits; the exact checks demand the vertex itself.
    EXPECT_EQ(out[0].x, b.x);
    EXPECT_EQ(out[0].y, b.y);

    // A point found by an earlier call is kept; a repeat from a later call is the caller's.
    intersectSegments(b, c, a, b, out);
    EXPECT_EQ(out.length(), 2);

    // The same joint between a line and a bulged segment.
    const auto arc = bulgeArc(b, c, 0.4);
    AcGePoint2dArray joint;
    ASSERT_EQ(intersectSegmentArc(a, b, *arc, joint), 1);
    EXPECT_EQ(joint[0].x, b.x);
    EXPECT_EQ(joint[0].y, b.y);
}

TEST(Intersect2d, SegmentCircleAndArc)
{
    const Circle2 unit{{0, 0}, 1};
    struct Case {
        std::string name;
        AcGePoint2d a0, a1;
        std::vector<AcGePoint2d> expected;
    } cases[] = {
        {"secant", {-2, 0}, {2, 0}, {{-1, 0}, {1, 0}}},
        {"tangent", {-2, 1}, {2, 1}, {{0, 1}}},
        {"miss", {-2, 1.5}, {2, 1.5}, {}},
        {"inside", {-0.5, 0}, {0.5, 0}, {}},
        {"ends inside and out", {0, 0}, {0, 3}, {{0, 1}}},
        {"ends on the circle", {1, 0}, {-1, 0}, {{1, 0}, {-1, 0}}},
    };
    // A tangent gives one point, not a double one. The inside case gives none, because its line
    // meets the circle at x = -1 and 1, beyond the segment's ends at -0.5 and 0.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcGePoint2dArray out;
        intersectSegmentCircle(c.a0, c.a1, unit, out);
        EXPECT_TRUE(samePoints(out, c.expected));
    }

    // Upper half of the unit circle: only crossings on it count.
    const Arc2 upper = Arc2::fromAngles({0, 0}, 1, 0, pi);
    AcGePoint2dArray out;
    // The line meets the whole circle at (0, -1) and (0, 1), but just the second lies on the arc.
    intersectSegmentArc({0, -2}, {0, 2}, upper, out);
    EXPECT_TRUE(samePoints(out, {{0, 1}}));
    out.removeAll();
    intersectSegmentArc({-2, -0.5}, {2, -0.5}, upper, out);
    EXPECT_TRUE(samePoints(out, {}));
    out.removeAll();
    // A polyline joint between an arc segment and a line: found once, exactly at the vertex.
    const auto bulged = bulgeArc({1, 0}, {-1, 0}, 1.0);
    // The line x = -1 also touches the circle at this vertex, so the tangent point and the shared
    // end coincide and must be merged into one.
    intersectSegmentArc({-1, 0}, {-1, -3}, *bulged, out);
    ASSERT_EQ(out.length(), 1);
    EXPECT_EQ(out[0].x, -1.0);
    EXPECT_EQ(out[0].y, 0.0);
}

TEST(Intersect2d, CirclesAndArcs)
{
    struct Case {
        std::string name;
        Circle2 a, b;
        std::vector<AcGePoint2d> expected;
    } cases[] = {
        {"two points", {{0, 0}, 1}, {{1, 0}, 1}, {{0.5, std::sqrt(0.75)}, {0.5, -std::sqrt(0.75)}}},
        {"outer tangent", {{0, 0}, 1}, {{3, 0}, 2}, {{1, 0}}},
        {"inner tangent", {{0, 0}, 3}, {{1, 0}, 2}, {{3, 0}}},
        {"apart", {{0, 0}, 1}, {{5, 0}, 1}, {}},
        {"nested", {{0, 0}, 5}, {{1, 0}, 1}, {}},
        {"concentric", {{0, 0}, 1}, {{0, 0}, 2}, {}},
        {"coincident", {{0, 0}, 1}, {{0, 0}, 1}, {}},
    };
    // Two circles touch when the centre distance is the sum of the radii, 1 + 2 = 3, or their
    // difference, 3 - 2 = 1. Coincident circles share infinitely many points and report none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcGePoint2dArray out;
        intersectCircles(c.a, c.b, out);
        EXPECT_TRUE(samePoints(out, c.expected));
    }

    const Arc2 right = Arc2::fromAngles({0, 0}, 1, -pi / 2, pi / 2);
    AcGePoint2dArray out;
    intersectCircleArc({{1, 0}, 1}, right, out);
    EXPECT_TRUE(samePoints(out, {{0.5, std::sqrt(0.75)}, {0.5, -std::sqrt(0.75)}}));
    out.removeAll();
    intersectCircleArc({{-1, 0}, 1}, right, out);
    EXPECT_TRUE(samePoints(out, {}));
    out.removeAll();
    intersectCircleArc({{0, 0}, 1}, right, out);  // the arc lies on the circle: its ends
    EXPECT_TRUE(samePoints(out, {{0, -1}, {0, 1}}));
}

TEST(Intersect2d, ArcArc)
{
    struct Case {
        std::string name;
        Arc2 a, b;
        std::vector<AcGePoint2d> expected;
    } cases[] = {
        {"crossing arcs", Arc2::fromAngles({0, 0}, 1, 0, pi), Arc2::fromAngles({1, 0}, 1, pi / 2, pi), {{0.5, std::sqrt(0.75)}}},
        {"crossing circles, arcs miss", Arc2::fromAngles({0, 0}, 1, pi, 2 * pi), Arc2::fromAngles({1, 0}, 1, 0, pi / 2), {}},
        {"same circle, end to end", Arc2::fromAngles({0, 0}, 1, 0, pi / 2), Arc2::fromAngles({0, 0}, 1, pi / 2, pi), {{0, 1}}},
        {"same circle, overlapping", Arc2::fromAngles({0, 0}, 1, 0, pi), Arc2::fromAngles({0, 0}, 1, pi / 2, 3 * pi / 2),
         {{0, 1}, {-1, 0}}},
        {"same circle, apart", Arc2::fromAngles({0, 0}, 1, 0, 1), Arc2::fromAngles({0, 0}, 1, 2, 3), {}},
    };
    // A crossing counts when both arcs contain it: of (0.5, 0.866) and (0.5, -0.866) the first
    // case keeps the upper one. On one circle, arcs from 0 to 180 and from 90 to 270 degrees share
    // 90 to 180, so the points at those two angles come out.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcGePoint2dArray out;
        intersectArcs(c.a, c.b, out);
        EXPECT_TRUE(samePoints(out, c.expected));
    }

    // Two consecutive bulged segments of a polyline meet once, at their shared vertex.
    const auto first = bulgeArc({3, 0}, {0, 3}, 0.3), second = bulgeArc({0, 3}, {-3, 0}, -0.5);
    AcGePoint2dArray out;
    // The two full circles cross again near (-4.37, 0.63), but that point is off the first arc.
    intersectArcs(*first, *second, out);
    ASSERT_EQ(out.length(), 1);
    EXPECT_EQ(out[0].x, 0.0);
    EXPECT_EQ(out[0].y, 3.0);
}

TEST(Intersect2d, PointInPolygon)
{
    // An L-shaped outline (concave), written with its first vertex repeated at the end.
    const std::vector<AcGePoint2d> shape = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}, {0, 0}};
    struct Case {
        AcGePoint2d p;
        PointInPolygon where;
    } cases[] = {
        {{0.5, 0.5}, PointInPolygon::Inside},   {{0.5, 3}, PointInPolygon::Inside},
        {{3, 3}, PointInPolygon::Outside},      {{2, 1}, PointInPolygon::OnBoundary},
        {{4, 0}, PointInPolygon::OnBoundary},   {{-1, 1}, PointInPolygon::Outside},  // level with a vertex
        {{2, 0.5}, PointInPolygon::Inside},     {{5, 0.5}, PointInPolygon::Outside},
        {{0.5, 1}, PointInPolygon::Inside},     {{-1, 4}, PointInPolygon::Outside},
    };
    // Points level with a vertex are easy to miscount: (0.5, 1) is at the height of a whole edge
    // and still inside, (-1, 4) is at that of the top edge and outside.
    for (const Case& c : cases) {
        EXPECT_EQ(classifyPoint(c.p, shape), c.where) << c.p.x << "," << c.p.y;
        // The yes-or-no form counts the boundary as inside.
        EXPECT_EQ(pointInPolygon(c.p, shape), c.where != PointInPolygon::Outside);
    }
    EXPECT_EQ(classifyPoint({0, 0}, std::vector<AcGePoint2d>{}), PointInPolygon::Outside);
    const std::vector<AcGePoint2d> line = {{0, 0}, {2, 0}};
    // Two vertices enclose no area, so a point is either on the line or outside.
    EXPECT_EQ(classifyPoint({1, 0}, line), PointInPolygon::OnBoundary);
    EXPECT_EQ(classifyPoint({1, 1}, line), PointInPolygon::Outside);
}

TEST(Intersect2d, SegmentAgainstPolygon)
{
    const std::vector<AcGePoint2d> square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    EXPECT_TRUE(segmentCrossesPolygon({2, 2}, {6, 2}, square));   // leaves through an edge
    // No edge is met, so a segment wholly inside gives the same false as one wholly outside;
    // telling them apart takes a point test.
    EXPECT_FALSE(segmentCrossesPolygon({1, 1}, {3, 3}, square));  // wholly inside
    EXPECT_FALSE(segmentCrossesPolygon({5, 5}, {6, 7}, square));  // wholly outside
    EXPECT_TRUE(segmentCrossesPolygon({4, 4}, {6, 6}, square));   // touches a corner
    // This edge is the closing one from (0, 4) back to (0, 0), which is implied although the first
    // vertex is not repeated.
    EXPECT_TRUE(segmentCrossesPolygon({0, 2}, {0, 3}, square));   // lies on an edge
}

}  // namespace
