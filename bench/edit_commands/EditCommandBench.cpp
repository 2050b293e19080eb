// MOVE and LINE through the command line in drawings of 50k and 1M lines: a command's cost
// should follow what it touches, not what the drawing holds. The lines sit one per 10 x 10
// cell, so a 40 x 40 window holds 16 of them at any size. Also the first command on a drawing
// just read from a file, which finds the spatial index not yet built.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "ap/AcApDocManager.h"
#include "base/Utf.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/HostClasses.h"
#include "db/entities/AcDbLine.h"
#include "dxf/DxfFormat.h"
#include "ed/Editor.h"
#include "ed/InputSource.h"
#include "ed/TranscriptSink.h"
#include "commands/CommandLine.h"

namespace {

constexpr double kCell = 10.0;

class NullTranscript : public zk::ed::TranscriptSink {
public:
    void write(std::wstring_view) override {}
};

// The command line with a quiet transcript, made once.
zk::cmd::CommandLine& commandLine() {
    static NullTranscript quiet;
    static zk::cmd::CommandLine* line = [] {
        zk::db::registerHostClasses();
        zk::dxf::registerDxfFormat();
        zk::ed::Editor::instance().setTranscript(&quiet);
        return new zk::cmd::CommandLine();
    }();
    return *line;
}

void runScript(const std::string& text) {
    zk::ed::Editor& ed = zk::ed::Editor::instance();
    zk::ed::ScriptInputSource source(text);
    ed.resetInputEnded();
    ed.setInputSource(&source);
    commandLine().run();
    ed.setInputSource(nullptr);
}

// A grid of short lines, side x side cells, one line in each.
void fillGrid(AcDbDatabase* db, int side) {
    AcDbBlockTableRecord* space = nullptr;
    acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j) {
            const double x = i * kCell, y = j * kCell;
            auto* line = new AcDbLine(AcGePoint3d(x + 1, y + 1, 0), AcGePoint3d(x + 6, y + 4, 0));
            space->appendAcDbEntity(line);
            line->close();
        }
    space->close();
}

int sideFor(std::int64_t entities) { return static_cast<int>(std::lround(std::sqrt(static_cast<double>(entities)))); }

// The grid's document, kept from one benchmark to the next of the same size.
struct GridDocument {
    AcApDocument* doc = nullptr;
    std::int64_t size = 0;
    void close() {
        if (doc != nullptr) acDocManager->closeDocument(doc);
        doc = nullptr;
    }
};
GridDocument g_grid;

// A document holding the grid for that many entities, the only one open (the command line
// looks after every open drawing, and one drawing's size must not weigh on the other's).
int gridDocument(std::int64_t entities) {
    commandLine();
    if (g_grid.doc == nullptr || g_grid.size != entities) {
        g_grid.close();
        acDocManager->newDocument(g_grid.doc);
        fillGrid(g_grid.doc->database(), sideFor(entities));
        g_grid.size = entities;
    }
    return sideFor(entities);
}

std::string point(double x, double y) { return std::to_string(x) + "," + std::to_string(y) + "\n"; }

// Arg: entities in the drawing. Each MOVE takes a 4 x 4 block of cells by window, half a unit
// right or back again, so the same 16 lines stay in their window.
void BM_Move(benchmark::State& state) {
    const int side = gridDocument(state.range(0));
    std::mt19937_64 rng(5);
    std::uniform_int_distribution<int> cell(0, side - 5);
    std::vector<int> shifted(static_cast<size_t>(side) * side, 0);
    for (auto _ : state) {
        const int i = cell(rng), j = cell(rng);
        int& moves = shifted[static_cast<size_t>(i) * side + j];
        const double dx = moves++ % 2 == 0 ? 0.5 : -0.5;
        const double x = i * kCell, y = j * kCell;
        runScript("MOVE\nW\n" + point(x, y) + point(x + 4 * kCell, y + 4 * kCell) + "\n" + point(0, 0) +
                  point(dx, 0));
    }
}
BENCHMARK(BM_Move)->Arg(50'000)->Arg(1'000'000)->ArgName("entities")->Unit(benchmark::kMicrosecond);

// Arg: entities in the drawing. One line of one segment, somewhere in the drawing.
void BM_Line(benchmark::State& state) {
    const int side = gridDocument(state.range(0));
    std::mt19937_64 rng(9);
    std::uniform_real_distribution<double> at(0.0, side * kCell);
    for (auto _ : state) {
        const double x = at(rng), y = at(rng);
        runScript("LINE\n" + point(x, y) + point(x + 3, y + 2) + "\n");
    }
}
BENCHMARK(BM_Line)->Arg(50'000)->Arg(1'000'000)->ArgName("entities")->Unit(benchmark::kMicrosecond);

// Arg: entities in the drawing. A drawing read from a file, then its first command: a MOVE of
// a window (reading is not timed).
void BM_FirstMoveAfterReading(benchmark::State& state) {
    commandLine();
    g_grid.close();
    const int side = sideFor(state.range(0));
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zk-bench-edit-" + std::to_string(state.range(0)) + ".dxf");
    {
        AcDbDatabase db;
        fillGrid(&db, side);
        db.saveAs(zk::utf8ToWide(file.string()).c_str());
    }
    std::mt19937_64 rng(3);
    std::uniform_int_distribution<int> cell(0, side - 5);
    for (auto _ : state) {
        state.PauseTiming();
        AcApDocument* doc = nullptr;
        std::string error;
        acDocManager->openDocument(zk::utf8ToWide(file.string()).c_str(), doc, error);
        const double x = cell(rng) * kCell, y = cell(rng) * kCell;
        state.ResumeTiming();
        runScript("MOVE\nW\n" + point(x, y) + point(x + 4 * kCell, y + 4 * kCell) + "\n" + point(0, 0) +
                  point(0.5, 0));
        state.PauseTiming();
        acDocManager->closeDocument(doc);
        state.ResumeTiming();
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_FirstMoveAfterReading)
    ->Arg(50'000)
    ->Arg(1'000'000)
    ->ArgName("entities")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
