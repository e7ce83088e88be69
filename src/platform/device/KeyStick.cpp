#include "platform/device/KeyStick.h"

#include "platform/ui/VirtualJoystick.h"

namespace platform {

void KeyStick::SetKey(StickKey key, bool down) {
    m_Keys[static_cast<int>(key)] = down;
}

void KeyStick::SetGamepad(const glm::vec2& axis) {
    m_Gamepad = glm::clamp(axis, glm::vec2(-1.0f), glm::vec2(1.0f));
}

void KeyStick::ReleaseAll() {
    for (bool& key : m_Keys) {
        key = false;
    }
    m_Gamepad = glm::vec2(0.0f);
}

void KeyStick::ReleaseKeys() {
    for (bool& key : m_Keys) {
        key = false;
    }
}

glm::vec2 KeyStick::Direction() const {
    glm::vec2 keys(0.0f);
    keys.x += m_Keys[static_cast<int>(StickKey::Right)] ? 1.0f : 0.0f;
    keys.x -= m_Keys[static_cast<int>(StickKey::Left)] ? 1.0f : 0.0f;
    keys.y += m_Keys[static_cast<int>(StickKey::Up)] ? 1.0f : 0.0f;
    keys.y -= m_Keys[static_cast<int>(StickKey::Down)] ? 1.0f : 0.0f;
    // Up and Right together give (1, 1), length 1.41, scaled back to (0.71, 0.71); opposite keys
    // cancel to 0.
    if (glm::length(keys) > 1.0f) {
        keys = glm::normalize(keys);
    }
    glm::vec2 pad(0.0f);
    const float length = glm::length(m_Gamepad);
    if (length > GamepadDeadZone) {
        // With the dead zone at 0.2, a tilt of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5; a corner tilt of
        // length 1.41 is capped at 1.
        const float stretched = glm::min((length - GamepadDeadZone) / (1.0f - GamepadDeadZone), 1.0f);
        pad = m_Gamepad / length * stretched;
    }
    // Whichever is pushed further steers; a stick resting near centre must not cancel a held key.
    return glm::length(pad) > glm::length(keys) ? pad : keys;
}

void KeyStick::Update() {
    const glm::vec2 direction = Direction();
    const bool active = direction != glm::vec2(0.0f);
    if (active && !m_Pressed) {
        m_Pressed = true;
        m_Sent = direction;
        // As a finger on a floating stick: the press is its centre and the direction a drag away from it, so a held
        // key moves the player at once instead of waiting for the direction to change.
        VirtualJoystick::OnPressed.Invoke(glm::vec2(0.0f));
        VirtualJoystick::OnDragged.Invoke(direction);
    } else if (active && direction != m_Sent) {
        m_Sent = direction;
        VirtualJoystick::OnDragged.Invoke(direction);
    } else if (!active && m_Pressed) {
        m_Pressed = false;
        m_Sent = glm::vec2(0.0f);
        VirtualJoystick::OnReleased.Invoke(glm::vec2(0.0f));
    }
}

}  // namespace platform
