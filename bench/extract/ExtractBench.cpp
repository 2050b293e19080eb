// Region extraction on generated survey drawings: one entity per 10 x 10 cell of a square
// site (lines, polylines with arcs and widths, circles, texts, coordinate annotations in
// turn), so that a window of a given size holds as many entities in a drawing of any size.
//
//   bench_extract --drawing OUT.dxf N         writes a drawing of N entities
//   bench_extract --time X1,Y1,X2,Y2 IN.dxf...  loads each drawing, then times FRAMESELECTSAVEAS
//                                             on that window (best of 5, in process: the part
//                                             drawing written and opened as a document)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ap/AcApDocManager.h"
#include "base/Utf.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/HostClasses.h"
#include "db/entities/AcDbCircle.h"
#include "db/entities/AcDbLine.h"
#include "db/entities/AcDbPolyline.h"
#include "db/entities/AcDbText.h"
#include "dxf/DxfFormat.h"
#include "ed/Editor.h"
#include "ed/TranscriptSink.h"
#include "module/entities/AcDbCoordinate.h"
#include "module/frame/CommandTable.h"
#include "module/frame/CoordinateText.h"
#include "module/frame/ModuleClasses.h"

namespace {

// Pitch of the grid in drawing units. It sets how many entities start in a window: one of 100 x
// 100 units covers 10 x 10 cells, so about 100 of them, whatever the drawing's size.
constexpr double kCell = 10.0;

// Both modes call this before they create or open a drawing, so that the classes and the DXF
// format are registered by then.
void setUpHost() {
    zk::db::registerHostClasses();
    zk::dxf::registerDxfFormat();
    registerModuleClasses(moduleClasses());
}

// Entity i in cell (i % side, i / side), varied by a small hash so that shapes differ.
AcDbEntity* entityOf(long i, long side) {
    // The integer division gives the row, the remainder the column. For i = 7 and side = 3 the
    // cell starts at (10, 20); 7 * 2654435761 ends in 327, so h is 0.327, and case 2 draws a
    // circle about (15, 25) with radius 1.981.
    const double x = (i % side) * kCell, y = (i / side) * kCell;
    const double h = ((i * 2654435761u) % 1000) / 1000.0;  // 0 .. 1
    switch (i % 5) {
    // The line ends at x + 14 and so reaches 4 units into the next cell. A window's edge therefore
    // cuts through some entities instead of falling between them.
    case 0: return new AcDbLine(AcGePoint3d(x + 1, y + 1 + 4 * h, 0), AcGePoint3d(x + 14, y + 8 - 4 * h, 0));
    case 1: {
        auto* pl = new AcDbPolyline();
        // The last three arguments are bulge, start width and end width of the segment leaving the
        // vertex: first a widening arc, then a straight piece of constant width, then an arc bent
        // the other way without width.
        pl->addVertexAt(0, AcGePoint2d(x, y + 2), 0.4 * h, 0.2, 0.6);
        pl->addVertexAt(1, AcGePoint2d(x + 6, y + 8), 0.0, 0.6, 0.6);
        pl->addVertexAt(2, AcGePoint2d(x + 12, y + 3), -0.3, 0.0, 0.0);
        pl->addVertexAt(3, AcGePoint2d(x + 16, y + 9));
        pl->setElevation(100 + 10 * h);
        return pl;
    }
    case 2: return new AcDbCircle(AcGePoint3d(x + 5, y + 5, 0), AcGeVector3d::kZAxis, 1 + 3 * h);
    case 3: {
        auto* t = new AcDbText(AcGePoint3d(x + 1, y + 4, 0), L"J1024 高程 56.78");
        t->setHeight(1.5);
        return t;
    }
    default: {
        const AcGePoint3d note(x + 2, y + 2, 0), knee(x + 4, y + 4, 0), end(x + 9, y + 4, 0);
        // The Y text carries note.x and the X text note.y, so the labels are swapped against the
        // drawing's own axes.
        return new AcDbCoordinate(note, knee, end, formatCoordinateText(L'Y', note.x, L"=", 2, 0),
                                  formatCoordinateText(L'X', note.y, L"=", 2, 0), 1.0, 1.0 / 6.0);
    }
    }
}

int writeDrawing(const char* path, long count) {
    setUpHost();
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    // Rounded up so that every entity gets a cell: 10 entities give a side of 4, with the third
    // row half filled. A count of 0 gives side 0, but then the loop never calls entityOf, which
    // divides by it.
    const long side = static_cast<long>(std::ceil(std::sqrt(static_cast<double>(count))));
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite);
    for (long i = 0; i < count; ++i) {
        AcDbEntity* e = entityOf(i, side);
        AcDbObjectId id;
        ms->appendAcDbEntity(id, e);
        // Once appended, the entity belongs to the database, so it is closed here and not deleted.
        e->close();
    }
    ms->close();
    const bool ok = db.saveAs(zk::utf8ToWide(path).c_str(), false) == Acad::eOk;
    // db is a local, so the host must let go of its address before this function returns.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    if (!ok) std::fprintf(stderr, "bench_extract: cannot write %s\n", path);
    return ok ? 0 : 1;
}

// Seconds of one FRAMESELECTSAVEAS on the document, the part drawing opened after it.
double timeExtraction(AcApDocument* doc, const std::string& window) {
    // Splits at the second comma, since the command reads one corner per line: "0,0,100,100"
    // becomes "0,0" and "100,100". The window needs all four numbers.
    const size_t comma = window.find(',', window.find(',') + 1);
    const std::string input = window.substr(0, comma) + "\n" + window.substr(comma + 1) + "\n";
    zk::ed::ScriptInputSource source(input);
    zk::ed::Editor& ed = zk::ed::Editor::instance();
    ed.setInputSource(&source);
    // An earlier run may have read its script to the end; clearing that state lets the new source
    // be read.
    ed.resetInputEnded();
    const auto start = std::chrono::steady_clock::now();
    acDocManager->beginCommand(doc, L"FRAMESELECTSAVEAS");
    frameSelectSaveAs();
    acDocManager->endCommand(doc);
    const auto end = std::chrono::steady_clock::now();
    // source lives on this stack frame, so the editor must drop it before the return.
    ed.setInputSource(nullptr);
    return std::chrono::duration<double>(end - start).count();
}

int timeDrawings(const std::string& window, int argc, char** argv) {
    setUpHost();
    // The process id keeps benchmarks running side by side out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zk-bench-extract-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "suite");
    // The stream is a temporary, destroyed at the end of this statement, so the file is complete
    // and closed before the environment variable points to it.
    std::ofstream(dir / "registry.ini") << "[SOFTWARE\\MarbleKit\\Tirel\\V9]\ninstallPath=" << (dir / "suite").string()
                                        << "\n";
    setenv("ZELKOVA_REGISTRY", (dir / "registry.ini").c_str(), 1);
    zk::ed::StringTranscript transcript;
    zk::ed::Editor::instance().setTranscript(&transcript);
    std::printf("%-16s %8s %8s %14s %14s %14s\n", "drawing", "load s", "index s", "first run ms", "best of 5 ms",
                "part entities");
    for (int a = 0; a < argc; ++a) {
        AcApDocument* doc = nullptr;
        std::string error;
        const auto t0 = std::chrono::steady_clock::now();
        if (acDocManager->openDocument(zk::utf8ToWide(argv[a]).c_str(), doc, error) != Acad::eOk) {
            std::fprintf(stderr, "bench_extract: cannot read %s: %s\n", argv[a], error.c_str());
            return 1;
        }
        const auto t1 = std::chrono::steady_clock::now();
        // The first selection builds the drawing's spatial index: timed on its own.
        doc->database()->spatialIndex();
        const auto t2 = std::chrono::steady_clock::now();
        const double load = std::chrono::duration<double>(t1 - t0).count();
        const double index = std::chrono::duration<double>(t2 - t1).count();
        // best starts above any real time, so the first run always replaces it.
        double best = 1e9, first = 0.0;
        size_t parts = 0;
        for (int run = 0; run < 5; ++run) {
            const double t = timeExtraction(doc, window);
            if (run == 0) first = t;
            best = std::min(best, t);
            AcApDocument* part = acDocManager->curDocument();
            // Success shows only by the current document having changed. If it is still the source
            // drawing, the transcript is printed as the explanation and the benchmark stops.
            if (part == doc) {
                std::fprintf(stderr, "bench_extract: no part drawing: %s\n", zk::wideToUtf8(transcript.text()).c_str());
                return 1;
            }
            AcDbBlockTableRecord* ms = nullptr;
            acdbOpenObject(ms, part->database()->modelSpaceId(), AcDb::kForRead);
            parts = ms->entityIds().size();
            ms->close();
            // Closes the part and makes the source drawing current again, so that the next run
            // starts from the same document and the check above stays meaningful.
            acDocManager->closeDocument(part);
            acDocManager->setCurDocument(doc, AcAp::kNone, true);
            // Keeps a value left by one run from reaching the next.
            doc->database()->setUseri3(0);
        }
        std::printf("%-16s %8.3f %8.3f %14.1f %14.1f %14zu\n", std::filesystem::path(argv[a]).filename().c_str(), load,
                    index, first * 1000, best * 1000, parts);
        // Closed before the next file is loaded, so the source drawings are not held in memory
        // together.
        acDocManager->closeDocument(doc);
    }
    std::filesystem::remove_all(dir);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // atol turns text that is not a number into 0, which writes a drawing without entities.
    if (argc == 4 && std::strcmp(argv[1], "--drawing") == 0) return writeDrawing(argv[2], std::atol(argv[3]));
    // Needs at least one drawing after the window; the shifted argc and argv cover just the file
    // names.
    if (argc >= 4 && std::strcmp(argv[1], "--time") == 0) return timeDrawings(argv[2], argc - 3, argv + 3);
    std::fprintf(stderr, "usage: bench_extract --drawing OUT.dxf N | --time X1,Y1,X2,Y2 IN.dxf...\n");
    return 2;
}
