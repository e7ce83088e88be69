#pragma once

#include <functional>

#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
class CanvasGroup;
}

namespace arena {

// The game's button. Only the primary pointer counts. A click is a press and a release on the same button: a
// press dragged off and released elsewhere raises down and up but no click. Its look does not change on touch
// (every alpha is 1).
class CommonButton : public platform::Component,
                     public platform::IPointerDownHandler,
                     public platform::IPointerUpHandler,
                     public platform::IPointerEnterHandler,
                     public platform::IPointerExitHandler {
public:
    static constexpr float FadeTime = 1.0f;  // [Units: s]
    static constexpr float OnHoverAlpha = 1.0f;
    static constexpr float OnClickAlpha = 1.0f;

    platform::CallbackList<> m_OnPointEnter;
    platform::CallbackList<> m_OnPointExit;
    platform::CallbackList<> m_OnPointDown;
    platform::CallbackList<> m_OnPointUP;
    platform::CallbackList<> m_OnClick;
    bool BtnDown = false;

    // Each replaces every listener of its event with the one given.
    void AddClickListen(std::function<void()> listener);
    void AddOnPointerEnterListen(std::function<void()> listener);
    void AddOnPointerExitListen(std::function<void()> listener);
    void AddOnPointerDownListen(std::function<void()> listener);
    void AddOnPointerUpListen(std::function<void()> listener);

    platform::CanvasGroup* GetCanvasGroup() const { return m_CanvasGroup; }

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void FadeTo(float alpha);
    bool IsOverThis(const platform::PointerEventData& eventData) const;

    platform::CanvasGroup* m_CanvasGroup = nullptr;
};

}  // namespace arena
