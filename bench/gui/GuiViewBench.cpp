// The desktop view of a drawing of 200,000 entities (the benchmarks' site), offscreen at
// 1600 x 1000 pixels: the whole drawing painted again, drawn after an edit, a zoom or a pan, a
// zoomed-in part of it, its world draw alone on one thread and on several, and a jig update
// (the preview drawn anew over the drawing as drawn last).
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include "DrawingView.h"
#include "SiteDrawing.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/entities/AcDbLine.h"
#include "ed/AcedView.h"
#include "ed/EditorContext.h"
#include "ed/Editor.h"
#include "render/ModelSpaceView.h"
#include "render/PageWorldDraw.h"
#include "render/RecordedPage.h"

namespace {

constexpr int kEntities = 200000;

// The view on the site drawing, as the current document.
zk::gui::DrawingView& siteView() {
    static zk::ed::SimpleEditorContext context(&zk::bench::siteDrawing(kEntities));
    static zk::gui::DrawingView* view = [] {
        zk::ed::Editor::instance().setContext(&context);
        auto* v = new zk::gui::DrawingView;
        v->resize(1600, 1000);
        v->zoomExtents();
        return v;
    }();
    return *view;
}

// The drawing painted again, unchanged (a prompt starts, a layer list refresh): the view paints
// its recording of the world draw. Args: the part of the site's width shown, in percent (2000:
// the site a twentieth of the view).
void BM_ViewRedraw(benchmark::State& state) {
    zk::gui::DrawingView& view = siteView();
    const double part = state.range(0) / 100.0;
    zk::ed::zoomCenter(AcGePoint3d(zk::bench::kSiteWidth / 2, zk::bench::kSiteHeight / 2, 0),
                       zk::bench::kSiteHeight * 1.05 * part);
    QImage frame(view.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        view.drawingChanged();
        view.render(&frame);
    }
}
BENCHMARK(BM_ViewRedraw)->Arg(2000)->Arg(100)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same after a change of the drawing: a line in the middle of the view edited (its end
// moved to and fro), so the view draws that line anew and paints the others as kept.
void BM_ViewDrawnAnew(benchmark::State& state) {
    zk::gui::DrawingView& view = siteView();
    const double part = state.range(0) / 100.0;
    const AcGePoint3d middle(zk::bench::kSiteWidth / 2, zk::bench::kSiteHeight / 2, 0);
    zk::ed::zoomCenter(middle, zk::bench::kSiteHeight * 1.05 * part);
    AcDbDatabase& db = zk::bench::siteDrawing(kEntities);
    AcDbLine* added = new AcDbLine(middle, middle + AcGeVector3d(10, 5, 0));
    AcDbBlockTableRecord* space = nullptr;
    acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    space->appendAcDbEntity(id, added);
    added->close();
    space->close();
    QImage frame(view.size(), QImage::Format_RGB32);
    double end = 5;
    for (auto _ : state) {
        AcDbLine* line = nullptr;
        acdbOpenObject(line, id, AcDb::kForWrite);
        line->setEndPoint(middle + AcGeVector3d(10, end = 10 - end, 0));
        line->close();
        view.drawingChanged();
        view.render(&frame);
    }
    AcDbEntity* line = nullptr;
    acdbOpenObject(line, id, AcDb::kForWrite);
    line->erase();
    line->close();
}
BENCHMARK(BM_ViewDrawnAnew)->Arg(2000)->Arg(100)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A zoom: a wheel notch in and one out again about the middle of the view, the view drawn at each.
// Args: the part of the site's width shown, in percent.
void BM_ViewZoomed(benchmark::State& state) {
    zk::gui::DrawingView& view = siteView();
    const double part = state.range(0) / 100.0;
    const AcGePoint3d middle(zk::bench::kSiteWidth / 2, zk::bench::kSiteHeight / 2, 0);
    const double height = zk::bench::kSiteHeight * 1.05 * part;
    QImage frame(view.size(), QImage::Format_RGB32);
    bool in = false;
    for (auto _ : state) {
        zk::ed::zoomCenter(middle, (in = !in) ? height / 1.25 : height);
        view.render(&frame);
    }
}
BENCHMARK(BM_ViewZoomed)->Arg(100)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// A zoom into a zoom level the view does not keep (it keeps two): the whole site and four times
// as wide in turn. The view first shows the kept level between them (the site twice as wide)
// mapped onto it, timed here; it settles on its own level at its next idle moment, untimed here
// (BM_ViewSettledOnANewLevel times that).
void zoomToANewLevel(benchmark::State& state, bool timeTheSettling) {
    zk::gui::DrawingView& view = siteView();
    const AcGePoint3d middle(zk::bench::kSiteWidth / 2, zk::bench::kSiteHeight / 2, 0);
    QImage frame(view.size(), QImage::Format_RGB32);
    auto zoomTo = [&](double factor) {
        zk::ed::zoomCenter(middle, zk::bench::kSiteHeight * 1.05 * factor);
        view.render(&frame);
    };
    auto settle = [&] {
        QCoreApplication::processEvents();
        view.render(&frame);
    };
    for (const double factor : {2.0, 1.0}) {
        zoomTo(factor);
        settle();
    }
    double factor = 1;
    for (auto _ : state) {
        factor = factor == 1 ? 4 : 1;
        if (timeTheSettling) state.PauseTiming();
        zoomTo(factor);
        if (view.settled()) {
            if (timeTheSettling) state.ResumeTiming();
            state.SkipWithError("the zoom was drawn at its own level at once");
            break;
        }
        if (timeTheSettling) state.ResumeTiming();
        else state.PauseTiming();
        settle();
        if (!timeTheSettling) state.ResumeTiming();
    }
}
void BM_ViewZoomedToANewLevel(benchmark::State& state) { zoomToANewLevel(state, false); }
BENCHMARK(BM_ViewZoomedToANewLevel)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_ViewSettledOnANewLevel(benchmark::State& state) { zoomToANewLevel(state, true); }
BENCHMARK(BM_ViewSettledOnANewLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

// The end of a pan at full extent: the view moved by 20 pixels and drawn anew there.
void BM_ViewPanEnd(benchmark::State& state) {
    zk::gui::DrawingView& view = siteView();
    const double height = zk::bench::kSiteHeight * 1.05;
    const double step = 20 * height / view.height();
    QImage frame(view.size(), QImage::Format_RGB32);
    double x = zk::bench::kSiteWidth / 2;
    for (auto _ : state) {
        x += x > zk::bench::kSiteWidth / 2 ? -step : step;
        zk::ed::zoomCenter(AcGePoint3d(x, zk::bench::kSiteHeight / 2, 0), height);
        view.render(&frame);
    }
}
BENCHMARK(BM_ViewPanEnd)->Unit(benchmark::kMillisecond)->UseRealTime();

// The world draw alone of the view at full extent, into the recording the view paints. Args:
// the threads it may use (1: as before the world draw was shared out; 0: the machine's).
void BM_ViewWorldDraw(benchmark::State& state) {
    AcDbDatabase& db = zk::bench::siteDrawing(kEntities);
    const zk::render::ViewTransform view(
        zk::render::Window{-0.025 * zk::bench::kSiteWidth, -0.025 * zk::bench::kSiteHeight,
                           1.025 * zk::bench::kSiteWidth, 1.025 * zk::bench::kSiteHeight},
        1600, 1000);
    zk::render::RecordedPage page;
    for (auto _ : state) {
        page.clear();
        zk::render::PageWorldDraw draw(page, view, zk::render::PageUnits::pixels(), &db);
        zk::render::drawView(draw, db, view, static_cast<unsigned>(state.range(0)));
    }
    state.counters["paints"] = static_cast<double>(page.paintCount());
}
BENCHMARK(BM_ViewWorldDraw)->Arg(1)->Arg(0)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

// A pan step (a middle drag moved by a pixel) at full extent: the drawing takes longer than a
// frame to draw, so the step moves the picture drawn last.
void BM_PanStep(benchmark::State& state) {
    zk::gui::DrawingView& view = siteView();
    view.zoomExtents();
    QImage frame(view.size(), QImage::Format_RGB32);
    view.drawingChanged();
    view.render(&frame);
    auto send = [&](QEvent::Type type, double x, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(x, 500), view.mapToGlobal(QPointF(x, 500)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &e);
    };
    double x = 400;
    send(QEvent::MouseButtonPress, x, Qt::MiddleButton, Qt::MiddleButton);
    for (auto _ : state) {
        x = x == 400 ? 420 : 400;  // to and fro, so the drawing stays in the view
        send(QEvent::MouseMove, x, Qt::NoButton, Qt::MiddleButton);
        view.render(&frame);
    }
    send(QEvent::MouseButtonRelease, x, Qt::MiddleButton, Qt::NoButton);
}
BENCHMARK(BM_PanStep)->Unit(benchmark::kMillisecond)->UseRealTime();

// A text-direction jig's update: the preview (a line) drawn anew, the view painted over the
// drawing as drawn last.
void BM_JigUpdate(benchmark::State& state) {
    zk::gui::DrawingView& view = siteView();
    view.zoomExtents();
    QImage frame(view.size(), QImage::Format_RGB32);
    view.render(&frame);
    AcDbLine line(AcGePoint3d(5000, 3750, 0), AcGePoint3d(5200, 3750, 0));
    double x = 5200;
    for (auto _ : state) {
        line.setEndPoint(AcGePoint3d(x += 1, 3800, 0));
        view.clearPreview();
        view.drawPreview(&line, AcGeMatrix3d::kIdentity);
        view.render(&frame);
    }
}
BENCHMARK(BM_JigUpdate)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
