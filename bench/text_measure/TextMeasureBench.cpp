// Measuring one text again and again, as labelling does for each annotation (its width for the
// leader, then its extents for the spatial index): the style is resolved once, the glyphs cached.
#include <benchmark/benchmark.h>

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

}  // namespace
