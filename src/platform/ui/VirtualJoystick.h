#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

class RectTransform;

// The on-screen stick. A press inside its area starts it (a floating stick centres itself on the press point, a
// fixed one stays centred on its home),
// drags report the direction from the centre to the finger divided by HandleRange (x right, y up, the length
// clamped to 1, below DeadZone it reads 0), and the release reports (0, 0). One finger steers at a time.
// The three events are shared by every stick so listeners need not know which stick is on screen.
class VirtualJoystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    inline static CallbackList<const glm::vec2&> OnPressed;
    inline static CallbackList<const glm::vec2&> OnDragged;
    inline static CallbackList<const glm::vec2&> OnReleased;
    // Drops every listener of the shared events (a fresh world in tests).
    static void ResetListeners();

    float HandleRange = 100.0f;  // [Units: reference pixels] [Limit: > 0]
    float DeadZone = 0.0f;       // [Limit: 0..1)
    bool Floating = true;
    RectTransform* Handle = nullptr;  // moved to show the finger, optional
    // Where a fixed stick is centred; unset, the centre of its own rect.
    RectTransform* Home = nullptr;

    const glm::vec2& Direction() const { return m_Direction; }
    bool IsPressed() const { return m_PointerId >= 0; }
    // Where the held stick is centred (the press point of a floating one). [Units: screen pixels]
    const glm::vec2& Center() const { return m_Center; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    bool UseDragThreshold() const override { return false; }
    void OnPointerUp(PointerEventData& eventData) override;
    bool ReadFields(ComponentFields& fields) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    glm::vec2 ComputeDirection(const PointerEventData& eventData) const;
    void Release();

    glm::vec2 m_Center{0.0f};  // [Units: screen pixels]
    glm::vec2 m_Direction{0.0f};
    int m_PointerId = -1;
    std::string m_HandleName;
};

}  // namespace platform
