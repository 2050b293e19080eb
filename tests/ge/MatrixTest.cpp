/*
 * Checks 3D transforms against points worked out by hand. A table of translations, rotations,
 * scalings and mirrors is applied, inverted and classified; later tests fix the multiplication
 * order, the treatment of vectors, the limits of singularity and the coordinate frames. Matrices
 * act on column vectors, so in a product the rightmost factor is applied first. The plane tests go
 * both ways and need planeToWorld and worldToPlane to be inverses.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "GeTestUtil.h"
#include "ge/AcGeLine3d.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePlane.h"

namespace {

constexpr double pi = std::numbers::pi;

// det is the signed volume factor of the transform, negative when handedness flips.
struct TransformCase {
    std::string name;
    AcGeMatrix3d m;
    AcGePoint3d in, out;
    double det;
    bool uniScaledOrtho;
};

std::vector<TransformCase> transformCases()
{
    const double s2 = std::sqrt(0.5);
    // The 120 degree turn about (1, 1, 1) cycles the axes, X to Y. Scaling by 3 gives the
    // determinant 27. A half turn about a line keeps handedness and has determinant 1, while
    // mirroring through a point or a plane gives -1. In the last row (1, 0, 0) becomes (2, 0, 0),
    // then (0, 2, 0), then (10, 2, 0).
    return {
        {"translation", AcGeMatrix3d::translation({1, 2, 3}), {1, 1, 1}, {2, 3, 4}, 1.0, true},
        {"rotation about a centre", AcGeMatrix3d::rotation(pi / 2, AcGeVector3d::kZAxis, {1, 1, 0}), {2, 1, 7},
         {1, 2, 7}, 1.0, true},
        {"rotation about a skew axis", AcGeMatrix3d::rotation(2 * pi / 3, {1, 1, 1}), {1, 0, 0}, {0, 1, 0}, 1.0,
         true},
        {"scaling about a centre", AcGeMatrix3d::scaling(3.0, {1, 1, 1}), {2, 1, 0}, {4, 1, -2}, 27.0, true},
        {"mirror through a point", AcGeMatrix3d::mirroring(AcGePoint3d(1, 2, 3)), {0, 0, 0}, {2, 4, 6}, -1.0, true},
        {"half turn about a line", AcGeMatrix3d::mirroring(AcGeLine3d({0, 1, 0}, AcGeVector3d::kXAxis)), {5, 3, 1},
         {5, -1, -1}, 1.0, true},
        {"mirror in XY about y = x", AcGeMatrix3d::mirroring(AcGePlane({0, 0, 0}, {s2, -s2, 0})), {2, 1, 4}, {1, 2, 4},
         -1.0, true},
        {"mirror in XY about x = 10", AcGeMatrix3d::mirroring(AcGePlane({10, 0, 0}, AcGeVector3d::kXAxis)), {12, 5, 0},
         {8, 5, 0}, -1.0, true},
        {"scaled rotation then move",
         AcGeMatrix3d::translation({10, 0, 0}) * AcGeMatrix3d::rotation(pi / 2, AcGeVector3d::kZAxis) *
             AcGeMatrix3d::scaling(2.0),
         {1, 0, 0}, {10, 2, 0}, 8.0, true},
    };
}

TEST(GeMatrix3d, TransformsInvertsAndClassifies)
{
    for (const TransformCase& c : transformCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(near3d(c.m * c.in, c.out));
        AcGePoint3d p = c.in;
        p.transformBy(c.m);
        EXPECT_TRUE(near3d(p, c.out));
        EXPECT_TRUE(near3d(c.m.inverse() * c.out, c.in));
        EXPECT_TRUE((c.m * c.m.inverse()).isEqualTo(AcGeMatrix3d::kIdentity, AcGeTol()));
        EXPECT_NEAR(c.m.det(), c.det, 1e-9);
        // Mirrors pass too: the question is whether the axes are perpendicular and equally long,
        // not which handedness they have.
        EXPECT_EQ(c.m.isUniScaledOrtho(), c.uniScaledOrtho);
        EXPECT_FALSE(c.m.isSingular());
    }
}

TEST(GeMatrix3d, CompositionOrder)
{
    const AcGeMatrix3d t = AcGeMatrix3d::translation({5, 0, 0});
    const AcGeMatrix3d r = AcGeMatrix3d::rotation(pi / 2, AcGeVector3d::kZAxis);
    const AcGePoint3d p(1, 0, 0);
    // t * r rotates first, then moves.
    EXPECT_TRUE(near3d((t * r) * p, AcGePoint3d(5, 1, 0)));
    // Moves to (6, 0, 0) first, then turns to (0, 6, 0).
    EXPECT_TRUE(near3d((r * t) * p, AcGePoint3d(0, 6, 0)));
    AcGeMatrix3d post = t;
    post.postMultBy(r);
    AcGeMatrix3d pre = t;
    pre.preMultBy(r);
    EXPECT_EQ(post, t * r);
    EXPECT_EQ(pre, r * t);
}

TEST(GeMatrix3d, VectorsIgnoreTranslation)
{
    const AcGeMatrix3d m = AcGeMatrix3d::translation({7, 8, 9}) * AcGeMatrix3d::scaling(2.0);
    AcGeVector3d v(1, 2, 3);
    v.transformBy(m);
    EXPECT_EQ(v, AcGeVector3d(2, 4, 6));
    EXPECT_EQ(m.translation(), AcGeVector3d(7, 8, 9));
}

TEST(GeMatrix3d, SingularAndNonUniformMatrices)
{
    const AcGeMatrix3d flat = AcGeMatrix3d::scaling(0.0);
    EXPECT_TRUE(flat.isSingular());
    EXPECT_EQ(flat.det(), 0.0);
    AcGeMatrix3d untouched = AcGeMatrix3d::translation({1, 0, 0});
    // A failed inverse returns false and leaves the output matrix as it was.
    EXPECT_FALSE(flat.inverse(untouched, 1e-10));
    EXPECT_EQ(untouched, AcGeMatrix3d::translation({1, 0, 0}));

    // Small but regular scales are not singular, even far from the origin.
    EXPECT_FALSE(AcGeMatrix3d::scaling(1e-4).isSingular());
    const AcGeMatrix3d farSmall = AcGeMatrix3d::translation({3.5e6, 4.05e7, 0}) * AcGeMatrix3d::scaling(1e-3);
    EXPECT_FALSE(farSmall.isSingular());
    // The way back multiplies by 1000, which enlarges the rounding of coordinates near 4e7, hence
    // the wider tolerance.
    EXPECT_TRUE(near3d(farSmall.inverse() * (farSmall * AcGePoint3d(1, 2, 3)), AcGePoint3d(1, 2, 3), 1e-6));

    AcGeMatrix3d stretch;
    // A new matrix starts as the identity, so this one entry stretches X alone.
    stretch.entry[0][0] = 2.0;
    EXPECT_FALSE(stretch.isUniScaledOrtho());
    EXPECT_DOUBLE_EQ(stretch.scale(), 2.0);
    AcGeMatrix3d shear;
    shear.entry[0][1] = 0.5;
    EXPECT_FALSE(shear.isUniScaledOrtho());
    EXPECT_DOUBLE_EQ((AcGeMatrix3d::scaling(3.0) * AcGeMatrix3d::rotation(0.3, {1, 2, 3})).scale(), 3.0);
    EXPECT_EQ(stretch.transpose().transpose(), stretch);
}

TEST(GeMatrix3d, CoordinateSystems)
{
    const AcGePoint3d origin(10, 0, 0);
    const AcGeVector3d x = AcGeVector3d::kYAxis, y = -AcGeVector3d::kXAxis, z = AcGeVector3d::kZAxis;
    AcGeMatrix3d m;
    m.setCoordSystem(origin, x, y, z);
    AcGePoint3d o;
    AcGeVector3d gx, gy, gz;
    m.getCoordSystem(o, gx, gy, gz);
    EXPECT_EQ(o, origin);
    EXPECT_EQ(gx, x);
    EXPECT_EQ(gy, y);
    EXPECT_EQ(gz, z);

    const AcGeMatrix3d align = AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
                                                           AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, origin, x, y, z);
    // A point keeps its local coordinates: 1 along the new X from (10, 0, 0) is (10, 1, 0), and 2
    // along the new Y is (8, 0, 0).
    EXPECT_TRUE(near3d(align * AcGePoint3d(1, 0, 0), AcGePoint3d(10, 1, 0)));
    EXPECT_TRUE(near3d(align * AcGePoint3d(0, 2, 0), AcGePoint3d(8, 0, 0)));
}

// Object coordinate systems by the arbitrary-axis algorithm.
TEST(GeMatrix3d, OcsAxesAndRoundTrip)
{
    struct Case {
        AcGeVector3d normal, xAxis, yAxis;
    } known[] = {
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 0, 3}, {1, 0, 0}, {0, 1, 0}},
    };
    // The X axis is the cross product of world Y or Z with the normal, and Y is the normal crossed
    // with X. For (1, 0, 0) that is (0, 0, 1) x (1, 0, 0) = (0, 1, 0). The normal of length 3 must
    // give the same axes as the unit one.
    for (const Case& c : known) {
        const AcGeMatrix3d m = AcGeMatrix3d::planeToWorld(c.normal);
        EXPECT_TRUE(near3d(m * AcGeVector3d::kXAxis, c.xAxis));
        EXPECT_TRUE(near3d(m * AcGeVector3d::kYAxis, c.yAxis));
    }

    // Near the Z axis the algorithm switches from the world Z to the world Y axis.
    for (const AcGeVector3d& n : {AcGeVector3d(0.01, 0.01, 1), AcGeVector3d(0.02, 0, 1), AcGeVector3d(1, 1, 1),
                                  AcGeVector3d(-0.3, 0.9, -0.2)}) {
        // World Y is used when both x and y of the unit normal are below 1/64, about 0.0156. So
        // the normal with 0.01 and 0.01 takes world Y, and the one with 0.02 takes world Z.
        const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(n);
        const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(n);
        EXPECT_TRUE((toPlane * toWorld).isEqualTo(AcGeMatrix3d::kIdentity, AcGeTol()));
        EXPECT_TRUE(toWorld.isUniScaledOrtho());
        EXPECT_NEAR(toWorld.det(), 1.0, 1e-12);
        EXPECT_TRUE(near3d(toWorld * AcGeVector3d::kZAxis, n.normal()));
        const AcGePoint3d p(3, -4, 5);
        EXPECT_TRUE(near3d(toWorld * (toPlane * p), p));
    }

    const AcGePlane plane(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 0, -1));
    // With the normal pointing down, local X is world -X, so 1 along it from (1, 2, 3) ends at (0,
    // 2, 3).
    EXPECT_TRUE(near3d(AcGeMatrix3d::planeToWorld(plane) * AcGePoint3d(1, 0, 0), AcGePoint3d(0, 2, 3)));
    EXPECT_TRUE(near3d(AcGeMatrix3d::worldToPlane(plane) * AcGePoint3d(0, 2, 3), AcGePoint3d(1, 0, 0)));
}

}  // namespace
