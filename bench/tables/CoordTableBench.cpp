// DRAWCOORDTABLE on 1,000 and 10,000 annotations, in process: the selection (ALL), the rows
// built and sorted, the dialog filled, a sort button (X descending: the whole list reversed),
// 绘表, the drag and the table drawn twice (before and after the drag) with a text per cell.
// Budget: 10,000 annotations under one second. Each run starts from a drawing of only the
// annotations (the table drawn by the run before is undone by dropping the document).
#include <benchmark/benchmark.h>

#include <string>

#include "ap/AcApDocManager.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/HostClasses.h"
#include "dxf/DxfFormat.h"
#include "ed/DialogInput.h"
#include "ed/Editor.h"
#include "ed/InputSource.h"
#include "ed/TranscriptSink.h"
#include "module/entities/AcDbCoordinate.h"
#include "module/frame/CommandTable.h"
#include "module/frame/CoordinateText.h"
#include "module/frame/ModuleClasses.h"

namespace {

class NullTranscript : public zk::ed::TranscriptSink {
public:
    void write(std::wstring_view) override {}
};

void setUpHost() {
    static bool done = [] {
        static NullTranscript quiet;
        zk::db::registerHostClasses();
        zk::dxf::registerDxfFormat();
        registerModuleClasses(moduleClasses());
        zk::ed::Editor::instance().setTranscript(&quiet);
        zk::ed::useHeadlessDialogs();
        return true;
    }();
    (void)done;
}

// A new document holding count survey-labelled annotations on a 100-column grid of points.
AcApDocument* drawingOf(long count) {
    AcApDocument* doc = nullptr;
    acDocManager->newDocument(doc);
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, doc->database()->modelSpaceId(), AcDb::kForWrite);
    for (long i = 0; i < count; ++i) {
        const AcGePoint3d note(512000 + (i % 100) * 50.0, 3412000 + (i / 100) * 30.0, 0);
        const AcGePoint3d knee(note.x + 6, note.y + 8, 0), end(note.x + 46, note.y + 8, 0);
        auto* a = new AcDbCoordinate(note, knee, end, formatCoordinateText(L'Y', note.x, L"=", 2, 0),
                                     formatCoordinateText(L'X', note.y, L"=", 2, 0), 4.0, 4.0 / 6.0);
        AcDbObjectId id;
        ms->appendAcDbEntity(id, a);
        a->close();
    }
    ms->close();
    return doc;
}

long entityCount(AcApDocument* doc) {
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, doc->database()->modelSpaceId(), AcDb::kForRead);
    long n = 0;
    for (const AcDbObjectId& id : ms->entityIds()) n += id.isErased() ? 0 : 1;
    ms->close();
    return n;
}

void BM_DrawCoordTable(benchmark::State& state) {
    setUpHost();
    zk::ed::Editor& ed = zk::ed::Editor::instance();
    for (auto _ : state) {
        state.PauseTiming();
        AcApDocument* doc = drawingOf(state.range(0));
        zk::ed::ScriptInputSource source("ALL\n\n@242 click\n@716 click\n0,0\n");
        ed.resetInputEnded();
        ed.setInputSource(&source);
        state.ResumeTiming();
        acDocManager->beginCommand(doc, L"DRAWCOORDTABLE");
        drawCoordTable();
        acDocManager->endCommand(doc);
        state.PauseTiming();
        ed.setInputSource(nullptr);
        // The table's 4 frame lines, a line between rows, two between columns, and its texts.
        const long drawn = entityCount(doc) - state.range(0);
        acDocManager->closeDocument(doc);
        if (drawn != 4 + state.range(0) + 2 + 3 * (state.range(0) + 1) + 1) {
            state.SkipWithError(("the table has " + std::to_string(drawn) + " entities").c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawCoordTable)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
