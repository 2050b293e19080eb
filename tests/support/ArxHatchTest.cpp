/*
 * Fills a closed outline with a solid, non-associative hatch in a given colour and checks that the
 * loop keeps the outline's vertices and arc bulges.
 */
#include "ArxBase/ArxHatch.h"
#include "SupportFixture.h"
#include "db/entities/AcDbHatch.h"

namespace {

using ArxHatchTest = SupportTest;

TEST_F(ArxHatchTest, SolidFillOfAnOutlineInTheColour) {
    const AcDbObjectId outline = addPolyline({{0, 0}, {4, 0}, {2, 3}}, true, {0.5, 0, 0});
    AcDbObjectId id;
    ASSERT_EQ(ArxHatch::Arx_HatchEntUseColor(outline, 3, id), 1);
    ReadEntity<AcDbHatch> h(id);
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->isSolidFill());
    EXPECT_FALSE(h->associative());
    EXPECT_EQ(h->colorIndex(), 3);
    ASSERT_EQ(h->numLoops(), 1);
    Adesk::Int32 type = 0;
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    ASSERT_EQ(h->getLoopAt(0, type, vertices, bulges), Acad::eOk);
    ASSERT_EQ(vertices.length(), 3);  // the closing vertex is not repeated
    EXPECT_EQ(bulges[0], 0.5);

    // A line encloses no area, so the call returns 0 and clears the id left from the first hatch.
    EXPECT_EQ(ArxHatch::Arx_HatchEntUseColor(addLine({0, 0, 0}, {1, 0, 0}), 3, id), 0);
    EXPECT_TRUE(id.isNull());
}

}  // namespace
