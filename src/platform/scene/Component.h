#pragma once

#include "platform/scene/ComponentKind.h"

namespace platform {

class GameObject;
class Transform;
class ComponentFields;
class Collider;

// Base of everything attached to a GameObject. Hooks run in this order over a component's life:
// Awake (once, the first time its object is active in the hierarchy), OnEnable, Start (once, before the first
// Update), Update / LateUpdate / FixedUpdate while enabled and active, OnDisable, OnDestroy.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    ComponentKind Kind() const { return m_Kind; }
    GameObject& GetGameObject() const { return *m_GameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return m_Destroyed; }

    // Field values from an asset file. Report problems through fields.Error(...) and return false;
    // every field left unread is reported by the caller as unknown.
    virtual bool ReadFields(ComponentFields& fields);

    // Trigger contacts, sent to every component (disabled ones too) of both objects of an overlapping pair:
    // enter once when the pair begins, exit once when it ends or one side's collider goes away.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // True for types that override either of the two above. Pairs where neither object has such a component are
    // not tracked at all, which spares most of the physics pass (food lying on the ground, food touching food).
    virtual bool HandlesTriggers() const { return false; }

protected:
    explicit Component(ComponentKind kind) : m_Kind(kind) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults note that the type leaves the hook alone, so the scene's passes stop calling it.
    virtual void Update(float /*elapseSeconds*/) { m_DefaultHooks |= UpdateHook; }
    virtual void LateUpdate(float /*elapseSeconds*/) { m_DefaultHooks |= LateUpdateHook; }
    virtual void FixedUpdate(float /*stepSeconds*/) { m_DefaultHooks |= FixedUpdateHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Framework hook after OnDestroy, for owners that must forget the component (the entity manager).
    virtual void InternalDestroyed() {}
    // The object moved (itself or through a parent) or changed layer. Only physics components hear it, and only
    // once their object watches its placement (GameObject::WatchPlacement).
    virtual void OnPlacementChanged() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneIndex;

    // Runs the hooks that belong to a change of "enabled and active in hierarchy".
    void RefreshLiveState();
    void RunDestroy();

    enum Hook : unsigned char { UpdateHook = 1, LateUpdateHook = 2, FixedUpdateHook = 4 };
    // Whether the hook is skipped after its first call; Start still runs from the update pass.
    bool SkipsHook(Hook hook) const { return m_Started && (m_DefaultHooks & hook) != 0; }

    GameObject* m_GameObject = nullptr;
    ComponentKind m_Kind = ComponentKind::Other;
    unsigned char m_DefaultHooks = 0;  // Hook bits whose default ran
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_Live = false;  // OnEnable ran and OnDisable has not yet
    bool m_Destroyed = false;
    bool m_DestroyPending = false;
};

}  // namespace platform
