#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// Delayed steps ("wait n seconds, then continue") owned by an object, so everything an entity started can be
// stopped when it hides. A step runs on the first Update whose accumulated time reaches its delay, never inside the
// call that scheduled it.
class Scheduler {
public:
    using Handle = std::uint64_t;  // 0 is never a valid handle

    Handle Delay(const void* owner, float seconds, std::function<void()> step, bool realTime = false);
    bool Cancel(Handle handle);
    int StopAll(const void* owner);
    bool IsPending(Handle handle) const;
    int PendingCount() const;

    // Steps scheduled while this runs wait for the next Update. Due steps run in the order they were scheduled.
    void Update(float scaledDelta, float realDelta);
    void Clear();

private:
    struct Step {
        Handle Id;
        const void* Owner;
        float Seconds;
        float Elapsed;
        bool RealTime;
        bool Done;
        std::function<void()> Run;
    };

    std::vector<Step> m_Steps;
    Handle m_NextHandle = 1;
    bool m_Updating = false;
};

}  // namespace platform
