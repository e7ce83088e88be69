/*
 * Turns pointer downs, moves and releases into handler calls, starting from the top-most UI object
 * under the pointer. A press stores which objects take its release and its drag, and later events
 * for that pointer id work from them. Handlers may destroy objects, so each event walks the tree
 * afresh and checks stored objects against the latest walk before using them. A pointer's entry
 * goes at its release, or when it moves unpressed over no UI.
 */
#include "platform/ui/PointerRouter.h"

#include <algorithm>

#include "platform/ui/PointerHandlers.h"

namespace platform {

void PointerRouter::AddRoot(GameObject& root) {
    if (std::find(m_Roots.begin(), m_Roots.end(), &root) == m_Roots.end()) {
        m_Roots.push_back(&root);
    }
}

void PointerRouter::RemoveRoot(GameObject& root) {
    std::erase(m_Roots, &root);
}

std::vector<PointerRouter::Hit> PointerRouter::RaycastAll(const glm::vec2& position) const {
    // The walk is mutable, so even this const query, and Raycast through it, replaces the set of
    // objects Alive accepts.
    m_LastWalk.Rebuild(m_Roots);
    std::vector<Hit> hits;
    for (const UITreeNode* node : m_LastWalk.HitTest(position)) {
        hits.push_back(Hit{node->Object, node->SortingOrder, node->HierarchyOrder, node->ChildScale.x});
    }
    return hits;
}

GameObject* PointerRouter::Raycast(const glm::vec2& position) const {
    const std::vector<Hit> hits = RaycastAll(position);
    return hits.empty() ? nullptr : hits.front().Object;
}

std::vector<PointerRouter::Hit> PointerRouter::Refresh(const glm::vec2& position) {
    return RaycastAll(position);
}

bool PointerRouter::Alive(const GameObject* object) const {
    // Only as fresh as the latest walk: Refresh must come first once handlers may have destroyed
    // objects.
    return m_LastWalk.Visited(object);
}

bool PointerRouter::IsPressTakenByUI(int pointerId) const {
    auto it = m_Pointers.find(pointerId);
    return it != m_Pointers.end() && it->second.Data.Pressed && it->second.TakenByUI;
}

void PointerRouter::UpdateHover(PointerEventData& data, GameObject* newEnter) {
    // An old object missing from the latest walk gets no exit, nor do its parents through it; the
    // new chain is entered as if from nothing.
    GameObject* oldEnter = Alive(data.PointerEnter) ? data.PointerEnter : nullptr;
    data.PointerEnter = newEnter;
    if (oldEnter == newEnter) {
        return;
    }
    auto chain = [](GameObject* object) {
        std::vector<GameObject*> result;
        for (GameObject* current = object; current != nullptr;) {
            result.push_back(current);
            Transform* parent = current->GetTransform().Parent();
            current = parent ? &parent->GetGameObject() : nullptr;
        }
        return result;
    };
    // Only the difference between the chains is told: moving between two siblings, one gets the
    // exit, the other the enter, and their shared parent neither. Exits run innermost first,
    // enters outermost first.
    const std::vector<GameObject*> oldChain = chain(oldEnter);
    const std::vector<GameObject*> newChain = chain(newEnter);
    auto contains = [](const std::vector<GameObject*>& list, GameObject* object) {
        return std::find(list.begin(), list.end(), object) != list.end();
    };
    for (GameObject* object : oldChain) {
        if (!contains(newChain, object)) {
            for (IPointerExitHandler* handler : object->GetComponents<IPointerExitHandler>()) {
                if (dynamic_cast<Component*>(handler)->IsActiveAndEnabled()) {
                    handler->OnPointerExit(data);
                }
            }
        }
    }
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
        if (!contains(oldChain, *it)) {
            for (IPointerEnterHandler* handler : (*it)->GetComponents<IPointerEnterHandler>()) {
                if (dynamic_cast<Component*>(handler)->IsActiveAndEnabled()) {
                    handler->OnPointerEnter(data);
                }
            }
        }
    }
}

bool PointerRouter::PointerDown(int pointerId, const glm::vec2& position) {
    PointerState& state = m_Pointers[pointerId];
    state = PointerState{};
    PointerEventData& data = state.Data;
    data.PointerId = pointerId;
    data.Position = position;
    data.PressPosition = position;
    data.Pressed = true;
    const std::vector<Hit> hits = Refresh(position);
    GameObject* top = hits.empty() ? nullptr : hits.front().Object;
    data.PointerCurrentRaycast = top;
    data.CanvasScale = hits.empty() ? 1.0f : hits.front().CanvasScale;
    UpdateHover(data, top);
    if (top == nullptr) {
        return false;
    }
    // Any hit claims the press, even when nothing there handles it, so a plain picture still keeps
    // the press from the 3D view.
    state.TakenByUI = true;
    IPointerDownHandler* down = nullptr;
    GameObject* pressObject = FindHandlerObject<IPointerDownHandler>(top, &down);
    if (down != nullptr) {
        data.PointerPress = pressObject;
        down->OnPointerDown(data);
    } else {
        // PointerUp clicks only through a live press object, so a widget with just a click handler
        // has to be stored here.
        data.PointerPress = FindHandlerObject<IPointerClickHandler>(top);
    }
    data.PointerDrag = FindHandlerObject<IDragHandler>(top);
    // Handlers may have changed the tree.
    Refresh(position);
    return true;
}

bool PointerRouter::PointerMove(int pointerId, const glm::vec2& position) {
    PointerState& state = m_Pointers[pointerId];
    PointerEventData& data = state.Data;
    data.PointerId = pointerId;
    data.Delta = position - data.Position;
    data.Position = position;
    const std::vector<Hit> hits = Refresh(position);
    GameObject* top = hits.empty() ? nullptr : hits.front().Object;
    data.PointerCurrentRaycast = top;
    UpdateHover(data, top);
    if (data.Pressed && Alive(data.PointerDrag)) {
        IDragHandler* drag = nullptr;
        FindHandlerObject<IDragHandler>(data.PointerDrag, &drag);
        if (drag != nullptr) {
            if (!data.Dragging) {
                const float moved = glm::length(position - data.PressPosition);
                // With the threshold at 10, a press moved by (6, 8) has gone exactly 10 pixels and
                // starts the drag; (6, 7) is about 9.2 and waits.
                const bool started = drag->UseDragThreshold() ? moved >= DragThreshold : moved > 0.0f;
                if (started) {
                    data.Dragging = true;
                    if (auto* begin = dynamic_cast<IBeginDragHandler*>(drag)) {
                        begin->OnBeginDrag(data);
                    }
                }
            }
            if (data.Dragging && Alive(data.PointerDrag)) {
                drag->OnDrag(data);
            }
        }
    }
    // Read before the erase, which destroys the entry that state refers to. A held pointer answers
    // as its press did, wherever it is now.
    const bool taken = data.Pressed ? state.TakenByUI : top != nullptr;
    if (!data.Pressed && top == nullptr) {
        m_Pointers.erase(pointerId);
    }
    return taken;
}

bool PointerRouter::PointerUp(int pointerId, const glm::vec2& position) {
    auto it = m_Pointers.find(pointerId);
    if (it == m_Pointers.end() || !it->second.Data.Pressed) {
        return false;
    }
    // A copy, so the event data outlives the stored entry if a handler calls Reset.
    PointerState state = it->second;
    PointerEventData& data = state.Data;
    data.Delta = position - data.Position;
    data.Position = position;
    const std::vector<Hit> hits = Refresh(position);
    GameObject* top = hits.empty() ? nullptr : hits.front().Object;
    data.PointerCurrentRaycast = top;
    if (Alive(data.PointerPress)) {
        // Press and release are compared by their nearest click handler: pressing a button's label
        // and releasing on its icon both lead to the button and click it.
        GameObject* clickObject = FindHandlerObject<IPointerClickHandler>(top);
        GameObject* pressClickObject = FindHandlerObject<IPointerClickHandler>(data.PointerPress);
        IPointerUpHandler* up = nullptr;
        FindHandlerObject<IPointerUpHandler>(data.PointerPress, &up);
        // The search climbs past the press object, so this check drops a release handler that
        // belongs to one of its parents.
        if (up != nullptr &&
            dynamic_cast<Component*>(up)->GetGameObject().GetTransform().IsChildOf(data.PointerPress->GetTransform())) {
            up->OnPointerUp(data);
        }
        // OnPointerUp may have destroyed the click target; this walk lets Alive notice before the
        // click.
        Refresh(position);
        IPointerClickHandler* click = nullptr;
        if (clickObject != nullptr && clickObject == pressClickObject && Alive(clickObject)) {
            FindHandlerObject<IPointerClickHandler>(clickObject, &click);
        }
        if (click != nullptr) {
            click->OnPointerClick(data);
        }
    }
    if (data.Dragging) {
        // The click may also have removed the dragged object, so walk again before looking for its
        // end handler.
        Refresh(position);
        IEndDragHandler* end = nullptr;
        if (Alive(data.PointerDrag)) {
            FindHandlerObject<IEndDragHandler>(data.PointerDrag, &end);
        }
        if (end != nullptr) {
            end->OnEndDrag(data);
        }
    }
    data.Pressed = false;
    data.Dragging = false;
    Refresh(position);
    // A finger that lifts leaves whatever it was over.
    UpdateHover(data, nullptr);
    m_Pointers.erase(pointerId);
    return state.TakenByUI;
}

}  // namespace platform
