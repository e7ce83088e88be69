#pragma once

#include <any>
#include <memory>

#include "platform/entity/EntityLogic.h"

namespace platform {
class Animator;
}  // namespace platform

namespace arena {

class EntityData;

// Base entity logic of the game. On show it takes its spawn data (a std::shared_ptr<EntityData> as user data),
// names itself after its id and places its transform from the data.
class Entity : public platform::EntityLogic {
public:
    // The model's animation component, looked up once per instance.
    platform::Animator* CachedAnimation() const { return m_CachedAnimation; }
    // The spawn data of the current show, nullptr when the show carried none.
    EntityData* GetEntityData() const { return m_EntityData.get(); }
    template <typename T>
    T* GetEntityData() const {
        return dynamic_cast<T*>(m_EntityData.get());
    }

    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;

    // Hides this entity if the entity manager still shows it; a second call does nothing.
    virtual void HideSelf();

protected:
    std::shared_ptr<EntityData> m_EntityData;

private:
    platform::Animator* m_CachedAnimation = nullptr;
};

}  // namespace arena
