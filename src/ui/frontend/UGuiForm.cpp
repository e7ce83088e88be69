/*
 * Runs the shared life of a form. OnInit secures the canvas, canvas group and rectangle that the
 * other methods rely on, records the base sorting order and translates the texts. Opening and
 * resuming both restart the fade-in on the object's step runner, and Close uses the same runner to
 * fade out before the UI manager is asked to close the form. A depth change shifts the form's
 * canvases by one common amount, which keeps their order among themselves.
 */
#include "ui/frontend/UGuiForm.h"

#include "core/CampPalette.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/StepRunner.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIManager.h"
#include "ui/frontend/LocalizedText.h"
#include "ui/frontend/UIExtension.h"

namespace arena {

int UGuiForm::Depth() const {
    // Reads 0 until OnInit has cached the canvas.
    return m_CachedCanvas ? m_CachedCanvas->SortingOrder : 0;
}

platform::StepRunner& UGuiForm::Steps() {
    return platform::StepRunner::On(GetGameObject());
}

void UGuiForm::OnInit(const std::any& userData) {
    UIFormLogic::OnInit(userData);
    platform::GameObject& object = GetGameObject();
    m_CachedCanvas = object.GetComponent<platform::Canvas>();
    if (m_CachedCanvas == nullptr) {
        m_CachedCanvas = &object.AddComponent<platform::Canvas>();
    }
    m_CachedCanvas->OverrideSorting = true;
    // Must be read before the first depth change: OnDepthChanged adds it back as the form's own
    // offset.
    m_OriginalDepth = m_CachedCanvas->SortingOrder;
    m_CanvasGroup = object.GetComponent<platform::CanvasGroup>();
    if (m_CanvasGroup == nullptr) {
        m_CanvasGroup = &object.AddComponent<platform::CanvasGroup>();
    }
    auto* rect = object.GetComponent<platform::RectTransform>();
    if (rect == nullptr) {
        rect = &object.AddComponent<platform::RectTransform>();
    }
    rect->StretchToParent();
    glm::vec3 position = object.GetTransform().LocalPosition();
    position.z = 0.0f;
    object.GetTransform().SetLocalPosition(position);

    // Layouts carry the shipped camp colours; a form opened under another palette takes that palette's at once.
    if (CampPalette::Current() != PaletteKind::Standard) {
        CampPalette::Repaint({&object}, PaletteKind::Standard, CampPalette::Current());
    }

    const platform::Localization* localization = GameEntry::Localization;
    for (platform::Text* text : object.GetComponentsInChildren<platform::Text>(true)) {
        if (!s_MainTextMeshFont.empty()) {
            text->Font = s_MainTextMeshFont;
        }
        // The text written in the layout doubles as its dictionary key; a text without an entry
        // stays as it is.
        if (!text->GetText().empty() && localization != nullptr && localization->HasRawString(text->GetText())) {
            // Copied before SetText overwrites it, because a later language switch needs the key
            // and not the translation.
            std::string key = text->GetText();
            text->SetText(localization->GetRawString(key));
            LocalizedText::Remember(
                text->GetGameObject(),
                [key](const platform::Localization& dictionary) -> std::optional<std::string> {
                    if (!dictionary.HasRawString(key)) {
                        return std::nullopt;
                    }
                    return dictionary.GetRawString(key);
                },
                text->GetText());
        }
    }
}

void UGuiForm::OnLanguageChanged() {
    if (GameEntry::Localization != nullptr) {
        LocalizedText::RefreshAll(GetGameObject(), *GameEntry::Localization);
    }
}

void UGuiForm::StartFadeIn() {
    if (m_CanvasGroup == nullptr) {
        return;
    }
    m_CanvasGroup->Alpha = 0.0f;
    // Also stops a fade-out still in progress, whose last step would otherwise close the form that
    // was just opened or resumed.
    Steps().StopAllSteps();
    Steps().StartStep(UIExtension::FadeToAlpha(*m_CanvasGroup, 1.0f, FadeTime));
}

void UGuiForm::OnOpen(const std::any& userData) {
    UIFormLogic::OnOpen(userData);
    StartFadeIn();
}

void UGuiForm::OnClose(bool isShutdown, const std::any& userData) {
    UIFormLogic::OnClose(isShutdown, userData);
}

void UGuiForm::OnResume() {
    UIFormLogic::OnResume();
    StartFadeIn();
}

void UGuiForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormLogic::OnUpdate(elapseSeconds, realElapseSeconds);
}

void UGuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    const int oldDepth = Depth();
    UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    // The wanted order is group part plus in-group part plus original order, and the delta is its
    // distance from the current one. With group depth 0, original order 5 and in-group depth going
    // from 1 to 3, the old order is 105 and the delta is 300 - 105 + 5 = 200, so a canvas at 107
    // moves to 307.
    const int deltaDepth =
        platform::UIGroup::DepthFactor * uiGroupDepth + DepthFactor * depthInUIGroup - oldDepth + m_OriginalDepth;
    m_CachedCanvasContainer = GetGameObject().GetComponentsInChildren<platform::Canvas>(true);
    for (platform::Canvas* canvas : m_CachedCanvasContainer) {
        canvas->SortingOrder += deltaDepth;
    }
    // Emptied so that no pointers to canvases are held between calls; the vector's storage is kept
    // for the next one.
    m_CachedCanvasContainer.clear();
}

void UGuiForm::Close() {
    Close(false);
}

void UGuiForm::Close(bool ignoreFade) {
    // Ends a running fade-in first, so that two steps do not write the alpha in turn. The fade-out
    // then starts from whatever alpha was reached.
    Steps().StopAllSteps();
    if (ignoreFade || m_CanvasGroup == nullptr) {
        CloseNow();
        return;
    }
    auto fade = UIExtension::FadeToAlpha(*m_CanvasGroup, 0.0f, FadeTime);
    // Wraps the fade so that the close happens in the same step call that reaches alpha 0.
    // Returning false keeps the step running.
    Steps().StartStep([this, fade](float elapseSeconds) mutable {
        if (!fade(elapseSeconds)) {
            return false;
        }
        CloseNow();
        return true;
    });
}

void UGuiForm::CloseNow() {
    platform::UIForm* form = GetUIForm();
    // The form may have been closed by another route before the fade ended, so its validity is
    // checked at this point and not when Close was called.
    if (form == nullptr || !GameEntry::UI->IsValidUIForm(form)) {
        return;
    }
    GameEntry::UI->CloseUIForm(*form);
}

}  // namespace arena
