// Coordinate annotations whose text style is found are measured and drawn on the index build's
// and the view's threads; what they give is what one thread gives (and, under ThreadSanitizer,
// they touch nothing shared unguarded).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/AcDbDatabase.h"
#include "db/AcDbLine.h"
#include "db/DbStub.h"
#include "db/ThreadSafeEntities.h"
#include "module/entities/AcDbCoordinate.h"
#include "module/frame/ModuleClasses.h"
#include "render/ModelSpaceView.h"
#include "render/PageWorldDraw.h"
#include "render/PictureFixture.h"
#include "render/RecordedPage.h"
#include "IndexedBoxes.h"
#include "RecordedCalls.h"

using namespace zk::render::test;

namespace {

class AnnotationThreads : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(registerModuleClasses(moduleClasses())); }
    void TearDown() override { unregisterModuleClasses(moduleClasses()); }
};

// Annotations in rows, every other one given its style before it enters the drawing (the rest
// find it on their first draw, on the calling thread), with lines between them.
void fillAnnotations(AcDbDatabase& db, int count) {
    const AcDbObjectId style = addTextStyle(db, L"坐标标注", L"simsun.ttc");
    for (int i = 0; i < count; ++i) {
        const double x = (i % 150) * 12.0, y = (i / 150) * 12.0;
        if (i % 7 == 6) {
            addToModelSpace(db, new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 5, y + 2, 0)));
            continue;
        }
        auto* a = new AcDbCoordinate(AcGePoint3d(x, y, 0), AcGePoint3d(x + 2, y + 3, 0),
                                     AcGePoint3d(x + 2 + (i % 3 + 6), y + 3, 0), L"3456789.012",
                                     (L"J" + std::to_wstring(i) + L" 界址").c_str(), 1.5, 0.25,
                                     AcDbCoordinate::LoadedTextStyle{});
        if (i % 2 == 0) a->setTextStyle(style);
        addToModelSpace(db, a);
    }
}

TEST_F(AnnotationThreads, ReadyOnlyOnceTheirStyleIsSettled) {
    AcDbDatabase db;
    fillAnnotations(db, 14);
    AcDbObjectIdArray all;
    db.entitiesInBox({-1e9, -1e9, 1e9, 1e9}, false, all);
    ASSERT_EQ(all.length(), 14);
    // Measured once for the index, every annotation has found its style by now.
    for (const AcDbObjectId& id : all) EXPECT_TRUE(zk::db::drawsOnAnyThread(AcDbEntity::cast(id.stub()->obj)));
    auto* loose = new AcDbCoordinate(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(5, 1, 0), L"1", L"2",
                                     1.5, 0.25, AcDbCoordinate::LoadedTextStyle{});
    addToModelSpace(db, loose);
    EXPECT_FALSE(zk::db::drawsOnAnyThread(loose));
}

TEST_F(AnnotationThreads, IndexBoxesAndViewMatchOneThread) {
    AcDbDatabase db;
    fillAnnotations(db, 21000);
    db.rebuildSpatialIndex();
    zk::test::expectIndexedBoxesAreTheEntitiesOwn(db, 21000);
    for (const zk::render::Window& w : {zk::render::Window{-20, -20, 1820, 1700}, zk::render::Window{100, 100, 260, 200}}) {
        const zk::render::ViewTransform view(w, 1600, 1000);
        const std::vector<double> one = recordedCalls(db, view, 1);
        EXPECT_GT(one.size(), 1000u);
        EXPECT_TRUE(recordedCalls(db, view, 4) == one);
    }
}

}  // namespace
