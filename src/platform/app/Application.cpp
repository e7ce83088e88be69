/*
 * Runs the main loop on one thread. Each RunFrame takes a real time from the clock, scales it by
 * the game speed, polls input, runs the fixed steps owed, then the scheduler, the stages in enum
 * order and the renderer. Run and RunFor repeat it until a stop is requested, RunFor also until
 * its game time is reached or a pause lasts too long.
 */
#include "platform/app/Application.h"

#include "platform/app/IFrameObserver.h"
#include "platform/app/IInputSource.h"
#include "platform/app/IRenderer.h"
#include "platform/base/Log.h"

namespace platform {

namespace {
// Frame times are floats; a run of frames may land a hair short of the target.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

Application::Application(ApplicationOptions options) : m_Options(options), m_Stepper(options.PhysicsStepSeconds) {
    if (m_Options.Headless) {
        m_Clock = std::make_unique<FixedFrameClock>(m_Options.FixedFrameSeconds);
    } else {
        m_Clock = std::make_unique<SteadyFrameClock>(m_Options.MaxFrameSeconds);
    }
    // Events fired during the previous frame reach their handlers before any other component updates.
    MutableStage(UpdateStage::Framework).Add("EventPool", [this](float, float) { m_Events.Update(); });
}

Application::~Application() {
    // Callbacks may hold pointers into components that die with the application; drop them first.
    for (StageUpdate& stage : m_Stages) {
        stage.Clear();
    }
    m_PhysicsSteps.Clear();
    m_Scheduler.Clear();
    m_Events.Shutdown();
}

void Application::SetClock(std::unique_ptr<IFrameClock> clock) {
    // A null clock is ignored, since RunFrame uses m_Clock without a check.
    if (clock) {
        m_Clock = std::move(clock);
    }
}

Application::Id Application::AddPhysicsStep(std::string name, PhysicsStep::Callback step) {
    return m_PhysicsSteps.Add(std::move(name), std::move(step));
}

bool Application::RemovePhysicsStep(Id id) {
    return m_PhysicsSteps.Remove(id);
}

Application::Id Application::AddUpdate(UpdateStage stage, std::string name, StageUpdate::Callback update) {
    return MutableStage(stage).Add(std::move(name), std::move(update));
}

bool Application::RemoveUpdate(UpdateStage stage, Id id) {
    return MutableStage(stage).Remove(id);
}

const Application::StageUpdate& Application::Stage(UpdateStage stage) const {
    return m_Stages[static_cast<int>(stage)];
}

Application::StageUpdate& Application::MutableStage(UpdateStage stage) {
    // The enum value is the array index and RunFrame walks the array in order, so a new stage also
    // needs a larger m_Stages.
    return m_Stages[static_cast<int>(stage)];
}

void Application::RunFrame() {
    if (m_FrameObserver) {
        m_FrameObserver->FrameBegan();
    }
    const float realDelta = m_Clock->NextFrameSeconds();
    // The speed is read once per frame: a change made by a callback takes effect from the next
    // frame.
    const float delta = realDelta * m_Base.GameSpeed();
    m_Time.Delta = delta;
    m_Time.RealDelta = realDelta;
    m_Time.Time += delta;
    m_Time.RealTime += realDelta;
    ++m_Time.FrameCount;

    if (m_Input) {
        m_Input->PollInput();
        // The request only sets a flag, so the rest of this frame still runs before Run or RunFor
        // returns.
        if (m_Input->QuitRequested()) {
            RequestStop(0);
        }
    }

    // Steps follow scaled time, so a paused game owes none. With 0.02 s steps and 1/60 s frames,
    // the first frame owes 0 and the second 1, with about 0.013 s carried over.
    m_PhysicsStepsLastFrame = m_Stepper.Advance(delta);
    const float step = static_cast<float>(m_Stepper.StepSeconds());
    for (int i = 0; i < m_PhysicsStepsLastFrame; ++i) {
        m_PhysicsSteps.Run(step);
        ++m_PhysicsStepCount;
    }

    m_Scheduler.Update(delta, realDelta);
    for (StageUpdate& stage : m_Stages) {
        stage.Run(delta, realDelta);
    }
    if (m_Renderer) {
        m_Renderer->Render();
    }
    if (m_FrameObserver) {
        m_FrameObserver->FrameEnded();
    }
}

int Application::Run() {
    while (!m_StopRequested) {
        RunFrame();
    }
    return m_ExitCode;
}

int Application::RunFor(double gameSeconds) {
    const double start = m_Time.Time;
    double pausedSince = -1.0;
    while (!m_StopRequested && m_Time.Time - start + kTimeTolerance < gameSeconds) {
        RunFrame();
        if (m_Options.MaxPausedSeconds <= 0.0) {
            continue;
        }
        if (m_Time.Delta > 0.0f) {
            // A moving frame ends the pause, so only an unbroken standstill counts towards the
            // limit.
            pausedSince = -1.0;
        } else if (pausedSince < 0.0) {
            // The count starts at the end of the first still frame, whose own length is not
            // included.
            pausedSince = m_Time.RealTime;
        } else if (m_Time.RealTime - pausedSince >= m_Options.MaxPausedSeconds) {
            Log::Warning("Game time stood still for {0} s of real time; stopping the run.", m_Options.MaxPausedSeconds);
            break;
        }
    }
    return m_ExitCode;
}

void Application::RequestStop(int exitCode) {
    // The first failure wins: a later clean stop must not hide it.
    if (!m_StopRequested || m_ExitCode == 0) {
        // Requests of 0, 3, 0 and 5 in that order leave 3.
        m_ExitCode = exitCode;
    }
    m_StopRequested = true;
}

}  // namespace platform
