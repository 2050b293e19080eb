/*
 * Checks selection by polygon and by user prompt against lines and circles at known places in the
 * drawing. The polygon call must work without the command line, while the prompted call reads its
 * answers from a script. In both, the id array holds exactly the latest result.
 */
#include "ArxBase/ArxSelectEntity.h"
#include "SupportFixture.h"
#include "db/entities/AcDbCircle.h"

namespace {

using ArxSelectEntityTest = SupportTest;

AcGePoint3dArray square(double size) {
    AcGePoint3dArray a;
    for (AcGePoint3d p : {AcGePoint3d(0, 0, 0), AcGePoint3d(size, 0, 0), AcGePoint3d(size, size, 0),
                          AcGePoint3d(0, size, 0)})
        a.append(p);
    return a;
}

TEST_F(ArxSelectEntityTest, PolygonTakesWhatLiesInsideOrCrossesIt) {
    const AcDbObjectId inside = addLine({5, 5, 0}, {10, 10, 0});
    const AcDbObjectId crossing = addLine({15, 10, 0}, {30, 10, 0});
    addLine({30, 30, 0}, {40, 40, 0});
    append(new AcDbCircle(AcGePoint3d(10, 10, 0), AcGeVector3d::kZAxis, 50.0));  // around it, not touching
    // Radius 12 passes the sides (10 from the centre) but not the corners (about 14.14 away), so
    // this circle cuts all four sides.
    const AcDbObjectId around = append(new AcDbCircle(AcGePoint3d(10, 10, 0), AcGeVector3d::kZAxis, 12.0));
    AcDbObjectIdArray ids;
    ASSERT_EQ(ArxSelectEntity::Arx_SelectEntOfPointArr(square(20), ids), 1);
    ASSERT_EQ(ids.length(), 3);
    EXPECT_EQ(ids[0], inside);
    EXPECT_EQ(ids[1], crossing);
    EXPECT_EQ(ids[2], around);
    EXPECT_TRUE(transcript().empty());  // no prompt

    // The array still holds three ids here, so length 0 below shows that a miss empties it.
    EXPECT_EQ(ArxSelectEntity::Arx_SelectEntOfPointArr(square(1), ids), 0);
    EXPECT_EQ(ids.length(), 0);
}

TEST_F(ArxSelectEntityTest, UserSelectionAfterThePromptEmptyWhenCancelled) {
    const AcDbObjectId a = addLine({5, 5, 0}, {10, 10, 0});
    addLine({30, 30, 0}, {40, 40, 0});
    // W asks for a window, two corners follow, and the empty line ends the selection.
    script("W\n0,0\n20,20\n\n");
    AcDbObjectIdArray ids;
    ASSERT_EQ(ArxSelectEntity::Arx_SelectEntity(L"\n选择坐标标注:", ids), 1);
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(ids[0], a);
    EXPECT_TRUE(printed(L"\n选择坐标标注:"));

    script("^C\n");
    EXPECT_EQ(ArxSelectEntity::Arx_SelectEntity(L"\n选择坐标标注:", ids), 0);
    EXPECT_EQ(ids.length(), 0);
}

}  // namespace
