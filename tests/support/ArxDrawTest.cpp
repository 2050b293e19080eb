/*
 * Drives the interactive point, reference line and boundary commands with scripted answers and
 * checks the resulting points and entities. Each script is set just before the call that consumes
 * it, one answer per line, with an empty line for Enter and ^C for cancel. Return values are 1 for
 * a result and 0 for a cancelled command.
 */
#include "ArxBase/ArxDraw.h"
#include "SupportFixture.h"
#include "db/entities/AcDbPolyline.h"
#include "ed/AcedUcs.h"

namespace {

using ArxDrawTest = SupportTest;

TEST_F(ArxDrawTest, ReferencePointIsTheBaseMovedByTheOffset) {
    // The first answer is the base and the second the offset, relative with or without "@":
    // 100,200 and 10,-5 give (110, 195).
    struct Case {
        const char* script;
        int ok;
        double x, y;
    } cases[] = {
        {"100,200\n10,-5\n", 1, 110, 195},
        {"100,200\n@10,-5\n", 1, 110, 195},
        {"100,200\n10<90\n", 1, 100, 210},  // distance<angle
        {"100,200\n\n", 1, 100, 200},       // Enter: the point itself
        {"100,200\nabc\n3,4\n", 1, 103, 204},  // a bad answer asks again
        {"^C\n", 0, 0, 0},
        {"\n", 0, 0, 0},
        {"100,200\n^C\n", 0, 0, 0},
    };
    for (const Case& c : cases) {
        script(c.script);
        AcGePoint3d p(-1, -1, 0);
        EXPECT_EQ(ArxDraw::Arx_getPtOfReferToPt(p), c.ok) << c.script;
        if (c.ok) EXPECT_POINT_NEAR(p, c.x, c.y);
    }
    EXPECT_TRUE(printed(L"\n指定参照点:"));
    EXPECT_TRUE(printed(L"\n需要偏移量 dx,dy 或 距离<角度。"));
}

TEST_F(ArxDrawTest, ReferencePointIsInTheCurrentUcs) {
    AcGeMatrix3d ucs;
    // The result stays in UCS coordinates: 1,2 plus 3,4 is (4, 6), where a world point would be
    // (104, 106).
    ucs.setToTranslation(AcGeVector3d(100, 100, 0));
    ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
    script("1,2\n3,4\n");
    AcGePoint3d p;
    ASSERT_EQ(ArxDraw::Arx_getPtOfReferToPt(p), 1);
    EXPECT_POINT_NEAR(p, 4, 6);
}

TEST_F(ArxDrawTest, ReferenceLineSetsOutByChainageAndOffset) {
    // The answers are start, end, chainage and offset. For a line running up the y axis, left is
    // -x, so chainage 4 and offset 2 give (-2, 4). The point 6,8 lies 10 from the start, so it
    // counts as chainage 10.
    struct Case {
        const char* script;
        int ok;
        double x, y;
    } cases[] = {
        {"0,0\n10,0\n4\n2\n", 1, 4, 2},       // left of the line is positive
        {"0,0\n0,10\n4\n2\n", 1, -2, 4},
        {"0,0\n10,0\n-3\n-1\n", 1, -3, -1},   // behind the start, to the right
        {"0,0\n10,0\n\n\n", 1, 0, 0},         // Enter: 0 and 0
        {"0,0\n10,0\n6,8\n0\n", 1, 10, 0},    // a point gives its distance from the start
        {"0,0\n0,0\n10,0\n5\n0\n", 1, 5, 0},  // an end on the start asks again
        {"0,0\n10,0\n^C\n", 0, 0, 0},
        {"\n", 0, 0, 0},
    };
    for (const Case& c : cases) {
        script(c.script);
        AcGePoint3d p(-1, -1, 0);
        EXPECT_EQ(ArxDraw::Arx_getPtOfReferToLine(p), c.ok) << c.script;
        if (c.ok) EXPECT_POINT_NEAR(p, c.x, c.y);
    }
}

TEST_F(ArxDrawTest, ReferenceLinePickedRunsFromTheEndNearerThePick) {
    addLine({0, 0, 0}, {20, 0, 0});
    addPolyline({{30, 30}, {30, 60}, {60, 60}}, false);
    // S switches to picking an existing line. Running backwards also swaps the sides: from (20,
    // 0), chainage 5 reaches x = 15, and left is now -y, hence (15, -1).
    struct Case {
        const char* script;
        double x, y;
    } cases[] = {
        {"S\n18,0\n5\n1\n", 15, -1},   // picked near the end: runs from (20, 0) towards (0, 0)
        {"S\n2,0\n5\n1\n", 5, 1},
        {"S\n50,60\n5\n0\n", 55, 60},  // the polyline's second segment, from its nearer end (60, 60)
    };
    for (const Case& c : cases) {
        script(c.script);
        AcGePoint3d p;
        ASSERT_EQ(ArxDraw::Arx_getPtOfReferToLine(p), 1) << c.script;
        EXPECT_POINT_NEAR(p, c.x, c.y);
    }
}

TEST_F(ArxDrawTest, DrawnBoundaryIsAClosedPolyline) {
    // U takes back 5,5, so vertex 2 is (10, 10) and four vertices remain when C closes the
    // outline.
    script("0,0\n10,0\n5,5\nU\n10,10\n0,10\nC\n");
    AcDbObjectId id;
    ASSERT_EQ(ArxDraw::Arx_Draw(id), 1);
    ReadEntity<AcDbPolyline> pl(id);
    ASSERT_TRUE(pl);
    EXPECT_TRUE(pl->isClosed());
    ASSERT_EQ(pl->numVerts(), 4u);
    AcGePoint3d v;
    pl->getPointAt(2, v);
    EXPECT_POINT_NEAR(v, 10, 10);
}

TEST_F(ArxDrawTest, EnterClosesOnlyWithThreeVerticesAndEscDrawsNothing) {
    // The first Enter comes after two vertices and is refused, but the command goes on; the second
    // comes after three and closes.
    script("0,0\n10,0\n\n10,10\n\n");
    AcDbObjectId id;
    ASSERT_EQ(ArxDraw::Arx_Draw(id), 1);
    EXPECT_TRUE(printed(L"\n边界至少需要三个顶点。"));
    EXPECT_EQ(ReadEntity<AcDbPolyline>(id)->numVerts(), 3u);

    const size_t before = modelSpace().size();
    script("0,0\n10,0\n10,10\n^C\n");
    EXPECT_EQ(ArxDraw::Arx_Draw(id), 0);
    // The id still held the first boundary, so a cancelled call has to clear it.
    EXPECT_TRUE(id.isNull());
    EXPECT_EQ(modelSpace().size(), before);
}

}  // namespace
