// Measuring one text again and again, as labelling does for each annotation (its width for the
// leader, then its extents for the spatial index): the style is resolved once, the glyphs cached,
// the text found among the texts measured last.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "gi/fonts/FontLibrary.h"

namespace {

// Arg: the oblique angle in degrees.
void BM_MeasureCoordinate(benchmark::State& state) {
    zk::gi::FontLibrary& fonts = zk::gi::FontLibrary::instance();
    const zk::gi::StyleFont style = zk::gi::defaultTextFont();
    const double oblique = static_cast<double>(state.range(0)) * 3.141592653589793 / 180.0;
    double width = 0;
    for (auto _ : state) width += fonts.measure(style, L"X=3456789.123", 2.5, 0.8, oblique).width;
    benchmark::DoNotOptimize(width);
}
BENCHMARK(BM_MeasureCoordinate)->Arg(0)->Arg(15)->ArgName("oblique")->Unit(benchmark::kMicrosecond);

// Texts that differ one from the next (the texts of a drawing just read, measured for its
// spatial index): each laid out, none found among the texts measured last.
void BM_MeasureDistinctCoordinates(benchmark::State& state) {
    zk::gi::FontLibrary& fonts = zk::gi::FontLibrary::instance();
    const zk::gi::StyleFont style = zk::gi::defaultTextFont();
    std::vector<std::wstring> texts;
    for (int i = 0; i < 1024; ++i) texts.push_back(L"X=" + std::to_wstring(3412000 + i * 7) + L".25");
    double width = 0;
    std::size_t i = 0;
    for (auto _ : state) width += fonts.measure(style, texts[i++ % texts.size()], 2.5, 0.8, 0.0).width;
    benchmark::DoNotOptimize(width);
}
BENCHMARK(BM_MeasureDistinctCoordinates)->Unit(benchmark::kMicrosecond);

}  // namespace
