#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actors/common/ICampType.h"
#include "actors/common/IFood.h"
#include "actors/foods/FoodsState.h"
#include "core/KivFSMState.h"
#include "entity/Entity.h"
#include "entity/EntityLogicTypes.h"

namespace platform {
class Collider;
class GameObject;
class MeshRenderer;
}  // namespace platform

namespace arena {

class FoodEntityData;
class FoodsFsm;
class FoodsLogic;

// The visible food of group "Foods". Players, build sites and crossbows steer it by setting data on FoodsFsm and
// changing its state; it has no behaviour of its own beyond those states.
//
// Data keys the states read (set them with these types):
//   "HandNode"    platform::Transform*  the carrier's stack anchor (FoodsMoveBack, FoodsOnBack)
//   "Ibuild"      IBuild*               the site the food flies into or rests on
//   "Tower"       DinoBuildComponent*   the crossbow missile's target site
//   "BulletPower" int                   the missile's damage
//   "FirePoint"   platform::Transform*  the crossbow's launch point (FoodsFill)
class FoodsEntity : public Entity, public IFood, public virtual ICampType {
public:
    static constexpr std::string_view LogicTypeName = EntityLogicTypes::FoodsEntity;
    // The effect shown where a crossbow missile lands.
    static constexpr int AttrackEffectId = 90003;

    FoodsEntity();
    ~FoodsEntity() override;

    // The spawn data of the current show (kept alive by the entity base); nullptr while hidden.
    FoodEntityData* Data = nullptr;
    std::unique_ptr<arena::FoodsFsm> FoodsFsm;

    bool CanUse() override;
    FoodsEntity* GetFoodsEntity() override { return this; }
    arena::CampType GetCampType() override;
    // Also recolours a model that takes the shared material.
    void SetCampType(arena::CampType campType) override;

    // The record behind this food; nullptr while hidden.
    FoodsLogic* Logic() const;
    // The current state; FoodsProduce while no machine runs.
    FoodsState CurrentState() const;
    // Told by the machine: the frame's update goes straight to the current state, one memory read fewer for each
    // of the hundreds of foods.
    void NoteCurrentState(KivSpace::Fsm::KivFSMState<FoodsEntity, FoodsState>* state) { _updateState = state; }
    // Shorthands for the machine: both do nothing while the food is hidden.
    void ChangeState(FoodsState state);
    void SetFsmData(const std::string& key, std::any value);

    // Every collider of the model, always as triggers. Enabling also records the current position as the place
    // the food lies.
    void EnableCollide(bool enable);
    void ShowArrowGasFx(bool show);
    // The first collider of the model, nullptr when it has none.
    platform::Collider* GetCollider() const;
    // The layer of this entity and every object below it.
    void SetLayer(int layer);
    void RefreshMaterial();

    platform::MeshRenderer* GetMeshRenderer() const { return MeshRenderer; }

    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    KivSpace::Fsm::KivFSMState<FoodsEntity, FoodsState>* _updateState = nullptr;  // FoodsFsm's current state
    std::vector<platform::Collider*> _cachedCollider;
    platform::MeshRenderer* MeshRenderer = nullptr;
    platform::GameObject* _arrowGasFx = nullptr;
};

}  // namespace arena
