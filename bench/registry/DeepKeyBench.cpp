// Settings key paths of any depth: writing a value under a path of N levels, and reading a
// settings file whose section is such a path, cost time in proportion to the path's length.
#include <benchmark/benchmark.h>

#include <string>

#include "base/Utf.h"
#include "registry/IniFormat.h"
#include "registry/SettingsDocument.h"

namespace {

std::wstring deepPath(int levels) {
    std::wstring path = L"SOFTWARE";
    for (int i = 0; i < levels; ++i) path += L"\\K" + std::to_wstring(i);
    return path;
}

void BM_SetValueUnderDeepKey(benchmark::State& state) {
    const std::wstring path = deepPath(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        zk::registry::SettingsDocument doc;
        doc.setValue(L"SOFTWARE\\K0\\K1", L"shallow", L"1");  // a key the deep one shares a part with
        doc.setValue(path, L"deep", L"1");
        benchmark::DoNotOptimize(doc);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SetValueUnderDeepKey)->RangeMultiplier(4)->Range(2500, 40000)->Complexity();

void BM_ReadDeepSection(benchmark::State& state) {
    const std::string file = "[" + zk::wideToUtf8(deepPath(static_cast<int>(state.range(0)))) + "]\nDepth=1\n";
    for (auto _ : state) benchmark::DoNotOptimize(zk::registry::parseIni(file));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadDeepSection)->RangeMultiplier(4)->Range(2500, 40000)->Complexity();

}  // namespace
