#pragma once

#include <map>

#include <glm/glm.hpp>

#include "platform/device/KeyStick.h"
#include "platform/scene/CallbackList.h"
#include "platform/ui/IFormKeys.h"

namespace platform {

class OverlayLayer;
class PointerRouter;

// A pointer the UI did not take: it belongs to the 3D view. Positions are drawable pixels from the bottom left.
struct WorldPointerEvent {
    int PointerId = 0;
    glm::vec2 Position{0.0f};
    glm::vec2 PressPosition{0.0f};
};

// The device-independent half of input: pointers go to the overlay panels first, then the UI, and what neither takes
// goes to the 3D view (a press and release close together is a tap); direction keys and the gamepad feed the key stick,
// or move the focus while the form keys take them; Enter, Space and the gamepad's A button press; Escape and the
// gamepad's B button are the back key.
class InputRouter {
public:
    // A press that moves farther than this is a drag, not a tap. [Units: pixels] [Limit: >= 0]
    float TapSlop = 12.0f;

    // The UI that sees pointers first; nullptr sends every pointer to the 3D view.
    void SetPointerRouter(PointerRouter* router) { m_UI = router; }
    PointerRouter* GetPointerRouter() const { return m_UI; }
    // Panels drawn over everything (ads, toasts) see presses before the UI; nullptr: none.
    void SetOverlayLayer(OverlayLayer* overlay) { m_Overlay = overlay; }

    void PointerDown(int pointerId, const glm::vec2& position);
    void PointerMove(int pointerId, const glm::vec2& position);
    void PointerUp(int pointerId, const glm::vec2& position);
    // Releases every held pointer where it was (focus lost, window hidden).
    void CancelPointers();

    // nullptr: no forms take keys, the direction keys always steer.
    void SetFormKeys(IFormKeys* keys) { m_FormKeys = keys; }

    KeyStick& Stick() { return m_Stick; }
    // A direction key (arrows, WASD) went down or up; a repeat of a held key is another down.
    void DirectionKey(StickKey key, bool down);
    // The gamepad's d-pad moves the focus only; it does not steer.
    void NavigatePressed(NavDirection direction);
    void SubmitPressed();
    void BackPressed();
    // Ends the frame's input: the key stick reports its change.
    void EndFrame() { m_Stick.Update(); }

    CallbackList<const WorldPointerEvent&> OnWorldPointerDown;
    CallbackList<const WorldPointerEvent&> OnWorldPointerUp;
    CallbackList<const WorldPointerEvent&> OnWorldTap;
    CallbackList<> OnBack;

private:
    // The form keys, unless a full-screen overlay panel covers the forms.
    IFormKeys* FormKeys() const;

    struct Held {
        bool UI = false;
        bool Overlay = false;
        glm::vec2 Press{0.0f};
        glm::vec2 Last{0.0f};
        bool Moved = false;
    };

    PointerRouter* m_UI = nullptr;
    OverlayLayer* m_Overlay = nullptr;
    IFormKeys* m_FormKeys = nullptr;
    std::map<int, Held> m_Held;
    KeyStick m_Stick;
};

}  // namespace platform
