/*
 * Drains SDL's event queue once per poll and turns it into router calls, with every position
 * converted to drawable pixels from the bottom left. Mouse and fingers become pointer ids, keys
 * and gamepad buttons become directions, submit or back, and the left stick feeds the key stick.
 * Resizes are reported after the queue is empty, and the router's frame is closed last. The
 * gamepads opened here are owned by this class and closed in its destructor.
 */
#include "platform/device/SdlInputSource.h"

#include <algorithm>

#include <SDL.h>

#include "platform/device/SdlWindow.h"

namespace platform {

namespace {

// Leaves out untouched when the key is no direction. Key codes follow the keyboard layout, so W,
// A, S and D are matched by letter, not by place on the keyboard.
bool StickKeyOf(SDL_Keycode key, StickKey& out) {
    switch (key) {
        case SDLK_UP:
        case SDLK_w:
            out = StickKey::Up;
            return true;
        case SDLK_DOWN:
        case SDLK_s:
            out = StickKey::Down;
            return true;
        case SDLK_LEFT:
        case SDLK_a:
            out = StickKey::Left;
            return true;
        case SDLK_RIGHT:
        case SDLK_d:
            out = StickKey::Right;
            return true;
        default:
            return false;
    }
}

// The lowest raw value, -32768, comes out slightly below -1; the key stick clamps it.
float AxisValue(Sint16 value) {
    return static_cast<float>(value) / 32767.0f;
}

}  // namespace

SdlInputSource::SdlInputSource(SdlWindow& window) : m_Window(window) {
    // Fingers and the mouse stay apart; SDL would otherwise echo each as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Has to come before OpenGamepads, which can list devices only once the subsystem runs.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    OpenGamepads();
    // Remembered here so that the first poll reports a resize only if the size has changed since
    // construction.
    m_LastDrawable = m_Window.DrawableSize();
}

SdlInputSource::~SdlInputSource() {
    // The pads are closed while the subsystem that owns them is still running.
    for (auto& [id, pad] : m_Gamepads) {
        SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInputSource::OpenGamepads() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i)) {
            if (SDL_GameController* pad = SDL_GameControllerOpen(i)) {
                // The loop counts device indices, which shift as devices come and go. The map is
                // keyed by instance id instead, as that is what removal events carry.
                m_Gamepads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            }
        }
    }
}

// Scales from window units to pixels and flips y. With a window of 800x600 and a drawable of
// 1600x1200, the point (100, 50) becomes (200, 1100).
glm::vec2 SdlInputSource::WindowToPixels(const glm::vec2& point, const glm::ivec2& windowSize,
                                         const glm::ivec2& drawableSize) {
    // At least 1 on each side, so a window of zero size does not divide by zero.
    const glm::vec2 window = glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
    const glm::vec2 scale = glm::vec2(drawableSize) / window;
    return glm::vec2(point.x * scale.x, static_cast<float>(drawableSize.y) - point.y * scale.y);
}

// SDL gives touches as fractions from the top left: (0.25, 0.25) on a 1600x1200 drawable becomes
// (400, 900). Values outside 0..1 are pulled to the edge.
glm::vec2 SdlInputSource::TouchToPixels(const glm::vec2& normalized, const glm::ivec2& drawableSize) {
    const glm::vec2 clamped = glm::clamp(normalized, glm::vec2(0.0f), glm::vec2(1.0f));
    return glm::vec2(clamped.x * static_cast<float>(drawableSize.x),
                     (1.0f - clamped.y) * static_cast<float>(drawableSize.y));
}

// Returns the finger's pointer id. An unknown finger gets a new id when create is set and -1
// otherwise.
int SdlInputSource::PointerForFinger(std::int64_t fingerId, bool create) {
    auto it = m_Fingers.find(fingerId);
    if (it != m_Fingers.end()) {
        return it->second;
    }
    if (!create) {
        return -1;
    }
    int id = 0;
    // Takes the lowest id no finger holds: with 0, 1 and 2 down and 1 lifted, the next finger gets
    // 1. The first finger gets 0, the same id the mouse uses.
    while (std::any_of(m_Fingers.begin(), m_Fingers.end(), [id](const auto& entry) { return entry.second == id; })) {
        ++id;
    }
    m_Fingers[fingerId] = id;
    return id;
}

bool SdlInputSource::IsFullscreenToggle(int key, int modifiers) {
    if (key == SDLK_F11) {
        return true;
    }
    // KMOD_ALT covers both Alt keys, so either one will do.
    return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT) != 0;
}

void SdlInputSource::PollInput() {
    // Both sizes are read once, so all events of this poll are converted with the same scale.
    const glm::ivec2 windowSize = m_Window.WindowSize();
    const glm::ivec2 drawable = m_Window.DrawableSize();
    auto mouse = [&](int x, int y) {
        return WindowToPixels(glm::vec2(static_cast<float>(x), static_cast<float>(y)), windowSize, drawable);
    };
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                // Only sets the flag; the events still queued are handled as usual.
                m_Quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    m_Router.CancelPointers();
                    // Follows the cancel, which has ended these presses in the router. A late
                    // motion or release of such a finger then finds no id and is dropped.
                    m_Fingers.clear();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Mouse events that SDL makes up from touches are skipped, as the finger events
                // already cover them.
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                    m_Router.PointerDown(0, mouse(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                    m_Router.PointerUp(0, mouse(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    // Sent with or without a button down; the router tells hover from drag by
                    // whether pointer 0 is held.
                    m_Router.PointerMove(0, mouse(event.motion.x, event.motion.y));
                }
                break;
            case SDL_FINGERDOWN:
                m_Router.PointerDown(PointerForFinger(event.tfinger.fingerId, true),
                                     TouchToPixels({event.tfinger.x, event.tfinger.y}, drawable));
                break;
            case SDL_FINGERMOTION:
                // Only a finger whose press was seen has an id, so motion never creates one.
                if (const int id = PointerForFinger(event.tfinger.fingerId, false); id >= 0) {
                    m_Router.PointerMove(id, TouchToPixels({event.tfinger.x, event.tfinger.y}, drawable));
                }
                break;
            case SDL_FINGERUP:
                if (const int id = PointerForFinger(event.tfinger.fingerId, false); id >= 0) {
                    m_Router.PointerUp(id, TouchToPixels({event.tfinger.x, event.tfinger.y}, drawable));
                    // Frees the id for the next finger, once the router has let go of it.
                    m_Fingers.erase(event.tfinger.fingerId);
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const bool down = event.type == SDL_KEYDOWN;
                const SDL_Keycode sym = event.key.keysym.sym;
                StickKey key;
                if (StickKeyOf(sym, key)) {
                    // A held key's repeats step the focus on; to the stick a repeat is the same held key.
                    m_Router.DirectionKey(key, down);
                } else if (down && event.key.repeat == 0) {
                    // Before any other use of Enter: Alt+Enter is the window's, never a button press.
                    if (IsFullscreenToggle(sym, event.key.keysym.mod)) {
                        m_Window.SetFullscreen(!m_Window.Fullscreen());
                    } else if (sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) {
                        // SDLK_AC_BACK is the key Android's back button sends.
                        m_Router.BackPressed();
                    } else if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER || sym == SDLK_SPACE) {
                        m_Router.SubmitPressed();
                    }
                }
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                if (m_Gamepads.size() < 4) {
                    // For this event, which is a device index; for the removal below it is an
                    // instance id.
                    if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                        m_Gamepads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
                    }
                }
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (auto it = m_Gamepads.find(event.cdevice.which); it != m_Gamepads.end()) {
                    SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
                    m_Gamepads.erase(it);
                    // A removed pad sends no more axis events, so without this the player would
                    // keep walking in its last direction. The stick holds one value for all pads,
                    // so another pad's tilt is dropped too until it next moves.
                    m_Router.Stick().SetGamepad(glm::vec2(0.0f));
                }
                break;
            case SDL_CONTROLLERAXISMOTION:
                // An event names one axis, but the stick is set as a pair, so both are read
                // afresh.
                if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                    auto* pad = SDL_GameControllerFromInstanceID(event.caxis.which);
                    if (pad != nullptr) {
                        const float x = AxisValue(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
                        const float y = AxisValue(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
                        // SDL's stick y grows downwards; ours grows up.
                        m_Router.Stick().SetGamepad(glm::vec2(x, -y));
                    }
                }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
                // Acts on the press alone; releases are not handled, and holding a d-pad button
                // does not repeat.
                switch (event.cbutton.button) {
                    case SDL_CONTROLLER_BUTTON_A:
                        m_Router.SubmitPressed();
                        break;
                    case SDL_CONTROLLER_BUTTON_B:
                        m_Router.BackPressed();
                        break;
                    case SDL_CONTROLLER_BUTTON_DPAD_UP:
                        m_Router.NavigatePressed(NavDirection::Up);
                        break;
                    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                        m_Router.NavigatePressed(NavDirection::Down);
                        break;
                    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                        m_Router.NavigatePressed(NavDirection::Left);
                        break;
                    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                        m_Router.NavigatePressed(NavDirection::Right);
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
    // Compares the size taken at the start of the poll, so a fullscreen switch made in the loop
    // above is reported by a later poll at the earliest.
    if (drawable != m_LastDrawable) {
        m_LastDrawable = drawable;
        OnResized.Invoke(drawable);
    }
    // Runs once the queue is empty, so the stick reports only the net change: a key pressed and
    // released within one poll moves nothing.
    m_Router.EndFrame();
}

}  // namespace platform
