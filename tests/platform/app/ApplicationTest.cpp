/*
 * Runs an Application frame by frame without a window and checks its main loop: physics steps,
 * delayed calls, the order of stages, updates added or removed mid-frame, and the ways a run ends.
 * By default a frame lasts 1/60 s of real time. The game speed scales that into game time, which
 * feeds the 0.02 s physics steps and the ordinary delays. The tests watch all this through small
 * callbacks that count or record names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/IInputSource.h"
#include "platform/app/IRenderer.h"
#include "platform/base/Log.h"

namespace {

using platform::Application;
using platform::ApplicationOptions;
using platform::UpdateStage;

// Steps is RealSeconds times Speed divided by the 0.02 s step: 2 s at speed 0.25 is 0.5 s of game
// time, so 25 steps.
struct StepCase {
    float Speed;
    double RealSeconds;
    int Steps;
};

// GoogleTest finds this by argument lookup and prints a failing case in words instead of bytes.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << "speed " << c.Speed << " for " << c.RealSeconds << " s";
}

class FixedStepsForGameTime : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedStepsForGameTime, CountMatchesScaledTime) {
    const StepCase c = GetParam();
    Application app;
    int steps = 0;
    // Speed changes how many steps run, never their length.
    app.AddPhysicsStep("count", [&](float step) {
        EXPECT_FLOAT_EQ(step, 0.02f);
        ++steps;
    });
    app.GetBase().SetGameSpeed(c.Speed);
    // Adding 0.5 rounds to the nearest frame, since the cast alone would cut a product just under
    // a whole number down by one.
    const int frames = static_cast<int>(c.RealSeconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) {
        app.RunFrame();
    }
    EXPECT_EQ(steps, c.Steps);
}

// The last argument names each case; GoogleTest allows no dot in such names, so an underscore
// stands for it.
INSTANTIATE_TEST_SUITE_P(Speeds, FixedStepsForGameTime,
                         ::testing::Values(StepCase{1.0f, 1.0, 50}, StepCase{0.5f, 1.0, 25}, StepCase{2.0f, 1.0, 100},
                                           StepCase{0.0f, 1.0, 0}, StepCase{1.0f, 60.0, 3000},
                                           StepCase{0.25f, 2.0, 25}),
                         [](const ::testing::TestParamInfo<StepCase>& info) {
                             // "Speed0_25For2s": a hundredth of speed and whole seconds are all the cases use.
                             const int hundredths = static_cast<int>(info.param.Speed * 100.0f + 0.5f);
                             std::string speed = std::to_string(hundredths / 100);
                             if (hundredths % 100 != 0) {
                                 const int rest = hundredths % 100;
                                 // Speed 0.5 gives 50 hundredths and is written 0_5, while 0.25
                                 // keeps both digits as 0_25.
                                 speed += "_" + std::to_string(rest % 10 == 0 ? rest / 10 : rest);
                             }
                             return "Speed" + speed + "For" + std::to_string(static_cast<int>(info.param.RealSeconds)) +
                                    "s";
                         });

TEST(Application, FixedStepRemainderCarriesToLaterFrames) {
    Application app;
    std::vector<int> perFrame;
    for (int i = 0; i < 6; ++i) {
        app.RunFrame();
        // The first frame gathers 0.0167 s, too little for a step; the second reaches 0.0333 s,
        // runs one and keeps 0.0133 s. The sixth lands right on 0.1 s, where rounding must not
        // cost the fifth step.
        perFrame.push_back(app.PhysicsStepsLastFrame());
    }
    // 1/60 s frames against 0.02 s steps: five steps every six frames, never lost.
    EXPECT_EQ(perFrame, (std::vector<int>{0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(app.PhysicsStepCount(), 5u);
}

TEST(Application, PausedGameStopsScaledTimeButNotRealTime) {
    Application app;
    int delayed = 0;
    int realDelayed = 0;
    // Starts at a value no frame delivers, so a probe that never ran would fail the checks.
    float lastDelta = -1.0f;
    float lastReal = -1.0f;
    app.GetScheduler().Delay(nullptr, 0.5f, [&] { ++delayed; });
    // The trailing true makes this delay count real time, so it fires even while the game is
    // paused.
    app.GetScheduler().Delay(
        nullptr, 0.5f, [&] { ++realDelayed; }, true);
    app.AddUpdate(UpdateStage::GameManagers, "probe", [&](float d, float r) {
        lastDelta = d;
        lastReal = r;
    });
    app.GetBase().PauseGame();
    for (int i = 0; i < 60; ++i) {
        app.RunFrame();
    }
    EXPECT_EQ(app.Time().Time, 0.0);
    EXPECT_NEAR(app.Time().RealTime, 1.0, 1e-5);
    EXPECT_EQ(lastDelta, 0.0f);
    EXPECT_FLOAT_EQ(lastReal, 1.0f / 60.0f);
    EXPECT_EQ(app.PhysicsStepCount(), 0u);
    EXPECT_EQ(delayed, 0);
    EXPECT_EQ(realDelayed, 1);

    // Thirty frames give 0.5 s of game time: just enough for the waiting delay and for 25 steps.
    // The paused second is not caught up.
    app.GetBase().ResumeGame();
    for (int i = 0; i < 30; ++i) {
        app.RunFrame();
    }
    EXPECT_EQ(delayed, 1);
    EXPECT_EQ(app.PhysicsStepCount(), 25u);
}

TEST(Application, FrameRunsStagesInFixedOrder) {
    // One object plays both roles so that input and rendering land in the same list as the
    // updates.
    struct Recorder : platform::IInputSource, platform::IRenderer {
        std::vector<std::string>* Order;
        void PollInput() override { Order->push_back("input"); }
        void Render() override { Order->push_back("render"); }
    };
    Application app;
    std::vector<std::string> order;
    Recorder recorder;
    recorder.Order = &order;
    app.SetInput(&recorder);
    app.SetRenderer(&recorder);
    auto add = [&](UpdateStage stage, const std::string& name) {
        // The name is captured by value because the callback runs long after this call has
        // returned.
        app.AddUpdate(stage, name, [&order, name](float, float) { order.push_back(name); });
    };
    // Registered out of order on purpose: the stage decides, then registration order within it.
    add(UpdateStage::LateUpdate, "late");
    add(UpdateStage::Tweens, "tweens");
    add(UpdateStage::GameManagers, "manager1");
    add(UpdateStage::EntityLogics, "entities");
    add(UpdateStage::Framework, "framework");
    add(UpdateStage::GameManagers, "manager2");
    app.AddPhysicsStep("physics", [&](float) { order.push_back("physics"); });
    app.GetScheduler().Delay(nullptr, 0.0f, [&] { order.push_back("delayed"); });
    // 1.2 / 60 is 0.02 s; at normal speed the first frame would run no step and "physics" would be
    // missing.
    app.GetBase().SetGameSpeed(1.2f);  // one step in the first frame
    app.RunFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"input", "physics", "delayed", "framework", "manager1", "manager2",
                                               "entities", "tweens", "late", "render"}));
}

TEST(Application, EventPoolDeliversQueuedEventsBeforeOtherComponents) {
    Application app;
    EXPECT_EQ(app.Stage(UpdateStage::Framework).Names().front(), "EventPool");
}

TEST(Application, UpdateRemovedDuringFrameIsSkippedAndAddedOneWaits) {
    Application app;
    std::vector<std::string> order;
    Application::Id second = 0;
    app.AddUpdate(UpdateStage::GameManagers, "first", [&](float, float) {
        order.push_back("first");
        // Clearing the id makes the swap happen once; otherwise the second frame would add another
        // "third".
        if (second != 0) {
            app.RemoveUpdate(UpdateStage::GameManagers, second);
            second = 0;
            app.AddUpdate(UpdateStage::GameManagers, "third", [&](float, float) { order.push_back("third"); });
        }
    });
    // The first callback holds this variable by reference, so it sees the id assigned here after
    // its own registration.
    second = app.AddUpdate(UpdateStage::GameManagers, "second", [&](float, float) { order.push_back("second"); });
    app.RunFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    app.RunFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "first", "third"}));
}

TEST(Application, UpdateMayRemoveItselfWhileRunning) {
    Application app;
    int runs = 0;
    Application::Id self = 0;
    std::string captured = "kept alive until the frame ends";
    // The string is copied into the callback, so reading it after the removal shows that the
    // running callback is still alive.
    self = app.AddUpdate(UpdateStage::LateUpdate, "once", [&, captured](float, float) {
        app.RemoveUpdate(UpdateStage::LateUpdate, self);
        EXPECT_EQ(captured, "kept alive until the frame ends");
        ++runs;
    });
    app.RunFrame();
    app.RunFrame();
    EXPECT_EQ(runs, 1);
}

TEST(Application, RunForCountsScaledGameTime) {
    Application app;
    app.GetBase().SetGameSpeed(0.5f);
    app.RunFor(1.0);
    // One game second at half speed takes two real seconds, or 120 frames.
    EXPECT_EQ(app.Time().FrameCount, 120u);
    EXPECT_NEAR(app.Time().Time, 1.0, 1e-5);

    Application zero;
    zero.RunFor(0.0);
    EXPECT_EQ(zero.Time().FrameCount, 0u);
}

TEST(Application, RunForEndsOnStopRequestWithItsExitCode) {
    Application app;
    app.AddUpdate(UpdateStage::GameManagers, "stop", [&](float, float) {
        // The count already includes the running frame, and that frame is the last one, so the
        // total stays at 10.
        if (app.Time().FrameCount == 10) {
            app.RequestStop(3);
        }
    });
    EXPECT_EQ(app.RunFor(100.0), 3);
    EXPECT_EQ(app.Time().FrameCount, 10u);
}

TEST(Application, FailureExitCodeIsNotHiddenByALaterCleanStop) {
    Application app;
    app.RequestStop(1);
    // A later zero must not replace the failure code.
    app.RequestStop(0);
    EXPECT_EQ(app.ExitCode(), 1);
}

TEST(Application, RunForGivesUpWhenGameTimeStandsStillTooLong) {
    platform::LogCapture log;
    ApplicationOptions options;
    // Game time never reaches the requested second while paused, so this limit on real time is
    // what ends the run.
    options.MaxPausedSeconds = 2.0;
    Application app(options);
    app.GetBase().PauseGame();
    // Giving up still returns 0; the log line is what tells it apart from a finished run.
    EXPECT_EQ(app.RunFor(1.0), 0);
    EXPECT_NEAR(app.Time().RealTime, 2.0, 0.05);
    EXPECT_TRUE(log.ContainsText("stood still"));
}

TEST(Application, RunStopsWhenTheInputSourceAsksToQuit) {
    struct QuitAfterThree : platform::IInputSource {
        int Polls = 0;
        void PollInput() override { ++Polls; }
        // Input is polled once a frame, so the third poll makes the third frame the last.
        bool QuitRequested() const override { return Polls >= 3; }
    };
    Application app;
    QuitAfterThree input;
    app.SetInput(&input);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.Time().FrameCount, 3u);
}

TEST(Application, HeadlessFrameTimeIsConfigurable) {
    ApplicationOptions options;
    options.FixedFrameSeconds = 0.05f;
    Application app(options);
    app.RunFrame();
    EXPECT_FLOAT_EQ(app.Time().RealDelta, 0.05f);
    // 0.05 s holds two whole steps of 0.02 s and leaves 0.01 s over.
    EXPECT_EQ(app.PhysicsStepsLastFrame(), 2);
}

}  // namespace
