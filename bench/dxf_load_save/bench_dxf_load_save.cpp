// Reading and writing a drawing of lines, arcs, circles, lightweight polylines and texts on
// several layers, in process: the DXF mapping on top of the group layer, without the
// program's start-up and the file system's sync.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>

#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/SymbolLookup.h"
#include "db/entities/AcDbArc.h"
#include "db/entities/AcDbCircle.h"
#include "db/entities/AcDbLine.h"
#include "db/entities/AcDbPolyline.h"
#include "db/entities/AcDbText.h"
#include "dxf/DxfFormat.h"
#include "dxf/DxfReader.h"
#include "dxf/DxfWriter.h"

namespace {

// Builds the same drawing for the same count, because the seed is fixed. The five kinds of entity
// take turns, so 50,000 entities hold 10,000 of each.
std::unique_ptr<AcDbDatabase> makeDrawing(int count) {
    zk::dxf::registerDxfFormat();
    auto db = std::make_unique<AcDbDatabase>();
    const wchar_t* layers[] = {L"0", L"道路", L"沟渠", L"林带", L"Contour", L"Text"};
    std::vector<AcDbObjectId> layerIds;
    for (const wchar_t* name : layers) layerIds.push_back(zk::db::recordByName(db.get(), AcDbDatabase::kLayer, name, true));
    std::mt19937_64 rng(1);
    std::uniform_real_distribution<double> coord(0, 600000), small(1, 100);
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite);
    for (int i = 0; i < count; ++i) {
        AcDbEntity* e = nullptr;
        switch (i % 5) {
            case 0: e = new AcDbLine({coord(rng), coord(rng), 0}, {coord(rng), coord(rng), 0}); break;
            case 1: e = new AcDbArc({coord(rng), coord(rng), 0}, small(rng), 0.5, 2.5); break;
            case 2: e = new AcDbCircle({coord(rng), coord(rng), 0}, AcGeVector3d::kZAxis, small(rng)); break;
            case 3: {
                auto* p = new AcDbPolyline();
                // The third argument is the bulge, the tangent of a quarter of the arc's angle:
                // vertices 1 and 3 start arcs of about 106 degrees (4 * atan 0.5), and 0, 2 and 4
                // have none.
                for (unsigned v = 0; v < 5; ++v) p->addVertexAt(v, {coord(rng), coord(rng)}, v % 2 ? 0.5 : 0.0);
                e = p;
                break;
            }
            default: {
                std::wstring text = L"J" + std::to_wstring(i);
                e = new AcDbText({coord(rng), coord(rng), 0}, text.c_str());
                break;
            }
        }
        // Six layers against five kinds: the pairing repeats only after 30 entities, so each kind
        // lands on each layer. Entity 7 is a circle (7 % 5 = 2) on 道路 (7 % 6 = 1).
        e->setLayer(layerIds[i % layerIds.size()]);
        ms->appendAcDbEntity(e);
        // The drawing owns the entity once it is appended; close ends the write access and must
        // not be replaced by a delete.
        e->close();
    }
    ms->close();
    return db;
}

// The drawing's file, written once per size.
const std::string& drawingFile(int count) {
    // References into a std::map stay valid when other sizes are added, so callers can keep the
    // one returned.
    static std::map<int, std::string> files;
    auto& content = files[count];
    if (content.empty()) {
        auto path = std::filesystem::temp_directory_path() / ("zk-bench-" + std::to_string(count) + ".dxf");
        // The temporary drawing lives until the end of this statement, long enough for the write.
        zk::dxf::writeDxf(makeDrawing(count).get(), path);
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        content = s.str();
        std::filesystem::remove(path);
    }
    return content;
}

// Times parsing from memory, with no disk in the way. The text is made before the loop, and that
// first call also registers the DXF format, through makeDrawing.
void BM_ReadDxf(benchmark::State& state) {
    const std::string& file = drawingFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // false leaves out the default contents, as a database that is about to be filled from a
        // file needs.
        auto db = std::make_unique<AcDbDatabase>(false);
        zk::dxf::readDxfFromMemory(db.get(), file);
        state.PauseTiming();  // deleting the drawing is not reading
        db.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}

// The drawing is read once, outside the timing; each pass then writes it over the same file.
void BM_WriteDxf(benchmark::State& state) {
    const std::string& file = drawingFile(static_cast<int>(state.range(0)));
    AcDbDatabase db(false);
    zk::dxf::readDxfFromMemory(&db, file);
    // In memory (tmpfs) when there is one, so that the disk's sync is not timed.
    const std::filesystem::path shm = "/dev/shm";
    auto path = (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) / "zk-bench-out.dxf";
    for (auto _ : state) zk::dxf::writeDxf(&db, path);
    std::filesystem::remove(path);
    // Counts the size of the text that was read, not of the file written, so both benchmarks give
    // their rate on the same number of bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}

}  // namespace

// The argument is the number of entities, which the benchmarks get as state.range(0); with the
// same value in both, they share one cached text.
BENCHMARK(BM_ReadDxf)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteDxf)->Arg(50000)->Unit(benchmark::kMillisecond);
