/*
 * Runs the drop-down settings panel: sound and vibration switches, two volume sliders and links to
 * the comfort, privacy, agreement and GDPR pages. OnEnable finds the children, folds the panel and
 * connects the controls, so FindChildren has to come first. Switches go through the UserComponent,
 * and their icons are redrawn from it on opening or on a UserDataChangedEvent. Slider moves are
 * applied at once but saved later, by Update after a quiet spell or by closing or disabling the
 * panel.
 */
#include "ui/frontend/SettingUI.h"

#include "ads/SoundSwitches.h"
#include "entry/GameEntry.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/event/EventPool.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "sdk/AdsManager.h"
#include "sdk/AppUserManager.h"
#include "ui/frontend/ComfortForm.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/UIExtension.h"
#include "ui/frontend/UISound.h"
#include "user/UserComponent.h"
#include "user/UserDataChangedEvent.h"

namespace arena {

namespace {

platform::GameObject* FindChild(platform::Transform& root, const char* name) {
    platform::Transform* child = root.Find(name);
    if (child == nullptr) {
        platform::Log::Error("Setting panel has no child '{0}'.", name);
        return nullptr;
    }
    return &child->GetGameObject();
}

// The first image below a button (its icon), not the button's own background.
platform::Image* FirstChildImage(platform::GameObject* button) {
    if (button == nullptr) {
        return nullptr;
    }
    for (platform::Image* image : button->GetComponentsInChildren<platform::Image>(true)) {
        if (&image->GetGameObject() != button) {
            return image;
        }
    }
    return nullptr;
}

// Passes null through, so the hooks below skip a missing child, and adds the component to an
// object that lacks one.
CommonButton* ButtonOn(platform::GameObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    auto* button = object->GetComponent<CommonButton>();
    return button ? button : &object->AddComponent<CommonButton>();
}

}  // namespace

void SettingUI::OnEnable() {
    m_Subscription = GameEntry::Event->Subscribe<UserDataChangedEvent>(
        [this](const void*, UserDataChangedEvent&) {
            // A closed panel can ignore changes, because opening it redraws the icons from the
            // current settings.
            if (_openSetting) {
                RefreshIcons();
            }
        },
        this);
    FindChildren();
    SetOpen(false);
    HookButtons();
    HookVolumes();
    RefreshIcons();
    if (_gdpr != nullptr) {
        OrvSDK::AppUserManager* users = OrvSDK::AppUserManager::Instance();
        // The entry stays hidden when the SDK's user manager is absent, as well as outside the
        // EEA.
        _gdpr->SetActive(users != nullptr && users->IsLocationInEea());
    }
}

void SettingUI::OnDisable() {
    // Writes a slider change that Update has not saved yet, since its quiet spell can no longer
    // run out on a disabled panel.
    if (GameEntry::Setting != nullptr) {
        SaveVolumes();
    }
    // Also runs when the process tears the UI down after the registry was cleared.
    if (GameEntry::Event != nullptr && m_Subscription != 0) {
        GameEntry::Event->Unsubscribe(UserDataChangedEvent::EventId(), m_Subscription);
    }
    // Zero means no subscription, so a second OnDisable does not unsubscribe again.
    m_Subscription = 0;
}

void SettingUI::FindChildren() {
    platform::Transform& root = GetTransform();
    platform::Transform* own = root.Find("SettingBtn");
    // Falls back to the panel's own object, so _commonBtn is never null here and HookButtons can
    // use it unchecked.
    _commonBtn = ButtonOn(own ? &own->GetGameObject() : &GetGameObject());
    _sound = FindChild(root, "Sound");
    _vibrate = FindChild(root, "Vibrate");
    _privacy = FindChild(root, "Privacy");
    _user = FindChild(root, "User");
    _gdpr = FindChild(root, "GDPR");
    m_Comfort = FindChild(root, "Comfort");
    _bgNode = FindChild(root, "Bg");
    _soundImage = FirstChildImage(_sound);
    _virateImage = FirstChildImage(_vibrate);
    platform::GameObject* music = FindChild(root, "MusicVolume");
    platform::GameObject* effects = FindChild(root, "SoundVolume");
    m_MusicVolume = music != nullptr ? music->GetComponent<platform::Slider>() : nullptr;
    m_SoundVolume = effects != nullptr ? effects->GetComponent<platform::Slider>() : nullptr;
}

void SettingUI::HookVolumes() {
    const auto hook = [this](platform::Slider* slider, float saved, void (*apply)(float, bool)) {
        if (slider == nullptr) {
            return;
        }
        // OnEnable can run more than once; without the clear, each run would add another listener
        // to the same slider.
        slider->OnValueChanged.Clear();
        // The saved value is set silently and before the listener is added, so that loading it
        // does not count as a change to be saved.
        slider->SetValueWithoutNotify(saved);
        slider->OnValueChanged.Add([this, apply](float value) {
            apply(value, false);
            m_VolumeDirty = true;
            // Each move restarts the wait, so dragging a slider leads to one save after it comes
            // to rest rather than one per step.
            m_VolumeIdle = 0.0f;
        });
    };
    hook(m_MusicVolume, SoundSwitches::MusicVolume(), &SoundSwitches::SetMusicVolume);
    hook(m_SoundVolume, SoundSwitches::SoundVolume(), &SoundSwitches::SetSoundVolume);
}

void SettingUI::Update(float elapseSeconds) {
    if (!m_VolumeDirty) {
        return;
    }
    m_VolumeIdle += elapseSeconds;
    if (m_VolumeIdle >= VolumeSaveDelay) {
        SaveVolumes();
    }
}

void SettingUI::SaveVolumes() {
    // The flag makes this cheap to call from several places: a save happens only if a slider moved
    // since the last one.
    if (m_VolumeDirty) {
        m_VolumeDirty = false;
        SoundSwitches::Save();
    }
}

void SettingUI::SetOpen(bool open) {
    if (!open) {
        SaveVolumes();
    }
    _openSetting = open;
    if (_bgNode != nullptr) {
        _bgNode->SetActive(open);
    }
    UISound::Play(ButtonSoundId);
}

void SettingUI::Open() {
    // An open panel is left as it is, without a second click sound.
    if (!_openSetting) {
        SetOpen(true);
        RefreshIcons();
    }
}

void SettingUI::HookButtons() {
    _commonBtn->AddClickListen([this] {
        // The state is flipped inside SetOpen, so the test that follows sees the new value and
        // redraws only on opening.
        SetOpen(!_openSetting);
        if (_openSetting) {
            RefreshIcons();
        }
    });
    if (CommonButton* button = ButtonOn(_sound)) {
        button->AddClickListen([this] { OnSoundClick(); });
    }
    if (CommonButton* button = ButtonOn(_vibrate)) {
        button->AddClickListen([this] { OnVibrateClick(); });
    }
    if (CommonButton* button = ButtonOn(m_Comfort)) {
        // SetOpen plays the click sound, which is why this handler, unlike the ones below, does
        // not play it itself.
        button->AddClickListen([this] {
            // The drop-down folds away: the page is drawn over the whole screen.
            SetOpen(false);
            ComfortForm::Open(*GameEntry::UI);
        });
    }
    if (CommonButton* button = ButtonOn(_privacy)) {
        button->AddClickListen([] {
            UISound::Play(ButtonSoundId);
            // Without an SDK instance the click makes its sound and does nothing more; the next
            // two buttons work the same way.
            if (OrvSDK::AdsManager* ads = OrvSDK::AdsManager::Instance()) {
                ads->JumpToPrivacyPolicyView();
            }
        });
    }
    if (CommonButton* button = ButtonOn(_user)) {
        button->AddClickListen([] {
            UISound::Play(ButtonSoundId);
            if (OrvSDK::AdsManager* ads = OrvSDK::AdsManager::Instance()) {
                ads->JumpToUserAgreementView();
            }
        });
    }
    if (CommonButton* button = ButtonOn(_gdpr)) {
        button->AddClickListen([] {
            UISound::Play(ButtonSoundId);
            if (OrvSDK::AppUserManager* users = OrvSDK::AppUserManager::Instance()) {
                users->ShowGDPRDialogInGame();
            }
        });
    }
}

void SettingUI::RefreshIcons() {
    const UserComponent* user = GameEntry::User;
    if (_soundImage != nullptr) {
        // The sprite's suffix is 1 for on and 2 for off, so a switched-off sound loads
        // "Setting/Sound2".
        UIExtension::SetNomalSpriteWithNative(platform::Format("Setting/Sound{0}", user->GetSoundSetting() ? 1 : 2),
                                              _soundImage->GetGameObject(), false);
    }
    if (_virateImage != nullptr) {
        UIExtension::SetNomalSpriteWithNative(
            platform::Format("Setting/Virbrate{0}", user->GetVibrateSetting() ? 1 : 2), _virateImage->GetGameObject(),
            false);
    }
}

void SettingUI::OnSoundClick() {
    UISound::Play(ButtonSoundId);
    // The icon is not redrawn here; that is left to the UserDataChangedEvent handler set up in
    // OnEnable, or to the next opening.
    GameEntry::User->SaveSoundSetting();
    // Comes after the save, so the switch is applied with the new setting already stored.
    SoundSwitches::ApplySoundSwitch();
}

void SettingUI::OnVibrateClick() {
    UISound::Play(ButtonSoundId);
    GameEntry::User->SaveVibrateSetting();
}

}  // namespace arena
