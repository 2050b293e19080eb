/*
 * Covers reading, creating and changing polylines of the lightweight, 2d and 3d classes through
 * one set of helpers. Points travel as 3d arrays whatever the class, with bulges and widths in
 * parallel arrays indexed by vertex. Helpers that change a polyline take its id, and the tests
 * read the entity back to see the effect.
 */
#include <memory>
#include "ArxBase/ArxPolyline.h"
#include "SupportFixture.h"
#include "db/entities/AcDb2dPolyline.h"
#include "db/entities/AcDb3dPolyline.h"
#include "db/entities/AcDbPolyline.h"

namespace {

using ArxPolylineTest = SupportTest;

// Builds a point array from a braced list, which keeps the calls below short.
AcGePoint3dArray points(std::initializer_list<AcGePoint3d> pts) {
    AcGePoint3dArray a;
    for (const AcGePoint3d& p : pts) a.append(p);
    return a;
}

TEST_F(ArxPolylineTest, VerticesOfEveryKindAClosedOneEndingWithItsStart) {
    // Each bulge belongs to the segment that leaves its vertex, so the third, -1, bends the
    // segment back to the start.
    const AcDbObjectId lw = addPolyline({{0, 0}, {10, 0}, {10, 10}}, true, {0.5, 0, -1});
    const AcDbObjectId p2d = append(new AcDb2dPolyline(AcDb::k2dSimplePoly, points({{0, 0, 0}, {5, 5, 0}}), 3.0));
    const AcDbObjectId p3d = append(new AcDb3dPolyline(AcDb::k3dSimplePoly, points({{0, 0, 1}, {4, 0, 2}, {4, 4, 3}})));

    AcGePoint3dArray pts;
    AcGeDoubleArray bulges;
    ASSERT_EQ(ArxPolyline::Arx_TakeAllPLinePtArr(lw, pts, bulges), 1);
    // Three vertices come back as four points because a closed polyline repeats its start; the
    // repeated point has bulge 0, as no segment leaves it.
    ASSERT_EQ(pts.length(), 4);
    EXPECT_POINT_NEAR(pts[3], 0, 0);
    EXPECT_EQ(bulges[0], 0.5);
    EXPECT_EQ(bulges[2], -1.0);  // the closing segment's
    EXPECT_EQ(bulges[3], 0.0);

    ASSERT_EQ(ArxPolyline::Arx_TakeAllPLinePtArr(p2d, pts), 1);
    ASSERT_EQ(pts.length(), 2);
    EXPECT_NEAR(pts[1].z, 3.0, 1e-12);  // at the elevation
    ASSERT_EQ(ArxPolyline::Arx_TakeAllPLinePtArr(p3d, pts), 1);
    ASSERT_EQ(pts.length(), 3);
    EXPECT_NEAR(pts[2].z, 3.0, 1e-12);

    // An entity that is not a polyline returns 0 and empties the array, so the three points from
    // the last read do not linger.
    EXPECT_EQ(ArxPolyline::Arx_TakeAllPLinePtArr(addLine({0, 0, 0}, {1, 1, 0}), pts), 0);
    EXPECT_EQ(pts.length(), 0);
}

TEST_F(ArxPolylineTest, PointOnPolylineGivesItsSegmentOrVertex) {
    const AcDbObjectId pl = addPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    // Segments count from 1 and are positive; a vertex gives its zero-based number negated.
    // Segment numbers must start at 1, or 0 could mean either the first segment or vertex 0.
    struct Case {
        AcGePoint3d p;
        int on, index;
    } cases[] = {
        {{5, 0, 0}, 1, 1},     // first segment
        {{10, 5, 0}, 1, 2},
        {{0, 5, 0}, 1, 4},     // closing segment
        {{10, 10, 0}, 1, -2},  // on vertex 2
        {{0, 0, 0}, 1, 0},     // vertex 0
        {{5, 5, 0}, 0, 99},
    };
    for (const Case& c : cases) {
        // A value the call would not produce for this square: the last case shows that a point off
        // the polyline leaves the index alone.
        int index = 99;
        EXPECT_EQ(ArxPolyline::Arx_JudgeptOn2dPline(pl, c.p, index), c.on) << c.p.x << "," << c.p.y;
        EXPECT_EQ(index, c.index) << c.p.x << "," << c.p.y;
    }
}

TEST_F(ArxPolylineTest, NewPolylinesInModelSpace) {
    AcGeDoubleArray bulges;
    // One bulge for three vertices: the first segment becomes a half circle and the others stay
    // straight.
    bulges.append(1.0);
    const AcDbObjectId open = ArxPolyline::Arx_CreatePolyine(points({{0, 0, 7}, {10, 0, 7}, {10, 5, 7}}), bulges);
    const AcDbObjectId closed = ArxPolyline::Arx_CreateClosePolyine(points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), {});
    ReadEntity<AcDbPolyline> a(open), b(closed);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->numVerts(), 3u);
    EXPECT_FALSE(a->isClosed());
    // A lightweight polyline has one elevation for all vertices, taken here from the points'
    // common z of 7.
    EXPECT_EQ(a->elevation(), 7.0);
    double bulge = 0.0;
    a->getBulgeAt(0, bulge);
    EXPECT_EQ(bulge, 1.0);
    a->getBulgeAt(1, bulge);
    EXPECT_EQ(bulge, 0.0);  // missing bulges are 0
    EXPECT_TRUE(b->isClosed());
    EXPECT_EQ(a->ownerId(), m_db->modelSpaceId());
    // One point makes no segment, so nothing is created and the id is null.
    EXPECT_TRUE(ArxPolyline::Arx_CreatePolyine(points({{0, 0, 0}}), {}).isNull());
}

TEST_F(ArxPolylineTest, WidthListsFitPiecesOfAnyLength) {
    auto* src = new AcDbPolyline();
    src->addVertexAt(0, {0, 0}, 0, 1.0, 2.0);
    src->addVertexAt(1, {5, 0}, 0, 3.0, 4.0);
    const AcDbObjectId from = append(src);
    AcGeDoubleArray starts, ends;
    ASSERT_EQ(ArxPolyline::Arx_GetAllPLWidth(from, starts, ends), 1);
    ASSERT_EQ(starts.length(), 2);
    EXPECT_EQ(starts[1], 3.0);
    EXPECT_EQ(ends[0], 2.0);

    const AcDbObjectId piece = addPolyline({{0, 0}, {1, 0}, {2, 0}}, false);
    // The lists have two entries and the piece three vertices, so vertex 2 reuses entry 1, which
    // is 3.0 and 4.0.
    ASSERT_EQ(ArxPolyline::Arx_ChangeAllPLWidth(piece, starts, ends), 1);
    ReadEntity<AcDbPolyline> p(piece);
    double s = 0, e = 0;
    p->getWidthsAt(2, s, e);  // past the lists' end: their last entries
    EXPECT_EQ(s, 3.0);
    EXPECT_EQ(e, 4.0);
}

TEST_F(ArxPolylineTest, ElevationOfEveryKind) {
    const AcDbObjectId lw = addPolyline({{0, 0}, {1, 0}}, false);
    // A 3d polyline has a z for each vertex, so setting the elevation must flatten 1 and 2 to 5
    // one by one.
    const AcDbObjectId p3d = append(new AcDb3dPolyline(AcDb::k3dSimplePoly, points({{0, 0, 1}, {4, 0, 2}})));
    EXPECT_EQ(ArxPolyline::Arx_SetAllPLElevation(lw, 5.0), 1);
    EXPECT_EQ(ArxPolyline::Arx_SetAllPLElevation(p3d, 5.0), 1);
    EXPECT_EQ(ReadEntity<AcDbPolyline>(lw)->elevation(), 5.0);
    AcGePoint3dArray pts;
    ArxPolyline::Arx_TakeAllPLinePtArr(p3d, pts);
    EXPECT_EQ(pts[0].z, 5.0);
    EXPECT_EQ(pts[1].z, 5.0);
    EXPECT_EQ(ArxPolyline::Arx_SetAllPLElevation(addLine({0, 0, 0}, {1, 0, 0}), 5.0), 0);
}

}  // namespace
