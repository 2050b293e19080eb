// Choosing the region lines of a section: the section under a point found and the lines in it
// chosen, in drawings of square sections side by side, each holding 100 short region lines.
// The cost should follow the lines near the section, not the drawing.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>

#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/HostClasses.h"
#include "db/entities/AcDbPolyline.h"
#include "ed/Editor.h"
#include "ed/EditorContext.h"
#include "module/commands/RegionLines.h"
#include "module/frame/SuiteVocabulary.h"

namespace {

constexpr double kSide = 1000.0;   // a section's side
constexpr int kLinesPerSection = 100;

struct Drawing {
    std::unique_ptr<AcDbDatabase> db;
    std::unique_ptr<zk::ed::SimpleEditorContext> context;
};

void append(AcDbBlockTableRecord* space, AcDbPolyline* pl, const wchar_t* app, const wchar_t* field) {
    resbuf* xdata = acutBuildList(1001, app, 1000, field, 1000, L"1", 0);
    pl->setXData(xdata);
    acutRelRb(xdata);
    space->appendAcDbEntity(pl);
    pl->close();
}

// perSide x perSide sections, every one with its region lines, made once per size.
Drawing& drawing(int perSide) {
    static std::map<int, Drawing> made;
    auto [it, fresh] = made.try_emplace(perSide);
    Drawing& d = it->second;
    if (fresh) {
        zk::db::registerHostClasses();
        d.db = std::make_unique<AcDbDatabase>();
        d.db->ensureRegApp(KPXSoft_XdName::RegionL);
        d.db->ensureRegApp(KPXSoft_XdName::Field);
        std::mt19937_64 rng(5);
        std::uniform_real_distribution<double> inside(10.0, kSide - 60.0), step(5.0, 25.0);
        AcDbBlockTableRecord* space = nullptr;
        acdbOpenObject(space, d.db->modelSpaceId(), AcDb::kForWrite);
        for (int row = 0; row < perSide; ++row) {
            for (int col = 0; col < perSide; ++col) {
                const double x0 = col * kSide, y0 = row * kSide;
                auto* outline = new AcDbPolyline(4);
                outline->addVertexAt(0, AcGePoint2d(x0, y0));
                outline->addVertexAt(1, AcGePoint2d(x0 + kSide, y0));
                outline->addVertexAt(2, AcGePoint2d(x0 + kSide, y0 + kSide));
                outline->addVertexAt(3, AcGePoint2d(x0, y0 + kSide));
                outline->setClosed(true);
                append(space, outline, KPXSoft_XdName::Field, L"标段编号");
                for (int i = 0; i < kLinesPerSection; ++i) {
                    const double x = x0 + inside(rng), y = y0 + inside(rng);
                    auto* line = new AcDbPolyline(3);
                    line->addVertexAt(0, AcGePoint2d(x, y));
                    line->addVertexAt(1, AcGePoint2d(x + step(rng), y));
                    line->addVertexAt(2, AcGePoint2d(x + step(rng), y + step(rng)));
                    append(space, line, KPXSoft_XdName::RegionL, KPXRegionL::RegionLType);
                }
            }
        }
        space->close();
        d.context = std::make_unique<zk::ed::SimpleEditorContext>(d.db.get());
    }
    zk::ed::Editor::instance().setContext(d.context.get());
    acdbHostApplicationServices()->setWorkingDatabase(d.db.get());
    return d;
}

// Arg: sections per side (10: 100 sections and 10,000 region lines).
void BM_LinesOfSection(benchmark::State& state) {
    const int perSide = static_cast<int>(state.range(0));
    drawing(perSide);
    std::mt19937_64 rng(9);
    std::uniform_int_distribution<int> pick(0, perSide - 1);
    for (auto _ : state) {
        const AcGePoint3d point((pick(rng) + 0.5) * kSide, (pick(rng) + 0.5) * kSide, 0.0);
        AcDbObjectId section;
        if (!findSectionAtPoint(point, section)) {
            state.SkipWithError("no section at the point");
            break;
        }
        AcDbObjectIdArray candidates;
        regionLinesNearSection(section, candidates);
        int chosen = 0;
        for (int i = 0; i < candidates.length(); ++i) chosen += regionLineInSection(candidates[i], section);
        if (chosen != kLinesPerSection) {
            state.SkipWithError("a section's lines were not all chosen");
            break;
        }
    }
    state.counters["region lines"] = perSide * perSide * kLinesPerSection;
}
BENCHMARK(BM_LinesOfSection)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

// For comparison: every region line of the drawing read by its extended data (the "X"
// selection that choosing all, and the original choice by section, start from).
void BM_AllRegionLines(benchmark::State& state) {
    drawing(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        AcDbObjectIdArray ids;
        allRegionLines(ids);
        benchmark::DoNotOptimize(ids.length());
    }
}
BENCHMARK(BM_AllRegionLines)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
