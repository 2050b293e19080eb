// Intersections of entities from their drawn geometry, and of lines and rays extended.
#include <gtest/gtest.h>
#include <cmath>
#include "CurveFixtures.h"
#include "ge/GeTestUtil.h"

namespace {

using Maker = std::function<std::unique_ptr<AcDbEntity>()>;

// The z values come last and default to 0, so a plain call gives a line in the XY plane. The
// lambda captures the numbers by value, and each call builds a new entity, so the case table can
// be copied without sharing entities.
Maker line(double x0, double y0, double x1, double y1, double z0 = 0, double z1 = 0) {
    return [=] { return std::make_unique<AcDbLine>(AcGePoint3d(x0, y0, z0), AcGePoint3d(x1, y1, z1)); };
}
// Angles are in radians and run counterclockwise: 0 to M_PI is the upper half, which is why a line
// at y = 0.5 meets it twice and one at y = -0.5 misses it.
Maker arc(double cx, double cy, double r, double a0, double a1) {
    return [=] { return std::make_unique<AcDbArc>(AcGePoint3d(cx, cy, 0), r, a0, a1); };
}
Maker circle(double cx, double cy, double r) {
    return [=] { return std::make_unique<AcDbCircle>(AcGePoint3d(cx, cy, 0), AcGeVector3d::kZAxis, r); };
}
// The direction goes in as given. "rays meeting" passes (1, 1), so its expected point must not
// depend on the length of the vector.
Maker ray(double x, double y, double dx, double dy) {
    return [=] {
        auto r = std::make_unique<AcDbRay>();
        r->setBasePoint(AcGePoint3d(x, y, 0));
        r->setUnitDir(AcGeVector3d(dx, dy, 0));
        return r;
    };
}
// Corners run counterclockwise from (x0, y0). Four vertices give three sides, and the closed flag
// supplies the fourth, back down the left edge.
Maker square(double x0 = 0, double y0 = 0, double size = 10, double width = 0) {
    return [=] {
        auto p = std::make_unique<AcDbPolyline>();
        p->addVertexAt(0, AcGePoint2d(x0, y0));
        p->addVertexAt(1, AcGePoint2d(x0 + size, y0));
        p->addVertexAt(2, AcGePoint2d(x0 + size, y0 + size));
        p->addVertexAt(3, AcGePoint2d(x0, y0 + size));
        p->setClosed(true);
        p->setConstantWidth(width);
        return p;
    };
}
Maker arcPolyline() {
    return [] { return std::unique_ptr<AcDbEntity>(sampleArcPolyline().release()); };
}

// An empty want still expects eOk: finding no intersection is a result, not an error.
struct Case {
    const char* name;
    Maker a, b;
    std::vector<AcGePoint3d> want;
};

// r3 is where y = 0.5 cuts the unit circle, sqrt(1 - 0.25), and also the height at which two unit
// circles one apart cross. r21 is the half chord of a radius 5 circle cut 2 from its centre,
// sqrt(25 - 4).
const double r3 = std::sqrt(3.0) / 2, r21 = std::sqrt(21.0);
// Near 3.5 million neighbouring doubles lie about 5e-10 apart, so tolerances that suit small
// coordinates can fail here. The 1e-7 used below leaves room for some two hundred such steps.
const double X = 3512345.678, Y = 412345.125;  // survey coordinates

// Entities meet in plan and the height comes from the entity asked: at (5, 5) the sloping line is
// at z = 5 and the flat one at -3, so swapping the operands changes the answer. A corner shared by
// two sides must be reported once, and a crossing off the arc, such as (0.5, -r3), not at all.
const Case kCases[] = {
    {"lines crossing", line(0, 0, 10, 10), line(0, 10, 10, 0), {{5, 5, 0}}},
    {"lines parallel", line(0, 0, 10, 0), line(0, 1, 10, 1), {}},
    {"lines short of each other", line(0, 0, 1, 0), line(2, -1, 2, 1), {}},
    {"lines sharing an end", line(0, 0, 5, 0), line(5, 0, 5, 5), {{5, 0, 0}}},
    {"line ending on a line", line(0, 0, 10, 0), line(4, 0, 4, 5), {{4, 0, 0}}},
    {"lines sharing an end far out", line(X - 10, Y, X, Y), line(X, Y, X + 3, Y + 7), {{X, Y, 0}}},
    {"line through an arc", line(-2, 0.5, 2, 0.5), arc(0, 0, 1, 0, M_PI), {{-r3, 0.5, 0}, {r3, 0.5, 0}}},
    {"line below an arc", line(-2, -0.5, 2, -0.5), arc(0, 0, 1, 0, M_PI), {}},
    {"line tangent to a circle", line(-2, 1, 2, 1), circle(0, 0, 1), {{0, 1, 0}}},
    {"arc and circle", arc(0, 0, 1, 0, M_PI), circle(1, 0, 1), {{0.5, r3, 0}}},
    {"circles touching", circle(0, 0, 1), circle(3, 0, 2), {{1, 0, 0}}},
    {"polyline arc and line", arcPolyline(), line(12, -5, 12, 15), {{12, 5 - r21, 0}, {12, 5 + r21, 0}}},
    {"line through a polyline corner", square(), line(5, 5, 15, 15), {{10, 10, 0}}},
    {"wide polyline by its centre line", square(0, 0, 10, 2), line(5, -5, 5, 5), {{5, 0, 0}}},
    {"ray out of a closed polyline", ray(5, 5, 1, 0), square(), {{10, 5, 0}}},
    {"ray across a far polyline", ray(X - 100, Y + 5, 1, 0), square(X, Y, 10), {{X, Y + 5, 0}, {X + 10, Y + 5, 0}}},
    {"ray pointing away", ray(15, 5, 1, 0), square(), {}},
    {"rays meeting", ray(0, 0, 1, 1), ray(10, 0, -1, 1), {{5, 5, 0}}},
    {"rays apart", ray(0, 0, -1, -1), ray(10, 0, -1, 1), {}},
    {"height from the first entity", line(0, 0, 10, 10, 0, 10), line(0, 10, 10, 0, -3, -3), {{5, 5, 5}}},
    {"height from the first, swapped", line(0, 10, 10, 0, -3, -3), line(0, 0, 10, 10, 0, 10), {{5, 5, -3}}},
};

class Intersections : public testing::TestWithParam<Case> {};

TEST_P(Intersections, OnBothOperands) {
    const Case& c = GetParam();
    const auto a = c.a(), b = c.b();
    AcGePoint3dArray pts;
    ASSERT_EQ(a->intersectWith(b.get(), AcDb::kOnBothOperands, pts), Acad::eOk);
    ASSERT_EQ(pts.length(), static_cast<int>(c.want.size()));
    // The order of the points is left open. The counts already agree and the wanted points of a
    // case lie far apart, so one found point cannot stand for two wanted ones.
    for (const auto& w : c.want) {
        bool found = false;
        for (const auto& p : pts) found = found || p.distanceTo(w) <= 1e-7;
        EXPECT_TRUE(found) << w.x << "," << w.y << "," << w.z;
    }
}

INSTANTIATE_TEST_SUITE_P(Curves, Intersections, testing::ValuesIn(kCases), [](const testing::TestParamInfo<Case>& i) {
    std::string n = i.param.name;
    // gtest accepts letters, digits and underscores in test names, so "arc and circle" becomes
    // "arc_and_circle". Case names must still differ after this.
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(IntersectionsExtended, LinesAndRaysRunOn) {
    struct Row {
        const char* name;
        Maker a, b;
        AcDb::Intersect mode;
        std::vector<AcGePoint3d> want;
    };
    // kExtendThis stretches the entity the call is made on, kExtendArg the one passed in. In the
    // first row the line ends at x = 1 and the other stands at x = 2, so stretching the upright
    // line instead finds nothing. For "extend both", y = x meets x + y = 5 at (2.5, 2.5).
    const Row rows[] = {
        {"extend this", line(0, 0, 1, 0), line(2, -1, 2, 1), AcDb::kExtendThis, {{2, 0, 0}}},
        {"extend the other is not enough", line(0, 0, 1, 0), line(2, -1, 2, 1), AcDb::kExtendArg, {}},
        {"extend the other", line(2, -1, 2, 1), line(0, 0, 1, 0), AcDb::kExtendArg, {{2, 0, 0}}},
        {"extend both", line(0, 0, 1, 1), line(5, 0, 4, 1), AcDb::kExtendBoth, {{2.5, 2.5, 0}}},
        {"extended ray runs backwards", ray(5, 0, 1, 0), line(0, -1, 0, 1), AcDb::kExtendThis, {{0, 0, 0}}},
        {"ray not extended", ray(5, 0, 1, 0), line(0, -1, 0, 1), AcDb::kExtendArg, {}},
        {"parallel", line(0, 0, 1, 0), line(0, 1, 1, 1), AcDb::kExtendBoth, {}},
    };
    for (const Row& r : rows) {
        const auto a = r.a(), b = r.b();
        AcGePoint3dArray pts;
        ASSERT_EQ(a->intersectWith(b.get(), r.mode, pts), Acad::eOk) << r.name;
        ASSERT_EQ(pts.length(), static_cast<int>(r.want.size())) << r.name;
        // Comparing by index is enough here, since no row expects more than one point.
        for (size_t i = 0; i < r.want.size(); ++i) EXPECT_TRUE(near3d(pts[i], r.want[i])) << r.name;
    }
    // Other kinds do not extend.
    const auto l = line(0, 0, 1, 0)(), c = circle(5, 0, 1)();
    AcGePoint3dArray pts;
    // The line, run on, would reach the circle at (4, 0), so the status shows a refusal and not a
    // miss.
    EXPECT_EQ(l->intersectWith(c.get(), AcDb::kExtendThis, pts), Acad::eNotImplementedYet);
    EXPECT_EQ(l->intersectWith(nullptr, AcDb::kOnBothOperands, pts), Acad::eNullEntityPointer);
}

}  // namespace
