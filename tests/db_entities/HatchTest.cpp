// Hatches: boundary data read and written back in file order, solid fills with islands,
// loops as vertices and bulges, transformation of every edge kind.
#include <gtest/gtest.h>
#include <cmath>
#include <span>
#include "EntityFixtures.h"
#include "RecordingDraw.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHatch.h"
#include "ge/AcGePlane.h"
#include "ge/Bulge.h"

namespace {

// Feeds hatches to the entity code as DXF groups or as hand-built loops, then checks what comes
// back as groups, drawn items or vertices. hatchGroups puts one long group list together with
// parse and operator+; the parameterised round trip and edgeHatch both read it, differing only in
// the groups that follow the spline edge. squareWithHole supplies the solid and pattern drawing
// tests, where a RecordingDraw collects the output and winding decides which points are covered.
// The transformation test draws the same hatch before and after, so it compares results point by
// point rather than stored fields.
std::vector<Group> parse(const std::vector<std::pair<int, const char*>>& in) {
    std::vector<Group> out;
    for (const auto& [c, t] : in) out.push_back({c, t});
    return out;
}

// The left list is taken by value and extended, so the operands of head + splineTail + tail stay
// as they were and their groups follow one another in that order, which the round trip compares.
std::vector<Group> operator+(std::vector<Group> a, const std::vector<Group>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A pattern hatch with a polyline loop and an edge loop of every edge kind, its spline last.
std::vector<Group> hatchGroups(const std::vector<Group>& splineTail) {
    // Codes such as 10, 40, 72 and 97 recur with different roles, so only position and the counts
    // tell them apart. The counts must match what follows: 91 announces two loops, 93 three
    // vertices and later four edges, and in the spline 95 and 96 announce eight knots and four
    // control points (4 + degree 3 + 1 = 8). The list stops right after the last control point,
    // where the cases begin to differ.
    const auto head = parse({{330, "0"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbHatch"}, {10, "0"}, {20, "0"}, {30, "1.5"},
                             {210, "0"}, {220, "0"}, {230, "1"}, {2, "ANSI31"}, {70, "0"}, {71, "1"}, {91, "2"},
                             {92, "7"}, {72, "1"}, {73, "1"}, {93, "3"}, {10, "0"}, {20, "0"}, {42, "0"},
                             {10, "10"}, {20, "0"}, {42, "0.5"}, {10, "10"}, {20, "10"}, {42, "0"}, {97, "1"},
                             {330, "1F"}, {92, "0"}, {93, "4"},
                             {72, "1"}, {10, "2"}, {20, "2"}, {11, "8"}, {21, "2"},
                             {72, "2"}, {10, "8"}, {20, "5"}, {40, "3"}, {50, "270"}, {51, "90"}, {73, "1"},
                             {72, "3"}, {10, "5"}, {20, "8"}, {11, "3"}, {21, "0"}, {40, "0.5"}, {50, "0"},
                             {51, "180"}, {73, "1"},
                             {72, "4"}, {94, "3"}, {73, "0"}, {74, "0"}, {95, "8"}, {96, "4"}, {40, "0"},
                             {40, "0"}, {40, "0"}, {40, "0"}, {40, "1"}, {40, "1"}, {40, "1"}, {40, "1"},
                             {10, "2"}, {20, "8"}, {10, "1"}, {20, "6"}, {10, "1"}, {20, "4"}, {10, "2"}, {20, "2"}});
    // These groups end the entity in every case. They also hold counts: 78 announces the one
    // pattern line that starts at 53, and 98 the one seed point. That seed uses 10 and 20 again,
    // so a reader that lost count in the boundary would show it here.
    const auto tail = parse({{75, "1"}, {76, "1"}, {52, "45"}, {41, "2"}, {77, "0"}, {78, "1"}, {53, "45"},
                             {43, "0"}, {44, "0"}, {45, "-0.088388"}, {46, "0.088388"}, {79, "0"}, {47, "0.0625"},
                             {98, "1"}, {10, "5"}, {20, "5"}, {450, "0"}, {451, "0"}, {460, "0"}, {461, "0"},
                             {452, "0"}, {462, "1"}, {453, "2"}, {463, "0"}, {63, "5"}, {421, "255"}, {470, "LINEAR"}});
    return head + splineTail + tail;
}

struct SplineTail {
    const char* name;
    std::vector<std::pair<int, const char*>> groups;
    // Source ids expected on the edge loop after reading, which tells whether each 97 was taken
    // for the right count.
    size_t sources;
};

void PrintTo(const SplineTail& t, std::ostream* os) { *os << t.name; }

class HatchDxfOrder : public testing::TestWithParam<SplineTail> {};

TEST_P(HatchDxfOrder, BoundaryPatternAndSeedsComeBackInTheirOrder) {
    AcDbDatabase db;
    const auto groups = hatchGroups(parse(GetParam().groups));
    AcDbHatch h;
    ASSERT_EQ(readDxfGroups(&h, &db, groups), Acad::eOk);
    // Asserted because the loops are indexed directly below.
    ASSERT_EQ(h.numLoops(), 2);
    EXPECT_EQ(h.loopAt(0).sources.size(), 1u);
    EXPECT_EQ(h.loopAt(1).edges.size(), 4u);
    // In the first case 97 = 1 is followed by 330, so it has to be read as one source and not as
    // one fit point.
    EXPECT_EQ(h.loopAt(1).sources.size(), GetParam().sources);
    EXPECT_FALSE(h.isSolidFill());
    EXPECT_TRUE(h.associative());
    EXPECT_DOUBLE_EQ(h.elevation(), 1.5);
    EXPECT_EQ(h.hatchStyle(), AcDbHatch::kOuter);
    // The whole list is compared, so a group that is lost, added or moved fails even when the
    // fields above are right.
    expectSameGroups(dxfGroupsOf(&h), groups);
    // And a binary copy writes the same.
    std::unique_ptr<AcDbHatch> copy(AcDbHatch::cast(h.clone()));
    expectSameGroups(dxfGroupsOf(copy.get()), groups);
}

// The 97 after a spline edge's control points is its fit data count (newer files) or, for the
// last edge of older files, the loop's source count.
INSTANTIATE_TEST_SUITE_P(
    SplineEnds, HatchDxfOrder,
    testing::Values(SplineTail{"no_fit_data_then_sources", {{97, "1"}, {330, "2A"}}, 1},
                    SplineTail{"empty_fit_data_then_sources", {{97, "0"}, {97, "0"}}, 0},
                    SplineTail{"fit_points_and_tangents",
                               {{97, "2"}, {11, "2"}, {21, "8"}, {11, "2"}, {21, "2"}, {12, "-1"}, {22, "0"},
                                {13, "1"}, {23, "0"}, {97, "1"}, {330, "2A"}},
                               1}),
    [](const testing::TestParamInfo<SplineTail>& i) { return std::string(i.param.name); });

std::unique_ptr<AcDbHatch> squareWithHole(AcDbHatch::HatchStyle style) {
    auto h = std::make_unique<AcDbHatch>();
    // The pattern name is what makes the fill solid: the pattern test below sets ANSI31 on the
    // same hatch and expects isSolidFill to turn false.
    h->setPattern(AcDbHatch::kPreDefined, L"SOLID");
    h->setHatchStyle(style);
    AcGePoint2dArray outer, inner;
    for (const auto& p : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10), AcGePoint2d(0, 10)}) outer.append(p);
    // The hole runs the same way as the outline: the drawing must turn it round.
    for (const auto& p : {AcGePoint2d(3, 3), AcGePoint2d(7, 3), AcGePoint2d(7, 7), AcGePoint2d(3, 7)}) inner.append(p);
    // The empty bulge arrays leave the sides straight. The outline is appended first, so it is
    // loop 0 and the hole loop 1.
    h->appendLoop(AcDbHatch::kExternal, outer, AcGeDoubleArray());
    h->appendLoop(AcDbHatch::kDefault, inner, AcGeDoubleArray());
    return h;
}

// Winding number of the closed polygon around p.
int winding(const std::vector<AcGePoint3d>& poly, const AcGePoint2d& p) {
    // Counts the edges that cross the height of p: one going up with p on its left adds 1, one
    // going down with p on its right subtracts 1. For the square 0..10 and p = (5,5), the right
    // side goes up with cross = 50 and adds 1, while the left side goes down with cross = 50 and
    // adds nothing, giving 1. Z is ignored.
    int w = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const AcGePoint3d& a = poly[i];
        // The modulo joins the last point to the first. A polygon that repeats its first point
        // gives the same result, since a zero-length edge crosses no height.
        const AcGePoint3d& b = poly[(i + 1) % poly.size()];
        const double cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        // One end is compared with <= and the other with >, so a vertex exactly at the height of p
        // is not counted for both of its edges, and horizontal edges are not counted.
        if (a.y <= p.y && b.y > p.y && cross > 0) ++w;
        else if (a.y > p.y && b.y <= p.y && cross < 0) --w;
    }
    return w;
}

TEST(HatchDrawing, SolidFillLeavesIslandsOpenUnderEitherFillRule) {
    for (auto style : {AcDbHatch::kNormal, AcDbHatch::kIgnore}) {
        auto h = squareWithHole(style);
        RecordingDraw draw;
        h->worldDraw(&draw);
        const auto polys = draw.ofKind(DrawnItem::kPolygon);
        // A polygon has a single point list, so the outline and its hole must arrive joined in
        // one.
        ASSERT_EQ(polys.size(), 1u);
        EXPECT_EQ(polys[0]->fill, kAcGiFillAlways);
        EXPECT_EQ(draw.currentFill, kAcGiFillNever) << "the fill type is put back";
        const auto& pts = polys[0]->points;
        EXPECT_NE(winding(pts, AcGePoint2d(1, 1)), 0);
        // This point lies between the hole and the right side, at the height of the hole's middle,
        // where a wrongly joined hole would disturb the fill.
        EXPECT_NE(winding(pts, AcGePoint2d(9, 5)), 0);
        if (style == AcDbHatch::kNormal) EXPECT_EQ(winding(pts, AcGePoint2d(5, 5)), 0) << "the island stays open";
        else EXPECT_NE(winding(pts, AcGePoint2d(5, 5)), 0) << "ignore fills over islands";
        // Even-odd agrees with non-zero.
        EXPECT_EQ(std::abs(winding(pts, AcGePoint2d(5, 5))) % 2, style == AcDbHatch::kNormal ? 0 : 1);
    }
}

TEST(HatchDrawing, PatternHatchDrawsItsBoundary) {
    auto h = squareWithHole(AcDbHatch::kNormal);
    h->setPattern(AcDbHatch::kPreDefined, L"ANSI31");
    EXPECT_FALSE(h->isSolidFill());
    RecordingDraw draw;
    h->worldDraw(&draw);
    EXPECT_TRUE(draw.ofKind(DrawnItem::kPolygon).empty());
    const auto lines = draw.ofKind(DrawnItem::kPolyline);
    // One polyline for each loop, the outline first.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->points.size(), 5u) << "a closed outline";
    AcDbVoidPtrArray parts;
    EXPECT_EQ(h->explode(parts), Acad::eNotApplicable);
    EXPECT_EQ(h->evaluateHatch(), Acad::eOk);
}

std::unique_ptr<AcDbHatch> edgeHatch() {
    auto h = std::make_unique<AcDbHatch>();
    // The first 97 gives the spline no fit data and the second gives the loop no sources. Loop 0
    // is then the polyline loop and loop 1 the one with line, arc, ellipse and spline edges. The
    // hatch is read without a database.
    readDxfGroups(h.get(), nullptr, hatchGroups(parse({{97, "0"}, {97, "0"}})));
    return h;
}

TEST(HatchLoops, EdgeLoopsOfLinesAndArcsGiveVerticesAndBulges) {
    AcDbHatch h;
    zk::db::HatchLoop loop;
    // The line runs up from (0,-5) to (0,5) and the arc returns through (-5,0). The second edge
    // therefore starts where the first ends, and the loop closes. The edge angles are in degrees.
    zk::db::HatchEdge line, arc;
    line.type = AcDbHatch::kLine;
    line.a = AcGePoint2d(0, -5);
    line.b = AcGePoint2d(0, 5);
    arc.type = AcDbHatch::kCirArc;
    arc.a = AcGePoint2d(0, 0);
    arc.radius = 5;
    arc.startAngle = 90;
    arc.endAngle = 270;
    loop.edges = {line, arc};
    h.appendLoop(loop);
    Adesk::Int32 type = -1;
    AcGePoint2dArray v;
    AcGeDoubleArray b;
    ASSERT_EQ(h.getLoopAt(0, type, v, b), Acad::eOk);
    // Each edge gives its start point and its bulge, so two edges make two vertices and the
    // closing point is not repeated.
    ASSERT_EQ(v.length(), 2);
    EXPECT_TRUE(v[1].isEqualTo(AcGePoint2d(0, 5)));
    // Bulge is the tangent of a quarter of the turn: tan(180 / 4 degrees) = 1.
    EXPECT_NEAR(b[1], 1.0, 1e-12) << "a half turn counter-clockwise";
    AcDbExtents ext;
    ASSERT_EQ(h.getGeomExtents(ext), Acad::eOk);
    // Both vertices have x = 0, so -5 can only come from the arc itself.
    EXPECT_NEAR(ext.minPoint().x, -5.0, 1e-12);
    EXPECT_NEAR(ext.maxPoint().x, 0.0, 1e-12);

    EXPECT_EQ(edgeHatch()->getLoopAt(1, type, v, b), Acad::eNotApplicable) << "elliptic and spline edges";
}

TEST(HatchTransform, MirroringMapsEveryEdgeOntoItsImage) {
    auto h = edgeHatch();
    // The plane is spanned by the Y and Z axes, so the mirror negates x: (10,5) goes to (-10,5).
    const AcGeMatrix3d mirror = AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d::kYAxis, AcGeVector3d::kZAxis));
    RecordingDraw before;
    h->worldDraw(&before);
    ASSERT_EQ(h->transformBy(mirror), Acad::eOk);
    RecordingDraw after;
    h->worldDraw(&after);
    const auto b = before.ofKind(DrawnItem::kPolyline), a = after.ofKind(DrawnItem::kPolyline);
    ASSERT_EQ(a.size(), b.size());
    for (size_t l = 0; l < a.size(); ++l) {
        ASSERT_EQ(a[l]->points.size(), b[l]->points.size()) << "loop " << l;
        for (size_t i = 0; i < a[l]->points.size(); ++i) {
            // Points are paired by index, so the mirrored loops must also keep their order,
            // starting points and directions.
            const AcGePoint3d want = mirror * b[l]->points[i];
            EXPECT_LT(a[l]->points[i].distanceTo(want), 1e-6) << "loop " << l << " point " << i;
        }
    }
    // With the normal unchanged, the mirroring has to be carried by the loop coordinates and the
    // direction of the arcs.
    EXPECT_TRUE(h->normal().isEqualTo(AcGeVector3d::kZAxis));
    AcGeMatrix3d stretch;
    // A new matrix is the identity, so this doubles x alone.
    stretch(0, 0) = 2.0;
    EXPECT_EQ(h->transformBy(stretch), Acad::eCannotScaleNonUniformly) << "arcs cannot become ellipses";
}

}  // namespace
