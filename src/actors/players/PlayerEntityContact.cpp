// The player's contacts (bullets, build sites, rivals, props, tutorial markers, ground food) and its buff hooks.
#include <algorithm>

#include "actors/common/ActorLookup.h"
#include "actors/common/IBuild.h"
#include "actors/common/IBullet.h"
#include "actors/common/ICampType.h"
#include "actors/common/ILevelGuide.h"
#include "actors/common/IProp.h"
#include "actors/foods/BuffManager.h"
#include "actors/foods/CollectEntity.h"
#include "actors/foods/FoodsEntity.h"
#include "actors/foods/FoodsLogic.h"
#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerServices.h"
#include "analytics/ABTestHelper.h"
#include "core/DataManager.h"
#include "entity/BuffEntityData.h"
#include "entity/EntityDataFactory.h"
#include "entity/EntityExtension.h"
#include "entity/EntityLogicTypes.h"
#include "entity/MathUtility.h"
#include "entity/PlayerEntityData.h"
#include "entry/GameEntry.h"
#include "platform/app/Scheduler.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Transform.h"

namespace arena {

namespace {

constexpr int BuffSoundId = 1010;
constexpr float FirstBuffFoodWait = 0.1f;  // [Units: s]

// A missing camp interface counts as Public, so a build site that carries no camp is open to every
// player.
CampType CampOf(ICampType* camp) {
    return camp != nullptr ? camp->GetCampType() : CampType::Public;
}

}  // namespace

// The checks are independent, not exclusive: a collider that answers to several interfaces gets
// each matching response. Contacts count only while the player has data and is playing.
void PlayerEntity::OnTriggerEnter(platform::Collider& other) {
    if (Data == nullptr || !IsPlaying()) {
        return;
    }
    const CampType camp = GetCampType();

    if (auto* bullet = FindOnSelfOrParent<IBullet>(other); bullet != nullptr) {
        if (bullet->CanUse() && bullet->GetCampType() != camp) {
            // Recorded before the damage is applied: if the loss of hp brings on PlayerFail, its
            // OnEnter reads LastHitCamp to name the killer.
            _lastHitCamp = bullet->GetCampType();
            ChangeHp(-bullet->AttrackPower());
            bullet->ColliderFadeBack();
        }
    }

    if (auto* site = FindOnSelf<IBuild>(other); site != nullptr) {
        const CampType siteCamp = CampOf(dynamic_cast<ICampType*>(site));
        if (siteCamp == CampType::Public || siteCamp == camp) {
            _inLoaded = true;
            build = site;
            build->CachedPlayer(this);
        }
    }

    if (auto* rival = FindOnSelfOrParent<PlayerEntity>(other); rival != nullptr && rival != this) {
        ResolveRivalCollision(*rival);
    }

    if (auto* prop = FindOnSelfOrParent<IProp>(other); prop != nullptr && _inCamera) {
        // The id is read before ColliderFadeBack gives the prop up. An id without buff data still
        // uses up the prop but shows no buff.
        const int propId = prop->GetPropId();
        prop->ColliderFadeBack();
        if (auto data = EntityDataFactory::BuffEntityData(propId, Data->Id())) {
            EntityExtension::ShowDefaultEntity(*GameEntry::Entity, EntityLogicTypes::BuffEntity, std::move(data));
        }
    }

    if (IsMyPlayer()) {
        if (auto* guide = FindOnSelf<ILevelGuide>(other); guide != nullptr) {
            const CampType guideCamp = guide->GetCampType();
            if (guideCamp == camp || guideCamp == CampType::Public) {
                guide->ColliderFadeBack(this);
            }
        }
    }
}

void PlayerEntity::OnTriggerExit(platform::Collider& other) {
    // Not gated on the match state: a stale site would keep unloading after the player walked away.
    if (FindOnSelf<IBuild>(other) != nullptr) {
        CancleLoadBuild();
    }
}

// Settles one bump between two players of different camps. Both sides may receive the trigger, so
// only the smaller entity id acts: with ids 3 and 7, player 3 resolves the contact and player 7
// returns at the id test. Without that, one bump could be punished twice. The caller has already
// checked this player's Data.
void PlayerEntity::ResolveRivalCollision(PlayerEntity& other) {
    if (other.Data == nullptr || IsInState(PlayerState::PlayerFail) || other.IsInState(PlayerState::PlayerFail)) {
        return;
    }
    if (other.GetCampType() == GetCampType() || Data->Id() >= other.Data->Id()) {
        return;
    }
    // In this variant the bump hits both players, and Buff2 is tested for each one separately.
    if (PlayerServices::AbTest().ABTest_CollisionAB()) {
        if (!other.HasBuff(BuffType::Buff2)) {
            other.ChangeState(PlayerState::PlayerBeAttrack);
            other.RemoveAllFoodsEntity();
            other.KnockedOverBy(GetCampType());
        }
        if (!HasBuff(BuffType::Buff2)) {
            RemoveAllFoodsEntity();
            ChangeState(PlayerState::PlayerBeAttrack);
            KnockedOverBy(other.GetCampType());
        }
    } else {
        // Equal stacks favour this player, the smaller entity id.
        PlayerEntity& loser = FoodsCount() < other.FoodsCount() ? *this : other;
        // With 3 foods against 5 this player loses; with 4 against 4 the other does. A loser
        // holding Buff2 keeps its stack, and the winner is not knocked instead.
        PlayerEntity& winner = &loser == this ? other : *this;
        if (!loser.HasBuff(BuffType::Buff2)) {
            loser.RemoveAllFoodsEntity();
            loser.ChangeState(PlayerState::PlayerBeAttrack);
            loser.KnockedOverBy(winner.GetCampType());
        }
    }
    FindPlayerCallBack();
}

void PlayerEntity::KnockedOverBy(CampType camp) {
    ++_knockCount;
    _lastKnocker = camp;
}

// Picks up ground food in one of two ways. The local player takes the entity itself into the hand
// stack; a rival gets a newly created food that starts at the old one's place, and the ground
// entity is hidden.
void PlayerEntity::ColliderWithFood(FoodsEntity* food) {
    if (Data == nullptr || food == nullptr || IsInState(PlayerState::PlayerFail) || !food->CanUse()) {
        return;
    }
    const CampType camp = GetCampType();
    food->SetCampType(camp);
    FoodsLogic* groundLogic = food->Logic();
    if (groundLogic != nullptr) {
        groundLogic->RemoveAtManager();
    }
    if (IsMyPlayer()) {
        // Set before the state change, so the hand node is already there when FoodsMoveBack is
        // entered.
        food->SetFsmData("HandNode", _handNode);
        food->ChangeState(FoodsState::FoodsMoveBack);
        AddFoodsEntity(food);
        return;
    }
    // Rivals carry the default look: a bound copy replaces the ground food.
    FoodsLogic* carried =
        FoodsLogic::Create(CachedTransform().Position(), camp, DataManager::Instance().FoodsDefaultID);
    if (carried != nullptr) {
        carried->CachedPos = food->CachedTransform().Position();
        carried->ShowRender(this, food->CachedTransform().Rotation());
    }
    food->HideSelf();
}

// ---- buff hooks ----

void PlayerEntity::InitBuffData(BuffType type, float count) {
    if (Data == nullptr) {
        return;
    }
    // The count means something different for each type: hp for Buff1, a speed factor for Buff3, a
    // number of foods for Buff4, a radius for Buff5. The whole-number uses drop the fraction, so
    // 2.9 becomes 2.
    const int n = static_cast<int>(count);
    switch (type) {
        case BuffType::Buff1:
            ChangeHp(n);
            break;
        case BuffType::Buff3:
            // Scaled from the normal speed, not the current one, so a repeated Buff3 does not
            // compound: normal 4 with count 1.5 gives 6 each time.
            Data->MoveSpeed = _nomalMoveSpeed * count;
            RefreshPlayerMoveSpeed();
            break;
        case BuffType::Buff4:
            // A non-zero need means a batch is still being gathered; another Buff4 adds no foods
            // until AddBuffFoods completes it.
            if (_buffNeedCount == 0) {
                DelayShowBuffFoods(n);
            }
            break;
        case BuffType::Buff5:
            if (_collect != nullptr) {
                _collect->SetCollectRadius(count);
            }
            break;
        default:
            break;
    }
    if (IsMyPlayer()) {
        PlaySoundId(BuffSoundId);
    }
}

void PlayerEntity::RemoveBuffData(BuffType type) {
    if (Data == nullptr) {
        return;
    }
    // Undoes only Buff3 and Buff5, which leave a changed value behind; the hp and foods from Buff1
    // and Buff4 stay.
    if (type == BuffType::Buff5) {
        if (_collect != nullptr) {
            _collect->SetCollectRadius(_collect->CollectRange);
        }
    } else if (type == BuffType::Buff3) {
        Data->MoveSpeed = _nomalMoveSpeed;
        RefreshPlayerMoveSpeed();
    }
}

void PlayerEntity::DelayShowBuffFoods(int count) {
    if (count <= 0) {
        return;
    }
    _buffNeedCount = count;
    const int foodId = IsMyPlayer() ? 0 : DataManager::Instance().FoodsDefaultID;
    // The pile's base is fixed here, half a unit behind the player, so the foods stack in one
    // column even if the player moves during the cascade.
    const glm::vec3 basePos = CachedTransform().Position() - CachedTransform().Forward() * 0.5f;
    ShowBuffFoodStep(0, count, FirstBuffFoodWait, basePos, CachedTransform().Rotation(), foodId);
}

void PlayerEntity::ShowBuffFoodStep(int index, int count, float wait, glm::vec3 basePos, glm::quat rotation,
                                    int foodId) {
    if (index >= count || Data == nullptr) {
        return;
    }
    if (FoodsLogic* logic = FoodsLogic::Create(CachedTransform().Position(), GetCampType(), foodId)) {
        logic->CachedPos = basePos + glm::vec3(0.0f, logic->GetHeight() * static_cast<float>(index), 0.0f);
        logic->ShowRender(this, rotation);
    }
    if (IsMyPlayer()) {
        PlaySoundId(2000 + MathUtility::CosmeticRandom(1, 4));
    }
    // Each wait is shorter than the last: with count 5 it falls by 0.01 s a step, 0.09, 0.08 and
    // so on to 0.05. Over a full batch it loses half of FirstBuffFoodWait, so it never reaches
    // zero.
    wait -= FirstBuffFoodWait / (2.0f * static_cast<float>(count));
    GameEntry::Scheduler->Delay(this, wait, [this, index, count, wait, basePos, rotation, foodId] {
        ShowBuffFoodStep(index + 1, count, wait, basePos, rotation, foodId);
    });
}

void PlayerEntity::AddBuffFoods(FoodsEntity* food) {
    if (food == nullptr) {
        return;
    }
    _buffFoods.push_back(food);
    // Foods wait here until the whole batch has arrived, then all move to the hand stack together.
    if (static_cast<int>(_buffFoods.size()) < _buffNeedCount) {
        return;
    }
    std::vector<FoodsEntity*> ready;
    // List and need are reset before the hand-over, so a new batch started from these calls begins
    // empty.
    ready.swap(_buffFoods);
    _buffNeedCount = 0;
    for (FoodsEntity* bonus : ready) {
        bonus->SetFsmData("HandNode", _handNode);
        bonus->ChangeState(FoodsState::FoodsMoveBack);
        AddFoodsEntity(bonus);
    }
}

void PlayerEntity::ClearAllBuff() {
    if (BuffManager != nullptr) {
        BuffManager->ClearAllCached();
    }
}

}  // namespace arena
