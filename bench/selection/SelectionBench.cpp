// Window selection through acedSSGet("W") and through the database's box query: the cost
// should follow the entities in the window, not the drawing. Short lines (up to 10 long) are spread at one per 1000 x 1000 square, so a
// square window of side 1000 * sqrt(k) holds about k of them whatever the drawing's size.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <random>

#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/HostClasses.h"
#include "db/entities/AcDbLine.h"
#include "ed/AcedSelection.h"
#include "ed/Editor.h"
#include "ed/EditorContext.h"

namespace {

constexpr double kSpacing = 1000.0;  // one entity per kSpacing x kSpacing square

struct Drawing {
    std::unique_ptr<AcDbDatabase> db;
    std::unique_ptr<zk::ed::SimpleEditorContext> context;
    double side = 0.0;
};

// A drawing of that many lines, made once per size.
Drawing& drawing(std::size_t count) {
    static std::map<std::size_t, Drawing> made;
    auto [it, fresh] = made.try_emplace(count);
    Drawing& d = it->second;
    if (fresh) {
        zk::db::registerHostClasses();
        d.db = std::make_unique<AcDbDatabase>();
        d.side = kSpacing * std::sqrt(static_cast<double>(count));
        std::mt19937_64 rng(7);
        std::uniform_real_distribution<double> pos(0.0, d.side), len(0.0, 10.0);
        AcDbBlockTableRecord* space = nullptr;
        acdbOpenObject(space, d.db->modelSpaceId(), AcDb::kForWrite);
        for (std::size_t i = 0; i < count; ++i) {
            double x = pos(rng), y = pos(rng);
            auto* line = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + len(rng), y + len(rng), 0));
            space->appendAcDbEntity(line);
            line->close();
        }
        space->close();
        d.context = std::make_unique<zk::ed::SimpleEditorContext>(d.db.get());
    }
    zk::ed::Editor::instance().setContext(d.context.get());
    return d;
}

// Args: entities in the drawing, entities wanted per window.
void BM_WindowSelection(benchmark::State& state) {
    Drawing& d = drawing(static_cast<std::size_t>(state.range(0)));
    const double window = kSpacing * std::sqrt(static_cast<double>(state.range(1)));
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> corner(0.0, d.side - window);
    double found = 0;
    for (auto _ : state) {
        double x = corner(rng), y = corner(rng);
        ads_point p1 = {x, y, 0}, p2 = {x + window, y + window, 0};
        ads_name ss;
        Adesk::Int32 n = 0;
        if (acedSSGet(L"W", p1, p2, nullptr, ss) == RTNORM) {
            acedSSLength(ss, &n);
            acedSSFree(ss);
        }
        found += n;
    }
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WindowSelection)
    ->ArgsProduct({{10'000, 100'000, 1'000'000}, {10, 100, 1000}})
    ->ArgNames({"entities", "in_window"})
    ->Unit(benchmark::kMicrosecond);

// The same windows straight from the database's spatial index (no geometry test, no order).
void BM_DatabaseWindowQuery(benchmark::State& state) {
    Drawing& d = drawing(static_cast<std::size_t>(state.range(0)));
    const double window = kSpacing * std::sqrt(static_cast<double>(state.range(1)));
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> corner(0.0, d.side - window);
    double found = 0;
    AcDbObjectIdArray ids;
    for (auto _ : state) {
        double x = corner(rng), y = corner(rng);
        ids.setLogicalLength(0);
        d.db->entitiesInBox(zk::db::Box2{x, y, x + window, y + window}, true, ids);
        found += ids.length();
    }
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DatabaseWindowQuery)
    ->ArgsProduct({{10'000, 100'000, 1'000'000}, {10, 100, 1000}})
    ->ArgNames({"entities", "in_window"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
