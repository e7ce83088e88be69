#pragma once

#include <vector>

#include "platform/ui/NavDirection.h"
#include "platform/ui/UIRect.h"

namespace platform {

class GameObject;
class PointerRouter;

// Keyboard and gamepad focus over the buttons of one form: arrow steps go to the nearest button in that direction,
// a press goes through the pointer path at the button's centre (so whatever a finger would hit there takes it), and
// a ring drawn over everything shows which button has the focus. Only buttons a player could press now take the
// focus: shown, interactable, visible, on the screen and on top at their centre.
class FocusNavigator {
public:
    // Presses by key go as the primary pointer, the one buttons answer; while that pointer holds a press on the UI
    // (a mouse button held down) a key press is refused rather than break that press.
    static constexpr int KeyPointerId = 0;
    // How far the ring stands out around the button, and how thick it is. [Units: reference pixels]
    static constexpr float RingOutset = 10.0f;
    static constexpr float RingThickness = 8.0f;
    // Above every form, the fade mask included.
    static constexpr int RingSortingOrder = 32700;

    // ringParent is the UI's root canvas; the ring lives under it.
    FocusNavigator(PointerRouter& router, GameObject& ringParent);
    FocusNavigator(const FocusNavigator&) = delete;
    FocusNavigator& operator=(const FocusNavigator&) = delete;

    // The form whose buttons take the focus; nullptr: none. A new scope starts without focus.
    void SetScope(GameObject* root);
    GameObject* Scope() const { return m_Scope; }
    GameObject* Focused() const { return m_Focused; }

    // The buttons a player could press now under the scope, in hierarchy order (parents, then children in order).
    std::vector<GameObject*> Candidates() const;
    // Whether anything under root takes a tap, shown or not: a form without (a fade, a loading screen) takes no keys.
    static bool HasTapTargets(const GameObject& root);
    // The scope's primary button when it can be pressed now; nullptr otherwise.
    GameObject* Primary() const;
    // The highest-ranked back button that can be pressed now; nullptr when none.
    GameObject* BackButton() const;

    // Without a focus the first step focuses the primary button (or the first one); false when nothing changed.
    bool Move(NavDirection direction);
    // Presses the focused button, or else the primary one; false when there was none to press (or the mouse holds
    // a press).
    bool Submit();
    // Presses the back button; false when the form has none shown.
    bool PressBack();
    // Drops a focus that can no longer be pressed and places the ring over the focused button.
    void Update();
    bool RingShown() const;

    // The index of the rect nearest to rects[from] in the direction (centre to centre, with steps across the
    // direction counting double), or -1 when none lies that way.
    static int Nearest(const std::vector<UIRect>& rects, int from, NavDirection direction);

private:
    bool CanPress(const GameObject& object) const;
    bool Press(GameObject& object);
    void BuildRing();
    void PlaceRing();

    PointerRouter& m_Router;
    GameObject& m_RingParent;
    GameObject* m_Scope = nullptr;
    GameObject* m_Focused = nullptr;
    GameObject* m_Ring = nullptr;
};

}  // namespace platform
