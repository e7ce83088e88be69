#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ComponentKind.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneIndex.h"

namespace platform {

// A named set of root objects. Owns them and everything below them.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_Name; }
    std::size_t RootCount() const { return m_Roots.size(); }
    std::vector<GameObject*> GetRootGameObjects() const;

    GameObject& CreateGameObject(std::string name);
    // Takes an object that is not in any scene yet as a new root.
    GameObject& AddRoot(std::unique_ptr<GameObject> object);
    // Moves a root of another scene (or of this one) to the end of this scene's roots.
    void MoveGameObjectToScene(GameObject& root);

    // Root names first, then each root's subtree (direct children first rule).
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;

    // Changes whenever the set of live components or active objects, their hierarchy order or an object's name may
    // have changed.
    // Values never repeat, not even across scenes, so (scene, version) identifies one state for a system's cache.
    std::uint64_t StructureVersion() const { return m_StructureVersion; }
    // Enabled components of objects active in the hierarchy, in hierarchy order; kept until the structure changes.
    const std::vector<Component*>& LiveComponents() const;
    // Objects active in the hierarchy, in hierarchy order; kept until the structure changes.
    const std::vector<GameObject*>& ActiveObjects() const;
    // Components of one kind on objects active in the hierarchy, enabled or not (destroyed ones left out), in
    // hierarchy order; kept until the structure changes.
    const std::vector<Component*>& ComponentsOfKind(ComponentKind kind) const;

    // Per-frame hooks of every live component, in hierarchy order. Components added during the pass wait.
    void Update(float elapseSeconds);
    void LateUpdate(float elapseSeconds);
    void FixedUpdate(float stepSeconds);
    // Destroys what GameObject::Destroy marked during the frame.
    void FlushDestroyed();
    std::size_t PendingDestroyCount() const { return m_PendingObjects.size() + m_PendingComponents.size(); }

    // Destroys every object now (hooks run).
    void Clear();

private:
    friend class GameObject;
    friend class Transform;

    std::unique_ptr<GameObject> TakeRoot(GameObject& root);
    void AdoptRoot(std::unique_ptr<GameObject> root);
    void MarkStructureChanged();
    template <typename Fn>
    void ForEachLive(int hook, Fn&& fn);

    std::string m_Name;
    std::vector<std::unique_ptr<GameObject>> m_Roots;
    std::vector<GameObject*> m_PendingObjects;
    std::vector<Component*> m_PendingComponents;
    std::vector<Component*> m_Scratch;
    std::uint64_t m_StructureVersion = 0;
    // A cache of the structure: brought up to date on demand, also from const readers.
    mutable SceneIndex m_Index{m_Roots};
};

}  // namespace platform
