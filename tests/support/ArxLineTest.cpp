/*
 * Reads end points from lines and arcs, and finds where a segment crosses an outline.
 */
#include <numbers>
#include "ArxBase/ArxLine.h"
#include "SupportFixture.h"
#include "db/entities/AcDbArc.h"

namespace {

using ArxLineTest = SupportTest;

TEST_F(ArxLineTest, EndPointsOfLinesAndCurves) {
    const AcDbObjectId line = addLine({1, 2, 0}, {3, 4, 0});
    const AcDbObjectId arc = append(new AcDbArc(AcGePoint3d(0, 0, 0), 2.0, 0.0, std::numbers::pi / 2));
    AcGePoint3d s, e;
    ASSERT_EQ(ArxLine::Arx_GetLineSEPoint(line, s, e), 1);
    EXPECT_POINT_NEAR(s, 1, 2);
    EXPECT_POINT_NEAR(e, 3, 4);
    // The line version refuses an arc; the curve version below accepts it.
    EXPECT_EQ(ArxLine::Arx_GetLineSEPoint(arc, s, e), 0);
    ASSERT_EQ(ArxCurve::Arx_GetCurveSEPoint(arc, s, e), 1);
    EXPECT_POINT_NEAR(s, 2, 0);
    EXPECT_POINT_NEAR(e, 0, 2);
}

TEST_F(ArxLineTest, SegmentCrossingsComeNearestTheFirstPointFirst) {
    const AcDbObjectId square = addPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    AcGePoint3dArray pts;
    // The segment runs right to left, so x = 10, at distance 5 from its start, comes before x = 0,
    // at distance 15.
    ASSERT_EQ(ArxLine::Arx_GetInterOfLineThis({15, 5, 0}, {-5, 5, 0}, square, pts, 0), 1);
    ASSERT_EQ(pts.length(), 2);
    EXPECT_POINT_NEAR(pts[0], 10, 5);
    EXPECT_POINT_NEAR(pts[1], 0, 5);
    // This one ends 2 units before the square, and finding nothing still returns 1.
    ASSERT_EQ(ArxLine::Arx_GetInterOfLineThis({15, 5, 0}, {12, 5, 0}, square, pts, 0), 1);
    EXPECT_EQ(pts.length(), 0);  // the segment stops short
}

}  // namespace
