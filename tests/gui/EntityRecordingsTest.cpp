// The view keeps what each entity drew, per zoom level, and paints those recordings mapped onto
// its page in bands on several threads: that shows what drawing the entities straight onto the
// page shows; after a change only the entity changed is drawn anew, and the picture is the one
// recordings made afresh give; pans and zooms within a level draw nothing anew.
#include <gtest/gtest.h>
#include <QPainter>
#include <functional>
#include "BusyDrawing.h"
#include "GuiApp.h"
#include "db/AcDbSymbolTables.h"
#include "db/LiveObjects.h"
#include "render/EntityRecordings.h"
#include "render/ModelSpaceView.h"
#include "render/QtPainter.h"
#include "render/QtReplay.h"

namespace {

using zk::render::EntityRecordings;
using zk::render::ViewTransform;
using zk::render::Window;
using zk::test::busyDrawing;
using zk::test::differing;
using zk::test::white;

QImage paintedFrame(const zk::render::ViewFrame& frame, const ViewTransform& view, unsigned threads = 0) {
    QImage image = white(static_cast<int>(view.pageWidth()), static_cast<int>(view.pageHeight()));
    zk::render::paintFrame(frame, image, threads);
    return image;
}

QImage painted(EntityRecordings& recordings, AcDbDatabase& db, const ViewTransform& view, unsigned threads = 0) {
    zk::render::ViewFrame frame;
    recordings.makeFrame(db, view, frame, threads);
    return paintedFrame(frame, view, threads);
}

QImage drawnStraight(AcDbDatabase& db, const ViewTransform& view) {
    QImage image = white(static_cast<int>(view.pageWidth()), static_cast<int>(view.pageHeight()));
    QPainter painter(&image);
    zk::render::QtWorldDraw draw(painter, view, &db);
    zk::render::drawView(draw, db, view, 1);
    return image;
}

QImage afresh(AcDbDatabase& db, const ViewTransform& view) {
    EntityRecordings fresh;
    return painted(fresh, db, view);
}

template <class T>
void edit(AcDbObjectId id, const std::function<void(T&)>& change) {
    T* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);
    change(*obj);
    obj->close();
}

// The model-space entities of a class, in drawing order.
template <class T>
std::vector<AcDbObjectId> entitiesOf(AcDbDatabase& db) {
    std::vector<AcDbObjectId> ids;
    for (const AcDbObjectId& id : zk::render::entitiesInView(db, Window{-1e9, -1e9, 1e9, 1e9}))
        if (T::cast(zk::db::liveObject(id)) != nullptr) ids.push_back(id);
    return ids;
}

TEST(EntityRecordings, PaintWhatTheWorldDrawPaints) {
    zk::test::guiApp();
    const auto db = busyDrawing(3000);
    struct Case {
        Window window;
        unsigned threads;
    };
    // Scales off their level's power of two, whole and zoomed in, in one band and in several.
    for (const Case& c : {Case{{10, 5, 90, 70}, 1}, Case{{10, 5, 90, 70}, 5}, Case{{41, 33, 49.5, 40}, 8},
                          Case{{-200, -150, 300, 225}, 3}}) {
        const ViewTransform view(c.window, 640, 520);
        EntityRecordings recordings;
        const QImage image = painted(recordings, *db, view, c.threads);
        const QImage straight = drawnStraight(*db, view);
        EXPECT_NE(image, white(640, 520));
        EXPECT_LT(differing(image, straight), 0.002) << c.window.minX << " " << c.threads << " threads";
    }
}

TEST(EntityRecordings, DotsFoundOnSeveralThreadsAreDrawnOnceByPixelAndColour) {
    zk::test::guiApp();
    // Points in six colours, many of a colour at each pixel of a view zoomed far out.
    AcDbDatabase db;
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    for (int i = 0; i < 5000; ++i) {
        auto* dot = new AcDbCircle(AcGePoint3d(i * 7 % 100, i * 13 % 75, 0), AcGeVector3d::kZAxis, 0.01);
        dot->setColorIndex(static_cast<Adesk::UInt16>(1 + i % 6));
        space->appendAcDbEntity(dot);
        dot->close();
    }
    space->close();
    const ViewTransform view(Window{-2000, -1500, 2100, 1575}, 400, 300);
    EntityRecordings recordings;
    const QImage image = painted(recordings, db, view, 8);
    EXPECT_NE(image, white(400, 300));
    EXPECT_LE(zk::test::largestDifference(image, drawnStraight(db, view)), 2);
}

TEST(EntityRecordings, AnEntityTooLargeToKeepIsDrawnForTheView) {
    zk::test::guiApp();
    // A circle millions of pixels round at the view's scale, whose edge crosses the view.
    AcDbDatabase db;
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* huge = new AcDbCircle(AcGePoint3d(50 - 2e5, 40, 0), AcGeVector3d::kZAxis, 2e5);
    space->appendAcDbEntity(huge);
    huge->close();
    space->close();
    const ViewTransform view(Window{40, 30, 60, 50}, 400, 400);
    EntityRecordings recordings;
    const QImage image = painted(recordings, db, view);
    EXPECT_NE(image, white(400, 400));
    EXPECT_LE(zk::test::largestDifference(image, drawnStraight(db, view)), 2);
    EXPECT_EQ(recordings.keptCount(), 0u);
}

TEST(EntityRecordings, AChangeDrawsOnlyTheEntityChangedAnew) {
    zk::test::guiApp();
    const auto db = busyDrawing(2000);
    const ViewTransform view(Window{10, 5, 90, 70}, 640, 520);
    EntityRecordings recordings;
    painted(recordings, *db, view);
    EXPECT_GT(recordings.recordedLast(), 1000u);
    painted(recordings, *db, view);
    EXPECT_EQ(recordings.recordedLast(), 0u);

    const AcDbObjectId line = entitiesOf<AcDbLine>(*db).at(10), circle = entitiesOf<AcDbCircle>(*db).at(20);
    edit<AcDbLine>(line, [](AcDbLine& l) { l.setEndPoint(AcGePoint3d(88, 69, 0)); });
    EXPECT_EQ(painted(recordings, *db, view), afresh(*db, view));
    EXPECT_EQ(recordings.recordedLast(), 1u);

    edit<AcDbCircle>(circle, [](AcDbCircle& c) { c.erase(); });
    EXPECT_EQ(painted(recordings, *db, view), afresh(*db, view));
    EXPECT_EQ(recordings.recordedLast(), 0u);

    // A layer's looks are every entity's on it: all are drawn anew.
    edit<AcDbLayerTableRecord>(db->layerZero(), [](AcDbLayerTableRecord& l) { l.setLineWeight(AcDb::kLnWt100); });
    EXPECT_EQ(painted(recordings, *db, view), afresh(*db, view));
    EXPECT_GT(recordings.recordedLast(), 1000u);
}

TEST(EntityRecordings, PansAndZoomsWithinALevelOrBackToOneDrawNothingAnew) {
    zk::test::guiApp();
    const auto db = busyDrawing(2000);
    EntityRecordings recordings;
    const ViewTransform whole(Window{-5, -5, 105, 80}, 640, 500);
    painted(recordings, *db, whole);
    EXPECT_GT(recordings.recordedLast(), 1000u);
    // A pan that still shows all of it.
    const ViewTransform panned(Window{-2, -3, 108, 82}, 640, 500);
    // (Up to rounding: its level's page has its origin where the first view had its centre.)
    EXPECT_LE(zk::test::largestDifference(painted(recordings, *db, panned), afresh(*db, panned)), 8);
    EXPECT_EQ(recordings.recordedLast(), 0u);
    // A zoom to another level and back to the first.
    const ViewTransform zoomed(Window{30, 20, 60, 44}, 640, 500);
    painted(recordings, *db, zoomed);
    EXPECT_GT(recordings.recordedLast(), 0u);
    EXPECT_EQ(painted(recordings, *db, whole), afresh(*db, whole));
    EXPECT_EQ(recordings.recordedLast(), 0u);
    EXPECT_EQ(painted(recordings, *db, zoomed), afresh(*db, zoomed));
    EXPECT_EQ(recordings.recordedLast(), 0u);
}

TEST(EntityRecordings, AQuickFrameMapsTheLevelNextToTheViewsUntilItsOwnIsMade) {
    zk::test::guiApp();
    const auto db = busyDrawing(2000);
    EntityRecordings recordings;
    // 3.2 and 6.4 pixels a unit: levels 2^2 and 2^3; 1.6 and 0.4: 2^1 and 2^-1.
    const ViewTransform whole(Window{0, 0, 100, 78}, 320, 250), in(Window{25, 20, 75, 59}, 320, 250),
        out(Window{-50, -39, 150, 117}, 320, 250), farOut(Window{-350, -273, 450, 351}, 320, 250);
    painted(recordings, *db, whole);
    // Into the level above the kept one, and into the one below: nothing recorded anew, the
    // picture at the kept level's detail; then the view's own, as recorded afresh.
    for (const ViewTransform& view : {in, out}) {
        zk::render::ViewFrame frame;
        recordings.makeQuickFrame(*db, view, frame);
        EXPECT_TRUE(frame.neighbouring);
        EXPECT_EQ(recordings.recordedLast(), 0u);
        const QImage image = paintedFrame(frame, view);
        EXPECT_NE(image, white(320, 250));
        EXPECT_LT(differing(image, afresh(*db, view)), 0.002) << view.scale();
        EXPECT_EQ(painted(recordings, *db, view), afresh(*db, view));
        EXPECT_GT(recordings.recordedLast(), 0u);
        painted(recordings, *db, whole);
    }
    // Two levels away from the nearest kept one (2^1 and 2^2 are kept): its own level at once.
    zk::render::ViewFrame frame;
    recordings.makeQuickFrame(*db, farOut, frame);
    EXPECT_FALSE(frame.neighbouring);
    EXPECT_GT(recordings.recordedLast(), 0u);
    EXPECT_EQ(paintedFrame(frame, farOut), afresh(*db, farOut));
}

TEST(EntityRecordings, ADrawingDestroyedIsForgotten) {
    zk::test::guiApp();
    EntityRecordings recordings;
    const ViewTransform view(Window{10, 5, 90, 70}, 320, 260);
    auto first = busyDrawing(500);
    painted(recordings, *first, view);
    const std::uint64_t generation = recordings.generation();
    first.reset();
    EXPECT_NE(recordings.generation(), generation);
    EXPECT_EQ(recordings.keptCount(), 0u);
    const auto second = busyDrawing(300);
    EXPECT_EQ(painted(recordings, *second, view), afresh(*second, view));
}

}  // namespace
