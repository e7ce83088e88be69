#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ads/INativeDevice.h"

namespace arena {

// The game's door to the device's vibration and toasts (GameEntry::Native).
class NativeComponent {
public:
    static constexpr const char* NativeClassName = "com.kivrano.sdk.KivSDK";

    // Default vibration. [Units: ms]
    std::int64_t NomalVibartePat = 50;
    // A toast blocks the next ones this long. [Units: s]
    float LockTime = 3.0f;
    float LockTimeAdd = 0.0f;
    bool LockToast = false;

    // Without a device nothing reaches a vibrator or a screen.
    explicit NativeComponent(std::unique_ptr<INativeDevice> device = nullptr);
    ~NativeComponent();
    NativeComponent(const NativeComponent&) = delete;
    NativeComponent& operator=(const NativeComponent&) = delete;

    // Takes the handle of the native class.
    void Start();
    // Per frame with real time: the toast lock runs on while the game is paused.
    void Update(float realElapseSeconds);

    // Vibrates when the user's vibration setting is on.
    void NomalVibarte();
    void NomalVibarte(std::int64_t milliseconds);
    void Vibrate(std::int64_t milliseconds, int repeat);
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    // Dropped while the lock of the previous toast is on.
    void ShowToast(const std::string& text, int length);

    INativeDevice* Device() const { return m_Device.get(); }

private:
    bool Ready();

    std::unique_ptr<INativeDevice> m_Device;
    bool m_OpenTried = false;
    bool m_Opened = false;
};

}  // namespace arena
