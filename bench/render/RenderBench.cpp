// Pictures of a drawing of 100,000 entities (lines, polylines with arcs, circles, arcs, Latin
// and Chinese texts, solid hatches) spread over a site: the whole drawing and a detail of it
// drawn into 1600 x 1200 pixels, and the whole drawing written as PNG, SVG and PDF files.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbSymbolTables.h"
#include "db/HostClasses.h"
#include "db/entities/AcDbArc.h"
#include "db/entities/AcDbCircle.h"
#include "db/entities/AcDbHatch.h"
#include "db/entities/AcDbLine.h"
#include "db/entities/AcDbPolyline.h"
#include "db/entities/AcDbText.h"
#include "render/ModelSpacePicture.h"
#include "render/PictureFile.h"

namespace {

constexpr int kEntities = 100000;
constexpr double kWidth = 10000, kHeight = 7500;  // the site, drawing units

AcDbObjectId addStyle(AcDbDatabase& db) {
    AcDbTextStyleTable* table = nullptr;
    db.getTextStyleTable(table, AcDb::kForWrite);
    auto* rec = new AcDbTextStyleTableRecord();
    rec->setName(L"宋体");
    rec->setFileName(L"simsun.ttc");
    AcDbObjectId id;
    table->add(id, rec);
    rec->close();
    table->close();
    return id;
}

AcDbDatabase& drawing() {
    static std::unique_ptr<AcDbDatabase> db;
    if (db) return *db;
    zk::db::registerHostClasses();
    db = std::make_unique<AcDbDatabase>();
    const AcDbObjectId style = addStyle(*db);
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> px(0, kWidth), py(0, kHeight), step(-20, 20), unit(0, 1);
    AcDbBlockTableRecord* space = nullptr;
    acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
    for (int i = 0; i < kEntities; ++i) {
        const double x = px(rng), y = py(rng);
        AcDbEntity* e = nullptr;
        const int kind = i % 20;
        if (kind < 12) {
            e = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + step(rng), y + step(rng), 0));
        } else if (kind < 15) {
            auto* pl = new AcDbPolyline();
            for (unsigned v = 0; v < 5; ++v)
                pl->addVertexAt(v, AcGePoint2d(x + step(rng), y + step(rng)), v % 2 ? 0.3 : 0.0);
            e = pl;
        } else if (kind < 16) {
            e = new AcDbCircle(AcGePoint3d(x, y, 0), AcGeVector3d::kZAxis, 1 + 10 * unit(rng));
        } else if (kind < 17) {
            e = new AcDbArc(AcGePoint3d(x, y, 0), 1 + 10 * unit(rng), 6 * unit(rng), 6 * unit(rng));
        } else if (kind < 19) {
            e = new AcDbText(AcGePoint3d(x, y, 0), kind == 17 ? L"J1024 X=3412800.25" : L"某村土地整治项目区", style,
                             2.5, unit(rng));
        } else {
            auto* h = new AcDbHatch();
            h->setPattern(AcDbHatch::kPreDefined, L"SOLID");
            AcGePoint2dArray pts;
            AcGeDoubleArray bulges;
            for (int k = 0; k < 4; ++k) {
                pts.append(AcGePoint2d(x + (k == 1 || k == 2 ? 8 : 0), y + (k >= 2 ? 6 : 0)));
                bulges.append(0.0);
            }
            h->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, pts, bulges);
            e = h;
        }
        e->setColorIndex(static_cast<Adesk::UInt16>(1 + i % 7));
        space->appendAcDbEntity(e);
        e->close();
    }
    space->close();
    return *db;
}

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
