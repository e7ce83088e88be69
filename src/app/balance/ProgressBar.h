#pragma once

#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <string>

namespace arena {

// A one-line progress bar redrawn in place on a terminal; silent when the stream is not one, so logs and pipes
// get no control characters.
class ProgressBar {
public:
    ProgressBar(std::ostream& out, std::size_t total, bool terminal);
    void Advance(std::size_t done);
    // Clears the line so what follows starts on a clean one.
    void Finish();

    // "[#####     ] 12/40 matches, 0:07" at a given width of the bar.
    static std::string Line(std::size_t done, std::size_t total, double seconds, int width);

private:
    std::ostream& m_Out;
    std::size_t m_Total = 0;
    bool m_Terminal = false;
    std::chrono::steady_clock::time_point m_Start;
};

}  // namespace arena
