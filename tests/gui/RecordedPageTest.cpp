// The view paints a recording of the world draw, parts of it on several threads: that shows
// the same pixels as drawing the entities straight onto the screen.
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include "BusyDrawing.h"
#include "GuiApp.h"
#include "render/ModelSpaceView.h"
#include "render/QtPainter.h"
#include "render/QtReplay.h"
#include "render/RecordedPage.h"

namespace {

using zk::test::busyDrawing;
using zk::test::largestDifference;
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
    ASSERT_GT(recorded.pointCount(), 60000u);  // enough to be painted in parts
    QImage oneGo = white(640, 520);
    zk::render::paintRecorded(recorded, oneGo, 1);
    EXPECT_EQ(oneGo, direct);
    // In parts on layers: the same up to rounding where anti-aliased edges overlap.
    for (unsigned threads : {2u, 5u}) {
        QImage inParts = white(640, 520);
        zk::render::paintRecorded(recorded, inParts, threads);
        EXPECT_LE(largestDifference(inParts, direct), 3) << threads << " threads";
        EXPECT_NE(inParts, white(640, 520));
    }
}

TEST(RecordedPage, SplitsIntoConsecutiveRangesOfAllPaints) {
    zk::render::RecordedPage page;
    EXPECT_EQ(page.split(4), (std::vector<size_t>{0, 0}));
    for (int i = 0; i < 10; ++i) {
        page.moveTo(i, 0);
        for (int k = 0; k <= i; ++k) page.lineTo(i, k + 1);  // later paths are longer
        page.stroke(0xFF0000, 1, true);
    }
    for (size_t parts : {1u, 3u, 10u, 40u}) {
        const std::vector<size_t> b = page.split(parts);
        ASSERT_GE(b.size(), 2u);
        EXPECT_EQ(b.front(), 0u);
        EXPECT_EQ(b.back(), 10u);
        EXPECT_LE(b.size() - 1, std::min<size_t>(parts, 10));
        EXPECT_TRUE(std::is_sorted(b.begin(), b.end()) && std::adjacent_find(b.begin(), b.end()) == b.end());
    }
    // By points: the long paths at the end get ranges of their own.
    const std::vector<size_t> halves = page.split(2);
    ASSERT_EQ(halves.size(), 3u);
    EXPECT_GE(halves[1], 6u);
}

}  // namespace
