// Groups per second through the DXF group reader and writer, on a generated file of
// about 100 MB made of LINE entities with full-precision coordinates.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "dxf/GroupReader.h"
#include "dxf/GroupWriter.h"

namespace {

namespace fs = std::filesystem;
using namespace zk::dxf;

constexpr int kLines = 620'000;  // about 100 MB
// Must equal the number of write calls in the loop of writeLines, since the group count is worked
// out from it and not counted.
constexpr int kGroupsPerLine = 12;

// Writes the benchmark drawing's entities; gives the number of groups.
std::int64_t writeLines(const fs::path& path) {
    // A fixed seed: each call writes the same coordinates, so runs can be compared.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> coord(0.0, 4'000'000.0);
    GroupWriter w(path);
    w.write(0, "SECTION");
    w.write(2, "ENTITIES");
    for (int i = 0; i < kLines; ++i) {
        w.write(0, "LINE");
        w.writeHandle(5, 0x100 + i);
        w.writeHandle(330, 0x1F);
        w.write(100, "AcDbEntity");
        // A name outside ASCII, so the reader has text to decode and not only plain bytes.
        w.write(8, "坐标标注");
        w.write(100, "AcDbLine");
        w.writeDouble(10, coord(rng));
        w.writeDouble(20, coord(rng));
        w.writeDouble(30, 0.0);
        w.writeDouble(11, coord(rng));
        w.writeDouble(21, coord(rng));
        w.writeDouble(31, 0.0);
    }
    w.write(0, "ENDSEC");
    w.write(0, "EOF");
    w.commit();
    // The 4 are SECTION, ENTITIES, ENDSEC and EOF: 620,000 * 12 + 4 = 7,440,004 groups.
    return std::int64_t{kLines} * kGroupsPerLine + 4;
}

// Owns a temporary folder with the generated file. The destructor removes the whole folder, so a
// benchmark may leave its own output there, as BM_WriteGroups does.
struct BenchFile {
    fs::path dir;
    fs::path path;
    std::int64_t groups = 0;
    BenchFile() {
        std::string tmpl = (fs::temp_directory_path() / "zk-bench-dxf-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable string, and dir is taken from
        // the changed text.
        dir = ::mkdtemp(tmpl.data());
        path = dir / "lines.dxf";
        groups = writeLines(path);
    }
    ~BenchFile() { fs::remove_all(dir); }
};

// Made on the first call and shared by both benchmarks; each calls it before its timed loop, so
// generating the file is not timed.
BenchFile& benchFile() {
    static BenchFile file;
    return file;
}

// Times opening the file and converting each value to its type, not just splitting the text into
// groups.
void BM_ReadGroups(benchmark::State& state) {
    BenchFile& file = benchFile();
    std::int64_t groups = 0;
    for (auto _ : state) {
        auto reader = GroupReader::openFile(file.path);
        // The generated file has no header section that could name its code page, so it is set by
        // hand.
        reader.setCodePage(CodePage::utf8());
        Group g;
        double sum = 0;
        std::uint64_t bits = 0;
        while (reader.next(g)) {
            switch (groupType(g.code)) {
                case GroupType::Double: sum += g.asDouble(); break;
                case GroupType::Handle: bits ^= g.asHandle(); break;
                case GroupType::String: bits += g.asString().size(); break;
                default: bits += static_cast<std::uint64_t>(g.asInt()); break;
            }
            ++groups;
        }
        // Using the results keeps the compiler from dropping the conversions as dead code.
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(bits);
    }
    state.SetItemsProcessed(groups);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(file.path)));
}
BENCHMARK(BM_ReadGroups)->Unit(benchmark::kMillisecond)->UseRealTime();

// The time includes drawing the random coordinates, since writeLines makes them as it writes.
void BM_WriteGroups(benchmark::State& state) {
    BenchFile& file = benchFile();
    fs::path out = file.dir / "written.dxf";
    std::int64_t groups = 0;
    for (auto _ : state) groups += writeLines(out);
    state.SetItemsProcessed(groups);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(out)));
}
BENCHMARK(BM_WriteGroups)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
