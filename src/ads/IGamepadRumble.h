#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace arena {

// Where a desktop sends the phone's vibrations: the gamepad's rumble motors (the device layer implements it).
class IGamepadRumble {
public:
    virtual ~IGamepadRumble() = default;
    virtual void Rumble(std::int64_t milliseconds) = 0;
    // Off/on durations in milliseconds, as a phone's vibration pattern; repeat -1 plays once.
    virtual void RumblePattern(const std::vector<std::int64_t>& pattern, int repeat) = 0;
};

// Keeps what was asked, for a desktop without a gamepad and for tests: the latest requests, oldest first, at
// least the last `KeptRequests` (every knock-over vibrates, and a long run must not grow with them).
class RecordingGamepadRumble final : public IGamepadRumble {
public:
    struct Request {
        std::vector<std::int64_t> Pattern;  // one entry: a plain rumble of that length
        int Repeat = -1;
    };

    static constexpr std::size_t KeptRequests = 256;

    void Rumble(std::int64_t milliseconds) override { Keep({{milliseconds}, -1}); }
    void RumblePattern(const std::vector<std::int64_t>& pattern, int repeat) override { Keep({pattern, repeat}); }

    std::vector<Request> Requests;

private:
    void Keep(Request request) {
        // Dropped in halves, so keeping one stays constant time on average.
        if (Requests.size() >= 2 * KeptRequests) {
            Requests.erase(Requests.begin(), Requests.begin() + static_cast<std::ptrdiff_t>(KeptRequests));
        }
        Requests.push_back(std::move(request));
    }
};

}  // namespace arena
