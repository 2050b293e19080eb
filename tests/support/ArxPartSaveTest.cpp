/*
 * Cuts lines and arcs down to the parts that lie inside a closed boundary, and works out the bulge
 * for a part of a polyline's arc segment. The cutting call adds the kept parts to model space as
 * new entities; one overload returns every part and the other just the first. The tests read the
 * parts back by id and compare their ends with values worked out by hand.
 */
#include <cmath>
#include <numbers>
#include "ArxBase/ArxPartSave.h"
#include "SupportFixture.h"
#include "db/entities/AcDbArc.h"
#include "db/entities/AcDbLine.h"

namespace {

class ArxPartSaveTest : public SupportTest {
protected:
    // A closed square of side 10 with a corner at the origin, so it spans 0 to 10 on both axes.
    AcDbObjectId square() { return addPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true); }
};

TEST_F(ArxPartSaveTest, LineKeepsItsPartInsideTheBoundaryWithItsProperties) {
    const AcDbObjectId boundary = square();
    auto* src = new AcDbLine(AcGePoint3d(-5, 5, 0), AcGePoint3d(15, 5, 2));
    src->setColorIndex(3);
    const AcDbObjectId line = append(src);
    AcDbObjectId part;
    ASSERT_EQ(ArxPartSave::InterceptLine(line, boundary, part), 1);
    ReadEntity<AcDbLine> p(part);
    ASSERT_TRUE(p);
    EXPECT_POINT_NEAR(p->startPoint(), 0, 5);
    EXPECT_POINT_NEAR(p->endPoint(), 10, 5);
    // The line climbs 2 over 20 units of x, and the cut at x = 0 is 5 units along: 2 * 5 / 20 =
    // 0.5.
    EXPECT_NEAR(p->startPoint().z, 0.5, 1e-9);  // z follows the line
    EXPECT_EQ(p->colorIndex(), 3);
    EXPECT_EQ(p->ownerId(), m_db->modelSpaceId());
}

TEST_F(ArxPartSaveTest, LinesInsideOutsideAndAlongTheEdge) {
    const AcDbObjectId boundary = square();
    // The expected coordinates count only where kept is true; the rejected row fills them with
    // zeros and is checked by its null id instead.
    struct Case {
        AcGePoint3d a, b;
        bool kept;
        double x0, y0, x1, y1;
    } cases[] = {
        {{2, 2, 0}, {8, 3, 0}, true, 2, 2, 8, 3},        // wholly inside: copied whole
        {{12, 0, 0}, {20, 5, 0}, false, 0, 0, 0, 0},     // wholly outside
        {{-5, -5, 0}, {5, 5, 0}, true, 0, 0, 5, 5},      // enters at the corner
        {{-5, 10, 0}, {5, 10, 0}, true, 0, 10, 5, 10},   // runs along the top edge
    };
    for (const Case& c : cases) {
        AcDbObjectId part;
        const int rc = ArxPartSave::InterceptLine(addLine(c.a, c.b), boundary, part);
        EXPECT_EQ(rc != 0, c.kept);
        EXPECT_EQ(part.isNull(), !c.kept);
        if (!c.kept) continue;
        ReadEntity<AcDbLine> p(part);
        EXPECT_POINT_NEAR(p->startPoint(), c.x0, c.y0);
        EXPECT_POINT_NEAR(p->endPoint(), c.x1, c.y1);
    }
}

TEST_F(ArxPartSaveTest, ConcaveBoundaryGivesEveryInsidePartOrTheFirstOne) {
    // A U: the line y = 5 passes both arms.
    const AcDbObjectId boundary =
        addPolyline({{0, 0}, {30, 0}, {30, 10}, {20, 10}, {20, 2}, {10, 2}, {10, 10}, {0, 10}}, true);
    // At y = 5 the line meets the boundary at x = 0, 10, 20 and 30. The stretch from 10 to 20 lies
    // in the notch, whose floor is at y = 2, so it is dropped.
    const AcDbObjectId line = addLine({-5, 5, 0}, {35, 5, 0});
    AcDbObjectIdArray parts;
    ASSERT_EQ(ArxPartSave::InterceptLine(line, boundary, parts), 1);
    ASSERT_EQ(parts.length(), 2);
    ReadEntity<AcDbLine> first(parts[0]), second(parts[1]);
    EXPECT_POINT_NEAR(first->startPoint(), 0, 5);
    EXPECT_POINT_NEAR(first->endPoint(), 10, 5);
    EXPECT_POINT_NEAR(second->startPoint(), 20, 5);
    EXPECT_POINT_NEAR(second->endPoint(), 30, 5);

    // Counted after the first call has added its two parts, so the single-id overload must add
    // exactly one more entity, not create both and return one.
    const size_t before = modelSpace().size();
    AcDbObjectId one;
    ASSERT_EQ(ArxPartSave::InterceptLine(line, boundary, one), 1);
    EXPECT_EQ(modelSpace().size(), before + 1);
    ReadEntity<AcDbLine> p(one);
    EXPECT_POINT_NEAR(p->endPoint(), 10, 5);
}

TEST_F(ArxPartSaveTest, BoundaryWithAnArcSegmentCutsAtTheArc) {
    // The right side bulges out to x = 15 (centre (10, 5), radius 5).
    const AcDbObjectId boundary = addPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, {0, 1, 0, 0});
    AcDbObjectId part;
    // At y = 5 the arc reaches 10 + 5 = 15. Cutting at the segment's chord would wrongly end the
    // part at x = 10.
    ASSERT_EQ(ArxPartSave::InterceptLine(addLine({-5, 5, 0}, {20, 5, 0}), boundary, part), 1);
    ReadEntity<AcDbLine> p(part);
    EXPECT_POINT_NEAR(p->startPoint(), 0, 5);
    EXPECT_POINT_NEAR(p->endPoint(), 15, 5);
}

TEST_F(ArxPartSaveTest, ArcKeepsItsPartsInsideTheBoundary) {
    const AcDbObjectId boundary = square();
    // Radius 6 about the square's centre: inside only where both |dx| and |dy| are at most 5.
    auto* src = new AcDbArc(AcGePoint3d(5, 5, 0), 6.0, 0.0, std::numbers::pi);
    const AcDbObjectId arc = append(src);
    AcDbObjectIdArray parts;
    ASSERT_EQ(ArxPartSave::InterceptLine(arc, boundary, parts), 1);
    ASSERT_EQ(parts.length(), 2);
    // Inside needs 6 cos t <= 5 and 6 sin t <= 5, so the first part runs from acos(5/6), about
    // 33.6 degrees, to asin(5/6), about 56.4. The second is its mirror image about 90 degrees.
    const double a = std::acos(5.0 / 6.0), b = std::asin(5.0 / 6.0);
    ReadEntity<AcDbArc> first(parts[0]), second(parts[1]);
    EXPECT_NEAR(first->startAngle(), a, 1e-9);
    EXPECT_NEAR(first->endAngle(), b, 1e-9);
    EXPECT_NEAR(second->startAngle(), std::numbers::pi - b, 1e-9);
    EXPECT_NEAR(second->endAngle(), std::numbers::pi - a, 1e-9);
    EXPECT_NEAR(first->radius(), 6.0, 1e-12);
}

TEST_F(ArxPartSaveTest, BulgeOfAPartOfAnArcSegment) {
    // A half circle below the x axis from (0, 0) to (10, 0): centre (5, 0), radius 5.
    const AcDbObjectId pl = addPolyline({{-10, 0}, {0, 0}, {10, 0}}, false, {0, 1, 0});
    // A bulge is the tangent of a quarter of the arc's included angle. Half of the half circle
    // spans 90 degrees, so its bulge is tan(22.5 degrees), about 0.414.
    const double quarter = std::tan(std::numbers::pi / 8);
    // The sign follows the direction of travel, so swapping the points negates the bulge. The
    // point (2.5, 0) is a quarter of the way along the chord, which leaves three quarters of 180
    // degrees: 135 / 4 = 33.75 degrees, with a tangent of about 0.668.
    struct Case {
        AcGePoint3d p1, p2;
        double bulge;
    } cases[] = {
        {{0, 0, 0}, {5, -5, 0}, quarter},       // first half of the arc
        {{5, -5, 0}, {0, 0, 0}, -quarter},      // the same part run backwards
        {{5, -5, 0}, {10, 0, 0}, quarter},      // second half
        {{2.5, 0, 0}, {10, 0, 0}, std::tan(0.75 * std::numbers::pi / 4)},  // from a point of the chord
    };
    for (const Case& c : cases) {
        double bulge = 0.0;
        // The fourth argument is the bulge of the whole segment and serves to find it in the
        // polyline.
        EXPECT_EQ(ArxPartSave::CalPLineBugle(c.p1, c.p2, pl, 1.0, bulge), 1);
        EXPECT_NEAR(bulge, c.bulge, 1e-9);
    }
    double bulge = 0.0;
    EXPECT_EQ(ArxPartSave::CalPLineBugle({0, 0, 0}, {5, -5, 0}, pl, 0.5, bulge), 0);  // no segment has it
    // On failure the output is the bulge that was passed in, not the 0.0 set above.
    EXPECT_EQ(bulge, 0.5);
}

}  // namespace
