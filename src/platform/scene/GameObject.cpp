/*
 * Keeps the object tree, its ownership and its active state consistent, and runs component hooks
 * as these change. A parent owns its children in m_OwnedChildren while the transform's child list
 * holds their order, so attaching and detaching must edit both. Structural changes go through
 * MarkStructureChanged, which makes the scene index stale. Destroy only marks and queues in the
 * scene, whereas DestroyImmediate runs the hooks and then frees.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneIndex.h"
#include "platform/scene/SceneSegment.h"

namespace platform {

GameObject::GameObject(std::string name) : m_Name(std::move(name)), m_Transform(*this) {}

GameObject::~GameObject() {
    // Children first, so their transforms never point at a freed parent.
    m_Transform.m_Children.clear();
    m_OwnedChildren.clear();
    // Cleared in the destructor body, while the name and transform are still alive; members are
    // torn down only after the body ends.
    m_Components.clear();
}

void GameObject::SetName(std::string name) {
    if (name == m_Name) {
        return;
    }
    m_Name = std::move(name);
    MarkStructureChanged();
}

void GameObject::SetLayer(int layer) {
    if (m_Layer == layer) {
        return;
    }
    m_Layer = layer;
    // A layer change is passed on only once something has called WatchPlacement, so unwatched
    // objects skip the walk over their components.
    if (m_WatchesPlacement) {
        NotifyPlacementChanged();
    }
}

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* child : m_Transform.m_Children) {
        child->GetGameObject().SetLayerRecursively(layer);
    }
}

void GameObject::NotifyPlacementChanged() {
    for (const auto& component : m_Components) {
        if (component->Kind() == ComponentKind::Physics) {
            component->OnPlacementChanged();
        }
    }
}

void GameObject::SetActive(bool active) {
    if (m_Active == active) {
        return;
    }
    m_Active = active;
    RefreshActiveInHierarchy();
}

// An object is active in the hierarchy when its own flag is set, it is not dying and its parent is
// active in the hierarchy. The parent's stored flag is trusted here, so it must be up to date
// first, which the top-down recursion ensures. Switching a parent off turns its children off
// without touching their m_Active, so they return to their own setting when it is switched on
// again.
void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = m_Transform.Parent();
    const bool inHierarchy = m_Active && !m_Dying && (parent == nullptr || parent->GetGameObject().m_ActiveInHierarchy);
    const bool changed = inHierarchy != m_ActiveInHierarchy;
    // Stored before the hooks run, so a hook that asks sees the new state.
    m_ActiveInHierarchy = inHierarchy;
    if (changed) {
        MarkStructureChanged();
        // Hooks may add components; walk by index.
        for (std::size_t i = 0; i < m_Components.size(); ++i) {
            m_Components[i]->RefreshLiveState();
        }
    }
    // Children are refreshed even when this flag kept its value: a reparented child may differ from its parent.
    const std::vector<Transform*> children = m_Transform.m_Children;
    // Walks a copy because hooks may reparent children and change the real list. The copy holds
    // plain pointers, so the children must stay alive during the walk.
    for (Transform* child : children) {
        child->GetGameObject().RefreshActiveInHierarchy();
    }
}

GameObject& GameObject::CreateChild(std::string name) {
    auto child = std::make_unique<GameObject>(std::move(name));
    GameObject& ref = *child;
    AdoptChild(std::move(child));
    // A new object starts with its hierarchy flag true, and AdoptChild does not recompute it;
    // under an inactive parent this call turns it off.
    ref.RefreshActiveInHierarchy();
    return ref;
}

// The component must not be null. Its owner is set and it is put in the list before its live state
// is refreshed, so hooks started by that refresh can already find it through GetComponent.
Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.m_GameObject = this;
    if (ref.HandlesTriggers()) {
        ++m_TriggerHandlers;
    }
    m_Components.push_back(std::move(component));
    MarkStructureChanged();
    ref.RefreshLiveState();
    return ref;
}

void GameObject::MarkStructureChanged() {
    // Done even without a scene, since the index piece belongs to the object.
    SceneIndex::MarkStale(*this);
    if (m_Scene != nullptr) {
        m_Scene->MarkStructureChanged();
    }
}

void GameObject::SetSceneRecursively(Scene* scene) {
    // Both the scene it leaves and the one it joins.
    MarkStructureChanged();
    // The marks on either side reach different scenes, because MarkStructureChanged uses whatever
    // m_Scene holds at that moment.
    m_Scene = scene;
    MarkStructureChanged();
    for (Transform* child : m_Transform.m_Children) {
        child->GetGameObject().SetSceneRecursively(scene);
    }
}

// Hands ownership to the caller, or returns nullptr if the object is not a direct child. The child
// keeps its m_Scene and its hierarchy flag; whoever takes it must bring them up to date.
std::unique_ptr<GameObject> GameObject::TakeChild(GameObject& child) {
    auto it = std::find_if(m_OwnedChildren.begin(), m_OwnedChildren.end(),
                           [&](const auto& owned) { return owned.get() == &child; });
    if (it == m_OwnedChildren.end()) {
        return nullptr;
    }
    std::unique_ptr<GameObject> owned = std::move(*it);
    m_OwnedChildren.erase(it);
    auto& order = m_Transform.m_Children;
    // The result of find is erased unchecked: this relies on each owned child also being in the
    // order list, as AdoptChild leaves it.
    order.erase(std::find(order.begin(), order.end(), &child.m_Transform));
    child.m_Transform.m_Parent = nullptr;
    MarkStructureChanged();
    return owned;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    GameObject& ref = *child;
    ref.m_Transform.m_Parent = &m_Transform;
    auto& order = m_Transform.m_Children;
    // A negative or too large index appends. With children A and B, index 1 puts the new one
    // between them.
    if (index < 0 || index > static_cast<int>(order.size())) {
        order.push_back(&ref.m_Transform);
    } else {
        order.insert(order.begin() + index, &ref.m_Transform);
    }
    // Sibling order lives only in the transform's list; the owning list just grows at the end.
    m_OwnedChildren.push_back(std::move(child));
    MarkStructureChanged();
    // Under a root it heads a segment of its own, which was not kept up while it sat deeper.
    SceneIndex::MarkStale(ref);
    // Skipped within the same scene, where the subtree already has the right pointer.
    if (ref.m_Scene != m_Scene) {
        ref.SetSceneRecursively(m_Scene);
    }
    // World placement now depends on a new parent.
    ref.m_Transform.MarkDirty();
}

void GameObject::RunDestroyHooks() {
    // Set first, because it is what makes the refresh below compute false for this object and,
    // through it, for the subtree.
    m_Dying = true;
    // Disable the subtree first (OnDisable everywhere), then OnDestroy, as when an object is switched off and freed.
    RefreshActiveInHierarchy();
    const std::vector<Transform*> children = m_Transform.m_Children;
    for (Transform* child : children) {
        child->GetGameObject().RunDestroyHooks();
    }
    // Own components come after the children's, so OnDestroy runs from the leaves up. Walked by
    // index because a hook may add components.
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        m_Components[i]->RunDestroy();
    }
}

void GameObject::Destroy(GameObject* object) {
    if (object == nullptr || object->m_DestroyMarked || object->m_Dying) {
        return;
    }
    Scene* scene = object->m_Scene;
    if (scene == nullptr) {
        Log::Error("Can not destroy '{0}': it belongs to no scene.", object->Name());
        return;
    }
    // The mark makes a second call return early, so an object is queued only once.
    object->m_DestroyMarked = true;
    scene->m_PendingObjects.push_back(object);
}

void GameObject::Destroy(Component* component) {
    if (component == nullptr || component->m_Destroyed || component->m_DestroyPending) {
        return;
    }
    Scene* scene = component->m_GameObject != nullptr ? component->m_GameObject->m_Scene : nullptr;
    if (scene == nullptr) {
        Log::Error("Can not destroy a component of '{0}': it belongs to no scene.",
                   component->m_GameObject != nullptr ? component->m_GameObject->Name() : std::string());
        return;
    }
    // Plays the same part as m_DestroyMarked does for objects: one entry in the queue per
    // component.
    component->m_DestroyPending = true;
    scene->m_PendingComponents.push_back(component);
}

void GameObject::DestroyImmediate(Component* component) {
    if (component == nullptr || component->m_GameObject == nullptr) {
        return;
    }
    // Saved now, since the component is freed before the owner is used for the last time.
    GameObject* owner = component->m_GameObject;
    if (Scene* scene = owner->m_Scene) {
        // The queue holds plain pointers; an entry left behind would dangle once the component is
        // freed.
        std::erase(scene->m_PendingComponents, component);
    }
    component->RunDestroy();
    std::erase_if(owner->m_Components, [&](const auto& owned) { return owned.get() == component; });
    owner->MarkStructureChanged();
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (object == nullptr) {
        return;
    }
    Scene* scene = object->m_Scene;
    if (scene != nullptr) {
        const Transform& top = object->m_Transform;
        // Entries under this object leave both queues before anything is freed, so that the later
        // flush does not reach into a freed subtree.
        std::erase_if(scene->m_PendingObjects,
                      [&](GameObject* pending) { return pending->m_Transform.IsChildOf(top); });
        std::erase_if(scene->m_PendingComponents,
                      [&](Component* pending) { return pending->m_GameObject->m_Transform.IsChildOf(top); });
    }
    object->RunDestroyHooks();
    // Hooks may have moved it; take it from wherever it is now.
    std::unique_ptr<GameObject> owned;
    // A child is taken from its parent and a root from its scene. The subtree is freed when owned
    // goes out of scope at the end of the function, after it has left the tree.
    if (Transform* parent = object->m_Transform.Parent()) {
        owned = parent->GetGameObject().TakeChild(*object);
    } else if (object->m_Scene != nullptr) {
        owned = object->m_Scene->TakeRoot(*object);
    }
    if (!owned) {
        Log::Error("Can not destroy '{0}': it is owned by nobody.", object->Name());
    }
}

}  // namespace platform
