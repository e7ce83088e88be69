#pragma once

#include <SDL.h>

namespace rendertest {

// Events pushed into SDL's own queue, as a mouse, a keyboard or a gamepad would send them: the window's input source
// then reads them on its next poll through the same path a player's do. Positions are window points, y down.

// A left-button press, release (type SDL_MOUSEBUTTONDOWN / UP) or a motion with the button held (SDL_MOUSEMOTION).
inline void PushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.which = 0;
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.x = x;
        event.button.y = y;
        event.button.which = 0;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
    }
    SDL_PushEvent(&event);
}

// A key going down or up; repeat marks the keyboard's auto-repeat of a held key.
inline void PushKey(SDL_Keycode key, bool down, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
}

// A key pressed and let go.
inline void PushKeyTap(SDL_Keycode key) {
    PushKey(key, true);
    PushKey(key, false);
}

// A gamepad button pressed (one of SDL_CONTROLLER_BUTTON_*).
inline void PushGamepadButton(SDL_GameControllerButton button) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.button = static_cast<Uint8>(button);
    event.cbutton.state = SDL_PRESSED;
    SDL_PushEvent(&event);
}

}  // namespace rendertest
