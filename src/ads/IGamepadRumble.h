#pragma once

#include <cstdint>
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

// Keeps what was asked, for a desktop without a gamepad and for tests.
class RecordingGamepadRumble final : public IGamepadRumble {
public:
    struct Request {
        std::vector<std::int64_t> Pattern;  // one entry: a plain rumble of that length
        int Repeat = -1;
    };

    void Rumble(std::int64_t milliseconds) override { Requests.push_back({{milliseconds}, -1}); }
    void RumblePattern(const std::vector<std::int64_t>& pattern, int repeat) override {
        Requests.push_back({pattern, repeat});
    }

    std::vector<Request> Requests;
};

}  // namespace arena
