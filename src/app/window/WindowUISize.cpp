/*
 * Sets the UI's screen size once at the call, then from each resize event; the handler holds ui by
 * reference, so ui must outlive it.
 */
#include "app/window/WindowUISize.h"

#include <glm/glm.hpp>

#include "platform/device/SdlInputSource.h"
#include "platform/device/SdlWindow.h"
#include "platform/ui/UIManager.h"

namespace arena {

void WindowUISize::Follow(platform::SdlWindow& window, platform::SdlInputSource& input, platform::UIManager& ui) {
    ui.SetScreenSize(glm::vec2(window.DrawableSize()));
    input.OnResized.Add([&ui](const glm::ivec2& size) { ui.SetScreenSize(glm::vec2(size)); });
}

}  // namespace arena
