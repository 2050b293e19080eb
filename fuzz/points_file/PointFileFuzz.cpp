// Reads arbitrary bytes as a survey point file: every point read has finite coordinates, a name,
// and a line number within the file; every problem a line number within the file.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Survey/PointFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const PointFileContents c = parsePointFile(bytes);
    const auto lines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    for (const SurveyPoint& p : c.points)
        if (p.name.empty() || !std::isfinite(p.east) || !std::isfinite(p.north) || p.line < 1 || p.line > lines)
            std::abort();
    for (const PointFileProblem& p : c.problems)
        if (p.line < 1 || p.line > lines || p.message.empty()) std::abort();
    return 0;
}
