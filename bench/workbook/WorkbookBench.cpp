// The red-line table's export: a workbook of 10,000 coordinate rows (the caption row and the
// header included), written and completed. Budget: under one second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "module/tables/RedLineWorkbook.h"
#include "registry/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

// Cells lie row by row, three to a row, with the header first, so 10000 rows give 30003 cells. Row
// 1 holds "1", "3456790.373" and "512342.206".
CStringArray tableCells(int rows) {
    CStringArray cells;
    for (const wchar_t* h : {L"序号", L"X坐标", L"Y坐标"}) cells.Add(h);
    CString text;
    for (int r = 1; r <= rows; ++r) {
        text.Format(L"%d", r);
        cells.Add(text);
        text.Format(L"%0.3f", 3456789.123 + r * 1.25);
        cells.Add(text);
        text.Format(L"%0.3f", 512341.456 + r * 0.75);
        cells.Add(text);
    }
    return cells;
}

void BM_RedLineWorkbook(benchmark::State& state) {
    // The process id keeps benchmark runs going on side by side out of each other's folders.
    const fs::path home = fs::temp_directory_path() / ("zk-bench-workbook-" + std::to_string(getpid()));
    fs::create_directories(home);
    zk::registry::SettingsStore::setStorePath(home / "registry.ini");
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    const CStringArray cells = tableCells(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!exportRedLineWorkbook(3, cells)) state.SkipWithError("the workbook was not written");
        // Removing the written folder is not timed, and the next iteration starts without the
        // earlier output.
        state.PauseTiming();
        fs::remove_all(home / "zelkova");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // The store lets go of its path before the folder that holds it is deleted.
    zk::registry::SettingsStore::setStorePath({});
    fs::remove_all(home);
}

}  // namespace

BENCHMARK(BM_RedLineWorkbook)->Arg(10000)->Unit(benchmark::kMillisecond);
