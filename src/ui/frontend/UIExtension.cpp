/*
 * Translates form ids into the asset name, group and flags of their table row, so that callers
 * deal in ids while the UI manager works by asset name. It also loads sprites into images, looks
 * up text-mesh texts and builds timed steps for a step runner. A step keeps its progress in shared
 * state but holds a plain pointer to its target, so the target must outlive the step.
 */
#include "ui/frontend/UIExtension.h"

#include <optional>

#include "data/DRUIForm.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TextMesh.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIManager.h"
#include "ui/frontend/UGuiForm.h"

namespace arena {

namespace {

// A missing table and a missing row both give null, so callers have a single case to handle.
const DRUIForm* FindRow(UIFormId uiFormId) {
    const auto* table = GameEntry::DataTable->GetDataTable<DRUIForm>();
    return table ? table->GetDataRow(static_cast<int>(uiFormId)) : nullptr;
}

}  // namespace

std::string UIExtension::FormIdName(UIFormId uiFormId) {
    static const char* const names[] = {"HomeForm",      "GameForm",       "SuccessForm",     "FailForm", "TiedForm",
                                        "LoadForm",      "SkinUnlockForm", "ReviveForm",      "RankForm", "ShopForm",
                                        "GetRewardForm", "RewardForm",     "LevelRewardForm", "PauseForm"};
    const int value = static_cast<int>(uiFormId);
    // The array is ordered by id: 102 gives index 2, "SuccessForm". A new id needs its name at the
    // matching place and a wider upper bound here, or it prints as a number.
    if (value >= 100 && value <= 113) {
        return names[value - 100];
    }
    return std::to_string(value);
}

std::optional<int> UIExtension::OpenUIForm(platform::UIManager& ui, UIFormId uiFormId, std::any userData) {
    const DRUIForm* row = FindRow(uiFormId);
    if (row == nullptr) {
        platform::Log::Error("Can not load UI form '{0}' from data table.", FormIdName(uiFormId));
        return std::nullopt;
    }
    const std::string& assetName = row->AssetName();
    // Loading is tested as well as open, because a form that was requested but has not finished
    // loading would otherwise be requested a second time.
    if (!row->AllowMultiInstance() && (ui.IsLoadingUIForm(assetName) || ui.HasUIForm(assetName))) {
        return std::nullopt;
    }
    return ui.OpenUIForm(assetName, row->UIGroupName(), 50, row->PauseCoveredUIForm(), std::move(userData));
}

UGuiForm* UIExtension::GetUIForm(platform::UIManager& ui, UIFormId uiFormId, std::string_view uiGroupName) {
    const DRUIForm* row = FindRow(uiFormId);
    if (row == nullptr) {
        return nullptr;
    }
    platform::UIForm* form = nullptr;
    if (uiGroupName.empty()) {
        form = ui.GetUIForm(row->AssetName());
    } else if (platform::UIGroup* group = ui.GetUIGroup(uiGroupName)) {
        form = group->GetUIForm(row->AssetName());
    }
    // Null also when the form exists but its logic does not derive from UGuiForm.
    return form ? dynamic_cast<UGuiForm*>(&form->Logic()) : nullptr;
}

bool UIExtension::HasUIForm(platform::UIManager& ui, UIFormId uiFormId, std::string_view uiGroupName) {
    const DRUIForm* row = FindRow(uiFormId);
    if (row == nullptr) {
        return false;
    }
    if (uiGroupName.empty()) {
        return ui.HasUIForm(row->AssetName());
    }
    // An unknown group counts as not having the form.
    const platform::UIGroup* group = ui.GetUIGroup(uiGroupName);
    return group != nullptr && group->HasUIForm(row->AssetName());
}

void UIExtension::CloseUIForm(platform::UIManager& ui, UGuiForm& uiForm) {
    if (platform::UIForm* form = uiForm.GetUIForm()) {
        ui.CloseUIForm(*form);
    }
}

void UIExtension::SetLocalText(platform::TextMesh& text, std::string_view key) {
    const platform::Localization* localization = GameEntry::Localization;
    // Without an entry the mesh keeps its current text. Unlike the overload for Text, nothing is
    // remembered here for a language switch.
    if (!localization->HasRawString(key)) {
        return;
    }
    text.Text = localization->GetRawString(key);
}

// On failure the reason is logged and the image keeps the picture it had.
bool UIExtension::LoadSpriteInto(platform::Image& image, const std::string& assetPath, bool nativeSize,
                                 platform::SpritePtr& sprite) {
    std::string error;
    // A sprite from the whole picture, pivot at its corner.
    if (!GameEntry::UI->Sprites().Load(assetPath, sprite, error, glm::vec2(0.0f))) {
        platform::Log::Warning(error);
        return false;
    }
    image.SetSprite(sprite);
    // Has to follow SetSprite, since the native size is that of the sprite just assigned.
    if (nativeSize) {
        image.SetNativeSize();
    }
    return true;
}

void UIExtension::SetNomalSpriteWithNative(std::string_view path, platform::GameObject& object, bool nativeSize) {
    auto* image = object.GetComponent<platform::Image>();
    if (image == nullptr) {
        platform::Log::Warning("Can not set sprite '{0}': '{1}' has no image.", path, object.Name());
        return;
    }
    platform::SpritePtr sprite;
    LoadSpriteInto(*image, GetNormalSpriteAsset(path), nativeSize, sprite);
}

void UIExtension::LoadSprite(platform::Image& image, std::string_view assetPath, SpriteCallback callback) {
    platform::SpritePtr sprite;
    // The callback runs before this function returns, and is skipped when loading failed.
    if (LoadSpriteInto(image, std::string(assetPath), false, sprite) && callback) {
        callback(image, sprite);
    }
}

platform::StepRunner::Step UIExtension::FadeToAlpha(platform::CanvasGroup& canvasGroup, float alpha, float duration) {
    struct State {
        bool Started = false;
        float From = 0.0f;
        float Elapsed = 0.0f;
    };
    // Shared because a Step can be copied, as UGuiForm::Close does when it captures the fade in
    // its own step; the copies then continue the same progress.
    auto state = std::make_shared<State>();
    platform::CanvasGroup* group = &canvasGroup;
    return [state, group, alpha, duration](float elapseSeconds) {
        if (!state->Started) {
            state->Started = true;
            // The start value is read on the first run and not when the step is built, so changes
            // made in between are respected.
            state->From = group->Alpha;
        }
        state->Elapsed += elapseSeconds;
        // A duration of 0 or less finishes on the first run and keeps the division below from
        // dividing by zero. The end assigns the exact target, so an overlong frame cannot
        // overshoot.
        if (duration <= 0.0f || state->Elapsed >= duration) {
            group->Alpha = alpha;
            return true;
        }
        // From 0.2 to 1.0 over 0.3 s, after 0.15 s: 0.2 + 0.8 * 0.5 = 0.6.
        group->Alpha = state->From + (alpha - state->From) * (state->Elapsed / duration);
        return false;
    };
}

// Works like FadeToAlpha on a slider's value: from 10 to 30 over 2 s, the value after 0.5 s is 10
// + 20 * 0.25 = 15.
platform::StepRunner::Step UIExtension::SmoothValue(platform::Slider& slider, float value, float duration) {
    struct State {
        bool Started = false;
        float From = 0.0f;
        float Elapsed = 0.0f;
    };
    auto state = std::make_shared<State>();
    platform::Slider* target = &slider;
    return [state, target, value, duration](float elapseSeconds) {
        if (!state->Started) {
            state->Started = true;
            state->From = target->Value();
        }
        state->Elapsed += elapseSeconds;
        if (duration <= 0.0f || state->Elapsed >= duration) {
            target->SetValue(value);
            return true;
        }
        target->SetValue(state->From + (value - state->From) * (state->Elapsed / duration));
        return false;
    };
}

}  // namespace arena
