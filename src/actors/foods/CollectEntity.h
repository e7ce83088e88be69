#pragma once

#include <any>
#include <string_view>

#include "entity/Entity.h"
#include "entity/EntityLogicTypes.h"
#include "entity/LogicRef.h"

namespace platform {
class Collider;
}  // namespace platform

namespace arena {

class CollectEntityData;
class IFoodsCarrier;

// The invisible pickup sensor that follows a player: ground food it touches is handed to the player.
class CollectEntity : public Entity {
public:
    static constexpr std::string_view LogicTypeName = EntityLogicTypes::CollectEntity;

    CollectEntityData* Data = nullptr;
    platform::Collider* CapsuleCollider = nullptr;
    // The normal pickup radius (1 with the A/B flag CollectionRange, else 2). [Units: m]
    float CollectRange = 2.0f;

    void SetCollectRadius(float radius);
    float GetCollectRadius() const;
    IFoodsCarrier* Owner() const;

    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnTriggerEnter(platform::Collider& other) override;
    bool HandlesTriggers() const override { return true; }

private:
    LogicRef<IFoodsCarrier> _owner;
};

}  // namespace arena
