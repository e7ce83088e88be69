#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/app/BaseComponent.h"
#include "platform/app/FixedStepper.h"
#include "platform/app/FrameClock.h"
#include "platform/app/Scheduler.h"
#include "platform/app/UpdateList.h"
#include "platform/event/EventPool.h"

namespace platform {

class IInputSource;
class IRenderer;
class IFrameObserver;

// The per-frame stages after the fixed steps and the delayed steps, in the order they run.
enum class UpdateStage { Framework, GameManagers, EntityLogics, Tweens, LateUpdate };

struct ApplicationOptions {
    // Headless frames all last FixedFrameSeconds; windowed frames measure the clock.
    bool Headless = true;
    // [Limit: > 0] [Units: s]
    float FixedFrameSeconds = 1.0f / 60.0f;
    // Longest measured frame before clamping. [Limit: > 0] [Units: s]
    float MaxFrameSeconds = 0.25f;
    // [Limit: > 0] [Units: s]
    double PhysicsStepSeconds = 0.02;
    // RunFor gives up when game time has stood still (speed 0) this long in real time; 0 waits forever.
    // [Limit: >= 0] [Units: s]
    double MaxPausedSeconds = 0.0;
};

// Time of the current frame. Delta is scaled by the game speed; RealDelta is not.
struct FrameTime {
    float Delta = 0.0f;
    float RealDelta = 0.0f;
    double Time = 0.0;
    double RealTime = 0.0;
    std::uint64_t FrameCount = 0;
};

// The one-threaded main loop. docs/frame-order.md lists what a frame runs, in order; keep it in step with RunFrame.
class Application {
public:
    using PhysicsStep = UpdateList<float>;
    using StageUpdate = UpdateList<float, float>;
    using Id = std::uint64_t;

    explicit Application(ApplicationOptions options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const ApplicationOptions& Options() const { return m_Options; }
    BaseComponent& GetBase() { return m_Base; }
    Scheduler& GetScheduler() { return m_Scheduler; }
    EventPool& GetEventPool() { return m_Events; }
    const FrameTime& Time() const { return m_Time; }

    void SetInput(IInputSource* input) { m_Input = input; }
    void SetRenderer(IRenderer* renderer) { m_Renderer = renderer; }
    void SetFrameObserver(IFrameObserver* observer) { m_FrameObserver = observer; }
    // Replaces the clock chosen from the options (tests use their own).
    void SetClock(std::unique_ptr<IFrameClock> clock);

    // Each callback gets the fixed step length in seconds.
    Id AddPhysicsStep(std::string name, PhysicsStep::Callback step);
    bool RemovePhysicsStep(Id id);
    // Each callback gets (scaled delta, real delta) in seconds.
    Id AddUpdate(UpdateStage stage, std::string name, StageUpdate::Callback update);
    bool RemoveUpdate(UpdateStage stage, Id id);
    const StageUpdate& Stage(UpdateStage stage) const;
    int PhysicsStepsLastFrame() const { return m_PhysicsStepsLastFrame; }
    std::uint64_t PhysicsStepCount() const { return m_PhysicsStepCount; }

    void RunFrame();
    // Runs frames until a stop is requested (or the input source asks to quit). Returns the exit code.
    int Run();
    // Runs frames until gameSeconds of scaled time have passed or a stop is requested. Returns the exit code.
    int RunFor(double gameSeconds);

    void RequestStop(int exitCode = 0);
    bool StopRequested() const { return m_StopRequested; }
    int ExitCode() const { return m_ExitCode; }

private:
    StageUpdate& MutableStage(UpdateStage stage);

    ApplicationOptions m_Options;
    BaseComponent m_Base;
    Scheduler m_Scheduler;
    EventPool m_Events;
    std::unique_ptr<IFrameClock> m_Clock;
    FixedStepper m_Stepper;
    IInputSource* m_Input = nullptr;
    IRenderer* m_Renderer = nullptr;
    IFrameObserver* m_FrameObserver = nullptr;

    PhysicsStep m_PhysicsSteps;
    StageUpdate m_Stages[5];

    FrameTime m_Time;
    int m_PhysicsStepsLastFrame = 0;
    std::uint64_t m_PhysicsStepCount = 0;
    bool m_StopRequested = false;
    int m_ExitCode = 0;
};

}  // namespace platform
