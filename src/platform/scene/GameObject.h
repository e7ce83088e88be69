#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace platform {

class Scene;
struct SceneSegment;

// A named node of the scene graph: tag, layer, active flag, a Transform and a list of components.
// Every GameObject belongs to a Scene; roots are owned by the scene, children by their parent.
class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return m_Name; }
    // A new name changes the scene's structure: systems that find parts by name keep what they found until then.
    void SetName(std::string name);
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    // From now on, every move of this object (or of a parent) and every change of layer is told to its physics
    // components (Component::OnPlacementChanged). Kept for the object's life: a watcher that goes away just
    // stops listening in its components.
    void WatchPlacement() { m_WatchesPlacement = true; }
    bool WatchesPlacement() const { return m_WatchesPlacement; }
    // Whether a component not destroyed handles trigger contacts (Component::HandlesTriggers).
    bool HandlesTriggers() const { return m_TriggerHandlers > 0; }

    bool ActiveSelf() const { return m_Active; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }
    Scene* GetScene() const { return m_Scene; }
    bool IsDestroyed() const { return m_DestroyMarked || m_Dying; }

    // A new child under this object (local placement identity).
    GameObject& CreateChild(std::string name);

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AddComponent(std::move(component));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    template <typename T>
    T* GetComponent() const {
        for (const auto& component : m_Components) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->IsDestroyed()) {
                return typed;
            }
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        AppendComponents(result);
        return result;
    }

    // This object first, then its subtree depth first. Inactive objects are skipped unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_ActiveInHierarchy) {
            return nullptr;
        }
        if (T* found = GetComponent<T>()) {
            return found;
        }
        for (const Transform* child : m_Transform.Children()) {
            if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren(result, includeInactive);
        return result;
    }

    // This object first, then its ancestors.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* object = this; object != nullptr;) {
            if (includeInactive || object->m_ActiveInHierarchy) {
                if (T* found = object->GetComponent<T>()) {
                    return found;
                }
            }
            const Transform* parent = object->m_Transform.Parent();
            object = parent ? &parent->GetGameObject() : nullptr;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    // Deferred to the end of the frame (the owning scene's FlushDestroyed); hooks run then.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // At once. Never call it on an object whose hooks are running.
    static void DestroyImmediate(GameObject* object);
    static void DestroyImmediate(Component* component);

private:
    friend class Transform;
    friend class Scene;
    friend class SceneIndex;
    friend class Component;

    template <typename T>
    void AppendComponents(std::vector<T*>& out) const {
        for (const auto& component : m_Components) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->IsDestroyed()) {
                out.push_back(typed);
            }
        }
    }
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_ActiveInHierarchy) {
            return;
        }
        AppendComponents(out);
        for (const Transform* child : m_Transform.Children()) {
            child->GetGameObject().CollectInChildren(out, includeInactive);
        }
    }

    // Recomputes the hierarchy flag below this object and runs enable/disable hooks where it changed.
    void RefreshActiveInHierarchy();
    void SetSceneRecursively(Scene* scene);
    // Tells the owning scene that its index of live components and active objects is stale.
    void MarkStructureChanged();
    void RunDestroyHooks();
    void NotifyPlacementChanged();
    std::unique_ptr<GameObject> TakeChild(GameObject& child);
    void AdoptChild(std::unique_ptr<GameObject> child, int index = -1);

    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_Active = true;
    bool m_ActiveInHierarchy = true;
    bool m_DestroyMarked = false;  // Destroy was called; freed at the end of the frame
    bool m_Dying = false;          // destroy hooks are running
    bool m_WatchesPlacement = false;
    int m_TriggerHandlers = 0;  // components added, less those destroyed, that handle trigger contacts
    Scene* m_Scene = nullptr;
    Transform m_Transform;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<std::unique_ptr<GameObject>> m_OwnedChildren;
    // The scene index's piece for this object while it is a root or a root's child.
    std::unique_ptr<SceneSegment> m_IndexSegment;
};

}  // namespace platform
