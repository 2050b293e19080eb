// Pictures of a drawing of 100,000 entities (lines, polylines with arcs, circles, arcs, Latin
// and Chinese texts, solid hatches) spread over a site: the whole drawing and a detail of it
// drawn into 1600 x 1200 pixels, and the whole drawing written as PNG, SVG and PDF files.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "db/AcDbDatabase.h"
#include "SiteDrawing.h"
#include "render/ModelSpacePicture.h"
#include "render/PictureFile.h"

namespace {

constexpr int kEntities = 100000;
constexpr double kWidth = zk::bench::kSiteWidth, kHeight = zk::bench::kSiteHeight;

AcDbDatabase& drawing() { return zk::bench::siteDrawing(kEntities); }

// Args: the part of the site's width shown, in percent.
void BM_DrawToPixels(benchmark::State& state) {
    AcDbDatabase& db = drawing();
    const double part = state.range(0) / 100.0;
    const zk::render::Window all{0, 0, kWidth, kHeight};
    const zk::render::Window w{kWidth * (0.5 - part / 2), kHeight * (0.5 - part / 2), kWidth * (0.5 + part / 2),
                               kHeight * (0.5 + part / 2)};
    const zk::render::ViewTransform view(part >= 1 ? all : w, 1600, 1200);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1600, 1200);
    for (auto _ : state) {
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        zk::render::drawModelSpace(cr, db, view, zk::render::PageUnits::pixels());
        cairo_destroy(cr);
        cairo_surface_flush(s);
    }
    cairo_surface_destroy(s);
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_DrawToPixels)->Arg(100)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// Args: 0 PNG, 1 SVG, 2 PDF; the whole drawing at its default window, file written.
void BM_WritePicture(benchmark::State& state) {
    AcDbDatabase& db = drawing();
    static const char* ext[] = {".png", ".svg", ".pdf"};
    const auto format = static_cast<zk::render::PictureFormat>(state.range(0));
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("zk-bench-render-" + std::to_string(::getpid()) + ext[state.range(0)]))
                                 .string();
    zk::render::PictureOptions o;
    o.format = format;
    for (auto _ : state) zk::render::writePicture(db, path, o);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_WritePicture)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
