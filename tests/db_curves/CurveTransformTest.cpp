// Transformations: every kind follows move, rotate, scale and mirror; arcs stay
// counter-clockwise with the right angles; non-uniform scaling of round things is refused.
#include <gtest/gtest.h>
#include <cmath>
#include "CurveFixtures.h"
#include "ge/AcGeLine3d.h"
#include "ge/AcGePlane.h"
#include "ge/GeTestUtil.h"

namespace {

// A transformation with the factor by which it must change the length of a curve.
struct Xform {
    const char* name;
    AcGeMatrix3d m;
    double lengthScale;
};

const std::vector<Xform>& transforms() {
    // All of these scale evenly in every direction, so round kinds must accept each one; uneven
    // scaling has its own test below.
    static const std::vector<Xform> xs = {
        {"move", AcGeMatrix3d::translation(AcGeVector3d(12.5, -7, 3)), 1.0},
        {"rotate", AcGeMatrix3d::rotation(0.7, AcGeVector3d::kZAxis, AcGePoint3d(3, -2, 0)), 1.0},
        {"rotate about x", AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kXAxis, AcGePoint3d(0, 1, 0)), 1.0},
        {"scale", AcGeMatrix3d::scaling(2.5, AcGePoint3d(1, 1, 0)), 2.5},
        // Mirror about the line x = 2 of the XY plane: the plane through it, upright.
        {"mirror", AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(2, 0, 0), AcGeVector3d::kXAxis)), 1.0},
        {"mirror slanted", AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(1, 1, 0), AcGeVector3d(1, -2, 0))), 1.0},
    };
    return xs;
}

struct Case {
    CurveKind kind;
    Xform xform;
};

// Pairs each kind with each transformation: 7 kinds times 6 transformations give 42 cases.
std::vector<Case> cases() {
    std::vector<Case> out;
    for (const auto& k : everyCurveKind())
        for (const auto& x : transforms()) out.push_back({k, x});
    return out;
}

class TransformEveryKind : public testing::TestWithParam<Case> {};

// The images of points of the curve lie on the transformed curve, its ends are the images
// of the ends (swapped when a mirroring turned the direction), and lengths scale.
TEST_P(TransformEveryKind, ImagesOfPointsLieOnTheResult) {
    const auto& [kind, xf] = GetParam();
    const auto c = kind.make();
    double t0 = 0, t1 = 0;
    c->getStartParam(t0);
    const bool bounded = c->getEndParam(t1) == Acad::eOk;
    // A ray has no end, so its first 50 units of parameter stand in for the whole.
    if (!bounded) t1 = t0 + 50;
    std::vector<AcGePoint3d> images;
    for (int k = 0; k <= 12; ++k) {
        AcGePoint3d p;
        c->getPointAtParam(t0 + (t1 - t0) * k / 12, p);
        // The images must be worked out before transformBy, which changes the curve in place.
        images.push_back(xf.m * p);
    }
    double lengthBefore = 0;
    if (bounded) c->getDistAtParam(t1, lengthBefore);

    ASSERT_EQ(c->transformBy(xf.m), Acad::eOk);
    for (const auto& q : images) {
        double param = 0;
        EXPECT_EQ(c->getParamAtPoint(q, param), Acad::eOk) << q.x << "," << q.y << "," << q.z;
    }
    AcGePoint3d s, e;
    c->getStartPoint(s);
    // Returning here also skips the length check for circles.
    if (c->isPeriodic()) return;  // a circle's start is the x axis of its plane, wherever that went
    if (!bounded) {
        EXPECT_TRUE(near3d(s, images.front()));
        return;
    }
    c->getEndPoint(e);
    // Either order of the ends is accepted, since a mirrored arc is still stored counter-clockwise
    // and so starts at the image of its old end. For a closed polyline both tests hold, because
    // its ends coincide.
    const bool same = near3d(s, images.front(), 1e-8) && near3d(e, images.back(), 1e-8);
    const bool swapped = near3d(s, images.back(), 1e-8) && near3d(e, images.front(), 1e-8);
    EXPECT_TRUE(same || swapped);
    double t1After = 0, lengthAfter = 0;
    c->getEndParam(t1After);
    c->getDistAtParam(t1After, lengthAfter);
    // The tolerance grows with the length, as the rounding error does.
    EXPECT_NEAR(lengthAfter, lengthBefore * xf.lengthScale, 1e-9 * lengthAfter);
}

INSTANTIATE_TEST_SUITE_P(Curves, TransformEveryKind, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& i) {
                             // Joins both names so that each of the pairs has its own, such as
                             // "tilted_arc_rotate_about_x".
                             std::string n = std::string(i.param.kind.name) + "_" + i.param.xform.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(ArcTransform, AnglesAfterRotationAndMirroring) {
    struct Row {
        const char* name;
        AcGeMatrix3d m;
        double start, end;
        AcGeVector3d normal;
    };
    // Each row starts from the quarter arc from (1,0) to (0,1). Mirrored in the y axis, (0,1)
    // stays and (1,0) goes to (-1,0), so the arc now starts at 90 degrees. Mirroring in a line is
    // a half turn about it, which turns the normal to -Z; the plane's own x axis is then (-1,0,0),
    // so (1,0) reads as pi. In the last row the points stay where they are, but the turned normal
    // swaps start and end.
    const Row rows[] = {
        {"rotate 90", AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis), M_PI / 2, M_PI, AcGeVector3d::kZAxis},
        {"mirror in y axis", AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis)),
         M_PI / 2, M_PI, AcGeVector3d::kZAxis},
        {"mirror in x axis", AcGeMatrix3d::mirroring(AcGeLine3d(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis)),
         M_PI, 1.5 * M_PI, -AcGeVector3d::kZAxis},
        {"mirror in XY plane", AcGeMatrix3d::mirroring(AcGePlane::kXYPlane), M_PI / 2, M_PI, -AcGeVector3d::kZAxis},
    };
    for (const Row& r : rows) {
        AcDbArc arc(AcGePoint3d::kOrigin, 1.0, 0.0, M_PI / 2);
        ASSERT_EQ(arc.transformBy(r.m), Acad::eOk) << r.name;
        EXPECT_TRUE(near3d(arc.normal(), r.normal)) << r.name;
        EXPECT_NEAR(arc.startAngle(), r.start, 1e-12) << r.name;
        EXPECT_NEAR(arc.endAngle(), r.end, 1e-12) << r.name;
        // The sweep stays a quarter turn in every row; a start and end left unswapped would give
        // three quarters.
        EXPECT_NEAR(arc.totalAngle(), M_PI / 2, 1e-12) << r.name;
    }
}

TEST(ArcTransform, MirroredPolylineArcsBulgeTheOtherWay) {
    auto pl = sampleArcPolyline();
    // The mirror plane is x = 0, so the arc's middle goes from (15,5) to (-15,5).
    ASSERT_EQ(pl->transformBy(AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis))),
              Acad::eOk);
    double b = 0;
    pl->getBulgeAt(1, b);
    // Mirroring reverses the turn of the arc while the normal stays +Z, so the sign of the bulge
    // has to carry the change.
    EXPECT_EQ(b, -1.0);
    EXPECT_TRUE(near3d(pl->normal(), AcGeVector3d::kZAxis)) << "drawings stay in the XY plane";
    AcGePoint3d mid;
    pl->getPointAtParam(1.5, mid);
    EXPECT_TRUE(near3d(mid, AcGePoint3d(-15, 5, 0)));
}

TEST(CurveTransform, NonUniformScalingOfRoundShapesIsRefused) {
    AcGeMatrix3d squash;
    // Doubles x and leaves y and z alone, so the line's end goes from (2,3) to (4,3), while a
    // circle would become an ellipse.
    squash(0, 0) = 2.0;
    const std::string before = describe(AcDbCircle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 3.0));
    AcDbCircle circle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 3.0);
    EXPECT_EQ(circle.transformBy(squash), Acad::eCannotScaleNonUniformly);
    // The refusal must come before any field is changed, or a caller would be left with a
    // half-transformed circle.
    EXPECT_EQ(describe(circle), before) << "left as it was";
    AcDbArc arc(AcGePoint3d::kOrigin, 1.0, 0.0, 1.0);
    EXPECT_EQ(arc.transformBy(squash), Acad::eCannotScaleNonUniformly);
    EXPECT_EQ(sampleArcPolyline()->transformBy(squash), Acad::eCannotScaleNonUniformly);
    AcDbLine line(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 3, 0));
    ASSERT_EQ(line.transformBy(squash), Acad::eOk);
    EXPECT_TRUE(near3d(line.endPoint(), AcGePoint3d(4, 3, 0)));

    // Scaling only across the plane keeps a circle round.
    AcGeMatrix3d flatten;
    // The circle lies in a plane of constant z, so halving z moves nothing within that plane.
    flatten(2, 2) = 0.5;
    EXPECT_EQ(circle.transformBy(flatten), Acad::eOk);
}

TEST(CurveTransform, ThicknessAndWidthsScale) {
    AcDbCircle circle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1.0);
    circle.setThickness(2.0);
    circle.transformBy(AcGeMatrix3d::scaling(3.0));
    // Thickness is a length along the normal and scales like the radius: 2 times 3 is 6.
    EXPECT_DOUBLE_EQ(circle.thickness(), 6.0);
    EXPECT_DOUBLE_EQ(circle.radius(), 3.0);

    AcDbPolyline pl;
    pl.addVertexAt(0, AcGePoint2d(0, 0), 0.0, 1.0, 2.0);
    pl.addVertexAt(1, AcGePoint2d(1, 0));
    pl.setElevation(4.0);
    pl.transformBy(AcGeMatrix3d::scaling(2.0));
    double s = 0, e = 0;
    pl.getWidthsAt(0, s, e);
    // Widths are lengths too, so 1 and 2 become 2 and 4.
    EXPECT_DOUBLE_EQ(s, 2.0);
    EXPECT_DOUBLE_EQ(e, 4.0);
    // Scaling is about the origin, so the polyline's plane moves from height 4 to height 8.
    EXPECT_DOUBLE_EQ(pl.elevation(), 8.0);
}

}  // namespace
