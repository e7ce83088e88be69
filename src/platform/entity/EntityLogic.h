#pragma once

#include <any>
#include <string>

#include "platform/scene/Component.h"

namespace platform {

class EntityInstance;
class EntityManager;
class Transform;

// Behaviour of an entity, a component on the instance's root object. The entity manager calls the handlers:
// OnInit once per instance, OnShow / OnHide once per use, OnUpdate every frame while shown (in show order).
// The manager itself activates, places, parents and pools the instance; the handlers are notifications.
class EntityLogic : public Component {
public:
    EntityInstance* GetEntity() const { return m_Entity; }
    int Id() const;
    const std::string& Name() const;
    void SetName(std::string name);
    // Shown and not yet hidden.
    bool Available() const { return m_Available; }
    bool Visible() const { return m_Available && m_Visible; }
    void SetVisible(bool visible);
    Transform& CachedTransform() const { return GetTransform(); }

    virtual void OnInit(const std::any& userData);
    virtual void OnRecycle();
    virtual void OnShow(const std::any& userData);
    virtual void OnHide(bool isShutdown, const std::any& userData);
    virtual void OnAttached(EntityLogic* childEntity, Transform* parentTransform, const std::any& userData);
    virtual void OnDetached(EntityLogic* childEntity, const std::any& userData);
    virtual void OnAttachTo(EntityLogic* parentEntity, Transform* parentTransform, const std::any& userData);
    virtual void OnDetachFrom(EntityLogic* parentEntity, const std::any& userData);
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds);

protected:
    // Switches the object on or off; override to show/hide differently (for example only the renderers).
    virtual void InternalSetVisible(bool visible);
    void InternalDestroyed() final;

private:
    friend class EntityManager;

    EntityInstance* m_Entity = nullptr;
    EntityManager* m_Manager = nullptr;
    bool m_Available = false;
    bool m_Visible = false;
};

}  // namespace platform
