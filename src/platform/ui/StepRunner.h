#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

// Per-frame steps that belong to one object ("fade this over 0.3 s"): each step runs once per frame with the
// frame time until it reports done; stopping the object's steps drops them all. Steps started during a frame
// first run in the next one.
class StepRunner : public Component {
public:
    using Step = std::function<bool(float elapseSeconds)>;  // true: finished
    using Handle = std::uint64_t;

    Handle StartStep(Step step);
    bool StopStep(Handle handle);
    void StopAllSteps();
    int RunningCount() const;
    // Runs one frame of every step (what the scene's Update does).
    void Advance(float elapseSeconds);

    // The runner on an object, added when missing.
    static StepRunner& On(GameObject& object);

protected:
    void Update(float elapseSeconds) override { Advance(elapseSeconds); }

private:
    struct Entry {
        Handle Id;
        Step Run;
    };
    std::vector<Entry> m_Steps;
    Handle m_Next = 1;
};

}  // namespace platform
