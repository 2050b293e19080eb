// The curve interface: parameters, distances and points agree, closest points, areas.
#include <gtest/gtest.h>
#include <cmath>
#include "CurveFixtures.h"
#include "ge/GeTestUtil.h"

namespace {

class InterfaceEveryKind : public testing::TestWithParam<CurveKind> {};

// Walking the curve by parameter, the point, the parameter and the distance all agree.
TEST_P(InterfaceEveryKind, ParamDistPointRoundTrips) {
    const auto c = GetParam().make();
    double t0 = 0, t1 = 0;
    ASSERT_EQ(c->getStartParam(t0), Acad::eOk);
    if (c->getEndParam(t1) != Acad::eOk) t1 = t0 + 100;  // a ray
    // Below any real distance, so the first sample, at distance 0, passes the check for growth.
    double lastDist = -1;
    for (int k = 0; k <= 16; ++k) {
        // Seventeen samples, with both ends among them, where range checks are most likely to
        // refuse a value through rounding.
        const double t = t0 + (t1 - t0) * k / 16;
        AcGePoint3d p;
        ASSERT_EQ(c->getPointAtParam(t, p), Acad::eOk) << t;
        double back = -1, dist = -1, tAtDist = -1;
        ASSERT_EQ(c->getParamAtPoint(p, back), Acad::eOk) << "t=" << t;
        // Only the comparison of parameters is skipped there; the distance and closest-point
        // checks still run for the last sample.
        if (!(c->isClosed() && k == 16)) {
            EXPECT_NEAR(back, t, 1e-9);  // a closed curve's end is its start
        }
        ASSERT_EQ(c->getDistAtParam(t, dist), Acad::eOk);
        // Distances may stay equal within rounding but must not fall as the parameter grows.
        EXPECT_GT(dist, lastDist - 1e-12);
        lastDist = dist;
        ASSERT_EQ(c->getParamAtDist(dist, tAtDist), Acad::eOk);
        EXPECT_NEAR(tAtDist, t, 1e-9);
        AcGePoint3d atDist;
        ASSERT_EQ(c->getPointAtDist(dist, atDist), Acad::eOk);
        // 1e-8 leaves room for the polyline near y = 3,000,000, whose stored coordinates are
        // already rounded to about 5e-10.
        EXPECT_TRUE(near3d(atDist, p, 1e-8));
        AcGePoint3d closest;
        ASSERT_EQ(c->getClosestPointTo(p, closest), Acad::eOk);
        EXPECT_TRUE(near3d(closest, p, 1e-8));
    }
}

// The first derivative is the limit of the chord: compare with a central difference.
TEST_P(InterfaceEveryKind, FirstDerivativeMatchesChords) {
    const auto c = GetParam().make();
    double t0 = 0, t1 = 0;
    c->getStartParam(t0);
    if (c->getEndParam(t1) != Acad::eOk) t1 = t0 + 100;
    // These fractions keep t - h and t + h inside one polyline segment: the closed one with four
    // segments is sampled at 0.8, 2.2 and 3.6, the open one with two at 0.4, 1.1 and 1.8. Across a
    // vertex the derivative can jump and a central difference would match neither side.
    for (double f : {0.2, 0.55, 0.9}) {
        const double t = t0 + (t1 - t0) * f, h = 1e-4;
        AcGePoint3d a, b;
        AcGeVector3d d;
        c->getPointAtParam(t - h, a);
        c->getPointAtParam(t + h, b);
        ASSERT_EQ(c->getFirstDeriv(t, d), Acad::eOk);
        // The tolerance is relative for derivatives longer than 1 and absolute below that. Near
        // 3,000,000 a rounding step of 4.7e-10 divided by 2h = 2e-4 already gives an error of
        // about 2.3e-6.
        EXPECT_TRUE(near3d(d, (b - a) / (2 * h), 1e-5 * std::max(1.0, d.length()))) << f;
    }
}

TEST_P(InterfaceEveryKind, PointsOffTheCurveAndParamsOutOfRangeAreRefused) {
    const auto c = GetParam().make();
    double t0 = 0, t1 = 0, param = 0;
    c->getStartParam(t0);
    AcGePoint3d p, q;
    c->getPointAtParam(t0, p);
    // The offset is about 0.037 long, far beyond rounding, so the point must be refused rather
    // than snapped to the curve.
    EXPECT_EQ(c->getParamAtPoint(p + AcGeVector3d(0.01, 0.02, 0.03), param), Acad::eInvalidInput);
    // Circles and closed polylines are among the kinds, so a parameter before the start is refused
    // there too, not wrapped round.
    EXPECT_EQ(c->getPointAtParam(t0 - 0.5, q), Acad::eInvalidInput);
    // A ray has no end parameter, so it is tested only below its start.
    if (c->getEndParam(t1) == Acad::eOk) {
        EXPECT_EQ(c->getPointAtParam(t1 + 0.5, q), Acad::eInvalidInput);
    }
}

TEST_P(InterfaceEveryKind, ClosestPointIsNoFartherThanAnySample) {
    const auto c = GetParam().make();
    double t0 = 0, t1 = 0;
    c->getStartParam(t0);
    if (c->getEndParam(t1) != Acad::eOk) t1 = t0 + 100;
    // The last point lies close to the polyline with large coordinates and very far from the other
    // kinds.
    for (const AcGePoint3d& q : {AcGePoint3d(0, 0, 0), AcGePoint3d(7, -3, 2), AcGePoint3d(100005, 3000002, 0)}) {
        AcGePoint3d best;
        ASSERT_EQ(c->getClosestPointTo(q, best), Acad::eOk);
        double param = 0;
        EXPECT_EQ(c->getParamAtPoint(best, param), Acad::eOk) << "the closest point lies on the curve";
        for (int k = 0; k <= 200; ++k) {
            AcGePoint3d s;
            c->getPointAtParam(t0 + (t1 - t0) * k / 200, s);
            // Samples over the whole curve reveal a result that is only the nearest point of one
            // segment or one side. The 1e-9 covers rounding in the two distances.
            ASSERT_LE(q.distanceTo(best), q.distanceTo(s) + 1e-9);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Curves, InterfaceEveryKind, testing::ValuesIn(everyCurveKind()),
                         [](const testing::TestParamInfo<CurveKind>& i) {
                             std::string n = i.param.name;
                             // Test names allow only letters, digits and underscores; "tilted arc"
                             // becomes "tilted_arc". The cast is there because isalnum accepts
                             // only values in the range of unsigned char, or EOF.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(CurveParams, PlatformParameterisations) {
    AcDbLine line(AcGePoint3d(1, 1, 0), AcGePoint3d(4, 5, 0));
    double t = 0;
    line.getEndParam(t);
    // From (1,1) to (4,5) is 3 across and 4 up, so 5 long.
    EXPECT_DOUBLE_EQ(t, 5.0);  // the length

    AcDbArc arc(AcGePoint3d(0, 0, 0), 2.0, 1.5 * M_PI, 0.5 * M_PI);  // crosses angle 0
    double s = 0, e = 0;
    arc.getStartParam(s);
    arc.getEndParam(e);
    EXPECT_DOUBLE_EQ(s, 1.5 * M_PI);
    // The end angle is raised by a full turn, 0.5 pi + 2 pi, so that parameters grow from start to
    // end.
    EXPECT_DOUBLE_EQ(e, 2.5 * M_PI);
    AcGePoint3d p;
    arc.getPointAtParam(2 * M_PI, p);
    EXPECT_TRUE(near3d(p, AcGePoint3d(2, 0, 0)));
    // The point at angle 0 must come back as 2 pi, since 0 itself lies outside the range from 1.5
    // pi to 2.5 pi.
    ASSERT_EQ(arc.getParamAtPoint(AcGePoint3d(2, 0, 0), t), Acad::eOk);
    EXPECT_NEAR(t, 2 * M_PI, 1e-12);
    EXPECT_EQ(arc.getParamAtPoint(AcGePoint3d(-2, 0, 0), t), Acad::eInvalidInput) << "on the circle, off the arc";

    // Lightweight polyline: vertex i at parameter i, arcs by length.
    auto pl = sampleArcPolyline();
    pl->getEndParam(t);
    EXPECT_EQ(t, 3.0);
    // Halfway along segment 1, the half circle with centre (10,5) and radius 5, hence (15,5).
    pl->getPointAtParam(1.5, p);
    EXPECT_TRUE(near3d(p, AcGePoint3d(15, 5, 0)));
    double d = 0;
    pl->getDistAtParam(2.0, d);
    // The first segment is 10 long and the half circle pi times 5.
    EXPECT_NEAR(d, 10 + 5 * M_PI, 1e-12);
    ASSERT_EQ(pl->getDistAtPoint(AcGePoint3d(5, 10, 0), d), Acad::eOk);
    // (5,10) is halfway along the last segment, which adds 5 to the distance at vertex 2.
    EXPECT_NEAR(d, 15 + 5 * M_PI, 1e-12);
}

TEST(CurveParams, ClosedPolylineRunsBackToTheStart) {
    auto pl = sampleArcPolyline();
    pl->setClosed(true);
    double t = 0;
    pl->getEndParam(t);
    // Closing adds a fourth segment from (0,10) to (0,0), so the end parameter rises from 3 to 4,
    // and 3.5 is that segment's middle, (0,5).
    EXPECT_EQ(t, 4.0);
    AcGePoint3d p;
    pl->getEndPoint(p);
    EXPECT_TRUE(near3d(p, AcGePoint3d(0, 0, 0)));
    pl->getPointAtParam(3.5, p);
    EXPECT_TRUE(near3d(p, AcGePoint3d(0, 5, 0)));
}

TEST(CurveParams, LargeSurveyCoordinatesStayOnTheCurve) {
    AcDbArc arc(AcGePoint3d(3512345.678, 412345.125, 0), 12.5, 0.3, 2.9);
    auto pl = std::make_unique<AcDbPolyline>();
    pl->addVertexAt(0, AcGePoint2d(3512345.678, 412345.125), 0.3);
    pl->addVertexAt(1, AcGePoint2d(3512399.1, 412301.7));
    // The casts give both pointers one type, which the braced list needs.
    for (AcDbCurve* c : {static_cast<AcDbCurve*>(&arc), static_cast<AcDbCurve*>(pl.get())}) {
        AcGePoint3d p;
        double t0 = 0, t1 = 0, back = 0;
        c->getStartParam(t0);
        c->getEndParam(t1);
        for (int k = 0; k <= 10; ++k) {
            c->getPointAtParam(t0 + (t1 - t0) * k / 10, p);
            // The points come from the curve itself but are rounded to steps of about 4.7e-10 at
            // this size, so the test for lying on the curve has to allow for that.
            EXPECT_EQ(c->getParamAtPoint(p, back), Acad::eOk) << k;
        }
    }
}

TEST(CurveClosest, ExtensionCountsTheUnboundedCurve) {
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    AcGePoint3d p;
    line.getClosestPointTo(AcGePoint3d(-5, 3, 0), p);
    EXPECT_TRUE(near3d(p, AcGePoint3d(0, 0, 0)));
    // With the last argument true the line counts as endless, so the foot of the perpendicular at
    // x = -5 is no longer pulled back to the start.
    line.getClosestPointTo(AcGePoint3d(-5, 3, 0), p, true);
    EXPECT_TRUE(near3d(p, AcGePoint3d(-5, 0, 0)));

    AcDbArc arc(AcGePoint3d(0, 0, 0), 1.0, 0.0, M_PI / 2);
    arc.getClosestPointTo(AcGePoint3d(-3, -0.1, 0), p);
    // The squared distances to the ends are 16.01 for (1,0) and 10.21 for (0,1), so (0,1) wins.
    EXPECT_TRUE(near3d(p, AcGePoint3d(0, 1, 0))) << "the nearer end";
    // Extended, the arc counts as its full circle, and (-1,0) is reachable although it is off the
    // quarter arc.
    arc.getClosestPointTo(AcGePoint3d(-3, 0, 0), p, true);
    EXPECT_TRUE(near3d(p, AcGePoint3d(-1, 0, 0)));

    auto pl = sampleArcPolyline();
    // The last segment runs from (10,10) to (0,10), so its extension passes through the given
    // point.
    pl->getClosestPointTo(AcGePoint3d(-4, 10, 0), p, true);
    EXPECT_TRUE(near3d(p, AcGePoint3d(-4, 10, 0))) << "the last segment runs on";
    pl->getClosestPointTo(AcGePoint3d(-4, 10, 0), p);
    EXPECT_TRUE(near3d(p, AcGePoint3d(0, 10, 0)));
}

TEST(CurveClosest, SeenAlongADirection) {
    // The line seen along (1,0,-1): the point (5,0,5) projects onto (10,0,0).
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0));
    AcGePoint3d p;
    ASSERT_EQ(line.getClosestPointTo(AcGePoint3d(5, 3, 5), AcGeVector3d(1, 0, -1), p), Acad::eOk);
    EXPECT_TRUE(near3d(p, AcGePoint3d(10, 0, 0)));
    // A zero vector gives no direction to look along, so the call must refuse it.
    EXPECT_EQ(line.getClosestPointTo(AcGePoint3d(5, 3, 5), AcGeVector3d(), p), Acad::eInvalidInput);

    // A circle seen from above: the height of the given point does not matter.
    AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2.0);
    ASSERT_EQ(circle.getClosestPointTo(AcGePoint3d(3, 4, 50), AcGeVector3d(0, 0, 1), p), Acad::eOk);
    // (3,4) is 5 from the centre; scaled to the radius 2 it becomes (1.2, 1.6).
    EXPECT_TRUE(near3d(p, AcGePoint3d(1.2, 1.6, 0), 1e-9));
}

TEST(CurveClosest, LongPolylineSeenAlongADirection) {
    AcDbPolyline zigzag;
    // 300 vertices alternate between y = 0 and y = 1, and the segment from every seventh one,
    // starting at 0, is an arc of bulge 0.3. The others are straight.
    for (unsigned int i = 0; i < 300; ++i) zigzag.addVertexAt(i, AcGePoint2d(i, i % 2 ? 1.0 : 0.0), i % 7 ? 0.0 : 0.3);
    const AcGePoint3d q(211.3, 0.8, 4.0);
    AcGePoint3d p, flat;
    // Along the normal: the same as the closest point to q dropped into the plane.
    ASSERT_EQ(zigzag.getClosestPointTo(q, AcGeVector3d(0, 0, -2), p), Acad::eOk);
    zigzag.getClosestPointTo(AcGePoint3d(q.x, q.y, 0), flat);
    EXPECT_TRUE(near3d(p, flat));
    // Slanted: no sample of the whole polyline is nearer across the direction.
    const AcGeVector3d d = AcGeVector3d(1, 0, -1).normal();
    // Distance from q after taking away the part along d. The formula holds only for a unit
    // vector, hence normal() above.
    auto across = [&](const AcGePoint3d& x) { return ((x - q) - d * (x - q).dotProduct(d)).length(); };
    ASSERT_EQ(zigzag.getClosestPointTo(q, d, p), Acad::eOk);
    // q seen along d lands on the plane at (215.3, 0.8), 0.07 from the segment (215,1)-(216,0).
    EXPECT_LT(across(p), 0.08);
    // Steps of 0.01 in the parameter up to 299, the last vertex of the open polyline.
    for (int k = 0; k <= 29900; ++k) {
        AcGePoint3d s;
        zigzag.getPointAtParam(k / 100.0, s);
        ASSERT_LE(across(p), across(s) + 1e-9) << k;
    }
}

TEST(CurveArea, AreasOfEachKind) {
    double a = 0;
    AcDbCircle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 2.0).getArea(a);
    EXPECT_NEAR(a, 4 * M_PI, 1e-12);
    AcDbArc(AcGePoint3d(0, 0, 0), 2.0, 0.0, M_PI).getArea(a);
    EXPECT_NEAR(a, 2 * M_PI, 1e-12) << "half disc: the arc with its chord";

    // Square 10x10 with a half disc of radius 5 bulging out of its right side.
    auto pl = sampleArcPolyline();
    pl->setClosed(true);
    pl->getArea(a);
    // The half disc adds pi times 25 / 2 to the square's 100.
    EXPECT_NEAR(a, 100 + 12.5 * M_PI, 1e-9);
    // Bulging inwards (clockwise arc) takes the half disc away; the direction of travel does not matter.
    pl->setBulgeAt(1, -1.0);
    pl->getArea(a);
    EXPECT_NEAR(a, 100 - 12.5 * M_PI, 1e-9);

    // Far from the origin the area keeps its precision.
    AcDbPolyline far;
    far.addVertexAt(0, AcGePoint2d(3500000, 400000));
    far.addVertexAt(1, AcGePoint2d(3500000.1, 400000));
    far.addVertexAt(2, AcGePoint2d(3500000.1, 400000.1));
    far.addVertexAt(3, AcGePoint2d(3500000, 400000.1));
    // The polyline was never closed, so its area counts the missing side as a straight chord.
    // Products of the raw coordinates are about 1.4e12, where doubles lie 2.4e-4 apart, so an area
    // of 0.01 survives only when it is worked out from coordinate differences.
    far.getArea(a);
    // The exact area of the square as stored (0.1 is not a binary fraction).
    EXPECT_NEAR(a, (3500000.1 - 3500000) * (400000.1 - 400000), 1e-16);
}

TEST(PolylineVertices, EditingAndSegmentQueries) {
    AcDbPolyline p;
    EXPECT_EQ(p.segType(0), AcDbPolyline::kEmpty);
    // An index may be at most the current vertex count, so an empty polyline accepts only 0.
    EXPECT_EQ(p.addVertexAt(1, AcGePoint2d(0, 0)), Acad::eInvalidIndex);
    p.addVertexAt(0, AcGePoint2d(0, 0));
    EXPECT_EQ(p.segType(0), AcDbPolyline::kPoint);
    p.addVertexAt(1, AcGePoint2d(4, 0), 1.0);
    p.addVertexAt(2, AcGePoint2d(8, 0));
    p.addVertexAt(3, AcGePoint2d(8, 0));
    // The vertices from index 1 on move up by one: the bulged (4,0) is now vertex 2 and the two
    // equal points are vertices 3 and 4.
    p.addVertexAt(1, AcGePoint2d(2, -1));  // inserted before index 1
    EXPECT_EQ(p.numVerts(), 5u);
    AcGePoint2d v;
    p.getPointAt(1, v);
    EXPECT_TRUE(near2d(v, AcGePoint2d(2, -1)));
    EXPECT_EQ(p.segType(0), AcDbPolyline::kLine);
    EXPECT_EQ(p.segType(2), AcDbPolyline::kArc);
    EXPECT_EQ(p.segType(3), AcDbPolyline::kCoincident);
    EXPECT_EQ(p.segType(4), AcDbPolyline::kEmpty) << "open: no closing segment";
    EXPECT_TRUE(p.hasBulges());
    EXPECT_FALSE(p.isOnlyLines());
    EXPECT_FALSE(p.hasWidth());

    AcGeCircArc2d arc;
    ASSERT_EQ(p.getArcSegAt(2, arc), Acad::eOk);
    // Bulge 1 makes a half circle over the chord from (4,0) to (8,0), so the centre is the chord's
    // middle. Running counter-clockwise, it passes below the chord, through (6,-2).
    EXPECT_TRUE(near2d(arc.center(), AcGePoint2d(6, 0)));
    EXPECT_DOUBLE_EQ(arc.radius(), 2.0);
    EXPECT_FALSE(arc.isClockWise());
    AcGeCircArc3d arc3;
    ASSERT_EQ(p.getArcSegAt(2, arc3), Acad::eOk);
    EXPECT_TRUE(near3d(arc3.startPoint(), AcGePoint3d(4, 0, 0)));
    EXPECT_TRUE(near3d(arc3.endPoint(), AcGePoint3d(8, 0, 0)));
    AcGeLineSeg2d seg;
    // Segment 2 exists but is an arc, which gives a different error from an index out of range.
    EXPECT_EQ(p.getLineSegAt(2, seg), Acad::eInvalidInput);
    EXPECT_EQ(p.getLineSegAt(9, seg), Acad::eInvalidIndex);

    double param = 0;
    EXPECT_TRUE(p.onSegAt(2, AcGePoint2d(6, -2), param));
    // The parameter is that of the whole polyline: vertex 2 plus half a segment.
    EXPECT_NEAR(param, 2.5, 1e-12);
    // (6,2) lies on the same circle but on the half the segment does not cover.
    EXPECT_FALSE(p.onSegAt(2, AcGePoint2d(6, 2), param));

    ASSERT_EQ(p.removeVertexAt(1), Acad::eOk);
    p.getPointAt(1, v);
    EXPECT_TRUE(near2d(v, AcGePoint2d(4, 0)));
    EXPECT_EQ(p.removeVertexAt(9), Acad::eInvalidIndex);
    // Four vertices are left at this point; true with 2 keeps two of them, while false with 0
    // empties the polyline.
    p.reset(true, 2);
    EXPECT_EQ(p.numVerts(), 2u);
    p.reset(false, 0);
    EXPECT_EQ(p.numVerts(), 0u);
}

TEST(PolylineVertices, WidthsStayCompactUntilTheyDiffer) {
    AcDbPolyline p;
    // Set while there are no vertices yet; those added afterwards take this width.
    p.setConstantWidth(0.5);
    p.addVertexAt(0, AcGePoint2d(0, 0));
    p.addVertexAt(1, AcGePoint2d(1, 0));
    double w = 0, s = 0, e = 0;
    EXPECT_EQ(p.getConstantWidth(w), Acad::eOk);
    EXPECT_EQ(w, 0.5);
    EXPECT_TRUE(p.hasWidth());
    // One differing vertex ends the constant state, but vertex 0 must still report 0.5.
    ASSERT_EQ(p.setWidthsAt(1, 0.5, 2.0), Acad::eOk);
    EXPECT_EQ(p.getConstantWidth(w), Acad::eNotApplicable);
    // The same 0 would come from a true constant width of zero, so the status of getConstantWidth
    // is what tells the two apart.
    EXPECT_EQ(p.constantWidth(), 0.0);
    p.getWidthsAt(0, s, e);
    EXPECT_EQ(s, 0.5);
    EXPECT_EQ(p.setWidthsAt(0, -1, 0), Acad::eInvalidInput);
    p.addVertexAt(2, AcGePoint2d(2, 0));  // default widths: the constant width
    p.getWidthsAt(2, s, e);
    EXPECT_EQ(e, 0.5);
    // Replaces the separate widths of all vertices. Zero is still a constant width, so
    // getConstantWidth succeeds although hasWidth is false.
    p.setConstantWidth(0.0);
    EXPECT_FALSE(p.hasWidth());
    EXPECT_EQ(p.getConstantWidth(w), Acad::eOk);
}

}  // namespace
