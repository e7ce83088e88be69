/*
 * Turns one pointer's press, drags and release into a direction and reports each through the
 * shared events. m_PointerId decides which pointer steers, with -1 meaning none; m_Center is fixed
 * at the press and stays the reference for every drag until Release.
 */
#include "platform/ui/VirtualJoystick.h"

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void VirtualJoystick::ResetListeners() {
    OnPressed.Clear();
    OnDragged.Clear();
    OnReleased.Clear();
}

void VirtualJoystick::Awake() {
    // A Handle already assigned wins over the name read by ReadFields.
    if (Handle == nullptr && !m_HandleName.empty()) {
        if (Transform* handle = GetTransform().Find(m_HandleName)) {
            Handle = handle->GetGameObject().GetComponent<RectTransform>();
        }
    }
}

glm::vec2 VirtualJoystick::ComputeDirection(const PointerEventData& eventData) const {
    const float scale = eventData.CanvasScale > 0.0f ? eventData.CanvasScale : 1.0f;
    const float range = HandleRange > 0.0f ? HandleRange : 1.0f;
    // Screen pixels become reference pixels, then a share of the range. With scale 2 and range
    // 100, an offset of (300, 0) gives (1.5, 0), which is cut to (1, 0); (20, 0) gives (0.1, 0),
    // which a DeadZone of 0.2 turns into zero.
    glm::vec2 direction = (eventData.Position - m_Center) / scale / range;
    const float length = glm::length(direction);
    if (length > 1.0f) {
        direction /= length;
    }
    if (length < DeadZone) {
        return glm::vec2(0.0f);
    }
    return glm::clamp(direction, glm::vec2(-1.0f), glm::vec2(1.0f));
}

void VirtualJoystick::OnPointerDown(PointerEventData& eventData) {
    if (m_PointerId >= 0) {
        return;
    }
    m_PointerId = eventData.PointerId;
    const RectTransform* home = Home != nullptr ? Home : GetGameObject().GetComponent<RectTransform>();
    // The centre must be set before ComputeDirection reads it. A floating stick therefore starts
    // at zero, while a fixed one may report a direction at once.
    m_Center = Floating || home == nullptr ? eventData.Position : home->WorldRect().Center();
    m_Direction = ComputeDirection(eventData);
    if (Handle != nullptr) {
        Handle->AnchoredPosition = m_Direction * HandleRange;
    }
    OnPressed.Invoke(m_Direction);
}

void VirtualJoystick::OnDrag(PointerEventData& eventData) {
    if (eventData.PointerId != m_PointerId) {
        return;
    }
    m_Direction = ComputeDirection(eventData);
    if (Handle != nullptr) {
        Handle->AnchoredPosition = m_Direction * HandleRange;
    }
    OnDragged.Invoke(m_Direction);
}

void VirtualJoystick::OnPointerUp(PointerEventData& eventData) {
    if (eventData.PointerId == m_PointerId) {
        Release();
    }
}

void VirtualJoystick::OnDisable() {
    // A stick hidden while held must not leave the player walking.
    if (m_PointerId >= 0) {
        Release();
    }
}

void VirtualJoystick::Release() {
    // State is cleared before the event, so listeners already see IsPressed as false and Direction
    // as zero.
    m_PointerId = -1;
    m_Direction = glm::vec2(0.0f);
    if (Handle != nullptr) {
        Handle->AnchoredPosition = glm::vec2(0.0f);
    }
    OnReleased.Invoke(m_Direction);
}

bool VirtualJoystick::ReadFields(ComponentFields& fields) {
    fields.Read("handleRange", HandleRange);
    fields.Read("deadZone", DeadZone);
    fields.Read("floating", Floating);
    fields.Read("handle", m_HandleName);
    if (HandleRange <= 0.0f || DeadZone < 0.0f || DeadZone >= 1.0f) {
        fields.Error("fields 'handleRange' and 'deadZone': handleRange must be above 0, deadZone within 0..1");
    }
    return fields.Errors().empty();
}

}  // namespace platform
