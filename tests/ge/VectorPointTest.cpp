/*
 * Checks the geometry classes against values worked out by hand: equality within a tolerance,
 * angles, rotations, projections and plane operations. Where several inputs share one rule, a
 * local table of cases runs through a loop. The tests share one piece of state, the global
 * tolerance, which the first test widens and puts back. Points and vectors compared with EXPECT_EQ
 * go through operator== and so depend on it, while EXPECT_NEAR states its own margin.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "GeTestUtil.h"
#include "ge/AcGePlane.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector2d.h"
#include "ge/AcGeVector3d.h"

namespace {

constexpr double pi = std::numbers::pi;

TEST(GeTolerance, EqualityFollowsTheGlobalTolerance)
{
    const AcGePoint3d p(1.0, 2.0, 3.0);
    // The two offsets bracket the default point tolerance: 5e-11 still counts as equal, 1e-9 no
    // longer does.
    EXPECT_TRUE(p == AcGePoint3d(1.0 + 5e-11, 2.0, 3.0));
    EXPECT_FALSE(p == AcGePoint3d(1.0 + 1e-9, 2.0, 3.0));
    // An explicit tolerance of 0.01 takes the place of the global one, so an offset of 0.001 is
    // accepted here. The lambda is called on the spot to build it within the argument.
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(1.001, 2.0, 3.0), [] {
        AcGeTol t;
        t.setEqualPoint(0.01);
        return t;
    }()));

    // The global tolerance outlives this test, so it must be restored before the end. The checks
    // in between are EXPECT, which go on after a failure, so the restore is still reached.
    const AcGeTol saved = AcGeContext::gTol;
    AcGeContext::gTol.setEqualPoint(1e-3);
    AcGeContext::gTol.setEqualVector(1e-3);
    EXPECT_TRUE(p == AcGePoint3d(1.0005, 2.0, 3.0));
    EXPECT_TRUE(AcGeVector3d(1, 0, 0) == AcGeVector3d(1.0005, 0, 0));
    AcGeContext::gTol = saved;
    EXPECT_FALSE(p == AcGePoint3d(1.0005, 2.0, 3.0));
}

TEST(GeVector3d, SignedAngleAboutReference)
{
    // With a reference the angle runs from 0 to 2 pi, counter-clockwise seen from the tip of the
    // reference. Turning the reference over therefore changes X to Y from pi / 2 to 3 pi / 2.
    struct Case {
        AcGeVector3d from, to, reference;
        double angle;
    } cases[] = {
        {AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, pi / 2},
        {AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, -AcGeVector3d::kZAxis, 3 * pi / 2},
        {AcGeVector3d::kXAxis, -AcGeVector3d::kXAxis, AcGeVector3d::kZAxis, pi},
        {AcGeVector3d::kXAxis, AcGeVector3d(2, 0, 0), AcGeVector3d::kZAxis, 0.0},
        {AcGeVector3d(1, 0, 0), AcGeVector3d(1, -1, 0), AcGeVector3d::kZAxis, 7 * pi / 4},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.from.angleTo(c.to, c.reference), c.angle, 1e-12);
        // Without a reference the angle has no sign and stays within 0 to pi, so larger values are
        // folded: 7 pi / 4 becomes pi / 4.
        EXPECT_NEAR(c.from.angleTo(c.to), c.angle > pi ? 2 * pi - c.angle : c.angle, 1e-12);
    }
}

TEST(GeVector2d, AngleIsCounterClockwiseFromX)
{
    struct Case {
        AcGeVector2d v;
        double angle;
    } cases[] = {{{1, 0}, 0.0}, {{0, 1}, pi / 2}, {{-1, 0}, pi}, {{0, -1}, 3 * pi / 2}, {{1, -1}, 7 * pi / 4}};
    for (const Case& c : cases)
        EXPECT_NEAR(c.v.angle(), c.angle, 1e-12) << c.v.x << "," << c.v.y;
    // Between two plane vectors the angle is unsigned: pi / 2 here, though angle() gives 3 pi / 2
    // for the same (0, -1).
    EXPECT_NEAR(AcGeVector2d(1, 0).angleTo(AcGeVector2d(0, -1)), pi / 2, 1e-12);
    AcGeVector2d r(2, 0);
    r.rotateBy(pi / 2);
    EXPECT_NEAR(r.x, 0.0, 1e-12);
    EXPECT_NEAR(r.y, 2.0, 1e-12);
    EXPECT_EQ(AcGeVector2d(3, 4).perpVector().x, -4.0);
}

TEST(GeVector3d, NormalizeRotateProject)
{
    AcGeVector3d zero;
    // A zero vector has no direction to scale, so it must stay zero and not turn into NaN.
    zero.normalize();
    EXPECT_EQ(zero.length(), 0.0);
    EXPECT_TRUE(near3d(AcGeVector3d(3, 4, 0).normal(), AcGeVector3d(0.6, 0.8, 0)));

    AcGeVector3d x = AcGeVector3d::kXAxis;
    // A third of a turn about the diagonal carries X to Y. The axis has length sqrt(3), so this
    // also shows that rotateBy accepts an axis that is not of unit length.
    x.rotateBy(2 * pi / 3, AcGeVector3d(1, 1, 1));
    EXPECT_TRUE(near3d(x, AcGeVector3d::kYAxis));
    AcGeVector3d y = AcGeVector3d::kYAxis;
    y.rotateBy(pi / 2, AcGeVector3d(0, 0, 5));
    EXPECT_TRUE(near3d(y, -AcGeVector3d::kXAxis));

    EXPECT_TRUE(near3d(AcGeVector3d(1, 2, 3).orthoProject(AcGeVector3d(0, 0, 2)), AcGeVector3d(1, 2, 0)));
    EXPECT_EQ(AcGeVector3d(1, 2, 3).crossProduct(AcGeVector3d(4, 5, 6)), AcGeVector3d(-3, 6, -3));

    // A perpendicular has many possible directions, so only its unit length and right angle are
    // checked. The inputs include vectors on or near an axis, where a cross product with a fixed
    // axis could vanish.
    for (const AcGeVector3d& v : {AcGeVector3d(0, 0, 1), AcGeVector3d(0.001, 0, -1), AcGeVector3d(1, 2, 3),
                                  AcGeVector3d(-5, 0, 0)}) {
        const AcGeVector3d p = v.perpVector();
        EXPECT_NEAR(p.length(), 1.0, 1e-12);
        EXPECT_NEAR(p.dotProduct(v), 0.0, 1e-12);
    }
}

TEST(GeVector3d, DirectionRelations)
{
    // The length of 2 shows that the relations depend on direction alone. The zero vector counts
    // as neither parallel nor perpendicular to anything.
    const AcGeVector3d x(2, 0, 0), zero;
    struct Case {
        AcGeVector3d other;
        bool parallel, codirectional, perpendicular;
    } cases[] = {
        {{5, 0, 0}, true, true, false},
        {{-1, 0, 0}, true, false, false},
        {{0, 3, 0}, false, false, true},
        {{1, 1, 0}, false, false, false},
        {zero, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(x.isParallelTo(c.other), c.parallel);
        EXPECT_EQ(x.isCodirectionalTo(c.other), c.codirectional);
        EXPECT_EQ(x.isPerpendicularTo(c.other), c.perpendicular);
    }
    EXPECT_TRUE(zero.isZeroLength());
}

TEST(GePoint3d, ArithmeticAndPlaneOperations)
{
    const AcGePoint3d a(1, 2, 3), b(4, 6, 3);
    EXPECT_EQ(b - a, AcGeVector3d(3, 4, 0));
    EXPECT_EQ(a + AcGeVector3d(3, 4, 0), b);
    EXPECT_DOUBLE_EQ(a.distanceTo(b), 5.0);
    EXPECT_EQ(a[2], 3.0);
    EXPECT_EQ(AcGePoint3d(AcGePoint2d(7, 8)), AcGePoint3d(7, 8, 0));
    EXPECT_EQ(b.convert2d(), AcGePoint2d(4, 6));
    EXPECT_EQ(a.asVector().asPoint(), a);
    EXPECT_EQ(AcGeVector2d(1, 2).asPoint(), AcGePoint2d(1, 2));

    AcGePoint3d m = a;
    // The point at z = 3 lies 2 above the plane z = 1 and so lands 2 below it, at z = -1.
    m.mirror(AcGePlane(AcGePoint3d(0, 0, 1), AcGeVector3d::kZAxis));
    EXPECT_EQ(m, AcGePoint3d(1, 2, -1));
    EXPECT_EQ(a.orthoProject(AcGePlane::kXYPlane), AcGePoint3d(1, 2, 0));

    AcGePoint3d r(2, 0, 5);
    // Half a turn about the upright line through x = 1 takes x from 2 to 0 and leaves z at 5.
    r.rotateBy(pi, AcGeVector3d::kZAxis, AcGePoint3d(1, 0, 0));
    EXPECT_TRUE(near3d(r, AcGePoint3d(0, 0, 5)));
}

}  // namespace
