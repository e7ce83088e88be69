/*
 * Draws progress as a text bar with a count and the elapsed time, measured from construction. Each
 * update overwrites the last on the same line, and finishing erases it.
 */
#include "app/balance/ProgressBar.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace arena {

ProgressBar::ProgressBar(std::ostream& out, std::size_t total, bool terminal)
    : m_Out(out), m_Total(total), m_Terminal(terminal), m_Start(std::chrono::steady_clock::now()) {}

std::string ProgressBar::Line(std::size_t done, std::size_t total, double seconds, int width) {
    // Rounds down: 12 of 40 at width 10 fills 3 cells. An empty run shows a full bar, and the cap
    // on done keeps the padding length from wrapping below zero.
    const std::size_t filled =
        total == 0 ? static_cast<std::size_t>(width) : std::min(done, total) * static_cast<std::size_t>(width) / total;
    std::string bar = "[" + std::string(filled, '#') + std::string(static_cast<std::size_t>(width) - filled, ' ') + "]";
    const long whole = static_cast<long>(seconds);
    char tail[96];
    std::snprintf(tail, sizeof tail, " %zu/%zu matches, %ld:%02ld", done, total, whole / 60, whole % 60);
    return bar + tail;
}

void ProgressBar::Advance(std::size_t done) {
    if (!m_Terminal) {
        return;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
    // No newline is written, so the explicit flush is what makes the bar appear at once.
    m_Out << '\r' << Line(done, m_Total, seconds, 40) << std::flush;
}

void ProgressBar::Finish() {
    if (m_Terminal) {
        m_Out << "\r\033[K" << std::flush;
    }
}

}  // namespace arena
