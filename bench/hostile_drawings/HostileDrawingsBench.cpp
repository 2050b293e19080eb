// Drawings made to cost: names the reader must make, many blocks, blocks of blocks. Each costs
// in proportion to the file, never to the square of a count or to the instances of nested
// blocks.
#include <benchmark/benchmark.h>

#include <string>

#include "db/AcDbDatabase.h"
#include "db/AcDbExtents.h"
#include "dxf/DxfFormat.h"
#include "dxf/DxfReader.h"

namespace {

// Lines each on a layer of its own that the file has no record of.
std::string linesOnMissingLayers(int count) {
    std::string dxf = "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < count; ++i)
        dxf += "0\nLINE\n8\nL" + std::to_string(i) + "\n10\n0\n20\n0\n11\n1\n21\n1\n";
    return dxf + "0\nENDSEC\n0\nEOF\n";
}

// Blocks of one line each, and a reference to each.
std::string manyBlocks(int count) {
    std::string dxf = "0\nSECTION\n2\nBLOCKS\n";
    for (int i = 0; i < count; ++i)
        dxf += "0\nBLOCK\n8\n0\n2\nB" + std::to_string(i) +
               "\n70\n0\n10\n0\n20\n0\n30\n0\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDBLK\n8\n0\n";
    dxf += "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < count; ++i)
        dxf += "0\nINSERT\n8\n0\n2\nB" + std::to_string(i) + "\n10\n" + std::to_string(i) + "\n20\n0\n30\n0\n";
    return dxf + "0\nENDSEC\n0\nEOF\n";
}

// Blocks `depth` deep, each holding 10 references to the one below.
std::string nestedBlocks(int depth) {
    std::string dxf = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nB0\n70\n0\n10\n0\n20\n0\n30\n0\n"
                      "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDBLK\n8\n0\n";
    for (int d = 1; d < depth; ++d) {
        dxf += "0\nBLOCK\n8\n0\n2\nB" + std::to_string(d) + "\n70\n0\n10\n0\n20\n0\n30\n0\n";
        for (int k = 0; k < 10; ++k)
            dxf += "0\nINSERT\n8\n0\n2\nB" + std::to_string(d - 1) + "\n10\n" + std::to_string(2 * k) + "\n20\n0\n30\n0\n";
        dxf += "0\nENDBLK\n8\n0\n";
    }
    dxf += "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    for (int k = 0; k < 10; ++k)
        dxf += "0\nINSERT\n8\n0\n2\nB" + std::to_string(depth - 1) + "\n10\n" + std::to_string(k) + "\n20\n0\n30\n0\n";
    return dxf + "0\nENDSEC\n0\nEOF\n";
}

void read(const std::string& dxf, benchmark::State& state) {
    zk::dxf::registerDxfFormat();
    for (auto _ : state) {
        AcDbDatabase db(false);
        zk::dxf::readDxfFromMemory(&db, dxf);
        benchmark::DoNotOptimize(db.numObjects());
    }
    state.SetComplexityN(state.range(0));
}

void BM_ReadLinesOnMissingLayers(benchmark::State& state) { read(linesOnMissingLayers(static_cast<int>(state.range(0))), state); }
BENCHMARK(BM_ReadLinesOnMissingLayers)->Arg(16000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ReadManyBlocks(benchmark::State& state) { read(manyBlocks(static_cast<int>(state.range(0))), state); }
BENCHMARK(BM_ReadManyBlocks)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond)->Complexity();

// Reading and then finding the extents of every model-space entity (the spatial index, as a
// save, a pick or ZOOM E do).
void BM_NestedBlocksIndexed(benchmark::State& state) {
    zk::dxf::registerDxfFormat();
    const std::string dxf = nestedBlocks(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        AcDbDatabase db(false);
        zk::dxf::readDxfFromMemory(&db, dxf);
        AcDbObjectIdArray hits;
        db.entitiesInBox({-1e9, -1e9, 1e9, 1e9}, false, hits);
        benchmark::DoNotOptimize(hits.length());
    }
}
BENCHMARK(BM_NestedBlocksIndexed)->Arg(6)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace
