/*
 * Runs a crossbow from locked to firing and keeps the stack of food it shoots. OnShow binds the
 * model's nodes, registers with the site and starts the state machine; OnUpdate then runs the
 * current state and after it the target search. Deliveries enter through ChangeBuildCount, which
 * counts the lock down and then moves the machine to loading, while the food entities themselves
 * go onto CachedFoods. The states take food from that stack and read Target. The camp is not
 * stored here but read from the site each time.
 */
#include "actors/builds/CrossbowEntity.h"

#include "actors/builds/BuildServices.h"
#include "actors/builds/CannonBuildComponent.h"
#include "actors/builds/CrossbowStates.h"
#include "actors/builds/DinoBuildManager.h"
#include "core/game/GameSound.h"
#include "entity/CrossbowEntityData.h"
#include "entity/MatManager.h"
#include "entry/GameEntry.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/entity/EntityManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/TextMesh.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace arena {

namespace {

// Slot 0 alone is repainted, and it keeps its old material when the camp has none.
void PaintFoodsMat(platform::MeshRenderer* renderer, CampType camp) {
    if (renderer == nullptr || renderer->Materials.empty()) {
        return;
    }
    if (auto mat = MatManager::Instance().GetFoodsMat(camp)) {
        renderer->Materials[0] = *mat;
    }
}

}  // namespace

CrossbowEntity::CrossbowEntity() = default;

CrossbowEntity::~CrossbowEntity() {
    // The turn tween holds the raw bow pointer, so it has to stop before the bow goes. The tween
    // manager may already be gone here, hence the null test.
    if (GameEntry::Tween != nullptr && RotationBow != nullptr) {
        GameEntry::Tween->Kill(RotationBow);
    }
}

void CrossbowEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    Data = GetEntityData<CrossbowEntityData>();
    CachedFoods.clear();
    CachedBullet.Reset();
    Target = nullptr;
    // Half of the 1 s interval is credited, so the first search comes about 0.5 s after food is
    // ready and later ones 1 s apart.
    _checkIntervalAdd = 0.5f;
    if (Data == nullptr || Data->Comp == nullptr) {
        platform::Log::Error("Crossbow entity '{0}' has no crossbow data.", Id());
        return;
    }
    platform::Transform& self = CachedTransform();
    platform::Transform* label = self.Find("NeedCountLable");
    NeedCountLable = label != nullptr ? label->GetGameObject().GetComponent<platform::TextMesh>() : nullptr;
    _chassisNode = self.Find("StonethrowerCircle");
    Data->Comp->SaveRender(this);
    if (!Available()) {
        return;  // the site no longer wants a crossbow
    }
    // Kept as the label's total while UnlockCount itself counts down.
    _needCount = Data->UnlockCount;
    _bulletNode = self.Find("BulletNode");
    CrossBow = self.Find("Stonethrower1");
    RotationBow = self.Find("Stonethrower3");
    FirePoint = self.Find("FirePoint");
    Stonethrower2 = self.Find("Stonethrower2");
    CircleMeshRender =
        _chassisNode != nullptr ? _chassisNode->GetGameObject().GetComponent<platform::MeshRenderer>() : nullptr;
    CrossbowFsm = std::make_unique<::arena::CrossbowFsm>(this);
    AddCrossbowStates(*CrossbowFsm);
    CrossbowFsm->LaunchWithState(CrossbowState::CrossbowProduce);
    SetCrossBowVisible(false);
    PaintFoodsMat(CircleMeshRender, GetCampType());
    if (Stonethrower2 != nullptr) {
        PaintFoodsMat(Stonethrower2->GetGameObject().GetComponent<platform::MeshRenderer>(), GetCampType());
    }
    RefreshLevelZeroLable();
}

void CrossbowEntity::OnHide(bool isShutdown, const std::any& userData) {
    ReleaseFoods();
    if (RotationBow != nullptr) {
        GameEntry::Tween->Kill(RotationBow);
    }
    if (CrossbowFsm != nullptr) {
        CrossbowFsm->Shutdown();
    }
    Target = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void CrossbowEntity::ReleaseFoods() {
    IBuildActors& actors = BuildServices::Instance().Actors();
    // The list is emptied before the loop, so a DropFood that leads back to CachedFoods cannot
    // upset the iteration.
    const std::vector<LogicRef<Entity>> stored = std::move(CachedFoods);
    CachedFoods.clear();
    for (const auto& ref : stored) {
        if (Entity* food = ref.Get()) {
            actors.DropFood(food);
        }
    }
    // The loaded piece left CachedFoods in TakeOutFood, so the loop above misses it.
    if (Entity* piece = CachedBullet.Get()) {
        piece->HideSelf();
    }
    CachedBullet.Reset();
}

void CrossbowEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (CrossbowFsm == nullptr || Data == nullptr) {
        return;
    }
    // The state runs before the search, so a target found in this update is first used by the
    // state in the next one.
    CrossbowFsm->Update(elapseSeconds);
    if (Available()) {
        SearchTarget(elapseSeconds);
    }
}

// With no stored food the timer stands still and Target keeps its last value, so a piece already
// loaded still has something to aim at.
void CrossbowEntity::SearchTarget(float dt) {
    if (CachedFoods.empty() || GetCampType() == CampType::Public || CurrentState() == CrossbowState::CrossbowProduce) {
        return;
    }
    _checkIntervalAdd += dt;
    if (_checkIntervalAdd < _checkInterval) {
        return;
    }
    _checkIntervalAdd = 0.0f;
    Target =
        DinoBuildManager::Instance().GetRangetTower(CachedTransform().Position(), Data->AttrackRange, GetCampType());
}

CannonBuildComponent* CrossbowEntity::Comp() const {
    return Data != nullptr ? Data->Comp : nullptr;
}

CrossbowState CrossbowEntity::CurrentState() const {
    return CrossbowFsm != nullptr ? CrossbowFsm->CurrentStateKey() : CrossbowState::CrossbowProduce;
}

bool CrossbowEntity::CanBuild() {
    return IsActiveAndEnabled();
}

bool CrossbowEntity::HideCollider() {
    return Data != nullptr && Data->UnlockCount > 1;
}

// The switch to the bullet node comes at the same limit of 2 at which ChangeBuildCount goes over
// to Fill.
platform::Transform* CrossbowEntity::GetTarget() {
    if (Data != nullptr && Data->UnlockCount < 2 && _bulletNode != nullptr) {
        return _bulletNode;
    }
    return &CachedTransform();
}

void CrossbowEntity::ChangeBuildCount(int count, CampType /*campType*/) {
    if (Data == nullptr) {
        return;
    }
    // At a count of 1 the next delivery opens the crossbow. With UnlockCount 3 and deliveries of
    // 1, the first two lower it to 2 and 1, and the third finds it below 2 and calls Fill. From
    // then on the count stays as it is.
    if (Data->UnlockCount < 2) {
        Fill(count);
    } else {
        UnLock(count);
    }
    if (GetCampType() == CampType::Camp1) {
        GameSound::PlaySound(SoundLoad);
    }
}

void CrossbowEntity::AddFoodsEntity(FoodsEntity* food) {
    AddStoredFood(BuildServices::Instance().Actors().FoodAsEntity(food));
}

void CrossbowEntity::AddStoredFood(Entity* food) {
    if (food == nullptr) {
        return;
    }
    CachedFoods.push_back(LogicRef<Entity>::From(food));
    RenumberFoods();
}

void CrossbowEntity::RenumberFoods() {
    IBuildActors& actors = BuildServices::Instance().Actors();
    // Foods hidden meanwhile leave the stack.
    std::erase_if(CachedFoods, [](const LogicRef<Entity>& ref) { return ref.Get() == nullptr; });
    // Numbered after the removal so the indexes have no gap: if the second of three foods is gone,
    // the other two become 0 and 1.
    for (std::size_t i = 0; i < CachedFoods.size(); ++i) {
        actors.SetFoodSortIndex(CachedFoods[i].Get(), static_cast<int>(i));
    }
}

int CrossbowEntity::GetPower() {
    return Data != nullptr ? Data->Power : 0;
}

CampType CrossbowEntity::GetCampType() {
    return Comp() != nullptr ? Comp()->GetCampType() : CampType::Public;
}

void CrossbowEntity::SetCampType(CampType campType) {
    if (Comp() != nullptr) {
        Comp()->SetCampType(campType);
    }
}

void CrossbowEntity::UnLock(int count) {
    Data->UnlockCount -= count;
    RefreshLevelZeroLable();
}

void CrossbowEntity::Fill(int /*count*/) {
    // Only a locked crossbow reacts, so a delivery during loading or firing does not restart the
    // cycle.
    if (CurrentState() == CrossbowState::CrossbowProduce && CrossbowFsm != nullptr) {
        CrossbowFsm->ChangeState(CrossbowState::CrossbowLoad);
    }
}

void CrossbowEntity::RefreshLevelZeroLable() {
    if (NeedCountLable != nullptr && Data != nullptr) {
        // With 5 needed and 2 still missing this reads 3/5.
        NeedCountLable->Text = platform::Format("{0}/{1}", _needCount - Data->UnlockCount, _needCount);
    }
}

Entity* CrossbowEntity::TakeOutFood(bool start) {
    // Drops dead references first, so the index below picks a live food.
    RenumberFoods();
    if (CachedFoods.empty()) {
        return nullptr;
    }
    const int index = start ? 0 : static_cast<int>(CachedFoods.size()) - 1;
    // Read before the removal, which erases the reference.
    Entity* food = CachedFoods[static_cast<std::size_t>(index)].Get();
    RemoveFoodsEntity(index);
    return food;
}

void CrossbowEntity::RemoveFoodsEntity(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= CachedFoods.size()) {
        return;
    }
    // The food is handed over while its index still holds; the erase then shifts the later ones
    // down and they are numbered anew.
    if (Entity* food = CachedFoods[static_cast<std::size_t>(index)].Get()) {
        BuildServices::Instance().Actors().FillFood(food, Target, FirePoint);
    }
    CachedFoods.erase(CachedFoods.begin() + index);
    RenumberFoods();
}

void CrossbowEntity::ProduceFoods(int count) {
    if (count > 0) {
        BuildServices::Instance().Actors().ProduceFoods(CachedTransform().Position(), this, count);
    }
}

void CrossbowEntity::SetCrossBowVisible(bool show) {
    if (CrossBow != nullptr) {
        CrossBow->GetGameObject().SetActive(show);
    }
    // The chassis takes the bow's place while the crossbow is locked.
    if (_chassisNode != nullptr) {
        _chassisNode->GetGameObject().SetActive(!show);
    }
}

}  // namespace arena
