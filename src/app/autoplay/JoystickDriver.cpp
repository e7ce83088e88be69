#include "app/autoplay/JoystickDriver.h"

#include "platform/ui/VirtualJoystick.h"

namespace arena {

JoystickDriver::~JoystickDriver() {
    Release();
}

void JoystickDriver::Steer(const std::optional<glm::vec2>& direction) {
    if (!direction) {
        Release();
        return;
    }
    if (!m_Pressed) {
        m_Pressed = true;
        ++m_Presses;
        // A floating stick centres itself on the press: it reads no direction yet.
        platform::VirtualJoystick::OnPressed.Invoke(glm::vec2(0.0f));
    }
    platform::VirtualJoystick::OnDragged.Invoke(*direction);
}

void JoystickDriver::Release() {
    if (!m_Pressed) {
        return;
    }
    m_Pressed = false;
    platform::VirtualJoystick::OnReleased.Invoke(glm::vec2(0.0f));
}

}  // namespace arena
