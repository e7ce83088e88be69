/*
 * Runs per-frame functions in the order they were started. Stopping one only empties its Run;
 * Advance removes emptied entries after its loop, so indexes stay valid while steps start or stop
 * others.
 */
#include "platform/ui/StepRunner.h"

#include "platform/scene/GameObject.h"

namespace platform {

StepRunner::Handle StepRunner::StartStep(Step step) {
    const Handle id = m_Next++;
    m_Steps.push_back(Entry{id, std::move(step)});
    return id;
}

bool StepRunner::StopStep(Handle handle) {
    for (Entry& entry : m_Steps) {
        if (entry.Id == handle && entry.Run) {
            entry.Run = nullptr;
            return true;
        }
    }
    return false;
}

void StepRunner::StopAllSteps() {
    for (Entry& entry : m_Steps) {
        entry.Run = nullptr;
    }
}

int StepRunner::RunningCount() const {
    int count = 0;
    for (const Entry& entry : m_Steps) {
        count += entry.Run ? 1 : 0;
    }
    return count;
}

void StepRunner::Advance(float elapseSeconds) {
    const std::size_t count = m_Steps.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!m_Steps[i].Run) {
            continue;
        }
        // Running a copy keeps the function alive if its entry is emptied or m_Steps reallocates.
        // Changes a step makes to values it captured by copy are lost afterwards, so lasting state
        // has to be captured by reference or pointer.
        Step step = m_Steps[i].Run;  // the step may stop itself or others
        if (step(elapseSeconds) && i < m_Steps.size()) {
            m_Steps[i].Run = nullptr;
        }
    }
    std::erase_if(m_Steps, [](const Entry& entry) { return !entry.Run; });
}

StepRunner& StepRunner::On(GameObject& object) {
    if (auto* runner = object.GetComponent<StepRunner>()) {
        return *runner;
    }
    return object.AddComponent<StepRunner>();
}

}  // namespace platform
