/*
 * Owns a tree of game objects and runs their per-frame hooks. Taking or adopting a root draws a
 * new number from one shared counter, and the index compares that number to tell whether its
 * cached lists still hold. A hook pass walks a copy of such a list, so hooks may add, disable or
 * mark objects while it runs. Marked objects stay allocated until the flush, which therefore
 * belongs between passes and not inside a hook.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace platform {

namespace {
// Shared by every scene, so a version is never seen twice even when a scene reuses a freed one's address.
std::uint64_t g_StructureVersions = 0;
}  // namespace

Scene::Scene(std::string name) : m_Name(std::move(name)), m_StructureVersion(++g_StructureVersions) {}

Scene::~Scene() {
    Clear();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(m_Roots.size());
    for (const auto& root : m_Roots) {
        roots.push_back(root.get());
    }
    return roots;
}

GameObject& Scene::CreateGameObject(std::string name) {
    return AddRoot(std::make_unique<GameObject>(std::move(name)));
}

// The object must not be null. Its active state is refreshed after adoption, when it already has
// its scene and no parent.
GameObject& Scene::AddRoot(std::unique_ptr<GameObject> object) {
    GameObject& ref = *object;
    AdoptRoot(std::move(object));
    ref.RefreshActiveInHierarchy();
    return ref;
}

void Scene::MoveGameObjectToScene(GameObject& root) {
    if (root.GetTransform().Parent() != nullptr) {
        Log::Error("Can not move '{0}' to scene '{1}': only root objects move between scenes.", root.Name(), m_Name);
        return;
    }
    Scene* from = root.GetScene();
    if (from == nullptr) {
        return;
    }
    // Works within one scene too and then only reorders: roots A, B, C with A moved become B, C,
    // A.
    AdoptRoot(from->TakeRoot(root));
}

// Passes ownership to the caller, or returns null when the object is no root of this scene. The
// object keeps its old scene pointer, by which AdoptRoot tells a move between scenes from a
// reorder.
std::unique_ptr<GameObject> Scene::TakeRoot(GameObject& root) {
    auto it = std::find_if(m_Roots.begin(), m_Roots.end(), [&](const auto& owned) { return owned.get() == &root; });
    if (it == m_Roots.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> owned = std::move(*it);
    m_Roots.erase(it);
    MarkStructureChanged();
    return owned;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> root) {
    GameObject& ref = *root;
    // Has to be cleared before the MarkStale calls below, which climb the parent links to find the
    // segments.
    ref.m_Transform.m_Parent = nullptr;
    m_Roots.push_back(std::move(root));
    MarkStructureChanged();
    // A new root and its children head segments that were not kept up while they sat elsewhere.
    SceneIndex::MarkStale(ref);
    for (Transform* child : ref.m_Transform.m_Children) {
        SceneIndex::MarkStale(child->GetGameObject());
    }
    if (ref.m_Scene != this) {
        ref.SetSceneRecursively(this);
    }
    ref.m_Transform.MarkDirty();
}

// A root's own name wins over anything deeper: with a first root 'House' holding a child 'Door'
// and a second root 'Door', the second root is returned.
GameObject* Scene::Find(std::string_view name) const {
    for (const auto& root : m_Roots) {
        if (root->Name() == name) {
            return root.get();
        }
    }
    for (const auto& root : m_Roots) {
        if (Transform* found = root->GetTransform().Find(name)) {
            return &found->GetGameObject();
        }
    }
    return nullptr;
}

namespace {
// Tests the object before its children, depth first, so the first match in hierarchy order wins
// and a tagged grandchild of the first root beats a tagged second root. Inactive objects are
// looked at as well.
GameObject* FindTagIn(GameObject& object, std::string_view tag) {
    if (object.CompareTag(tag)) {
        return &object;
    }
    for (Transform* child : object.GetTransform().Children()) {
        if (GameObject* found = FindTagIn(child->GetGameObject(), tag)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& root : m_Roots) {
        if (GameObject* found = FindTagIn(*root, tag)) {
            return found;
        }
    }
    return nullptr;
}

// Moves only the version; the index compares it at its next query, so several changes in a row
// cost one join. Which segments get rebuilt is decided separately, by SceneIndex::MarkStale.
void Scene::MarkStructureChanged() {
    m_StructureVersion = ++g_StructureVersions;
}

const std::vector<Component*>& Scene::LiveComponents() const {
    return m_Index.LiveComponents(m_StructureVersion);
}

const std::vector<GameObject*>& Scene::ActiveObjects() const {
    return m_Index.ActiveObjects(m_StructureVersion);
}

const std::vector<Component*>& Scene::ComponentsOfKind(ComponentKind kind) const {
    return m_Index.KindList(kind, m_StructureVersion);
}

template <typename Fn>
void Scene::ForEachLive(int hook, Fn&& fn) {
    const auto typed = static_cast<Component::Hook>(hook);
    const std::size_t slot = hook == Component::UpdateHook ? 0 : hook == Component::LateUpdateHook ? 1 : 2;
    // A copy: hooks may change the structure, which rebuilds the lists.
    std::vector<Component*> live;
    // Borrowing the buffer by swap keeps its capacity from pass to pass, and a pass started from
    // inside a hook finds an empty member instead of overwriting this list.
    live.swap(m_Scratch);
    const std::vector<Component*>& list = m_Index.HookList(slot, m_StructureVersion);
    live.assign(list.begin(), list.end());
    bool idle = false;  // some component on the list turned out to leave the hook alone
    for (Component* component : live) {
        if (component->SkipsHook(typed)) {
            idle = true;
            continue;
        }
        // Objects destroyed during the pass are only marked, so the pointers stay valid; skip what went dark.
        if (component->IsActiveAndEnabled() && !component->m_DestroyPending) {
            // Compared before the component is touched again, because a changed version means it
            // may no longer exist.
            const std::uint64_t before = m_StructureVersion;
            fn(*component);
            // Only looked at while nothing was freed; otherwise the next pass finds it at the top.
            idle = idle || (m_StructureVersion == before && component->SkipsHook(typed));
        }
    }
    live.swap(m_Scratch);
    // Idle components are removed together after the pass, in one sweep of the list; if the
    // version has moved, the prune does nothing.
    if (idle) {
        m_Index.PruneHookList(slot, m_StructureVersion);
    }
}

void Scene::Update(float elapseSeconds) {
    ForEachLive(Component::UpdateHook, [&](Component& component) {
        // The flag is set before Start is called, so Start runs once even if it disables its own
        // component; in that case the first Update waits until the component is active again.
        if (!component.m_Started) {
            component.m_Started = true;
            component.Start();
            if (!component.IsActiveAndEnabled()) {
                return;
            }
        }
        component.Update(elapseSeconds);
    });
}

void Scene::LateUpdate(float elapseSeconds) {
    ForEachLive(Component::LateUpdateHook, [&](Component& component) {
        // A component that has not had its Start yet, for example one added after this frame's
        // Update, gets no late update.
        if (component.m_Started) {
            component.LateUpdate(elapseSeconds);
        }
    });
}

void Scene::FixedUpdate(float stepSeconds) {
    ForEachLive(Component::FixedUpdateHook, [&](Component& component) {
        if (component.m_Started) {
            component.FixedUpdate(stepSeconds);
        }
    });
}

void Scene::FlushDestroyed() {
    // Hooks may destroy more; those join the next pass of this loop.
    for (int pass = 0; pass < 16 && PendingDestroyCount() > 0; ++pass) {
        // The pending lists are swapped out, so marks made by destroy hooks land in fresh lists
        // for the next pass. After 16 passes the rest stays pending for the next flush.
        std::vector<Component*> components;
        components.swap(m_PendingComponents);
        std::vector<GameObject*> objects;
        objects.swap(m_PendingObjects);
        // Components of objects that die anyway are freed with their object.
        for (Component* component : components) {
            GameObject* owner = component->m_GameObject;
            bool ownerDies = false;
            for (Transform* node = &owner->GetTransform(); node != nullptr; node = node->Parent()) {
                ownerDies = ownerDies || node->GetGameObject().m_DestroyMarked;
            }
            if (ownerDies) {
                continue;
            }
            // The hook runs while the object still owns the component; the erase on the next line
            // frees it.
            component->RunDestroy();
            std::erase_if(owner->m_Components, [&](const auto& owned) { return owned.get() == component; });
            owner->MarkStructureChanged();
        }
        // Only the topmost marked objects are freed directly; their subtrees go with them.
        std::vector<GameObject*> topmost;
        // Settled for all objects before any is freed, since freeing a parent would leave the
        // pointer to its marked child dangling. The climb starts at the parent, as an object would
        // otherwise count as its own marked ancestor.
        for (GameObject* object : objects) {
            bool ancestorMarked = false;
            for (Transform* node = object->GetTransform().Parent(); node != nullptr; node = node->Parent()) {
                ancestorMarked = ancestorMarked || node->GetGameObject().m_DestroyMarked;
            }
            if (!ancestorMarked) {
                topmost.push_back(object);
            }
        }
        for (GameObject* object : topmost) {
            GameObject::DestroyImmediate(object);
        }
    }
}

// The pending lists go first because they point into objects about to be freed. The last root is
// read anew each turn, so a root added by a destroy hook is destroyed too; the loop relies on
// DestroyImmediate taking the root out of m_Roots.
void Scene::Clear() {
    m_PendingObjects.clear();
    m_PendingComponents.clear();
    while (!m_Roots.empty()) {
        GameObject::DestroyImmediate(m_Roots.back().get());
    }
}

}  // namespace platform
