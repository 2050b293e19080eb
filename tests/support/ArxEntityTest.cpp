/*
 * Covers adding, erasing, copying, restyling and intersecting entities in model space. Each test
 * creates its own entities and reads the outcome back from the database by id. The append call is
 * the one that leaves its entity open, so its caller has to close it.
 */
#include <memory>
#include "ArxBase/ArxEntity.h"
#include "ArxBase/ArxLayer.h"
#include "ArxBase/ArxPolyline.h"
#include "SupportFixture.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/entities/AcDb2dPolyline.h"
#include "db/entities/AcDbLine.h"

namespace {

using ArxEntityTest = SupportTest;

TEST_F(ArxEntityTest, AppendedEntityStaysOpenForTheCaller) {
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectId id;
    ASSERT_EQ(ArxEntity::Arx_addToModelSpace(line, id), Acad::eOk);
    EXPECT_TRUE(line->isWriteEnabled());
    EXPECT_EQ(line->ownerId(), m_db->modelSpaceId());
    EXPECT_EQ(line->layerId(), m_db->clayer());
    line->close();

    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // A failed append does not take ownership, so the unique_ptr can still delete the line.
    std::unique_ptr<AcDbLine> other(new AcDbLine());
    EXPECT_EQ(ArxEntity::Arx_addToModelSpace(other.get()), Acad::eNoDatabase);
}

TEST_F(ArxEntityTest, EraseOnceThenNoMore) {
    const AcDbObjectId id = addLine({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(ArxEntity::Arx_EraseEntity(id), 1);
    EXPECT_TRUE(id.isErased());
    // An id that is already erased gives 0, so a repeated erase is reported and not counted as a
    // success.
    EXPECT_EQ(ArxEntity::Arx_EraseEntity(id), 0);
}

TEST_F(ArxEntityTest, CopyTakesWhatTheEntityOwns) {
    AcGePoint3dArray pts;
    pts.append({0, 0, 0});
    pts.append({5, 0, 0});
    pts.append({5, 5, 0});
    // This kind of polyline keeps its vertices as separate objects that it owns. Reading three
    // points back through the copy shows that they were cloned with it.
    const AcDbObjectId src = append(new AcDb2dPolyline(AcDb::k2dSimplePoly, pts));
    AcDbObjectId copy;
    ASSERT_EQ(ArxEntity::Arx_CopyEntity(src, copy), 1);
    EXPECT_NE(copy, src);
    AcGePoint3dArray copied;
    ASSERT_EQ(ArxPolyline::Arx_TakeAllPLinePtArr(copy, copied), 1);
    ASSERT_EQ(copied.length(), 3);
    EXPECT_POINT_NEAR(copied[2], 5, 5);
    EXPECT_EQ(ReadEntity<AcDbEntity>(copy)->ownerId(), m_db->modelSpaceId());
    // The output id still holds the previous copy and must come back null on failure.
    EXPECT_EQ(ArxEntity::Arx_CopyEntity(AcDbObjectId::kNull, copy), 0);
    EXPECT_TRUE(copy.isNull());
}

TEST_F(ArxEntityTest, PropertiesAndLayerGoToTheFirstEntity) {
    const AcDbObjectId layer = ArxLayer::Arx_getOrMakeLayer(L"边界");
    auto* from = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    from->setColorIndex(5);
    from->setLayer(layer);
    const AcDbObjectId source = append(from);
    const AcDbObjectId target = addLine({0, 1, 0}, {1, 1, 0});
    // The entity to change comes first and the model second; swapping them would restyle the wrong
    // one, which the check on the source's colour alone would not show.
    ASSERT_EQ(ArxEntity::Arx_SetPropertiesFrom(target, source), 1);
    EXPECT_EQ(ReadEntity<AcDbEntity>(target)->colorIndex(), 5);
    EXPECT_EQ(ReadEntity<AcDbEntity>(target)->layerId(), layer);
    EXPECT_EQ(ReadEntity<AcDbEntity>(source)->colorIndex(), 5);

    const AcDbObjectId other = addLine({0, 2, 0}, {1, 2, 0});
    ASSERT_EQ(ArxEntity::Arx_ChangeEntLayer(other, layer), 1);
    EXPECT_EQ(ReadEntity<AcDbEntity>(other)->layerId(), layer);
}

TEST_F(ArxEntityTest, IntersectionsOfTwoEntities) {
    const AcDbObjectId square = addPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    AcGePoint3dArray pts;
    // A leftover point that the call must drop: the line y = 5 meets the square at x = 0 and x =
    // 10, so exactly 2 are expected.
    pts.append({99, 99, 99});
    ASSERT_EQ(ArxEntity::Arx_GetintersectPtOfent(addLine({-5, 5, 0}, {15, 5, 0}), square, pts, 0), 1);
    EXPECT_EQ(pts.length(), 2);
    // No crossing is still a success: the return is 1 and the array is empty. Test the length, not
    // the return value, to learn whether the entities meet.
    ASSERT_EQ(ArxEntity::Arx_GetintersectPtOfent(addLine({20, 5, 0}, {25, 5, 0}), square, pts, 0), 1);
    EXPECT_EQ(pts.length(), 0);
}

}  // namespace
