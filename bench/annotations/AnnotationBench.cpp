// A drawing of 100,000 coordinate annotations on a site, their text lines pointing right, left,
// up and down in turn: saved as DXF, read back, and drawn to a PNG picture, in process.
//
//   bench_annotations [benchmark options]      the timings
//   bench_annotations --drawing OUT.dxf [N]    writes the drawing (N annotations, default 100,000)
//                                              for the whole-process timings of annotations_bench.py
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "base/Utf.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/HostClasses.h"
#include "dxf/DxfFormat.h"
#include "module/entities/AcDbCoordinate.h"
#include "module/frame/CoordinateText.h"
#include "module/frame/ModuleClasses.h"
#include "render/PictureFile.h"

namespace {

constexpr int kAnnotations = 100000;
constexpr double kSpacing = 60.0;                     // between annotated points
constexpr double kEastBase = 512000, kNorthBase = 3412000;  // the site's corner
constexpr double kTextHeight = 4.0, kTextWidth = 36.0;

void setUpHost() {
    static bool done = false;
    if (done) return;
    zk::db::registerHostClasses();
    zk::dxf::registerDxfFormat();
    registerModuleClasses(moduleClasses());
    done = true;
}

// The annotations as XYDIM makes them: the knee off the point, the text line as long as the
// text, in the survey convention (X with the drawing's y).
std::unique_ptr<AcDbDatabase> annotationDrawing(int count) {
    setUpHost();
    auto db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite);
    const int columns = 400;
    const AcGeVector3d knees[4] = {{6, 6, 0}, {-6, 6, 0}, {6, 6, 0}, {6, -6, 0}};
    const AcGeVector3d lines[4] = {{kTextWidth, 0, 0}, {-kTextWidth, 0, 0}, {0, kTextWidth, 0}, {0, -kTextWidth, 0}};
    for (int i = 0; i < count; ++i) {
        const AcGePoint3d note(kEastBase + (i % columns) * kSpacing + (i * 7 % 13) * 0.37,
                               kNorthBase + (i / columns) * kSpacing + (i * 11 % 17) * 0.29, 0);
        const AcGePoint3d knee = note + knees[i % 4];
        auto* a = new AcDbCoordinate(note, knee, knee + lines[i % 4], formatCoordinateText(L'Y', note.x, L"=", 2, 0),
                                     formatCoordinateText(L'X', note.y, L"=", 2, 0), kTextHeight, kTextHeight / 6.0);
        AcDbObjectId id;
        ms->appendAcDbEntity(id, a);
        a->close();
    }
    ms->close();
    return db;
}

AcDbDatabase& drawing() {
    static std::unique_ptr<AcDbDatabase> db = annotationDrawing(kAnnotations);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    return *db;
}

std::string tempFile(const char* name) {
    return (std::filesystem::temp_directory_path() / ("zk-bench-annotations-" + std::to_string(getpid()) + name))
        .string();
}

void BM_SaveDxf(benchmark::State& state) {
    AcDbDatabase& db = drawing();
    const std::string path = tempFile(".dxf");
    for (auto _ : state)
        if (db.saveAs(zk::utf8ToWide(path).c_str(), false) != Acad::eOk) state.SkipWithError("save failed");
    state.counters["MB"] = std::filesystem::file_size(path) / 1e6;
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveDxf)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadDxf(benchmark::State& state) {
    const std::string path = tempFile("-load.dxf");
    drawing().saveAs(zk::utf8ToWide(path).c_str(), false);
    for (auto _ : state) {
        auto read = std::make_unique<AcDbDatabase>(false);
        if (read->readDxfFile(zk::utf8ToWide(path).c_str()) != Acad::eOk) state.SkipWithError("load failed");
        state.PauseTiming();
        read.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadDxf)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawToPng(benchmark::State& state) {
    AcDbDatabase& db = drawing();
    const std::string path = tempFile(".png");
    zk::render::PictureOptions options;
    for (auto _ : state) zk::render::writePicture(db, path, options);
    std::filesystem::remove(path);
}
BENCHMARK(BM_DrawToPng)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--drawing") == 0) {
        auto db = annotationDrawing(argc >= 4 ? std::atoi(argv[3]) : kAnnotations);
        if (db->saveAs(zk::utf8ToWide(argv[2]).c_str(), false) == Acad::eOk) return 0;
        std::fprintf(stderr, "bench_annotations: cannot write %s\n", argv[2]);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
