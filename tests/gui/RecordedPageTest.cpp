// A recording of the world draw, painted again, shows the same pixels as drawing the entities
// straight onto the screen.
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include "BusyDrawing.h"
#include "GuiApp.h"
#include "render/ModelSpaceView.h"
#include "render/QtPainter.h"
#include "render/RecordedPage.h"

namespace {

using zk::test::busyDrawing;
using zk::test::white;

TEST(RecordedPage, PaintsWhatTheWorldDrawPaints) {
    zk::test::guiApp();
    const auto db = busyDrawing(3000);
    const zk::render::ViewTransform view(zk::render::Window{10, 5, 90, 70}, 640, 520);
    QImage direct = white(640, 520);
    {
        QPainter painter(&direct);
        zk::render::QtWorldDraw draw(painter, view, db.get());
        zk::render::drawView(draw, *db, view);
    }
    zk::render::RecordedPage recorded;
    {
        zk::render::PageWorldDraw draw(recorded, view, zk::render::PageUnits::pixels(), db.get());
        zk::render::drawView(draw, *db, view);
    }
    ASSERT_GT(recorded.pointCount(), 60000u);
    QImage replayed = white(640, 520);
    {
        QPainter painter(&replayed);
        zk::render::QtPainter onImage(painter);
        recorded.replay(onImage);
    }
    EXPECT_EQ(replayed, direct);
    // The bounds of a range hold what it paints.
    const zk::render::PageRect b = recorded.bounds(0, recorded.paintCount());
    EXPECT_LE(b.left, 0);
    EXPECT_GE(b.right, 639);
}

}  // namespace
