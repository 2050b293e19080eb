/*
 * Shows progress as a single line on stderr that is redrawn in place. A start sets the label and
 * range, positions are then turned into percentages, and finishing erases the line. Nothing is
 * printed unless stderr is a terminal.
 */
#include "ed/ProgressSink.h"
#include <cstdio>
#include <unistd.h>
#include "base/Utf.h"

namespace zk::ed {

TerminalProgressBar::TerminalProgressBar() : m_tty(isatty(STDERR_FILENO) != 0) {}

void TerminalProgressBar::start(std::wstring_view label, int minPos, int maxPos) {
    m_label = zk::wideToUtf8(label);
    m_min = minPos;
    m_max = maxPos;
    m_active = true;
    // Differs from the 0 drawn next, so draw does not skip it as a repeat.
    m_shown = -1;
    draw(0);
}

void TerminalProgressBar::setPosition(int pos) {
    if (!m_active) return;
    const long long span = static_cast<long long>(m_max) - m_min;
    // Computed in 64 bits so that the product cannot overflow. In a range of 10 to 60, position 25
    // gives 30; an empty range counts as complete.
    const int percent = span <= 0 ? 100 : static_cast<int>((static_cast<long long>(pos) - m_min) * 100 / span);
    draw(percent);
}

void TerminalProgressBar::finish() {
    if (m_active && m_tty) {
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
    }
    m_active = false;
}

void TerminalProgressBar::draw(int percent) {
    if (!m_tty || percent == m_shown) return;
    m_shown = percent;
    constexpr int kWidth = 30;
    const int filled = percent * kWidth / 100;
    std::string bar(static_cast<size_t>(filled), '#');
    bar.append(static_cast<size_t>(kWidth - filled), '-');
    std::fprintf(stderr, "\r%s [%s] %3d%%", m_label.c_str(), bar.c_str(), percent);
    std::fflush(stderr);
}

}  // namespace zk::ed
