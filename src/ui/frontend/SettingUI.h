#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace arena {

class CommonButton;

// The settings panel of the home: its own button opens and closes "Bg", which holds the sound and vibration
// switches and the privacy, user agreement and consent (EEA devices only) buttons.
class SettingUI : public platform::Component {
public:
    static constexpr int ButtonSoundId = 1001;

    bool IsOpen() const { return _openSetting; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindChildren();
    void HookButtons();
    void SetOpen(bool open);
    void RefreshIcons();
    void OnSoundClick();
    void OnVibrateClick();

    CommonButton* _commonBtn = nullptr;
    platform::GameObject* _sound = nullptr;
    platform::GameObject* _vibrate = nullptr;
    platform::GameObject* _privacy = nullptr;
    platform::GameObject* _user = nullptr;
    platform::GameObject* _gdpr = nullptr;
    platform::GameObject* _bgNode = nullptr;
    platform::Image* _soundImage = nullptr;
    platform::Image* _virateImage = nullptr;
    bool _openSetting = false;
    std::uint64_t m_Subscription = 0;
};

}  // namespace arena
