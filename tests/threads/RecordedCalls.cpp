/*
 * Draws a view into a recorded page, then replays that page into a painter that flattens each call
 * to numbers, so two drawings can be compared as plain vectors.
 */
#include "RecordedCalls.h"

#include "render/ModelSpaceView.h"
#include "render/PagePainter.h"
#include "render/PageWorldDraw.h"
#include "render/RecordedPage.h"

namespace zk::render::test {

namespace {

// Every call a painter receives, in order.
struct CallLog : PagePainter {
    // Each call is stored as its own code, 1 to 6, then its arguments: moveTo(3, 4) appends 1, 3,
    // 4.
    std::vector<double> calls;
    void moveTo(double x, double y) override { calls.insert(calls.end(), {1, x, y}); }
    void lineTo(double x, double y) override { calls.insert(calls.end(), {2, x, y}); }
    void curveTo(double x1, double y1, double x2, double y2, double x3, double y3) override {
        calls.insert(calls.end(), {3, x1, y1, x2, y2, x3, y3});
    }
    void closePath() override { calls.push_back(4); }
    void stroke(Adesk::UInt32 rgb, double width, bool plainEnds) override {
        calls.insert(calls.end(), {5, double(rgb), width, double(plainEnds)});
    }
    void fill(Adesk::UInt32 rgb, double alpha) override { calls.insert(calls.end(), {6, double(rgb), alpha}); }
};

}  // namespace

std::vector<double> recordedCalls(AcDbDatabase& db, const ViewTransform& view, unsigned threads, std::size_t* paints) {
    RecordedPage page;
    {
        // The inner scope destroys draw before the page is counted and replayed.
        PageWorldDraw draw(page, view, PageUnits::pixels(), &db);
        drawView(draw, db, view, threads);
    }
    if (paints) *paints = page.paintCount();
    CallLog log;
    page.replay(log);
    return log.calls;
}

}  // namespace zk::render::test
