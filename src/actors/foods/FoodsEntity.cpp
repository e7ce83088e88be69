/*
 * Runs a food from show to hide, driven by a state machine. OnShow finds the parts in the model,
 * builds a new machine and picks the start state from the entity data. After that, callers steer
 * the food through SetFsmData and ChangeState, while OnUpdate drives the current state. The camp
 * and the cached position live in the FoodsLogic reached through Data, so they are out of reach
 * once OnHide clears it. OnHide also stops the machine, tweens and scheduled work, and lets the
 * record go if this food still shows it.
 */
#include "actors/foods/FoodsEntity.h"

#include "actors/common/IBuild.h"
#include "actors/foods/FoodsFsm.h"
#include "actors/foods/FoodsLogic.h"
#include "actors/foods/FoodsManager.h"
#include "entity/FoodEntityData.h"
#include "entity/MatManager.h"
#include "entry/GameEntry.h"
#include "platform/app/Scheduler.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace arena {

FoodsEntity::FoodsEntity() = default;

// Tweens bound to this object must not outlive it; the tween manager may already be gone by then.
FoodsEntity::~FoodsEntity() {
    if (GameEntry::Tween != nullptr) {
        GameEntry::Tween->Kill(this);
    }
}

// Checks the machine itself rather than CurrentState(), which reports FoodsProduce when there is
// no machine and would count as usable.
bool FoodsEntity::CanUse() {
    if (!Available() || FoodsFsm == nullptr || FoodsFsm->CurrentState == nullptr) {
        return false;
    }
    const FoodsState state = FoodsFsm->CurrentStateKey();
    return state == FoodsState::FoodsProduce || state == FoodsState::FoodsOnGround;
}

FoodsLogic* FoodsEntity::Logic() const {
    return Data != nullptr ? Data->Logic : nullptr;
}

arena::CampType FoodsEntity::GetCampType() {
    const FoodsLogic* logic = Logic();
    return logic != nullptr ? logic->GetCampType() : arena::CampType::Public;
}

// The camp is stored even when the food does not use the public material; RefreshMaterial then
// leaves the look alone.
void FoodsEntity::SetCampType(arena::CampType campType) {
    if (FoodsLogic* logic = Logic()) {
        logic->SetCampType(campType);
    }
    RefreshMaterial();
}

void FoodsEntity::RefreshMaterial() {
    const FoodsLogic* logic = Logic();
    if (logic == nullptr || !logic->UsePublicMat || MeshRenderer == nullptr) {
        return;
    }
    if (const auto colour = MatManager::Instance().GetWoodMat(logic->GetCampType())) {
        if (MeshRenderer->Materials.empty()) {
            MeshRenderer->Materials.push_back(*colour);
        } else {
            // Only the first slot takes the camp colour; further slots keep theirs.
            MeshRenderer->Materials.front() = *colour;
        }
    }
}

FoodsState FoodsEntity::CurrentState() const {
    return FoodsFsm != nullptr && FoodsFsm->CurrentState != nullptr ? FoodsFsm->CurrentStateKey()
                                                                    : FoodsState::FoodsProduce;
}

void FoodsEntity::ChangeState(FoodsState state) {
    if (Available() && FoodsFsm != nullptr) {
        FoodsFsm->ChangeState(state);
    }
}

// Set the values before ChangeState: FoodsAttrackTarget, for one, reads "Tower" in OnEnter and
// hides the food when it is missing.
void FoodsEntity::SetFsmData(const std::string& key, std::any value) {
    if (Available() && FoodsFsm != nullptr) {
        FoodsFsm->SetData(key, std::move(value));
    }
}

void FoodsEntity::EnableCollide(bool enable) {
    for (platform::Collider* collider : _cachedCollider) {
        collider->SetIsTrigger(true);
        collider->SetEnabled(enable);
    }
    // Switching on records where the food is now, so move it before enabling; switching off keeps
    // the last recorded position.
    if (enable) {
        if (FoodsLogic* logic = Logic()) {
            logic->CachedPos = CachedTransform().Position();
        }
    }
}

void FoodsEntity::ShowArrowGasFx(bool show) {
    if (_arrowGasFx != nullptr) {
        _arrowGasFx->SetActive(show);
    }
}

platform::Collider* FoodsEntity::GetCollider() const {
    return _cachedCollider.empty() ? nullptr : _cachedCollider.front();
}

void FoodsEntity::SetLayer(int layer) {
    GetGameObject().SetLayerRecursively(layer);
}

void FoodsEntity::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
}

void FoodsEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    Data = GetEntityData<FoodEntityData>();
    if (Data == nullptr) {
        HideSelf();
        return;
    }
    platform::GameObject& root = GetGameObject();
    _cachedCollider = root.GetComponentsInChildren<platform::Collider>(true);
    MeshRenderer = root.GetComponentInChildren<platform::MeshRenderer>(true);
    platform::Transform* fx = CachedTransform().Find("FX_ArrowGas");
    _arrowGasFx = fx != nullptr ? &fx->GetGameObject() : nullptr;
    ShowArrowGasFx(false);

    // A machine left by the previous use was shut down when it hid; it goes now, outside any of its states.
    FoodsFsm = std::make_unique<arena::FoodsFsm>(this);
    _updateState = nullptr;  // the old machine's states are gone; the launch below names the new one
    // Needs Data and the colliders found above, as it also writes the position to the record.
    EnableCollide(true);
    RefreshMaterial();
    if (auto* body = root.GetComponent<platform::Rigidbody>()) {
        platform::GameObject::DestroyImmediate(body);
    }

    // The first match wins: data with both a guide node and a player starts in FoodsGuide.
    if (Data->GuideNode != nullptr) {
        FoodsFsm->LaunchWithState(FoodsState::FoodsGuide);
    } else if (!Data->PlayerEntity.IsNull()) {
        FoodsFsm->LaunchWithState(FoodsState::FoodsBuffProduce);
    } else if (Data->Build != nullptr) {
        // Stored before the launch so that the start state can read it on entry.
        FoodsFsm->SetData("Ibuild", Data->Build);
        if (auto* camp = dynamic_cast<ICampType*>(Data->Build)) {
            SetCampType(camp->GetCampType());
        }
        FoodsFsm->LaunchWithState(FoodsState::FoodsOnBuild);
    } else {
        FoodsFsm->LaunchWithState(FoodsState::FoodsProduce);
    }
}

void FoodsEntity::OnHide(bool isShutdown, const std::any& userData) {
    if (FoodsFsm != nullptr) {
        // The machine shuts down first, while Data is still set, so that a state's exit can still
        // reach it.
        FoodsFsm->Shutdown();
    }
    GameEntry::Tween->Kill(this);
    GameEntry::Scheduler->StopAll(this);
    // Layer and scale go back to fixed values, so changes made during this use do not carry into
    // the next show.
    SetLayer(platform::PhysicsLayers::Foods);
    CachedTransform().SetLocalScale(glm::vec3(1.0f));
    if (FoodsLogic* logic = Logic()) {
        // Only the food last shown from the record lets it go: a record re-shown elsewhere stays.
        if (logic->GetRenderId() == Id() || logic->GetRenderId() == (Data != nullptr ? Data->Id() : 0)) {
            FoodsManager::Instance().RemoveFoodLogic(logic);
            FoodsManager::Instance().Release(logic);
        }
    }
    // Cleared only now because Logic() above reads through it.
    Data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void FoodsEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    // The same call as FoodsFsm->Update, without reading the machine first.
    if (_updateState != nullptr && Data != nullptr) {
        _updateState->OnUpdate(this, FoodsFsm.get(), elapseSeconds);
    }
}

}  // namespace arena
