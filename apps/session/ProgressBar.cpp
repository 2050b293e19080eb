/*
 * Draws a one-line text bar on standard error by going back to the start of the line and writing
 * over it.
 */
#include "ProgressBar.h"

#include <unistd.h>

#include <cstdio>

namespace zk::app {

using Clock = std::chrono::steady_clock;

ProgressBar::ProgressBar(std::string label)
    : label_(std::move(label)), terminal_(::isatty(STDERR_FILENO) == 1), start_(Clock::now()), last_(start_) {}

ProgressBar::ProgressBar(bool writing, const std::string& path)
    : ProgressBar((writing ? "writing " : "reading ") + path) {}

ProgressBar::~ProgressBar() {
    if (shown_) std::fprintf(stderr, "\r\033[K");
}

void ProgressBar::update(std::uint64_t done, std::uint64_t total) {
    if (!terminal_ || total == 0) return;
    // Nothing appears in the first 300 ms, so short jobs stay silent; after that, redraws are at
    // least 100 ms apart.
    const auto now = Clock::now();
    if (now - start_ < std::chrono::milliseconds(300) || (shown_ && now - last_ < std::chrono::milliseconds(100)))
        return;
    last_ = now;
    shown_ = true;
    constexpr int kWidth = 30;
    const double part = done >= total ? 1.0 : static_cast<double>(done) / static_cast<double>(total);
    // Fractions are cut off: 1 of 4 gives 7.5, so 7 marks and 23 blanks beside 25%.
    const int filled = static_cast<int>(part * kWidth);
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.append(static_cast<std::size_t>(kWidth - filled), ' ');
    std::fprintf(stderr, "\r%s [%s] %3d%%", label_.c_str(), bar.c_str(), static_cast<int>(part * 100));
    std::fflush(stderr);
}

}  // namespace zk::app
