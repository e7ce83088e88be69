#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <vector>

#include "platform/app/IFrameObserver.h"

namespace arena {

// What `--frame-stats` measures headless: each frame's logic time and the heap allocations made during it, over
// every frame and over the frames of a running match. The allocations are those the program counts (0 in a program
// that does not replace operator new).
class FrameProfile : public platform::IFrameObserver {
public:
    // inMatch says whether the frame that just ended belongs to a running match.
    explicit FrameProfile(std::function<bool()> inMatch);

    void FrameBegan() override;
    void FrameEnded() override;

    struct Summary {
        std::size_t Frames = 0;
        double MeanMs = 0.0;
        double P99Ms = 0.0;
        double WorstMs = 0.0;
        double MeanAllocations = 0.0;
        std::uint64_t MedianAllocations = 0;
        std::uint64_t WorstAllocations = 0;
    };
    struct Frame {
        float Ms = 0.0f;
        std::uint32_t Allocations = 0;
    };
    // The figures of the frames given (empty: all zero).
    static Summary Summarise(std::vector<Frame> frames);

    Summary All() const { return Summarise(m_All); }
    Summary Match() const { return Summarise(m_Match); }
    // Two lines, all frames then the match frames.
    void Print(std::ostream& out) const;

private:
    using Clock = std::chrono::steady_clock;

    std::function<bool()> m_InMatch;
    std::vector<Frame> m_All;
    std::vector<Frame> m_Match;
    Clock::time_point m_Began;
    std::uint64_t m_AllocationsAtBegin = 0;
    // A frame counts as the match's only when the match ran at its start and its end: the frame that loads the
    // level (and starts the match) and the one that ends it are the flow's, not the match's.
    bool m_InMatchAtBegin = false;
};

}  // namespace arena
