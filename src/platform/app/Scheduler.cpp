/*
 * Keeps delayed steps in one list in the order they were scheduled and adds frame time to each
 * until its delay is reached. Cancel, StopAll and a due step only mark entries done; Update sweeps
 * them out after its loop, so indices stay valid while steps run and change the list.
 */
#include "platform/app/Scheduler.h"

#include <algorithm>

namespace platform {

Scheduler::Handle Scheduler::Delay(const void* owner, float seconds, std::function<void()> step, bool realTime) {
    Handle id = m_NextHandle++;
    m_Steps.push_back(Step{id, owner, seconds, 0.0f, realTime, false, std::move(step)});
    return id;
}

bool Scheduler::Cancel(Handle handle) {
    for (Step& s : m_Steps) {
        if (s.Id == handle && !s.Done) {
            s.Done = true;
            // Dropping the callable frees what it captured at once, though the entry stays until
            // the next sweep.
            s.Run = nullptr;
            return true;
        }
    }
    return false;
}

int Scheduler::StopAll(const void* owner) {
    int stopped = 0;
    for (Step& s : m_Steps) {
        if (s.Owner == owner && !s.Done) {
            s.Done = true;
            s.Run = nullptr;
            ++stopped;
        }
    }
    return stopped;
}

bool Scheduler::IsPending(Handle handle) const {
    return std::any_of(m_Steps.begin(), m_Steps.end(), [&](const Step& s) { return s.Id == handle && !s.Done; });
}

int Scheduler::PendingCount() const {
    return static_cast<int>(std::count_if(m_Steps.begin(), m_Steps.end(), [](const Step& s) { return !s.Done; }));
}

void Scheduler::Update(float scaledDelta, float realDelta) {
    if (m_Updating) {
        return;
    }
    m_Updating = true;
    // The count is taken up front, so steps appended during the loop gain no time until the next
    // Update, even with a delay of 0.
    const std::size_t count = m_Steps.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Index access: steps scheduled by a running step are appended and may reallocate the vector.
        if (m_Steps[i].Done) {
            continue;
        }
        m_Steps[i].Elapsed += m_Steps[i].RealTime ? realDelta : scaledDelta;
        if (m_Steps[i].Elapsed >= m_Steps[i].Seconds) {
            // Marked done and moved to a local before the call: the step no longer counts as
            // pending while it runs, and its callable survives a reallocation or a StopAll from
            // inside it.
            m_Steps[i].Done = true;
            std::function<void()> run = std::move(m_Steps[i].Run);
            if (run) {
                run();
            }
        }
    }
    m_Steps.erase(std::remove_if(m_Steps.begin(), m_Steps.end(), [](const Step& s) { return s.Done; }), m_Steps.end());
    m_Updating = false;
}

void Scheduler::Clear() {
    // Update is still indexing up to its saved count, so entries are only marked here and its own
    // sweep removes them.
    if (m_Updating) {
        for (Step& s : m_Steps) {
            s.Done = true;
            s.Run = nullptr;
        }
        return;
    }
    m_Steps.clear();
}

}  // namespace platform
