// Spatial index: window queries cost in proportion to their hits, not to the index size.
// Entities are small boxes (up to 10 x 10) spread at one per 1000 x 1000 square, so a square
// window of side 1000 * sqrt(k) holds about k of them whatever the drawing's size.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "db/SpatialIndex.h"

namespace {

using zk::db::Box2;
using zk::db::SpatialIndex;

constexpr double kDensity = 1e-6;  // entities per square unit
constexpr double kMaxSize = 10.0;

using Entries = std::vector<std::pair<Box2, SpatialIndex::Key>>;

double areaSide(std::size_t count) { return std::sqrt(static_cast<double>(count) / kDensity); }

Entries randomEntries(std::size_t count, unsigned seed)
{
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> pos(0.0, areaSide(count)), size(0.0, kMaxSize);
    Entries entries;
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double x = pos(rng), y = pos(rng);
        entries.push_back({{x, y, x + size(rng), y + size(rng)}, i});
    }
    return entries;
}

// Indexes are built once per size and shared by the query benchmarks.
const SpatialIndex& packedIndex(std::size_t count)
{
    static std::map<std::size_t, std::unique_ptr<SpatialIndex>> cache;
    auto& slot = cache[count];
    if (!slot) {
        slot = std::make_unique<SpatialIndex>();
        slot->bulkLoad(randomEntries(count, 1));
    }
    return *slot;
}

std::vector<Box2> windows(std::size_t count, double side)
{
    std::mt19937_64 rng(2);
    std::uniform_real_distribution<double> pos(0.0, areaSide(count) - side);
    std::vector<Box2> out(256);
    for (Box2& w : out) {
        const double x = pos(rng), y = pos(rng);
        w = {x, y, x + side, y + side};
    }
    return out;
}

// Args: index size, hits wanted per window.
void BM_WindowQuery(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const SpatialIndex& index = packedIndex(count);
    const auto ws = windows(count, std::sqrt(static_cast<double>(state.range(1)) / kDensity));
    std::size_t hits = 0, i = 0;
    for (auto _ : state) {
        index.queryIntersecting(ws[i++ % ws.size()], [&](SpatialIndex::Key) { ++hits; });
    }
    state.SetItemsProcessed(static_cast<int64_t>(hits));
    state.counters["hits"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WindowQuery)
    ->ArgsProduct({{100'000, 1'000'000}, {10, 100, 1000, 10000}})
    ->ArgNames({"entities", "hits"})
    ->Unit(benchmark::kMicrosecond);

// A pick: nearest candidates within a small aperture.
void BM_PickNearest(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const SpatialIndex& index = packedIndex(count);
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> pos(0.0, areaSide(count));
    std::size_t found = 0;
    for (auto _ : state) {
        index.queryNearest(pos(rng), pos(rng), 500.0, 8, [&](SpatialIndex::Key) { ++found; });
    }
    state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PickNearest)->Arg(100'000)->Arg(1'000'000)->ArgName("entities")->Unit(benchmark::kMicrosecond);

std::size_t heapInUse() { return mallinfo2().uordblks; }

// Building from a whole drawing at once (opening a file); reports heap bytes per entry.
void BM_BulkLoad(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const Entries entries = randomEntries(count, 4);
    double bytesPerEntry = 0.0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        SpatialIndex index;
        index.bulkLoad(entries);
        bytesPerEntry = static_cast<double>(heapInUse() - before) / static_cast<double>(count);
        benchmark::DoNotOptimize(index.size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
    state.counters["bytes_per_entry"] = bytesPerEntry;
}
BENCHMARK(BM_BulkLoad)->Arg(1'000'000)->ArgName("entities")->Unit(benchmark::kMillisecond);

// The same from keys whose boxes lie elsewhere, as a drawing's index is packed from its object
// slots: the heap bytes are the index's own.
const Entries* g_slots = nullptr;
const Box2& slotBox(SpatialIndex::Key k) { return (*g_slots)[k].first; }

void BM_BulkLoadByKey(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const Entries entries = randomEntries(count, 4);
    g_slots = &entries;
    std::vector<SpatialIndex::Key> keys(count);
    for (std::size_t i = 0; i < count; ++i)
        keys[i] = i;
    double bytesPerEntry = 0.0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        SpatialIndex index;
        index.bulkLoad(keys, slotBox);
        bytesPerEntry = static_cast<double>(heapInUse() - before) / static_cast<double>(count);
        benchmark::DoNotOptimize(index.size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
    state.counters["bytes_per_entry"] = bytesPerEntry;
}
BENCHMARK(BM_BulkLoadByKey)->Arg(1'000'000)->ArgName("entities")->Unit(benchmark::kMillisecond);

// Adding entities one by one, each followed by a query (drawing commands, each of which
// reads the index): every entry goes into the tree by itself. Reports heap bytes per entry.
void BM_InsertOneByOne(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const Entries entries = randomEntries(count, 5);
    double bytesPerEntry = 0.0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        SpatialIndex index;
        for (const auto& [box, key] : entries) {
            index.insert(key, box);
            index.queryIntersecting({-2.0, -2.0, -1.0, -1.0}, [](SpatialIndex::Key) {});
        }
        bytesPerEntry = static_cast<double>(heapInUse() - before) / static_cast<double>(count);
        benchmark::DoNotOptimize(index.size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
    state.counters["bytes_per_entry"] = bytesPerEntry;
}
BENCHMARK(BM_InsertOneByOne)->Arg(1'000'000)->ArgName("entities")->Unit(benchmark::kMillisecond);

// Adding entities one by one with no query between them (a script that labels, then selects):
// they wait, and the first query packs them.
void BM_InsertRunThenQuery(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const Entries entries = randomEntries(count, 5);
    for (auto _ : state) {
        SpatialIndex index;
        for (const auto& [box, key] : entries)
            index.insert(key, box);
        index.queryIntersecting({-2.0, -2.0, -1.0, -1.0}, [](SpatialIndex::Key) {});
        benchmark::DoNotOptimize(index.size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
}
BENCHMARK(BM_InsertRunThenQuery)->Arg(1'000'000)->ArgName("entities")->Unit(benchmark::kMillisecond);

// Window queries of 100 hits in an index built by inserting its entries one by one, each
// followed by a query (a drawing made by commands), against the packed index of BM_WindowQuery.
void BM_WindowQueryAfterInserts(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    SpatialIndex index;
    for (const auto& [box, key] : randomEntries(count, 1)) {
        index.insert(key, box);
        index.queryIntersecting({-2.0, -2.0, -1.0, -1.0}, [](SpatialIndex::Key) {});
    }
    const auto ws = windows(count, std::sqrt(100.0 / kDensity));
    std::size_t hits = 0, i = 0;
    for (auto _ : state) {
        index.queryIntersecting(ws[i++ % ws.size()], [&](SpatialIndex::Key) { ++hits; });
    }
    state.counters["hits"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WindowQueryAfterInserts)->Arg(100'000)->ArgName("entities")->Unit(benchmark::kMicrosecond);

// Moving one entity (an edit): remove with the old box, insert with the new.
void BM_Update(benchmark::State& state)
{
    const Entries entries = randomEntries(100'000, 6);
    SpatialIndex index;
    index.bulkLoad(entries);
    std::vector<Box2> boxes;
    for (const auto& e : entries)
        boxes.push_back(e.first);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % boxes.size();
        Box2 moved = boxes[k];
        moved.minX += 1.0;
        moved.maxX += 1.0;
        benchmark::DoNotOptimize(index.update(k, boxes[k], moved));
        boxes[k] = moved;
    }
}
BENCHMARK(BM_Update)->Unit(benchmark::kMicrosecond);

}  // namespace
