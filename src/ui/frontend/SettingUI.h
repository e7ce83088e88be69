#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
class Image;
class Slider;
}  // namespace platform

namespace arena {

class CommonButton;

// The settings panel of the home: its own button opens and closes "Bg", which holds the sound and vibration
// switches, the music and effects volumes, the way to the comfort page and the privacy, user agreement and consent (EEA
// devices only) buttons. The switches and volumes are heard at once and kept over a restart.
class SettingUI : public platform::Component {
public:
    static constexpr int ButtonSoundId = 1001;
    // A volume being dragged is written this long after it last moved, not on every step. [Units: s]
    static constexpr float VolumeSaveDelay = 0.5f;

    bool IsOpen() const { return _openSetting; }
    // Opens the panel as its own button does when it is closed.
    void Open();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float elapseSeconds) override;

private:
    void FindChildren();
    void HookButtons();
    void SetOpen(bool open);
    void RefreshIcons();
    void OnSoundClick();
    void OnVibrateClick();
    void HookVolumes();
    void SaveVolumes();

    CommonButton* _commonBtn = nullptr;
    platform::GameObject* _sound = nullptr;
    platform::GameObject* _vibrate = nullptr;
    platform::GameObject* _privacy = nullptr;
    platform::GameObject* _user = nullptr;
    platform::GameObject* _gdpr = nullptr;
    platform::GameObject* m_Comfort = nullptr;
    platform::GameObject* _bgNode = nullptr;
    platform::Image* _soundImage = nullptr;
    platform::Image* _virateImage = nullptr;
    bool _openSetting = false;
    platform::Slider* m_MusicVolume = nullptr;
    platform::Slider* m_SoundVolume = nullptr;
    bool m_VolumeDirty = false;
    float m_VolumeIdle = 0.0f;
    std::uint64_t m_Subscription = 0;
};

}  // namespace arena
