/*
 * Builds the comfort page from named children and keeps its widgets in step with
 * GameEntry::Comfort. OnInit turns buttons into Choice entries, each holding one function that
 * edits the settings and one that tells whether the entry is on. A press or a slider move goes
 * through Change, which edits a copy of the settings, hands it to the component and has Refresh
 * redraw the rows. A press asks for a save in the same call, while a slider move only raises
 * m_SliderDirty, which OnUpdate or OnClose later turns into a Save.
 */
#include "ui/frontend/ComfortForm.h"

#include <cmath>

#include "entry/GameEntry.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIManager.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/FormChildren.h"
#include "ui/frontend/UISound.h"
#include "user/ComfortComponent.h"

namespace arena {

std::optional<int> ComfortForm::Open(platform::UIManager& ui) {
    // A form still loading counts as present, so a quick second press can't open the page twice.
    if (ui.IsLoadingUIForm(AssetName) || ui.HasUIForm(AssetName)) {
        return std::nullopt;
    }
    return ui.OpenUIForm(AssetName, GroupName, 50);
}

void ComfortForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    AddSwitch("LeftHanded", &ComfortSettings::LeftHanded);
    AddSegment(
        "StickFloating", [](ComfortSettings& s) { s.Stick = StickMode::Floating; },
        [](const ComfortSettings& s) { return s.Stick == StickMode::Floating; });
    AddSegment(
        "StickFixed", [](ComfortSettings& s) { s.Stick = StickMode::Fixed; },
        [](const ComfortSettings& s) { return s.Stick == StickMode::Fixed; });
    for (int size : {100, 125, 150}) {
        // The formatted name lives until the end of this statement, which is enough because
        // AddSegment uses it only for lookups and doesn't keep the pointer. The names are
        // TextSize100, TextSize125 and TextSize150.
        AddSegment(
            platform::Format("TextSize{0}", size).c_str(), [size](ComfortSettings& s) { s.TextSize = size; },
            [size](const ComfortSettings& s) { return s.TextSize == size; });
    }
    AddSwitch("ReducedMotion", &ComfortSettings::ReducedMotion);
    const std::pair<const char*, FrameCap> caps[] = {
        {"FrameCap30", FrameCap::Fps30}, {"FrameCap60", FrameCap::Fps60}, {"FrameCapUnlimited", FrameCap::Unlimited}};
    for (const auto& [name, cap] : caps) {
        // The value is copied into each function, since both outlive this loop and the local
        // array.
        AddSegment(
            name, [cap = cap](ComfortSettings& s) { s.Cap = cap; },
            [cap = cap](const ComfortSettings& s) { return s.Cap == cap; });
    }
    AddSwitch("Vsync", &ComfortSettings::Vsync);
    AddSwitch("ColourBlind", &ComfortSettings::ColourBlindPalette);
    const std::pair<const char*, platform::Language> languages[] = {
        {"LanguageEn", platform::Language::English}, {"LanguageZh", platform::Language::ChineseSimplified}};
    for (const auto& [name, language] : languages) {
        AddSegment(
            name, [language = language](ComfortSettings& s) { s.Language = language; },
            [language = language](const ComfortSettings& s) { return s.Language == language; });
    }

    m_DeadZone = FormChildren::Get<platform::Slider>(GetTransform(), "DeadZone");
    m_DeadZoneValue = FormChildren::Get<platform::Text>(GetTransform(), "DeadZoneValue");
    if (m_DeadZone != nullptr) {
        m_DeadZone->OnValueChanged.Add([this](float value) {
            // Applied at once but not saved, so a drag doesn't write on every step. Each move also
            // restarts the idle time, so the delay counts from the last move.
            Change([value](ComfortSettings& s) { s.DeadZone = value; }, false);
            m_SliderDirty = true;
            m_SliderIdle = 0.0f;
        });
    }
    if (CommonButton* close = FormChildren::Button(GetTransform(), "CloseBtn")) {
        close->AddClickListen([this] {
            UISound::Play(ButtonSoundId);
            Close();
        });
    }
}

void ComfortForm::AddSwitch(const char* name, bool ComfortSettings::*field) {
    AddSegment(
        name, [field](ComfortSettings& s) { s.*field = !(s.*field); },
        [field](const ComfortSettings& s) { return s.*field; });
    // AddSegment appends an entry even when the child is missing, so back() is the one just made.
    // The reference must not be used after another append, which may move the vector's storage.
    Choice& added = m_Choices.back();
    added.Switch = true;
    if (platform::Transform* button = FormChildren::Node(GetTransform(), name)) {
        added.State = FormChildren::Get<platform::Text>(*button, "State");
    }
}

void ComfortForm::AddSegment(const char* name, std::function<void(ComfortSettings&)> choose,
                             std::function<bool(const ComfortSettings&)> chosen) {
    Choice choice;
    choice.Image = FormChildren::Get<platform::Image>(GetTransform(), name);
    choice.Choose = std::move(choose);
    choice.Chosen = std::move(chosen);
    if (CommonButton* button = FormChildren::Button(GetTransform(), name)) {
        // Captures the index this entry is about to get: the first call captures 0, the second 1.
        // A pointer to the entry would dangle once the vector grows.
        button->AddClickListen([this, index = m_Choices.size()] {
            UISound::Play(ButtonSoundId);
            Change(m_Choices[index].Choose, true);
        });
    }
    m_Choices.push_back(std::move(choice));
}

void ComfortForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    m_SliderDirty = false;
    Refresh();
}

void ComfortForm::OnClose(bool isShutdown, const std::any& userData) {
    // A drag that ended less than SliderSaveDelay ago has not been written yet, so it is saved
    // here before the form closes.
    if (m_SliderDirty) {
        m_SliderDirty = false;
        GameEntry::Comfort->Save();
    }
    UGuiForm::OnClose(isShutdown, userData);
}

void ComfortForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!m_SliderDirty) {
        return;
    }
    // Real time: the page may be open over a paused match.
    m_SliderIdle += realElapseSeconds;
    // With frames of 0.2 s the idle time goes 0.2, 0.4, 0.6, and the save happens on the third
    // frame. Clearing the flag stops further saves until the slider moves again.
    if (m_SliderIdle >= SliderSaveDelay) {
        m_SliderDirty = false;
        GameEntry::Comfort->Save();
    }
}

// Works on a copy, so the stored settings change only through Set. A caller that passes false for
// `save` has to see to the saving itself.
void ComfortForm::Change(const std::function<void(ComfortSettings&)>& change, bool save) {
    ComfortSettings settings = GameEntry::Comfort->Get();
    change(settings);
    GameEntry::Comfort->Set(settings, save);
    Refresh();
}

void ComfortForm::Refresh() {
    const ComfortSettings& settings = GameEntry::Comfort->Get();
    // Redraws every entry, not just the pressed one, because choosing a segment must also unmark
    // its neighbours.
    for (const Choice& choice : m_Choices) {
        if (choice.Image == nullptr) {
            continue;
        }
        const bool on = choice.Chosen(settings);
        if (choice.Switch) {
            choice.Image->SetSpriteName(on ? OnSprite : OffSprite);
            if (choice.State != nullptr) {
                const char* key = on ? OnKey : OffKey;
                // Without a translation the key itself is shown, so the label is never left with
                // the previous state's word.
                const platform::Localization& words = *GameEntry::Localization;
                choice.State->SetText(words.HasRawString(key) ? words.GetRawString(key) : key);
            }
        } else {
            choice.Image->SetSpriteName(on ? SelectedSprite : SegmentSprite);
        }
    }
    if (m_DeadZone != nullptr) {
        // Setting the value with notification would run the slider's listener, which calls Change
        // and so comes back here, and would mark an untouched slider as dirty.
        m_DeadZone->SetValueWithoutNotify(settings.DeadZone);
    }
    if (m_DeadZoneValue != nullptr) {
        // Rounds to the nearest whole percent: 0.125 gives 12.5 and shows 13 %, where a plain cast
        // would show 12 %.
        m_DeadZoneValue->SetText(platform::Format("{0} %", static_cast<int>(std::lround(settings.DeadZone * 100.0f))));
    }
}

}  // namespace arena
