/*
 * Drives TweenManager by hand with fixed time steps and compares the animated numbers with values
 * worked out beforehand. ValueTo makes a tween on a Box, the test chains its settings before the
 * first update, and Advance then moves the clock. Most expectations use linear easing, so the
 * value at a given time is simple proportion. The address of the Box doubles as the key by which
 * tweens are killed, paused and looked up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "platform/tween/TweenManager.h"

using platform::Ease;
using platform::LoopType;
using platform::TweenManager;

namespace {

struct Box {
    float value = 0.0f;
    glm::vec3 scale{1.0f};
};

// The lambdas hold b by reference, so the Box must outlive the updates that run the tween.
std::shared_ptr<platform::ValueTween<float>> ValueTo(TweenManager& m, Box& b, float end, float duration) {
    return m.To<float>(
        &b, [&b] { return b.value; }, [&b](const float& v) { b.value = v; }, end, duration);
}

// Passes the same step as game time and real time. The small margin absorbs rounding in the
// running sum: 0.5 seconds at 0.05 gives ten updates, not an eleventh when the sum lands just
// under 0.5.
void Advance(TweenManager& m, float seconds, float step = 0.05f) {
    for (float t = 0; t < seconds - 1e-4f; t += step) {
        m.Update(step, step);
    }
}

}  // namespace

TEST(Tween, ReachesItsEndValueAndCompletesOnce) {
    TweenManager m;
    Box b;
    int completed = 0;
    ValueTo(m, b, 10.0f, 1.0f)->SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Advance(m, 0.5f);
    EXPECT_NEAR(b.value, 5.0f, 1e-3f);
    // Runs to 1.5 seconds, well past the end, to show that the value stays at 10 and the callback
    // does not run again.
    Advance(m, 1.0f);
    EXPECT_FLOAT_EQ(b.value, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(m.ActiveCount(), 0);
}

TEST(Tween, StartValueIsReadWhenTheDelayEnds) {
    TweenManager m;
    Box b;
    ValueTo(m, b, 10.0f, 1.0f)->SetEase(Ease::Linear).SetDelay(0.5f);
    Advance(m, 0.25f);
    b.value = 6.0f;  // changed during the delay
    Advance(m, 0.25f);
    Advance(m, 0.5f);
    // Halfway from 6 to 10 is 8; a start read at creation would give 5. One step moves the value
    // by 0.2, so the tolerance of 0.11 allows less than one step of drift.
    EXPECT_NEAR(b.value, 8.0f, 0.11f);
}

// Two loops make one trip there and one back, with a step callback after each: 1 at 1.0 seconds,
// 0.5 at 1.5 and 0 at the end.
TEST(Tween, YoyoLoopGoesThereAndBack) {
    TweenManager m;
    Box b;
    int steps = 0;
    ValueTo(m, b, 1.0f, 1.0f)->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    Advance(m, 1.0f);
    EXPECT_NEAR(b.value, 1.0f, 1e-3f);
    Advance(m, 0.5f);
    EXPECT_NEAR(b.value, 0.5f, 1e-3f);
    Advance(m, 0.6f);
    EXPECT_NEAR(b.value, 0.0f, 1e-3f);
    EXPECT_EQ(steps, 2);
}

TEST(Tween, IncrementalLoopsKeepAdding) {
    TweenManager m;
    Box b;
    ValueTo(m, b, 2.0f, 1.0f)->SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    Advance(m, 3.2f);
    // Each loop starts where the last one ended: 0 to 2, 2 to 4, 4 to 6. Restarting loops would
    // end at 2.
    EXPECT_FLOAT_EQ(b.value, 6.0f);
}

TEST(Tween, SequenceRunsItemsInOrderWithCallbacks) {
    TweenManager m;
    Box b;
    std::vector<std::string> log;
    auto seq = m.CreateSequence(&b);
    // SetEase returns the tween itself, so shared_from_this is needed to get back the owning
    // pointer that Append takes.
    seq->Append(ValueTo(m, b, 1.0f, 0.5f)->SetEase(Ease::Linear).shared_from_this());
    // Logging the value shows that the move has fully landed when the callback runs: 1.0 becomes
    // 10, while a value one step short would become 9 or less.
    seq->AppendCallback([&] { log.push_back("moved:" + std::to_string(static_cast<int>(b.value * 10))); });
    seq->AppendInterval(1.0f);
    seq->Append(ValueTo(m, b, 0.0f, 0.5f)->SetEase(Ease::Linear).shared_from_this());
    seq->OnComplete([&] { log.push_back("done"); });
    // 0.5 for the first move, 1.0 of waiting and 0.5 for the move back; the callback takes no
    // time.
    EXPECT_FLOAT_EQ(seq->Duration(), 2.0f);
    Advance(m, 1.0f);
    EXPECT_EQ(log, std::vector<std::string>{"moved:10"});
    EXPECT_FLOAT_EQ(b.value, 1.0f);
    Advance(m, 1.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"moved:10", "done"}));
    EXPECT_FLOAT_EQ(b.value, 0.0f);
}

TEST(Tween, EndlessPulseSequenceRestartsFromItsStartValue) {
    TweenManager m;
    Box b;
    b.value = 1.0f;
    auto seq = m.CreateSequence(&b);
    seq->Append(ValueTo(m, b, 0.9f, 0.8f)->SetEase(Ease::Linear).shared_from_this());
    seq->Append(ValueTo(m, b, 1.0f, 0.8f)->SetEase(Ease::Linear).shared_from_this());
    seq->SetLoops(-1, LoopType::Restart);
    Advance(m, 0.8f);
    EXPECT_NEAR(b.value, 0.9f, 1e-3f);
    Advance(m, 0.8f);
    EXPECT_NEAR(b.value, 1.0f, 1e-3f);
    // One round lasts 1.6 seconds, so this stops 0.4 seconds into the second round, halfway from
    // 1.0 down to 0.9.
    Advance(m, 0.4f);
    EXPECT_NEAR(b.value, 0.95f, 1e-3f);
    EXPECT_TRUE(m.IsTweening(&b));
}

TEST(Tween, KillByTargetStopsOnlyThatTargetsTweens) {
    TweenManager m;
    Box a, c;
    int completedA = 0;
    ValueTo(m, a, 1.0f, 1.0f)->OnComplete([&] { ++completedA; });
    ValueTo(m, c, 1.0f, 1.0f)->SetEase(Ease::Linear);
    Advance(m, 0.5f);
    EXPECT_EQ(m.Kill(&a), 1);
    // The tween on a has the default ease, so its value here is read and not computed.
    float frozen = a.value;
    Advance(m, 1.0f);
    EXPECT_EQ(a.value, frozen);
    EXPECT_EQ(completedA, 0);
    EXPECT_FLOAT_EQ(c.value, 1.0f);
    // Killing with completion jumps to the end and runs the callback.
    ValueTo(m, a, 5.0f, 1.0f)->OnComplete([&] { ++completedA; });
    // Lets the new tween start before it is killed.
    m.Update(0.1f, 0.1f);
    m.Kill(&a, true);
    EXPECT_FLOAT_EQ(a.value, 5.0f);
    EXPECT_EQ(completedA, 1);
}

TEST(Tween, PunchSwingsAndReturnsToTheStart) {
    TweenManager m;
    Box b;
    float maxX = 0.0f;
    m.Punch(
        &b, [&] { return b.scale; }, [&](const glm::vec3& v) { b.scale = v; }, glm::vec3(0.2f), 0.2f, 10, 1.0f);
    for (int i = 0; i < 20; ++i) {
        m.Update(0.01f, 0.01f);
        maxX = std::max(maxX, b.scale.x);
    }
    // Twenty steps of 0.01 may add up to slightly less than 0.2, so one more update makes sure the
    // punch is over.
    m.Update(0.05f, 0.05f);
    EXPECT_GT(maxX, 1.05f);
    EXPECT_LE(maxX, 1.2f + 1e-4f);
    EXPECT_FLOAT_EQ(b.scale.x, 1.0f);
}

TEST(Tween, ShakeJoltsFromTheCosmeticStreamAndEndsAtTheStart) {
    platform::Random::SeedStreams(9);
    // Draws from a copy, so the cosmetic stream itself stays at its first number.
    const std::uint64_t cosmeticFirst = platform::Random(platform::Random::Cosmetic()).NextUInt64();
    TweenManager m;
    Box b;
    // A start other than the Box default of 1 shows that the shake returns to where it began.
    b.scale = glm::vec3(2.0f);
    float farthest = 0.0f;
    m.Shake(
        &b, [&] { return b.scale; }, [&](const glm::vec3& v) { b.scale = v; }, 0.2f, glm::vec3(0.5f), 10, 90.0f);
    for (int i = 0; i < 20; ++i) {
        m.Update(0.01f, 0.01f);
        farthest = std::max(farthest, glm::length(b.scale - glm::vec3(2.0f)));
    }
    m.Update(0.05f, 0.05f);
    EXPECT_GT(farthest, 0.1f);
    EXPECT_EQ(b.scale, glm::vec3(2.0f));
    // A camera shake must not move the gameplay stream.
    EXPECT_EQ(platform::Random::Shared().NextUInt64(), platform::Random(9).NextUInt64());
    // The next cosmetic number is no longer the first, so the shake did draw from that stream.
    EXPECT_NE(platform::Random::Cosmetic().NextUInt64(), cosmeticFirst);
}

TEST(Tween, RealTimeTweensIgnoreAPausedGame) {
    TweenManager m;
    Box a, c;
    ValueTo(m, a, 1.0f, 1.0f)->SetEase(Ease::Linear);
    ValueTo(m, c, 1.0f, 1.0f)->SetEase(Ease::Linear).SetUpdate(true);
    // The first argument is game time and the second real time; a paused game passes zero for the
    // first.
    m.Update(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(a.value, 0.0f);
    EXPECT_FLOAT_EQ(c.value, 0.5f);
}

// The 0.25 seconds spent paused are not caught up: play goes on from 0.5 and reaches 0.75.
TEST(Tween, PauseAndPlayByTarget) {
    TweenManager m;
    Box b;
    ValueTo(m, b, 1.0f, 1.0f)->SetEase(Ease::Linear);
    m.Update(0.5f, 0.5f);
    EXPECT_EQ(m.Pause(&b), 1);
    m.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(b.value, 0.5f);
    EXPECT_EQ(m.Play(&b), 1);
    m.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(b.value, 0.75f);
}

TEST(Ease, EndpointsAreFixedForEveryCurve) {
    // Relies on the curves being numbered without gaps and on InOutBounce being the last; a curve
    // added after it would not be covered.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_FLOAT_EQ(platform::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(platform::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f) << e;
    }
    EXPECT_LT(platform::Evaluate(Ease::InBack, 0.2f), 0.0f);
}
