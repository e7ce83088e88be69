/*
 * Decides at press time who owns a pointer, the overlay, the UI or the 3D view, and sends its
 * release to that owner wherever it ends. The record in m_Held carries this from press to release,
 * along with what is needed to tell a tap from a drag. Keys take a separate path: to the stick, or
 * to the forms when those take directions.
 */
#include "platform/device/InputRouter.h"

#include <vector>

#include "platform/render/OverlayLayer.h"
#include "platform/ui/PointerRouter.h"

namespace platform {

void InputRouter::PointerDown(int pointerId, const glm::vec2& position) {
    if (m_Held.count(pointerId) != 0) {
        // A press without its release (lost while the window was away): close it first.
        PointerUp(pointerId, m_Held[pointerId].Last);
    }
    Held held;
    held.Press = position;
    held.Last = position;
    // The overlay is asked first, and the UI only when the overlay declines, so a press has one
    // owner at most.
    held.Overlay = m_Overlay != nullptr && m_Overlay->PointerDown(pointerId, position);
    held.UI = !held.Overlay && m_UI != nullptr && m_UI->PointerDown(pointerId, position);
    m_Held[pointerId] = held;
    if (!held.UI && !held.Overlay) {
        OnWorldPointerDown.Invoke(WorldPointerEvent{pointerId, position, position});
    }
}

void InputRouter::PointerMove(int pointerId, const glm::vec2& position) {
    auto it = m_Held.find(pointerId);
    if (it == m_Held.end()) {
        // Hover only: the UI tracks enter and exit.
        if (m_UI != nullptr) {
            m_UI->PointerMove(pointerId, position);
        }
        return;
    }
    Held& held = it->second;
    held.Last = position;
    // Measured from the press and never reset: with a slop of 12, a press at x 100 that goes to
    // 120 and back to 105 is still no tap.
    if (glm::length(position - held.Press) > TapSlop) {
        held.Moved = true;
    }
    if (held.UI && m_UI != nullptr) {
        m_UI->PointerMove(pointerId, position);
    }
}

void InputRouter::PointerUp(int pointerId, const glm::vec2& position) {
    auto it = m_Held.find(pointerId);
    if (it == m_Held.end()) {
        return;
    }
    // Copied and erased before anything is called, so a handler that calls back into the router
    // finds this pointer already released.
    const Held held = it->second;
    m_Held.erase(it);
    if (held.Overlay) {
        if (m_Overlay != nullptr) {
            m_Overlay->PointerUp(pointerId, position);
        }
        return;
    }
    if (held.UI) {
        if (m_UI != nullptr) {
            m_UI->PointerUp(pointerId, position);
        }
        return;
    }
    const WorldPointerEvent event{pointerId, position, held.Press};
    OnWorldPointerUp.Invoke(event);
    // The distance is checked again because the release may lie far from the press without a move
    // reported in between.
    if (!held.Moved && glm::length(position - held.Press) <= TapSlop) {
        OnWorldTap.Invoke(event);
    }
}

IFormKeys* InputRouter::FormKeys() const {
    // Keys, like presses, do not reach the forms under a full-screen ad.
    const bool covered = m_Overlay != nullptr && m_Overlay->HasModal();
    return covered ? nullptr : m_FormKeys;
}

void InputRouter::DirectionKey(StickKey key, bool down) {
    IFormKeys* forms = FormKeys();
    // Looks past the overlay on purpose of m_FormKeys itself: with a covered form that takes
    // directions, the key reaches neither the form nor the stick.
    if (m_FormKeys == nullptr || !m_FormKeys->TakesDirections()) {
        m_Stick.SetKey(key, down);
        return;
    }
    // A form on top takes the keys: the player stops rather than walking on under it.
    m_Stick.ReleaseKeys();
    if (down && forms != nullptr) {
        static constexpr NavDirection kDirections[] = {NavDirection::Up, NavDirection::Down, NavDirection::Left,
                                                       NavDirection::Right};
        // The table must follow the order of StickKey: Left is 2 and picks the third entry.
        forms->Navigate(kDirections[static_cast<int>(key)]);
    }
}

void InputRouter::NavigatePressed(NavDirection direction) {
    if (IFormKeys* forms = FormKeys(); forms != nullptr && forms->TakesDirections()) {
        forms->Navigate(direction);
    }
}

void InputRouter::SubmitPressed() {
    if (IFormKeys* forms = FormKeys()) {
        forms->Submit();
    }
}

void InputRouter::BackPressed() {
    // Raised even under a full-screen panel; only the forms are shielded.
    OnBack.Invoke();
    if (IFormKeys* forms = FormKeys()) {
        forms->Back();
    }
}

void InputRouter::CancelPointers() {
    std::vector<std::pair<int, glm::vec2>> held;
    for (auto it = m_Held.begin(); it != m_Held.end();) {
        if (it->second.Overlay) {
            // Ends quietly: a cancelled press on a panel clicks nothing.
            if (m_Overlay != nullptr) {
                m_Overlay->PointerCancel(it->first);
            }
            it = m_Held.erase(it);
            continue;
        }
        it->second.Moved = true;  // a cancelled press is no tap
        held.emplace_back(it->first, it->second.Last);
        ++it;
    }
    // Done in a second pass because PointerUp erases from m_Held, which would break the loop
    // above.
    for (const auto& [id, position] : held) {
        PointerUp(id, position);
    }
    m_Stick.ReleaseAll();
}

}  // namespace platform
