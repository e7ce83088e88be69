#pragma once

#include <cstdint>
#include <map>

#include <glm/glm.hpp>

#include "platform/app/IInputSource.h"
#include "platform/device/InputRouter.h"
#include "platform/scene/CallbackList.h"

namespace platform {

class SdlWindow;

// Polls SDL once per frame: mouse and fingers become pointers (drawable pixels, bottom-left origin; the left
// button and the first finger are pointer 0), arrows/WASD and the gamepad's left stick steer the key stick,
// or move the focus while a form takes them (the d-pad only moves the focus); Escape, the Android back key and the
// gamepad's B button are the back key; Enter, Space and the gamepad's A button press; F11 and Alt+Enter switch
// fullscreen.
class SdlInputSource : public IInputSource {
public:
    explicit SdlInputSource(SdlWindow& window);
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    void PollInput() override;
    bool QuitRequested() const override { return m_Quit; }

    InputRouter& Router() { return m_Router; }
    // The drawable changed size (resize, fullscreen, moving to a screen of another density).
    CallbackList<const glm::ivec2&> OnResized;

    // Window points (top-left origin) to drawable pixels (bottom-left origin).
    static glm::vec2 WindowToPixels(const glm::vec2& point, const glm::ivec2& windowSize,
                                    const glm::ivec2& drawableSize);
    // F11, or Enter with either Alt key held (SDL key code and modifier bits).
    static bool IsFullscreenToggle(int key, int modifiers);
    // Touch coordinates (0..1 of the window, top-left origin) to drawable pixels.
    static glm::vec2 TouchToPixels(const glm::vec2& normalized, const glm::ivec2& drawableSize);

private:
    int PointerForFinger(std::int64_t fingerId, bool create);
    void OpenGamepads();

    SdlWindow& m_Window;
    InputRouter m_Router;
    // Finger ids to pointer ids; the mouse uses 0, fingers the lowest free id from 0 up.
    std::map<std::int64_t, int> m_Fingers;
    std::map<int, void*> m_Gamepads;
    glm::ivec2 m_LastDrawable{0};
    bool m_Quit = false;
};

}  // namespace platform
