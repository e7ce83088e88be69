#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/launcher/FrameProfile.h"

namespace {

using arena::FrameProfile;

std::vector<FrameProfile::Frame> Frames(int count, float step, std::uint32_t allocationsEvery) {
    std::vector<FrameProfile::Frame> frames;
    for (int i = count; i >= 1; --i) {  // out of order: the summary sorts
        frames.push_back(
            {step * static_cast<float>(i), allocationsEvery == 0 ? 0u : (i % allocationsEvery == 0 ? 10u : 0u)});
    }
    return frames;
}

TEST(FrameProfile, SummaryFigures) {
    struct Case {
        const char* Name;
        std::vector<FrameProfile::Frame> Input;
        std::size_t Frames;
        double Mean, P99, Worst, MeanAllocations;
        std::uint64_t MedianAllocations, WorstAllocations;
    };
    const std::vector<Case> cases = {
        {"none", {}, 0, 0.0, 0.0, 0.0, 0.0, 0, 0},
        {"one", {{2.5f, 7}}, 1, 2.5, 2.5, 2.5, 7.0, 7, 7},
        // 1..100 ms: the 99th percentile is the 99th frame, not the worst.
        {"a hundred", Frames(100, 1.0f, 0), 100, 50.5, 99.0, 100.0, 0.0, 0, 0},
        // Every fourth frame allocates 10: a mean of 2.5, a median of none.
        {"bursts", Frames(200, 0.5f, 4), 200, 50.25, 99.0, 100.0, 2.5, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const FrameProfile::Summary s = FrameProfile::Summarise(c.Input);
        EXPECT_EQ(s.Frames, c.Frames);
        EXPECT_NEAR(s.MeanMs, c.Mean, 1e-4);
        EXPECT_NEAR(s.P99Ms, c.P99, 1e-4);
        EXPECT_NEAR(s.WorstMs, c.Worst, 1e-4);
        EXPECT_NEAR(s.MeanAllocations, c.MeanAllocations, 1e-9);
        EXPECT_EQ(s.MedianAllocations, c.MedianAllocations);
        EXPECT_EQ(s.WorstAllocations, c.WorstAllocations);
    }
}

TEST(FrameProfile, MatchFramesAreTheOnesTheGameSaysAreInAMatch) {
    bool inMatch = false;
    FrameProfile profile([&inMatch] { return inMatch; });
    for (int i = 0; i < 10; ++i) {
        inMatch = i >= 4 && i < 7;
        profile.FrameBegan();
        profile.FrameEnded();
    }
    EXPECT_EQ(profile.All().Frames, 10u);
    EXPECT_EQ(profile.Match().Frames, 3u);
    std::ostringstream out;
    profile.Print(out);
    EXPECT_NE(out.str().find("Frame profile (all frames): 10 frames"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Frame profile (running match): 3 frames"), std::string::npos) << out.str();
}

// The frame that loads the level and starts the match, and the one that ends it, are not the match's frames: a
// level load is many times a match frame's cost and would stand as the match's worst.
TEST(FrameProfile, FramesThatStartOrEndTheMatchAreNotMatchFrames) {
    bool inMatch = false;
    FrameProfile profile([&inMatch] { return inMatch; });
    profile.FrameBegan();
    inMatch = true;  // started during this frame
    profile.FrameEnded();
    for (int i = 0; i < 5; ++i) {
        profile.FrameBegan();
        profile.FrameEnded();
    }
    profile.FrameBegan();
    inMatch = false;  // ended during this frame
    profile.FrameEnded();
    EXPECT_EQ(profile.All().Frames, 7u);
    EXPECT_EQ(profile.Match().Frames, 5u);
}

}  // namespace
