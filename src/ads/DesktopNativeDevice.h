#pragma once

#include "ads/DesktopToastModel.h"
#include "ads/IGamepadRumble.h"
#include "ads/INativeDevice.h"

namespace arena {

// Vibration and toasts on a desktop: toasts go to a model the presentation draws, vibrations to the gamepad.
class DesktopNativeDevice final : public INativeDevice {
public:
    // Without a rumble device, vibrations are only recorded.
    explicit DesktopNativeDevice(IGamepadRumble* rumble = nullptr) : m_Rumble(rumble ? rumble : &m_Recorded) {}
    DesktopNativeDevice(const DesktopNativeDevice&) = delete;
    DesktopNativeDevice& operator=(const DesktopNativeDevice&) = delete;

    bool Open(const std::string& /*className*/) override { return true; }
    void Vibrator(std::int64_t milliseconds, int /*repeat*/) override { m_Rumble->Rumble(milliseconds); }
    void Vibrator(const std::vector<std::int64_t>& pattern, int repeat) override {
        m_Rumble->RumblePattern(pattern, repeat);
    }
    void ShowToast(const std::string& text, int length) override { m_Toasts.Show(text, length); }

    // Call each frame with real time.
    void Update(float realElapseSeconds) { m_Toasts.Update(realElapseSeconds); }

    // What reached the device when no rumble device was given.
    const RecordingGamepadRumble& Recorded() const { return m_Recorded; }
    DesktopToastModel& Toasts() { return m_Toasts; }
    const DesktopToastModel& Toasts() const { return m_Toasts; }

private:
    RecordingGamepadRumble m_Recorded;
    IGamepadRumble* m_Rumble;
    DesktopToastModel m_Toasts;
};

}  // namespace arena
