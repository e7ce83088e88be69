#pragma once

#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITreeWalk.h"

namespace platform {

// Routes pointer input to the UI: the top-most raycast target under the pointer wins, in the order the renderer
// draws (UITreeWalk; later siblings and deeper nodes on top). Each call answers whether the UI took
// the pointer; what it does not take belongs to the 3D view. A press stays with the UI until its release, even
// when the pointer leaves every UI node.
class PointerRouter {
public:
    struct Hit {
        GameObject* Object = nullptr;
        int SortingOrder = 0;
        int DrawOrder = 0;
        float CanvasScale = 1.0f;
    };

    // Screen pixels a press must move before a drag starts for handlers that use the threshold.
    float DragThreshold = 10.0f;  // [Units: pixels] [Limit: >= 0]

    // Roots are root canvases (or objects holding them); their owner removes them before destroying them.
    void AddRoot(GameObject& root);
    void RemoveRoot(GameObject& root);
    const std::vector<GameObject*>& Roots() const { return m_Roots; }

    // Every raycast target under the point, top-most first.
    std::vector<Hit> RaycastAll(const glm::vec2& position) const;
    GameObject* Raycast(const glm::vec2& position) const;

    bool PointerDown(int pointerId, const glm::vec2& position);
    bool PointerMove(int pointerId, const glm::vec2& position);
    bool PointerUp(int pointerId, const glm::vec2& position);
    // Drops every pointer (without events), for example when the whole UI is torn down.
    void Reset() { m_Pointers.clear(); }
    bool IsPointerOverUI(const glm::vec2& position) const { return Raycast(position) != nullptr; }
    bool IsPressTakenByUI(int pointerId) const;

    // The nearest object from `object` up through its parents with an enabled component implementing T.
    template <typename T>
    static GameObject* FindHandlerObject(GameObject* object, T** handler = nullptr) {
        for (GameObject* current = object; current != nullptr;) {
            if (current->ActiveInHierarchy()) {
                for (const auto& component : current->Components()) {
                    if (auto* typed = dynamic_cast<T*>(component.get()); typed && component->IsActiveAndEnabled()) {
                        if (handler != nullptr) {
                            *handler = typed;
                        }
                        return current;
                    }
                }
            }
            Transform* parent = current->GetTransform().Parent();
            current = parent ? &parent->GetGameObject() : nullptr;
        }
        return nullptr;
    }

private:
    struct PointerState {
        PointerEventData Data;
        bool TakenByUI = false;
    };

    // Raycasts and refreshes the list of live objects the stored pointers may refer to.
    std::vector<Hit> Refresh(const glm::vec2& position);
    bool Alive(const GameObject* object) const;
    void UpdateHover(PointerEventData& data, GameObject* newEnter);

    std::vector<GameObject*> m_Roots;
    std::map<int, PointerState> m_Pointers;
    mutable UITreeWalk m_LastWalk;
};

}  // namespace platform
