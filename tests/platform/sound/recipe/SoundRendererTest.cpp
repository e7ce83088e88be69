/*
 * Renders small recipes and measures the samples: length, peaks, envelope, pitch, looping and
 * repeatability. The recipes are written as JSON and pass through Parse, which fails the test if
 * one is invalid, and then through SoundRenderer::Render. Loudness is read with Peak over a range
 * of samples, and pitch by counting upward zero crossings. Most expectations carry a tolerance,
 * because samples seldom fall exactly on a crest or a crossing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "platform/sound/recipe/SoundRecipeParser.h"
#include "platform/sound/recipe/SoundRenderer.h"

namespace {

using platform::PcmBuffer;
using platform::SoundRecipe;
using platform::SoundRenderer;

SoundRecipe Parse(const std::string& text) {
    SoundRecipe recipe;
    std::vector<std::string> errors;
    EXPECT_TRUE(platform::SoundRecipeParser::Parse(text, "test", recipe, errors))
        << (errors.empty() ? "" : errors.front());
    return recipe;
}

int Peak(const PcmBuffer& pcm, std::size_t from, std::size_t to) {
    int peak = 0;
    // The range excludes to and is cut at the end of the buffer, so a range wholly past the end
    // gives 0.
    for (std::size_t i = from; i < std::min(to, pcm.Samples.size()); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(pcm.Samples[i])));
    }
    return peak;
}

}  // namespace

TEST(SoundRenderer, LengthIsStartPlusDurationPlusReleaseAt44100) {
    const PcmBuffer pcm = SoundRenderer::Render(Parse(
        R"({"layers": [{"wave": "sine", "note": "A4", "duration": 0.5, "envelope": {"release": 0.1}},
                       {"wave": "square", "start": 0.2, "note": "A5", "duration": 0.6,
                        "envelope": {"release": 0.2}}]})"));
    EXPECT_EQ(pcm.SampleRate, 44100);
    // The second layer decides the length; the first is over at 0.5 + 0.1 = 0.6 s.
    EXPECT_EQ(pcm.Samples.size(), 44100u);  // 0.2 + 0.6 + 0.2
    EXPECT_NEAR(pcm.Seconds(), 1.0, 1e-6);
}

TEST(SoundRenderer, PeakFollowsTheVolumes) {
    // A sine held at full level peaks at volume x layer volume; a square reaches it on every sample.
    struct Case {
        const char* Text;
        int Peak;
    };
    const Case cases[] = {
        {R"({"layers": [{"wave": "sine", "note": "A4", "duration": 0.2}]})", 32767},
        {R"({"volume": 0.5, "layers": [{"wave": "sine", "note": "A4", "duration": 0.2}]})", 16384},
        {R"({"volume": 0.5, "layers": [{"wave": "square", "volume": 0.5, "note": "A4", "duration": 0.2}]})", 8192},
        // Two full layers would reach 2: the mix clips instead of wrapping around.
        {R"({"layers": [{"wave": "square", "note": "A4", "duration": 0.2},
                        {"wave": "square", "note": "A4", "duration": 0.2}]})",
         32767},
    };
    for (const Case& c : cases) {
        const PcmBuffer pcm = SoundRenderer::Render(Parse(c.Text));
        // A4 has about 100 samples per period, so the sample nearest a crest can be up to about 16
        // below it; 40 leaves room for that and for rounding.
        EXPECT_NEAR(Peak(pcm, 0, pcm.Samples.size()), c.Peak, 40) << c.Text;
    }
}

TEST(SoundRenderer, EnvelopeShape) {
    // attack 0.1, decay 0.1 to 0.5, hold to 0.4, release 0.2.
    const platform::SoundEnvelope env{0.1f, 0.1f, 0.5f, 0.2f};
    struct Case {
        double Time;
        float Level;
    };
    // Half way through the decay, at 0.15, the level is 1 - 0.5 x 0.5 = 0.75. Half way through the
    // release, at 0.5, it is 0.5 x 0.5 = 0.25. Times before the start and after the end give 0.
    const Case cases[] = {{0.0, 0.0f}, {0.05, 0.5f}, {0.1, 1.0f}, {0.15, 0.75f}, {0.3, 0.5f},
                          {0.4, 0.5f}, {0.5, 0.25f}, {0.6, 0.0f}, {0.7, 0.0f},   {-1.0, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(SoundRenderer::EnvelopeLevel(env, c.Time, 0.4), c.Level, 1e-4) << c.Time;
    }
    // Released during the attack: the release starts from where the level stood.
    EXPECT_NEAR(SoundRenderer::EnvelopeLevel(env, 0.1, 0.05), 0.375f, 1e-4);

    // The rendered square wave carries the same shape.
    const PcmBuffer pcm = SoundRenderer::Render(Parse(
        R"({"layers": [{"wave": "square", "note": "A4", "duration": 0.4,
                        "envelope": {"attack": 0.1, "decay": 0.1, "sustain": 0.5, "release": 0.2}}]})"));
    ASSERT_EQ(pcm.Samples.size(), 26460u);
    auto at = [](double s) { return static_cast<std::size_t>(s * 44100); };
    // A tenth of the attack has passed here, so the level is at most 0.1, about 3277.
    EXPECT_LT(Peak(pcm, 0, at(0.01)), 3400);
    EXPECT_NEAR(Peak(pcm, at(0.095), at(0.11)), 32767, 700);
    EXPECT_NEAR(Peak(pcm, at(0.25), at(0.4)), 16384, 200);
    EXPECT_NEAR(Peak(pcm, at(0.5), at(0.502)), 8192, 150);  // half way through the release
    // With 1 ms of the release left, the level is at most 0.5 x 0.001 / 0.2 = 0.0025, about 82.
    EXPECT_LT(Peak(pcm, at(0.599), at(0.6)), 100);
}

TEST(SoundRenderer, SineHasItsFrequency) {
    const PcmBuffer pcm = SoundRenderer::Render(Parse(R"({"layers": [{"wave": "sine", "frequency": 441,
        "duration": 1, "envelope": {"attack": 0, "release": 0}}]})"));
    int crossings = 0;
    // A sine rises through zero once per period, and the buffer lasts one second, so the count is
    // the frequency. It can be one off because of the period at either end.
    for (std::size_t i = 1; i < pcm.Samples.size(); ++i) {
        crossings += pcm.Samples[i - 1] < 0 && pcm.Samples[i] >= 0 ? 1 : 0;
    }
    EXPECT_NEAR(crossings, 441, 1);
}

TEST(SoundRenderer, SweepEndsAtItsFrequency) {
    const PcmBuffer pcm = SoundRenderer::Render(Parse(R"({"layers": [{"wave": "sine", "frequency": 200,
        "frequencyEnd": 800, "duration": 1, "envelope": {"attack": 0, "release": 0}}]})"));
    auto crossingsIn = [&](std::size_t from, std::size_t to) {
        int n = 0;
        for (std::size_t i = from + 1; i < to; ++i) {
            n += pcm.Samples[i - 1] < 0 && pcm.Samples[i] >= 0 ? 1 : 0;
        }
        return n;
    };
    // Exponential: 200 to 230 Hz over the first tenth of a second, 696 to 800 Hz over the last.
    EXPECT_NEAR(crossingsIn(0, 4410), 21.4, 1);
    EXPECT_NEAR(crossingsIn(39690, 44100), 74.7, 1);
}

TEST(SoundRenderer, LoopFoldsTheTailOntoTheStart) {
    const PcmBuffer pcm = SoundRenderer::Render(Parse(R"({"loopLength": 1, "layers": [{"wave": "square",
        "note": "A4", "start": 0.9, "duration": 0.2, "envelope": {"attack": 0, "release": 0}}]})"));
    // The tone runs from 0.9 to 1.1 s. Samples from 39690 on stay in place, and the 4410 past the
    // loop length land at the front. The ranges below keep clear of both borders.
    ASSERT_EQ(pcm.Samples.size(), 44100u);
    EXPECT_GT(Peak(pcm, 0, 4000), 30000);       // the tail, folded
    EXPECT_EQ(Peak(pcm, 4500, 39600), 0);       // silence in between
    EXPECT_GT(Peak(pcm, 39800, 44100), 30000);  // the head
}

TEST(SoundRenderer, SameRecipeSameSamplesAndTheSharedRandomIsUntouched) {
    const std::string text = R"({"layers": [{"wave": "noise", "seed": 9, "frequency": 4000, "frequencyEnd": 500,
        "duration": 0.3}, {"wave": "noise", "seed": 9, "duration": 0.2}]})";
    // Two generators start from the same seed. If rendering took even one number from the shared
    // one, the values compared below would differ.
    platform::Random::Shared().Seed(77);
    platform::Random expected(77);
    const PcmBuffer first = SoundRenderer::Render(Parse(text));
    const PcmBuffer second = SoundRenderer::Render(Parse(text));
    EXPECT_EQ(first.Samples, second.Samples);
    // Without this, two silent buffers would pass as equal.
    EXPECT_GT(Peak(first, 0, first.Samples.size()), 10000);
    EXPECT_EQ(platform::Random::Shared().NextUInt64(), expected.NextUInt64());

    std::string other = text;
    // Changes only the first layer; the second keeps seed 9.
    other.replace(other.find("\"seed\": 9"), 9, "\"seed\": 8");
    EXPECT_NE(SoundRenderer::Render(Parse(other)).Samples, first.Samples);
}
