#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace arena {

// The native class behind vibration and toasts ("com.kivrano.sdk.KivSDK" on a phone).
class INativeDevice {
public:
    virtual ~INativeDevice() = default;

    // Takes the handle of the native class; false (logged) when it is not there.
    virtual bool Open(const std::string& className) = 0;
    // Static "Vibrator" with a duration in milliseconds; repeat -1 plays once.
    virtual void Vibrator(std::int64_t milliseconds, int repeat) = 0;
    // Static "Vibrator" with a pattern of off/on durations in milliseconds.
    virtual void Vibrator(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    // Static "ShowToast"; length is the device's toast length value.
    virtual void ShowToast(const std::string& text, int length) = 0;
};

}  // namespace arena
