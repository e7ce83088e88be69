/*
 * Times each logic frame and counts its heap allocations between FrameBegan and FrameEnded, which
 * must be called in pairs. Frames go into one list for the run and, when a match was running at
 * both ends, into a second; Print reduces each list to one line of figures.
 */
#include "app/launcher/FrameProfile.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>
#include <utility>

#include "platform/base/AllocationCount.h"

namespace arena {

namespace {

// Room for an hour of frames at 60 a second, so the profile's own growth rarely shows in the figures it takes.
constexpr std::size_t ReservedFrames = 60 * 60 * 60;

// Nearest rank, as a zero-based index: 10 frames at 0.99 give 9.9, rounded up to rank 10, index 9;
// 4 frames at 0.5 give index 1, the lower middle one. The count must be at least 1, or the clamp's
// bounds cross.
std::size_t RankIndex(std::size_t count, double fraction) {
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(count)));
    return std::clamp<std::size_t>(rank, 1, count) - 1;
}

void PrintSummary(std::ostream& out, const char* what, const FrameProfile::Summary& s) {
    // The caller's stream gets its number format back afterwards.
    const std::ios::fmtflags flags = out.flags();
    const std::streamsize precision = out.precision();
    out << std::fixed << std::setprecision(4) << "Frame profile (" << what << "): " << s.Frames
        << " frames, logic frame mean " << s.MeanMs << " ms, 99th percentile " << s.P99Ms << " ms, worst " << s.WorstMs
        << " ms; heap allocations per frame mean " << std::setprecision(2) << s.MeanAllocations << ", median "
        << s.MedianAllocations << ", worst " << s.WorstAllocations << '\n';
    out.flags(flags);
    out.precision(precision);
}

}  // namespace

FrameProfile::FrameProfile(std::function<bool()> inMatch) : m_InMatch(std::move(inMatch)) {
    m_All.reserve(ReservedFrames);
    m_Match.reserve(ReservedFrames);
}

void FrameProfile::FrameBegan() {
    m_InMatchAtBegin = m_InMatch && m_InMatch();
    m_AllocationsAtBegin = platform::AllocationCount();
    // Read last, so that the match query and the counter are not timed.
    m_Began = Clock::now();
}

void FrameProfile::FrameEnded() {
    const Clock::time_point ended = Clock::now();
    Frame frame;
    frame.Ms = std::chrono::duration<float, std::milli>(ended - m_Began).count();
    // Taken before the push_back calls, whose own growth would otherwise count against this frame.
    frame.Allocations = static_cast<std::uint32_t>(platform::AllocationCount() - m_AllocationsAtBegin);
    m_All.push_back(frame);
    if (m_InMatchAtBegin && m_InMatch && m_InMatch()) {
        m_Match.push_back(frame);
    }
}

// Takes its list by value because it sorts it twice; the recorded order stays as it was.
FrameProfile::Summary FrameProfile::Summarise(std::vector<Frame> frames) {
    Summary s;
    s.Frames = frames.size();
    if (frames.empty()) {
        return s;
    }
    double totalMs = 0.0;
    double totalAllocations = 0.0;
    for (const Frame& f : frames) {
        totalMs += f.Ms;
        totalAllocations += f.Allocations;
    }
    const auto count = static_cast<double>(frames.size());
    s.MeanMs = totalMs / count;
    s.MeanAllocations = totalAllocations / count;
    std::sort(frames.begin(), frames.end(), [](const Frame& a, const Frame& b) { return a.Ms < b.Ms; });
    // The time figures must be read before the second sort reorders the list by allocations.
    s.P99Ms = frames[RankIndex(frames.size(), 0.99)].Ms;
    s.WorstMs = frames.back().Ms;
    std::sort(frames.begin(), frames.end(),
              [](const Frame& a, const Frame& b) { return a.Allocations < b.Allocations; });
    s.MedianAllocations = frames[RankIndex(frames.size(), 0.5)].Allocations;
    s.WorstAllocations = frames.back().Allocations;
    return s;
}

void FrameProfile::Print(std::ostream& out) const {
    PrintSummary(out, "all frames", All());
    PrintSummary(out, "running match", Match());
}

}  // namespace arena
