/*
 * Runs an arena player from show to hide. OnShow takes the player data, prepares the agent, the
 * fields, the behaviour machine and the HUD, then asks for the collect and render entities. Each
 * OnUpdate then steps the machine, unloads carried food into a build site, rescues a player that
 * fell off the level and refreshes the off-screen arrow and the sampled position. CachedFoods is
 * the shared centre: pick-ups, unloading and hits change it, and whether it is empty picks the
 * carrying or empty-handed clip. OnHide undoes this so that the pooled instance can be shown
 * again.
 */
#include "actors/players/PlayerEntity.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "actors/common/IBuild.h"
#include "actors/common/ICampType.h"
#include "actors/foods/BuffManager.h"
#include "actors/foods/CollectEntity.h"
#include "actors/foods/FoodsEntity.h"
#include "actors/foods/FoodsLogic.h"
#include "actors/players/IPlayerHud.h"
#include "actors/players/PlayerFsm.h"
#include "actors/players/PlayerManager.h"
#include "actors/players/PlayerRankManager.h"
#include "actors/players/PlayerRenderEntity.h"
#include "actors/players/PlayerServices.h"
#include "analytics/ABTestHelper.h"
#include "core/ConfigKeys.h"
#include "core/camera/Camerafollow.h"
#include "core/game/GameBase.h"
#include "entity/CampUtility.h"
#include "entity/CollectEntityData.h"
#include "entity/EntityExtension.h"
#include "entity/EntityLogicTypes.h"
#include "entity/MathUtility.h"
#include "entity/PlayerEntityData.h"
#include "entity/PlayerRenderEntityData.h"
#include "entity/RandomPosTools.h"
#include "entry/GameEntry.h"
#include "platform/app/Scheduler.h"
#include "platform/base/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace arena {

PlayerEntity::PlayerEntity() = default;

PlayerEntity::~PlayerEntity() {
    // Delayed callbacks capture this player, so those still pending must go before it does. The
    // scheduler itself may already be gone here, hence the test.
    if (GameEntry::Scheduler != nullptr) {
        GameEntry::Scheduler->StopAll(this);
    }
}

CampType PlayerEntity::GetCampType() const {
    return Data != nullptr ? Data->CampType : CampType::Public;
}

PlayerType PlayerEntity::GetPlayerType() const {
    return Data != nullptr ? Data->PlayerType : PlayerType::None;
}

PlayerState PlayerEntity::CurrentState() const {
    return PlayerFsm != nullptr && PlayerFsm->CurrentState != nullptr ? PlayerFsm->CurrentStateKey()
                                                                      : PlayerState::PlayerIdle;
}

bool PlayerEntity::IsInState(PlayerState state) const {
    // Without a machine this is false for every state, even PlayerIdle, although CurrentState()
    // then reports PlayerIdle.
    return PlayerFsm != nullptr && PlayerFsm->CurrentState != nullptr && PlayerFsm->CurrentStateKey() == state;
}

void PlayerEntity::ReplaceFsm(std::unique_ptr<arena::PlayerFsm> fsm) {
    // The running machine is moved aside first; assigning straight over PlayerFsm would destroy
    // it, perhaps while one of its states is still executing.
    m_RetiredFsm = std::move(PlayerFsm);
    PlayerFsm = std::move(fsm);
}

void PlayerEntity::ChangeState(PlayerState state) {
    if (PlayerFsm != nullptr) {
        PlayerFsm->ChangeState(state);
    }
}

bool PlayerEntity::HasBuff(BuffType type) const {
    return BuffManager != nullptr && BuffManager->HasBufffByType(type);
}

glm::vec3 PlayerEntity::CarrierPosition() const {
    return CachedTransform().Position();
}

bool PlayerEntity::IsPlaying() const {
    return PlayerServices::IsGameStart() && !IsInState(PlayerState::PlayerFail);
}

void PlayerEntity::PlaySoundId(int soundId) {
    PlayerServices::PlaySound(soundId);
}
void PlayerEntity::Vibrate(int milliseconds) {
    PlayerServices::Vibrate(milliseconds);
}
void PlayerEntity::Vibrate() {
    PlayerServices::Vibrate();
}

// ---- life cycle ----

void PlayerEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    Data = GetEntityData<PlayerEntityData>();
    if (Data == nullptr) {
        platform::Log::Error("Player '{0}' was shown without player data.", Name());
        return;
    }
    // The order matters: InitData may write the agent's speeds through SetStop, and InitUINode
    // shows the _hp that InitData sets. All of these steps rely on Data being non-null.
    InitAgentCharacter();
    InitData();
    RigisterEvent();
    InitFsm();
    InitMat();
    InitUINode();
    InitCollect();
    InitBuffManage();
    InitRenderEntity();
    if (GameBase* game = PlayerServices::CurrentGame()) {
        game->ShowPlayerSuccess();
    }
}

void PlayerEntity::OnHide(bool isShutdown, const std::any& userData) {
    UnRigisterEvent();
    if (AgentCharacter != nullptr) {
        AgentCharacter->ResetPath();
        AgentCharacter->Speed = 0.0f;
        AgentCharacter->AngularSpeed = 0.0f;
    }
    // Written directly, since SetStop(false) would give the agent its full speed back right after
    // it was zeroed.
    StopMove = false;
    // Only the pointers are dropped here; the foods get no state change, unlike in
    // RemoveAllFoodsEntity.
    ClearAllCachedFoods();
    _buffFoods.clear();
    _buffNeedCount = 0;
    CancleLoadBuild();
    HideUINode();
    HidePlayerTipsUINode();
    if (BuffManager != nullptr) {
        BuffManager->ClearAllCached();
    }
    // Cancels the pending animation unlock as well, which would otherwise fire on an instance that
    // is hidden or already shown as another player.
    GameEntry::Scheduler->StopAll(this);
    if (PlayerFsm != nullptr) {
        PlayerFsm->Shutdown();
    }
    // A pooled instance must not stay in the rosters: they would keep a pointer to a recycled logic.
    if (PlayerManager::HasInstance()) {
        PlayerManager::Instance().ForgetPlayer(this);
    }
    if (PlayerRankManager::HasInstance()) {
        PlayerRankManager::Instance().ForgetPlayer(this);
    }
    _playerRenderEntity = nullptr;
    _collect = nullptr;
    _attrackProtect = false;
    Entity::OnHide(isShutdown, userData);
}

void PlayerEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (Data == nullptr) {
        return;
    }
    if (PlayerFsm != nullptr) {
        PlayerFsm->Update(elapseSeconds);
    }
    LoadUpData(elapseSeconds);
    // A player at height -5.2, for example, is moved to a position from RandomPosTools. The
    // transform is set directly only when there is no agent or Warp reports failure.
    if (CachedTransform().Position().y < FallOutHeight) {
        const glm::vec3 ground = RandomPosTools::Instance().GetPos();
        if (AgentCharacter == nullptr || !AgentCharacter->Warp(ground)) {
            CachedTransform().SetPosition(ground);
        }
    }
    // Both calls come after the rescue above, so they work with the corrected position.
    CheckPlayerIncamera(elapseSeconds);
    CachedPlayerOldPos(elapseSeconds);
}

void PlayerEntity::InitData() {
    _hasFood = false;
    MouseDown = false;
    _inCamera = true;
    MoveDir = glm::vec3(0.0f);
    MaxTowerLevelHas = 0;
    _attrackProtect = false;
    // When StopMove is already false, as OnHide leaves it, this returns at once and the agent
    // keeps the turning rate of 240 from InitAgentCharacter.
    SetStop(false);
    PlayerManager::Instance().SaveGamePlayer(this);
    PlayerRankManager::Instance().CachedAllPlayers(this);
    _handNode = CachedTransform().Find("HandNode");
    if (_handNode == nullptr) {
        platform::Log::Error("Player '{0}' has no child 'HandNode'; the stack sits on the player.", Name());
        _handNode = &CachedTransform();
    }
    _loadInterval = GameEntry::Tuning->PlayerLoadTowerInterval;
    _loadIntervalAdd = 0.0f;
    _hp = Data->Hp;
    _lastHitCamp = CampType::Public;
    _knockCount = 0;
    _lastKnocker = CampType::Public;
    // Starts with a full interval, so the first update during play tests the view at once instead
    // of a second later.
    CheckInCameraTimeAdd = CheckInCameraTime;
    _oldPos = CachedTransform().Position();
    _cachedOldPosTimeAdd = 0.0f;
    PursuitProtectTime = 0.0f;
}

void PlayerEntity::InitAgentCharacter() {
    AgentCharacter = GetGameObject().GetComponentInChildren<platform::NavMeshAgent>(true);
    if (AgentCharacter == nullptr) {
        // The player body carries no agent of its own; it walks with one added at run time.
        AgentCharacter = &GetGameObject().AddComponent<platform::NavMeshAgent>();
    }
    // Joystick steering re-targets one unit ahead every frame: braking towards that target would crawl.
    AgentCharacter->AutoBraking = false;
    AgentCharacter->Acceleration = 0.0f;
    AgentCharacter->AngularSpeed = 240.0f;
    AgentCharacter->MinSpeed = 0.0f;
    AgentCharacter->Speed = Data->MoveSpeed;
    // Players are put in high above their camp and drop onto the arena.
    AgentCharacter->Gravity = AgentGravity;
}

void PlayerEntity::InitCollect() {
    // The entity is only requested here. _collect stays null until SetCollect is called on this
    // player, which the data names as the owner.
    auto data = std::make_shared<CollectEntityData>(EntityExtension::GenerateSerialId(), CollectTypeId);
    data->SetPosition(CachedTransform().Position());
    data->Owner = LogicRef<IFoodsCarrier>::From(this);
    EntityExtension::ShowDefaultEntity(*GameEntry::Entity, EntityLogicTypes::CollectEntity, std::move(data));
}

void PlayerEntity::InitBuffManage() {
    BuffManager = std::make_unique<arena::BuffManager>(this);
    // A copy of the speed at show time, which stays as it is when Data->MoveSpeed changes later.
    _nomalMoveSpeed = Data->MoveSpeed;
    _buffNeedCount = 0;
    _buffFoods.clear();
}

void PlayerEntity::InitRenderEntity() {
    // Until the render child calls CachedPlayerRender, PlayAnim can only note the wanted clip in
    // _oldAnimName; it is played once the child arrives.
    auto data = std::make_shared<PlayerRenderEntityData>(EntityExtension::GenerateSerialId(), Data->EntityID);
    data->SetPosition(CachedTransform().Position());
    data->Owner = LogicRef<PlayerEntity>::From(this);
    EntityExtension::ShowEntity(*GameEntry::Entity, EntityLogicTypes::PlayerRenderEntity, EntityGroups::Player, 0,
                                std::move(data));
}

// ---- movement ----

void PlayerEntity::Move(float dt, float scale) {
    (void)dt;
    // Flattening comes before the length test, so a purely vertical direction counts as no input.
    // Returning on zero length also keeps normalize from dividing by zero; the agent's earlier
    // destination then stays.
    MoveDir.y = 0.0f;
    if (AgentCharacter == nullptr || glm::length(MoveDir) <= 0.0f) {
        return;
    }
    // Only the direction of MoveDir counts, not its length: (3, 0, 4) with scale 1 aims at a point
    // (0.6, 0, 0.8) from the player.
    AgentCharacter->SetDestination(CachedTransform().Position() + glm::normalize(MoveDir) * scale);
}

void PlayerEntity::Move(const glm::vec3& position) {
    if (AgentCharacter != nullptr) {
        AgentCharacter->SetDestination(position);
    }
}

void PlayerEntity::SetStop(bool stop) {
    // Only a change of the flag touches the agent, so repeated calls don't overwrite a speed set
    // elsewhere in the meantime.
    if (StopMove == stop) {
        return;
    }
    StopMove = stop;
    if (AgentCharacter == nullptr) {
        return;
    }
    if (stop) {
        AgentCharacter->AngularSpeed = 0.0f;
        AgentCharacter->Speed = 0.0f;
    } else {
        AgentCharacter->AngularSpeed = 10000.0f;
        AgentCharacter->Speed = Data != nullptr ? Data->MoveSpeed : 0.0f;
    }
}

void PlayerEntity::RefreshPlayerMoveSpeed() {
    if (AgentCharacter == nullptr || Data == nullptr) {
        return;
    }
    // The agent holds its own speed, so a changed Data->MoveSpeed has to be written to it again. A
    // local player with MouseDown false gets 0, so a refresh can't set it walking.
    if (IsMyPlayer()) {
        AgentCharacter->Speed = MouseDown ? Data->MoveSpeed : 0.0f;
    } else {
        // Computer players never hold the joystick: their walk is gated by the idle freeze instead.
        AgentCharacter->Speed = StopMove ? 0.0f : Data->MoveSpeed;
    }
}

void PlayerEntity::CachedPlayerOldPos(float dt) {
    _cachedOldPosTimeAdd += dt;
    if (_cachedOldPosTimeAdd >= _cachedOldPosTime) {
        // The remainder is dropped, so samples fall on whole frames: with 0.016 s frames the sum
        // passes 0.05 at 0.064, on the fourth frame.
        _cachedOldPosTimeAdd = 0.0f;
        _oldPos = CachedTransform().Position();
    }
}

bool PlayerEntity::CheckPlayerIsStopMove() {
    // Measured against the last sample, not the last frame. Right after InitData both positions
    // are equal, so a freshly shown player counts as standing.
    return glm::distance(CachedTransform().Position(), _oldPos) < 0.01f;
}

// ---- build sites ----

void PlayerEntity::CancleLoadBuild() {
    // The flag and the pointer are cleared together, so LoadUpData can't go on feeding a site that
    // was left. The site is not owned here.
    _inLoaded = false;
    build = nullptr;
}

void PlayerEntity::LoadUpData(float dt) {
    // Time counts only while food can really be delivered; when one of these conditions fails, the
    // accumulated part of the interval is kept.
    if (!_inLoaded || FoodIsEmpty() || build == nullptr || !build->CanBuild()) {
        return;
    }
    _loadIntervalAdd += dt;
    if (_loadIntervalAdd < _loadInterval) {
        return;
    }
    // Reset before the tests below, so a refused delivery waits a whole interval before it is
    // tried again.
    _loadIntervalAdd = 0.0f;
    const BuildType type = build->GetBuildType();
    // IBuild is cast across to ICampType to learn the camp; a site that doesn't implement it is
    // treated as Public.
    auto* siteCamp = dynamic_cast<ICampType*>(build);
    const CampType camp = siteCamp != nullptr ? siteCamp->GetCampType() : CampType::Public;
    // With MouseDown set, cannons and Public towers take nothing, while other sites, including
    // towers that belong to a camp, are still fed.
    if (MouseDown && type == BuildType::Cannon) {
        return;
    }
    if (MouseDown && type == BuildType::Tower && camp == CampType::Public) {
        return;
    }
    // Camps other than Camp1 feed a cannon only when their BuildOrCannonRandom is below 1.
    if (type == BuildType::Cannon && GetCampType() != CampType::Camp1 && Data->BuildOrCannonRandom >= 1.0f) {
        return;
    }
    TakeOutFood(false);
}

// ---- carried food ----

void PlayerEntity::RefreshFoodsSortIndex() {
    for (std::size_t i = 0; i < CachedFoods.size(); ++i) {
        if (FoodsLogic* logic = CachedFoods[i]->Logic()) {
            logic->RefreshSortIndex(static_cast<int>(i));
        }
    }
}

void PlayerEntity::AddFoodsEntity(FoodsEntity* food) {
    if (food == nullptr) {
        return;
    }
    CachedFoods.push_back(food);
    RefreshFoodsSortIndex();
    // Only the first food switches the clip. The push above must come first, because PlayAnim
    // reads FoodIsEmpty() to choose the carrying variant.
    if (!_hasFood) {
        _hasFood = true;
        PlayAnim(CurrentState());
    }
    if (IsMyPlayer()) {
        Vibrate(30);
        PlaySoundId(2000 + MathUtility::CosmeticRandom(1, 4));
    }
}

void PlayerEntity::RemoveFoodsEntity(int index) {
    if (CachedFoods.empty()) {
        return;
    }
    if (index < 0 || index >= FoodsCount()) {
        platform::Log::Warning("Player '{0}' has no carried food at index {1}.", Name(), index);
        return;
    }
    FoodsEntity* food = CachedFoods[static_cast<std::size_t>(index)];
    // Handed over before the state change, so the site is already known when the food's new state
    // begins.
    food->SetFsmData("Ibuild", build);
    if (build == nullptr) {
        // Nowhere to fly to: the food drops instead of flying at nothing.
        food->ChangeState(FoodsState::FoodsFall);
    } else {
        food->ChangeState(build->HideCollider() ? FoodsState::FooosMoveTarget : FoodsState::FoodsMoveBuild);
    }
    CachedFoods.erase(CachedFoods.begin() + index);
    RefreshFoodsSortIndex();
    if (CachedFoods.empty() && _hasFood) {
        _hasFood = false;
        PlayAnim(CurrentState());
    }
}

void PlayerEntity::TakeOutFood(bool start) {
    // True takes the oldest food, false the newest. With an empty stack the index becomes -1, but
    // RemoveFoodsEntity returns before its range check, so no warning is logged.
    RemoveFoodsEntity(start ? 0 : FoodsCount() - 1);
    if (IsMyPlayer()) {
        Vibrate(30);
    }
}

void PlayerEntity::FallFoods(int count) {
    if (count <= 0) {
        return;
    }
    // Emptying the stack goes through RemoveAllFoodsEntity because that also switches back to the
    // empty-handed clip.
    if (count >= FoodsCount()) {
        RemoveAllFoodsEntity();
        return;
    }
    // The state change may let a food touch the stack; work on the range taken out first.
    std::vector<FoodsEntity*> fallen(CachedFoods.begin(), CachedFoods.begin() + count);
    // With five foods and a count of 2, the foods at 0 and 1 fall and those at 2 to 4 move down to
    // 0 to 2, which is why the sort indices are refreshed afterwards.
    CachedFoods.erase(CachedFoods.begin(), CachedFoods.begin() + count);
    for (FoodsEntity* food : fallen) {
        food->ChangeState(FoodsState::FoodsFall);
    }
    RefreshFoodsSortIndex();
}

void PlayerEntity::RemoveAllFoodsEntity() {
    std::vector<FoodsEntity*> fallen;
    // The stack is emptied before any food changes state, so code that runs during those changes,
    // and PlayAnim below, already sees a player without food.
    fallen.swap(CachedFoods);
    for (FoodsEntity* food : fallen) {
        food->ChangeState(FoodsState::FoodsFall);
    }
    if (_hasFood) {
        _hasFood = false;
        PlayAnim(CurrentState());
    }
}

// ---- hit points ----

void PlayerEntity::ChangeHp(int delta) {
    if (Data == nullptr) {
        return;
    }
    // Buff2 cancels damage with all its effects, food loss included, but lets healing through.
    if (delta < 0 && HasBuff(BuffType::Buff2)) {
        return;
    }
    // Kept between 0 and the data's maximum: with 3 of 10 left, -5 gives 0 and +20 gives 10.
    _hp = std::clamp(_hp + delta, 0, Data->Hp);
    if (delta < 0) {
        BeattrackUIAnim();
        // Gets the full delta, not the points really lost, so a hit of 5 on a player with 1 point
        // left still counts as 5.
        DropFoodsOnHit(delta);
        PlayerServices::ShowEffect(HitEffectId, CachedTransform().Position() + glm::vec3(0.0f, 0.5f, 0.0f));
        if (IsMyPlayer()) {
            Vibrate(30);
            PlaySoundId(3000 + MathUtility::CosmeticRandom(1, 4));
            if (Camerafollow* rig = PlayerServices::Follower()) {
                rig->DoCameraShake(0.1f, 0.5f);
            }
        }
    }
    if (_hp <= 0) {
        platform::Log::Info("死亡");
        ChangeState(PlayerState::PlayerFail);
    }
    RefreshUIData(0, _hp, Data->Hp);
}

void PlayerEntity::DropFoodsOnHit(int delta) {
    if (PlayerServices::CurGameType() == GameType::Championships) {
        return;
    }
    const int damage = std::abs(delta);
    int count = damage;
    // For a hit of 2 the local player drops 2 foods. A rival drops 6, or 2 when the AB test is on.
    // FallFoods copes with a count above the stack size.
    if (!IsMyPlayer() && !PlayerServices::AbTest().ABTest_AIFallCount()) {
        count = 3 * damage;
    }
    FallFoods(count);
}

// ---- HUD ----

void PlayerEntity::InitUINode() {
    // Gives back an item from an earlier call first, so a player doesn't hold two.
    HideUINode();
    LevelHUDItem = GameEntry::PlayerHud->ShowGoldItem(CachedTransform().Find("HUDNode"));
    if (LevelHUDItem != nullptr) {
        LevelHUDItem->SetName(Data->Name());
        LevelHUDItem->RefreshUIData(0, _hp, Data->Hp);
        LevelHUDItem->RefreshImageWhitCamp(Data->CampType);
    }
}

void PlayerEntity::HideUINode() {
    if (LevelHUDItem != nullptr) {
        LevelHUDItem->Hide();
        // With the pointer cleared, later RefreshUIData and BeattrackUIAnim calls do nothing.
        LevelHUDItem = nullptr;
    }
}

void PlayerEntity::RefreshUIData(int level, int current, int total) {
    if (LevelHUDItem != nullptr) {
        LevelHUDItem->RefreshUIData(level, current, total);
    }
}

void PlayerEntity::BeattrackUIAnim() {
    if (LevelHUDItem != nullptr) {
        LevelHUDItem->BeattrackUIAnim();
    }
}

void PlayerEntity::InitPlayerTipsUINode() {
    // InCameraCallBack comes here at every check while the player is out of view, so an existing
    // arrow is kept.
    if (PlayerTipsItem != nullptr) {
        return;
    }
    PlayerTipsItem = GameEntry::PlayerHud->ShowPlayerTips(&CachedTransform());
    if (PlayerTipsItem == nullptr) {
        return;
    }
    if (PlayerEntity* my = PlayerManager::Instance().GetPlayerWithType(PlayerType::MyPlayer)) {
        PlayerTipsItem->SetMyPlayer(&my->CachedTransform(), CampUtility::GetImageIndex(GetCampType()));
    }
}

void PlayerEntity::HidePlayerTipsUINode() {
    if (PlayerTipsItem != nullptr) {
        PlayerTipsItem->Hide();
        PlayerTipsItem = nullptr;
    }
}

// ---- visibility ----

void PlayerEntity::CheckPlayerIncamera(float dt) {
    if (!IsPlaying()) {
        return;
    }
    CheckInCameraTimeAdd += dt;
    if (CheckInCameraTimeAdd < CheckInCameraTime) {
        return;
    }
    CheckInCameraTimeAdd = 0.0f;
    bool inView = true;
    // The rig's reference view, not the shown one: the window's size and the view's smoothing must not change play.
    platform::Camera* camera = nullptr;
    if (Camerafollow* rig = PlayerServices::Follower()) {
        camera = rig->ReferenceCamera();
    }
    if (camera == nullptr) {
        camera = platform::Camera::Main(*GameEntry::Scene);
    }
    if (camera != nullptr) {
        const glm::vec3 point = camera->WorldToViewportPoint(CachedTransform().Position());
        // The depth test is needed because a point behind the camera can still project to x and y
        // between 0 and 1.
        inView = point.z > 0.0f && point.x >= 0.0f && point.x <= 1.0f && point.y >= 0.0f && point.y <= 1.0f;
    }
    if (inView) {
        _inCamera = true;
    } else {
        _inCamera = false;
        PlayerEntity* camp1 = PlayerManager::Instance().GetPlayerWithCamp(CampType::Camp1);
        // From here _inCamera means that no arrow is needed, not that the player is visible. Off
        // screen and 25 m from the Camp1 player it becomes true and the arrow is hidden; at 15 m
        // it stays false and the arrow is shown.
        if (camp1 != nullptr &&
            glm::distance(camp1->CachedTransform().Position(), CachedTransform().Position()) > TipsDistance) {
            _inCamera = true;
        }
    }
    InCameraCallBack();
}

void PlayerEntity::InCameraCallBack() {
    if (_inCamera) {
        HidePlayerTipsUINode();
    } else {
        InitPlayerTipsUINode();
    }
}

// ---- animation ----

void PlayerEntity::PlayAnim(PlayerState state) {
    std::string name;
    switch (state) {
        case PlayerState::PlayerIdle:
            name = FoodIsEmpty() ? "Ani_Idle" : "Ani_Idle2";
            break;
        case PlayerState::PlayerBeAttrack:
            name = "Ani_Hit";
            break;
        case PlayerState::PlayerSuccess:
            name = "Ani_Cheering";
            break;
        case PlayerState::PlayerFail:
            name = "Ani_Death";
            break;
        // These states leave the name empty, so the running clip goes on and _oldAnimName is
        // cleared, leaving nothing to replay later.
        case PlayerState::PlayerAttrack:
        case PlayerState::PlayerBuild:
        case PlayerState::PlayerEscape:
            break;
        default:
            name = FoodIsEmpty() ? "Ani_Run" : "Ani_Run2";
            break;
    }
    // Stored before playing, so a clip refused by the protection or by a missing render child can
    // be caught up by the unlock timer or CachedPlayerRender.
    _oldAnimName = name;
    PlayAnim(name);
    // Outside PlayerMove the playback speed returns to 1 even if the call above did nothing, as
    // with an empty name.
    if (state != PlayerState::PlayerMove && _playerRenderEntity != nullptr) {
        if (platform::Animator* animator = _playerRenderEntity->GetAnimator()) {
            animator->Speed = 1.0f;
        }
    }
}

void PlayerEntity::PlayAnim(const std::string& name) {
    if (_playerRenderEntity == nullptr || name.empty() || _attrackProtect) {
        return;
    }
    platform::Animator* animator = _playerRenderEntity->GetAnimator();
    if (animator == nullptr) {
        return;
    }
    // Played from its start without blending, at double speed. A direct call with this name leaves
    // _oldAnimName alone, so the unlock timer returns to the clip chosen for the state.
    if (name == "Ani_Attack") {
        _attrackProtect = true;
        animator->Speed = 2.0f;
        animator->Play(name, 0.0f);
        StartAnimUnlockTimer();
        PlaySoundId(3001 + MathUtility::CosmeticRandom(0, 2));
        Vibrate();
        return;
    }
    if (name == "Ani_Hit") {
        // The protection test above has already passed, so the hit clip itself still plays below;
        // only later requests are held off.
        _attrackProtect = true;
        StartAnimUnlockTimer();
    }
    animator->CrossFade(name, 0.2f);
    animator->Speed = 1.0f;
}

void PlayerEntity::StartAnimUnlockTimer() {
    GameEntry::Scheduler->Delay(this, AttrackProtectTime, [this] {
        // The flag must drop before the replay, or PlayAnim would refuse it.
        _attrackProtect = false;
        PlayAnim(_oldAnimName);
    });
}

void PlayerEntity::CachedPlayerRender(PlayerRenderEntity* render) {
    _playerRenderEntity = render;
    PlayAnim(_oldAnimName);
}

void PlayerEntity::ForgetPlayerRender(PlayerRenderEntity* render) {
    // The comparison keeps a late call from a former render child from detaching the one that
    // replaced it.
    if (_playerRenderEntity == render) {
        _playerRenderEntity = nullptr;
    }
}

}  // namespace arena
