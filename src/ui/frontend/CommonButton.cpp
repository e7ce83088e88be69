/*
 * Turns pointer events into button callbacks and shows the state through the alpha of a canvas
 * group. Press and release set the alpha at once, while enter and exit fade it. A press sets
 * BtnDown, and the release clicks only if that flag is set and the pointer is still over the
 * button. Pointers that are not primary are ignored throughout.
 */
#include "ui/frontend/CommonButton.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/StepRunner.h"
#include "ui/frontend/UIExtension.h"

namespace arena {

namespace {

// Despite the Add names of the callers, each event keeps one listener: a new one replaces the old,
// and an empty function just removes it.
void Replace(platform::CallbackList<>& list, std::function<void()> listener) {
    list.Clear();
    if (listener) {
        list.Add(std::move(listener));
    }
}

}  // namespace

void CommonButton::Awake() {
    m_CanvasGroup = GetGameObject().GetComponent<platform::CanvasGroup>();
    if (m_CanvasGroup == nullptr) {
        m_CanvasGroup = &GetGameObject().AddComponent<platform::CanvasGroup>();
    }
}

void CommonButton::AddClickListen(std::function<void()> listener) {
    Replace(m_OnClick, std::move(listener));
}

void CommonButton::AddOnPointerEnterListen(std::function<void()> listener) {
    Replace(m_OnPointEnter, std::move(listener));
}

void CommonButton::AddOnPointerExitListen(std::function<void()> listener) {
    Replace(m_OnPointExit, std::move(listener));
}

void CommonButton::AddOnPointerDownListen(std::function<void()> listener) {
    Replace(m_OnPointDown, std::move(listener));
}

void CommonButton::AddOnPointerUpListen(std::function<void()> listener) {
    Replace(m_OnPointUP, std::move(listener));
}

// Running steps are stopped first, or a quick enter and exit would leave two fades writing the
// alpha against each other.
void CommonButton::FadeTo(float alpha) {
    if (m_CanvasGroup == nullptr) {
        return;
    }
    platform::StepRunner& steps = platform::StepRunner::On(GetGameObject());
    steps.StopAllSteps();
    steps.StartStep(UIExtension::FadeToAlpha(*m_CanvasGroup, alpha, FadeTime));
}

// The raycast may hit a child of the button, such as its label, so the test goes through the
// hierarchy. Nothing under the pointer counts as outside.
bool CommonButton::IsOverThis(const platform::PointerEventData& eventData) const {
    const platform::GameObject* over = eventData.PointerCurrentRaycast;
    return over != nullptr && over->GetTransform().IsChildOf(GetTransform());
}

void CommonButton::OnPointerDown(platform::PointerEventData& eventData) {
    if (!eventData.IsPrimary()) {
        return;
    }
    BtnDown = true;
    if (m_CanvasGroup != nullptr) {
        m_CanvasGroup->Alpha = OnClickAlpha;
    }
    m_OnPointDown.Invoke();
}

void CommonButton::OnPointerUp(platform::PointerEventData& eventData) {
    if (!eventData.IsPrimary()) {
        return;
    }
    if (m_CanvasGroup != nullptr) {
        m_CanvasGroup->Alpha = OnHoverAlpha;
    }
    // The release must be over this button, else a press dragged away would still click.
    const bool click = BtnDown && IsOverThis(eventData);
    // Cleared before the listeners run, so a click handler already finds the button released.
    // Click comes before pointer-up, and pointer-up is sent even when there was no click.
    BtnDown = false;
    if (click) {
        m_OnClick.Invoke();
    }
    m_OnPointUP.Invoke();
}

void CommonButton::OnPointerEnter(platform::PointerEventData& eventData) {
    if (!eventData.IsPrimary()) {
        return;
    }
    FadeTo(OnHoverAlpha);
    m_OnPointEnter.Invoke();
}

void CommonButton::OnPointerExit(platform::PointerEventData& eventData) {
    if (!eventData.IsPrimary()) {
        return;
    }
    FadeTo(1.0f);
    m_OnPointExit.Invoke();
}

// The release may not arrive once the button is disabled. Without this reset, a later release over
// it could click without a new press, and the button could come back dimmed.
void CommonButton::OnDisable() {
    BtnDown = false;
    if (m_CanvasGroup != nullptr) {
        m_CanvasGroup->Alpha = 1.0f;
    }
}

}  // namespace arena
