/*
 * Shows the tower of one build site and lets its archers fight. Level, camp and food live in the
 * site component; this entity passes changes on to it and turns its values into models, pieces,
 * colliders, a progress bar and attack range. OnShow must bind the data and collect the parts
 * before the state machine starts, and OnHide takes down what a showing set up. While the tower is
 * up, OnUpdate runs the state machine and then a timed range check that picks the idle or attack
 * state, while AttrackPlayer and AttrackEnemy hand targets to the archers.
 */
#include "actors/builds/DinoEntity.h"

#include <algorithm>

#include "actors/builds/ArcherEntity.h"
#include "actors/builds/ArcherGroupManager.h"
#include "actors/builds/BuildConfig.h"
#include "actors/builds/BuildServices.h"
#include "actors/builds/DinoBuildComponent.h"
#include "actors/builds/DinoStates.h"
#include "analytics/ABTestHelper.h"
#include "core/CameraScaleEvent.h"
#include "core/ConfigKeys.h"
#include "core/StartGameEvent.h"
#include "core/game/GameSound.h"
#include "entity/DinoEntityData.h"
#include "entity/EffectData.h"
#include "entity/EntityDataFactory.h"
#include "entity/EntityExtension.h"
#include "entity/EntityTypeIds.h"
#include "entity/MatManager.h"
#include "entry/GameEntry.h"
#include "platform/app/Scheduler.h"
#include "platform/base/Log.h"
#include "platform/entity/EntityManager.h"
#include "platform/event/EventPool.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/NavMeshObstacle.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace arena {

namespace {

constexpr float kSlowFightInterval = 3.0f;  // [Units: s]
constexpr float kLevelUpScale = 0.8f;
const glm::vec3 kEffectOffset(0.0f, 0.5f, 0.0f);

}  // namespace

DinoEntity::DinoEntity() = default;

DinoEntity::~DinoEntity() {
    if (GameEntry::Scheduler != nullptr) {
        GameEntry::Scheduler->StopAll(this);
    }
    if (GameEntry::Tween != nullptr) {
        // Tweens are keyed by model rather than by this entity, so they have to be stopped model
        // by model.
        for (platform::Transform* model : _levelRender) {
            GameEntry::Tween->Kill(model);
        }
    }
}

void DinoEntity::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
}

// The order of children carries meaning: child i of "Tower" is the model for level i, and that
// model's own children are the pieces revealed as food comes in.
void DinoEntity::CollectParts() {
    platform::GameObject& self = GetGameObject();
    _obstacle = self.GetComponentInChildren<platform::NavMeshObstacle>(true);
    _archerManager = self.GetComponentsInChildren<ArcherGroupManager>(true);
    _levelRender.clear();
    _childNodes.clear();
    if (platform::Transform* tower = CachedTransform().Find("Tower")) {
        _levelRender = tower->Children();
    }
    // A pooled instance comes back painted by its last camp; only its first showing sees the asset's colours.
    const bool firstShowing = _neutralModelColors.size() != _levelRender.size();
    if (firstShowing) {
        _neutralModelColors.clear();
    }
    for (platform::Transform* model : _levelRender) {
        if (firstShowing) {
            auto* renderer = model->GetGameObject().GetComponentInChildren<platform::MeshRenderer>(true);
            // A model without a renderer or material still gets an entry, white, so the colour
            // list keeps the same indices as the models.
            _neutralModelColors.push_back(renderer != nullptr && !renderer->Materials.empty() ? renderer->Materials[0]
                                                                                              : glm::vec4(1.0f));
        }
        _childNodes.push_back(model->Children());
        for (platform::Transform* piece : _childNodes.back()) {
            // Pieces a pooled instance had revealed are switched off again; UpDataRender reveals
            // them by progress.
            piece->GetGameObject().SetActive(false);
        }
    }
    // Box colliders are kept in the order they are found. ResizeColliderSize and SetTriggerVisible
    // rely on there being exactly two, the trigger first and the body second.
    _colliders.clear();
    for (platform::Collider* collider : self.GetComponentsInChildren<platform::Collider>(true)) {
        if (collider->Shape() == platform::ColliderShape::Box) {
            _colliders.push_back(collider);
        }
    }
}

void DinoEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    _data = std::dynamic_pointer_cast<DinoEntityData>(m_EntityData);
    Data = _data.get();
    if (Data == nullptr || Data->Comp == nullptr) {
        platform::Log::Error("Dino entity '{0}' has no tower data.", Id());
        return;
    }
    _startGameSubscription =
        GameEntry::Event->Subscribe<StartGameEvent>([this](const void*, StartGameEvent&) { OnStartGame(); }, this);
    _maxLevelRangeOnce = GameEntry::Tuning->DinoMaxLevelRangeOnce;
    CachedTransform().SetEulerAngles(glm::vec3(0.0f, -45.0f, 0.0f));
    _enemyReduceCount = 0;
    _attrackCount = 0;
    _attrackTimeAdd1 = 0.0f;
    _attrackTimeAdd2 = 0.0f;
    // A head start for the range check: with an interval of 1 second the first check comes after
    // half a second, with 3 seconds after two and a half.
    _checkIntervalAdd = 0.5f;
    _hudActive = false;
    HUDItem = nullptr;
    Archers.clear();
    _archerIds.clear();
    TargetPlayerEntity.clear();
    PointNodes.clear();
    CachedPlayerEntity.Reset();
    _campType = Data->Comp->GetCampType();
    // Keeps the range without the food bonus; UpDataRender adds the bonus to this value at the top
    // level.
    _attrackRange = Data->AttrackRange;

    CollectParts();
    // The type needs its full name here because the member of the same name hides it inside the
    // class.
    DinoFsm = std::make_unique<::arena::DinoFsm>(this);
    AddDinoStates(*DinoFsm);

    // The site gets its tower before the change of zero runs, so that call can already reach this
    // entity. The parts and states are in place by then for the same reason.
    Data->Comp->SaveRender(this);
    Data->Comp->ChangeBuildCount(0);

    DinoFsm->LaunchWithState(DinoState::DinoIdle);
    ResizeColliderSize(Data->ColliderSize);
    UpdataLevelRender();
    RepaintCamp();
    // Needs the camp from the site, so it runs after the binding above; it also sets the interval
    // that the head start counts towards.
    RefreshFightInterval();
    CachedTransform().SetLocalScale(glm::vec3(GameEntry::Tuning->TowerModuleScale));
}

void DinoEntity::OnHide(bool isShutdown, const std::any& userData) {
    GameEntry::Event->UnsubscribeAll(this);
    _startGameSubscription = 0;
    HideArchers();
    HideGameHud();
    GameEntry::Scheduler->StopAll(this);
    for (platform::Transform* model : _levelRender) {
        // A level-up turn still running would go on rotating and scaling a model that may be
        // reused by a later showing.
        GameEntry::Tween->Kill(model);
    }
    if (DinoFsm != nullptr) {
        DinoFsm->Shutdown();
    }
    Entity::OnHide(isShutdown, userData);
}

// The aim points are collected here and not in OnShow, so until the match starts GetTarget falls
// back to the tower's own transform. The same event opens the gate for the progress bar.
void DinoEntity::OnStartGame() {
    PointNodes.clear();
    if (platform::Transform* nodes = CachedTransform().Find("PositionNode")) {
        PointNodes = nodes->Children();
    }
    _hudActive = true;
    ShowGameHud();
}

void DinoEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (Data == nullptr || DinoFsm == nullptr) {
        return;
    }
    DinoFsm->Update(elapseSeconds);
    // Asked after the state machine has run, so a tower that is no longer available by then skips
    // the fight check.
    if (!Available()) {
        return;
    }
    if (CurrentGameType() == GameType::Championships) {
        ChampFightUpdata(elapseSeconds);
    } else {
        FightUpdata(elapseSeconds);
    }
}

// The way to the site used throughout this class; null before valid data is bound, which is why
// callers test it.
DinoBuildComponent* DinoEntity::Comp() const {
    return Data != nullptr ? Data->Comp : nullptr;
}

DinoState DinoEntity::CurrentState() const {
    return DinoFsm != nullptr ? DinoFsm->CurrentStateKey() : DinoState::DinoIdle;
}

float DinoEntity::AttrackRange() const {
    return Data != nullptr ? Data->AttrackRange : 0.0f;
}

float DinoEntity::AttrackSpeed() const {
    return Data != nullptr ? Data->AttrackSpeed : 0.0f;
}

int DinoEntity::SiteLevel() const {
    return Comp() != nullptr ? Comp()->CurLevel : 0;
}

void DinoEntity::CachedPlayer(PlayerEntity* player) {
    Entity* entity = BuildServices::Instance().Actors().PlayerAsEntity(player);
    CachedPlayerEntity = LogicRef<Entity>::From(entity);
}

// No food is accepted during the level-up state, nor once the site is full.
bool DinoEntity::CanBuild() {
    return Comp() != nullptr && !Comp()->IsFull() && CurrentState() != DinoState::DinoLevelUp;
}

// Picks the aim point by level, with negative levels treated as 0. With three points, level 2 gets
// the last one and level 3 falls back to the tower's own transform.
platform::Transform* DinoEntity::GetTarget() {
    const auto level = static_cast<std::size_t>(std::max(SiteLevel(), 0));
    return level < PointNodes.size() ? PointNodes[level] : &CachedTransform();
}

void DinoEntity::ChangeBuildCount(int count, CampType campType) {
    // Stored before the site is changed, because the change may complete level 1 and UpDataLevel
    // then gives the site to this camp.
    _campType = campType;
    DinoBuildComponent* site = Comp();
    if (site == nullptr) {
        return;
    }
    site->ChangeBuildCount(count);
    // The sound follows the camp that owns the site, not the camp that brought the food.
    if (count > 0 && site->GetCampType() == CampType::Camp1) {
        GameSound::PlaySound(SoundLoad);
    }
}

CampType DinoEntity::GetCampType() {
    return Comp() != nullptr ? Comp()->GetCampType() : CampType::Public;
}

// The site is changed first: the repaint and the fight interval read the camp back from it and
// would otherwise use the old owner.
void DinoEntity::SetCampType(CampType campType) {
    if (Comp() != nullptr) {
        Comp()->SetCampType(campType);
    }
    RepaintCamp();
    RefreshImageWhitCamp(campType);
    RefreshFightInterval();
}

// Damage comes in as negative counts and adds up until it passes DamagePerFood. If that were 10,
// two hits of -6 would make -12: one food is taken and -2 stays for the next hit. A single call
// takes one food at most.
void DinoEntity::DamageReduce(int count, CampType campType) {
    _enemyReduceCount += count;
    if (_enemyReduceCount < -DamagePerFood) {
        _enemyReduceCount += DamagePerFood;
        ChangeBuildCount(-1, campType);
    }
}

void DinoEntity::UpDataLevel(bool upLevel) {
    DinoBuildComponent* site = Comp();
    if (site == nullptr) {
        return;
    }
    // Builds fresh data for the site's current level. If none can be made, the tower keeps its old
    // data, model and archers.
    auto data = EntityDataFactory::DinoEntityData(site->DinoBuildId, site->CurLevel, site);
    if (data == nullptr) {
        return;
    }
    data->SetPosition(CachedTransform().Position());
    data->DinoLevel = site->CurLevel;
    // The shared pointer, the base class's copy and the raw pointer are switched together; a raw
    // pointer left behind would refer to data that may already be freed.
    _data = data;
    m_EntityData = data;
    Data = _data.get();
    _attrackRange = Data->AttrackRange;

    UpdataLevelRender();
    // The archers belong to the previous level's group and data, so they go in both directions.
    HideArchers();
    const int level = site->CurLevel;
    if (upLevel) {
        if (DinoFsm != nullptr) {
            // The level-up state holds back the range check and new food. Archers and collider
            // sizes are not refreshed on this branch, unlike on the way down.
            DinoFsm->ChangeState(DinoState::DinoLevelUp);
        }
        if (level == 1) {
            // The site passes to the camp whose food completed its foundation.
            SetCampType(_campType);
            if (GetCampType() == CampType::Camp1) {
                GameSound::PlaySound(SoundFirstLevel);
                BuildServices::Instance().Ads().ShowGameInter();
            }
        } else if (GetCampType() == CampType::Camp1) {
            GameSound::PlaySound(SoundLevelUp);
        }
        // Effect ids are laid out by level, so level 2 uses the base id plus 2. This follows the
        // camp change above, as does the next call, which reports the level for the new owner.
        ShowEffect(EntityTypeIds::DinoLevelUpEffect + level);
        BuildServices::Instance().Actors().UpdateMaxTowerLevelHas(level, GetCampType());
    } else {
        if (level == 0 && DinoFsm != nullptr) {
            DinoFsm->ChangeState(DinoState::DinoDeath);
        }
        ShowArchers();
        ResizeColliderSize(Data->ColliderSize);
    }
    BuildServices::Instance().Actors().RefreshPlayerRank();
    // The aim point depends on the level, so the bar has to be attached again after the change.
    SetTowerUINodePosition();
    GameEntry::Event->Fire(this, CameraScaleEvent::Create(Data->CameraScale, level, GetCampType()));
}

void DinoEntity::UpdataLevelRender() {
    DinoBuildComponent* site = Comp();
    if (site == nullptr) {
        return;
    }
    site->RefreshAttrackRange(AttrackRange());
    for (std::size_t i = 0; i < _levelRender.size(); ++i) {
        // At most one model is visible, the one whose index equals the level; a level beyond the
        // list hides them all.
        _levelRender[i]->GetGameObject().SetActive(static_cast<int>(i) == site->CurLevel);
    }
}

// Reveals pieces in step with the food of the current level. With four pieces and 5 of 10 food the
// ratio is 0.5, so the pieces at 0.25 and 0.5 show while those at 0.75 and 1 stay hidden. Losing
// food hides them again.
void DinoEntity::UpDataRender() {
    DinoBuildComponent* site = Comp();
    if (site == nullptr) {
        return;
    }
    RefreshLevelProgress();
    const float ratio = site->CulLevelTotalbuilCount > 0 ? static_cast<float>(site->CulLevelbuilCount) /
                                                               static_cast<float>(site->CulLevelTotalbuilCount)
                                                         : 0.0f;
    const int level = site->CurLevel;
    if (level >= 0 && static_cast<std::size_t>(level) < _childNodes.size()) {
        const auto& pieces = _childNodes[static_cast<std::size_t>(level)];
        const float n = static_cast<float>(pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const bool active = ratio != 0.0f && ratio >= static_cast<float>(i + 1) / n;
            platform::GameObject& piece = pieces[i]->GetGameObject();
            // Tested before the piece is switched, so the effect plays for pieces that appear now
            // and not for those already standing.
            if (active && !piece.ActiveSelf()) {
                ShowEffect(EntityTypeIds::DinoBuildEffect + level);
            }
            piece.SetActive(active);
        }
    }
    if (Data != nullptr && level == site->GetMaxLevel()) {
        // Computed from the stored base range, so repeated calls do not pile up the bonus. With a
        // base of 5, a bonus of 0.1 per food and 20 food, the range is 7.
        Data->AttrackRange = _attrackRange + _maxLevelRangeOnce * static_cast<float>(site->CulLevelbuilCount);
        site->RefreshAttrackRange(Data->AttrackRange);
    }
}

// The body gets the exact size, the trigger reaches further out and the navigation obstacle is
// smaller; height stays the same. For a 4 by 2 by 4 size and a margin of 1, the trigger is 5 by 2
// by 5 and the obstacle 3 by 2 by 3.
void DinoEntity::ResizeColliderSize(const glm::vec3& size) {
    if (_colliders.size() != 2) {
        platform::Log::Warning("Collier is Error");
        return;
    }
    const glm::vec3 margin(TriggerMargin, 0.0f, TriggerMargin);
    _colliders[1]->SetSize(size);
    _colliders[0]->SetSize(size + margin);
    if (_obstacle != nullptr) {
        _obstacle->Size = size - margin;
    }
}

// Affects the outer trigger; the body collider keeps its state.
void DinoEntity::SetTriggerVisible(bool show) {
    if (_colliders.size() != 2) {
        platform::Log::Warning("Collier is Error");
        return;
    }
    _colliders[0]->SetEnabled(show);
    _colliders[0]->SetIsTrigger(show);
}

glm::vec3 DinoEntity::BodySize() const {
    return _colliders.size() == 2 ? _colliders[1]->Size() : glm::vec3(0.0f);
}

void DinoEntity::AddArcherRequest(int entityId) {
    // Ids are noted on request, before the archer arrives, so HideArchers can also call off one
    // that is still loading.
    _archerIds.push_back(entityId);
}

void DinoEntity::OnArcherShown(ArcherEntity& archer) {
    // Only archers of the current order count; one hidden while loading never arrives.
    if (std::find(_archerIds.begin(), _archerIds.end(), archer.Id()) != _archerIds.end()) {
        Archers.push_back(LogicRef<ArcherEntity>::From(&archer));
    }
}

// Groups are indexed by level. A level without a group ends up with no archers, since the old ones
// are hidden first.
void DinoEntity::ShowArchers() {
    HideArchers();
    const int level = SiteLevel();
    if (Data == nullptr || level < 0 || static_cast<std::size_t>(level) >= _archerManager.size()) {
        return;
    }
    _archerManager[static_cast<std::size_t>(level)]->ShowArcher(Data->ArcherId, *this);
}

void DinoEntity::HideArchers() {
    platform::EntityManager* manager = GameEntry::Entity;
    // The ids are moved out first, so the loop does not depend on the member list if hiding an
    // archer leads back into this entity. The clear that follows matters because a moved-from
    // vector has no guaranteed content.
    const std::vector<int> ids = std::move(_archerIds);
    _archerIds.clear();
    Archers.clear();
    if (manager == nullptr) {
        return;
    }
    for (int id : ids) {
        // Ids of archers that are already gone are skipped.
        if (manager->HasEntity(id) || manager->IsLoadingEntity(id)) {
            manager->HideEntity(id);
        }
    }
}

void DinoEntity::SetArchersIdle() {
    for (const auto& ref : Archers) {
        if (ArcherEntity* archer = ref.Get()) {
            archer->ChangeState(ArcherState::ArcherIdle);
        }
    }
}

void DinoEntity::AttrackPlayer(float dt) {
    _attrackTimeAdd1 += dt;
    if (_attrackTimeAdd1 < AttrackSpeed()) {
        return;
    }
    // The wait is spent even if nobody is in range, so the next search comes a full attack
    // interval later.
    _attrackTimeAdd1 = 0.0f;
    const std::vector<Entity*> targets =
        BuildServices::Instance().Actors().GetRangePlayers(CachedTransform().Position(), AttrackRange(), GetCampType());
    TargetPlayerEntity.clear();
    for (Entity* target : targets) {
        TargetPlayerEntity.push_back(LogicRef<Entity>::From(target));
    }
    if (targets.empty()) {
        return;
    }
    // Advanced before use: the volleys cycle through the players in range.
    _attrackCount += 1;
    // Also covers a list that shrank since the last volley. With three players the volleys go to
    // 1, 2, 0 and so on; if two remain after index 2, the count returns to 0.
    if (_attrackCount >= static_cast<int>(targets.size())) {
        _attrackCount = 0;
    }
    const LogicRef<Entity> target = TargetPlayerEntity[static_cast<std::size_t>(_attrackCount)];
    int i = 0;
    for (const auto& ref : Archers) {
        ArcherEntity* archer = ref.Get();
        if (archer == nullptr || archer->ArcherFsm == nullptr) {
            // Missing archers still use up their number, so the others keep their own delay.
            ++i;
            continue;
        }
        // Staggers the volley: the archers get 1, 3, 5 and so on. The data is set before the state
        // change so the new state can find it on entry.
        archer->ArcherFsm->SetData("DelayFream", 1 + 2 * i);
        archer->ArcherFsm->SetData("Target", target);
        archer->ChangeState(ArcherState::ArcherAttrack);
        archer->PlayAnimation(ArcherEntity::AnimShoot);
        ++i;
    }
}

// Spreads one volley over several enemies, where AttrackPlayer aims all archers at one player.
// With two enemies and five archers, archer 0 takes the first enemy, archers 1 to 3 the second,
// and archer 4 the first again.
void DinoEntity::AttrackEnemy(float dt) {
    _attrackTimeAdd2 += dt;
    if (_attrackTimeAdd2 < AttrackSpeed()) {
        return;
    }
    _attrackTimeAdd2 = 0.0f;
    const std::vector<Entity*> targets =
        BuildServices::Instance().Actors().GetRangeEnemies(CachedTransform().Position(), AttrackRange(), GetCampType());
    if (targets.empty()) {
        return;
    }
    std::size_t index = 0;
    int i = 0;
    for (const auto& ref : Archers) {
        ArcherEntity* archer = ref.Get();
        if (archer != nullptr && archer->ArcherFsm != nullptr) {
            archer->ArcherFsm->SetData("DelayFream", i + 1);
            archer->ArcherFsm->SetData("Target", LogicRef<Entity>::From(targets[index]));
            archer->ChangeState(ArcherState::ArcherAttrackEnemy);
            archer->PlayAnimation(ArcherEntity::AnimShoot);
        }
        // Archer 0 takes the first enemy, then three archers per enemy.
        if (i % 3 == 0) {
            ++index;
            if (index >= targets.size()) {
                index = 0;
            }
        }
        ++i;
    }
}

// Neutral towers do not fight, and a running level-up is not cut short by a state change. In both
// cases the timer stands still. Between checks the last chosen state stays, so a player entering
// range may be noticed up to one interval late.
void DinoEntity::FightUpdata(float dt) {
    if (GetCampType() == CampType::Public || CurrentState() == DinoState::DinoLevelUp) {
        return;
    }
    _checkIntervalAdd += dt;
    if (_checkIntervalAdd < _checkInterval) {
        return;
    }
    _checkIntervalAdd = 0.0f;
    if (BuildServices::Instance().Actors().HasRangePlayer(CachedTransform().Position(), AttrackRange(),
                                                          GetCampType())) {
        DinoFsm->ChangeState(DinoState::DinoAtrrack);
    } else {
        DinoFsm->ChangeState(DinoState::DinoIdle);
        SetArchersIdle();
    }
}

// Works like FightUpdata, but looks for enemies in range instead of players.
void DinoEntity::ChampFightUpdata(float dt) {
    if (GetCampType() == CampType::Public || CurrentState() == DinoState::DinoLevelUp) {
        return;
    }
    _checkIntervalAdd += dt;
    if (_checkIntervalAdd < _checkInterval) {
        return;
    }
    _checkIntervalAdd = 0.0f;
    if (BuildServices::Instance().Actors().HasRangeEnemy(CachedTransform().Position(), AttrackRange(), GetCampType())) {
        DinoFsm->ChangeState(DinoState::DinoAtrrack);
    } else {
        DinoFsm->ChangeState(DinoState::DinoIdle);
        SetArchersIdle();
    }
}

void DinoEntity::RefreshFightInterval() {
    if (GetCampType() == CampType::Camp1) {
        _checkInterval = 1.0f;
        return;
    }
    // Without the test helper the fast check applies. The local player's towers have returned
    // above, so the test does not touch them.
    const bool fast = !ABTestHelper::HasInstance() || ABTestHelper::Instance().ABTest_ShotCheckInterval();
    _checkInterval = fast ? 1.0f : kSlowFightInterval;
}

void DinoEntity::RepaintCamp() {
    const CampType camp = GetCampType();
    if (Comp() != nullptr) {
        Comp()->RefreshMeshMat();
    }
    // Players have no neutral colour: a site that falls back to no camp (or a reused instance given to one) takes
    // the model's own neutral colour again instead of keeping its last owner's.
    const auto mat = MatManager::Instance().GetPlayerMat(camp);
    for (std::size_t i = 0; i < _levelRender.size(); ++i) {
        auto* renderer = _levelRender[i]->GetGameObject().GetComponentInChildren<platform::MeshRenderer>(true);
        // Models with a single material are left unpainted; the camp colour goes into slot 0 of
        // those with more.
        if (renderer == nullptr || renderer->Materials.size() <= 1) {
            continue;
        }
        if (mat) {
            renderer->Materials[0] = *mat;
        } else if (i < _neutralModelColors.size()) {
            renderer->Materials[0] = _neutralModelColors[i];
        }
    }
}

platform::Transform* DinoEntity::GetUITargetTransform() {
    return GetTarget();
}

void DinoEntity::SetTowerUINodePosition() {
    if (HUDItem == nullptr) {
        return;
    }
    RefreshUILevel();
    HUDItem->SetFollow(GetUITargetTransform());
}

void DinoEntity::RefreshUILevel() {
    if (HUDItem != nullptr) {
        HUDItem->SetLevel(SiteLevel());
    }
}

void DinoEntity::RefreshLevelProgress() {
    DinoBuildComponent* site = Comp();
    if (HUDItem == nullptr || site == nullptr) {
        return;
    }
    // A level that needs no food shows an empty bar instead of dividing by zero; 3 of 12 gives
    // 0.25.
    const float ratio = site->CulLevelTotalbuilCount > 0 ? static_cast<float>(site->CulLevelbuilCount) /
                                                               static_cast<float>(site->CulLevelTotalbuilCount)
                                                         : 0.0f;
    HUDItem->SetProgress(ratio);
}

// The bar needs both a started match and an owner. It is created once and then reused, so calling
// this again after a camp change just refreshes the colour, level, position and progress.
void DinoEntity::ShowGameHud() {
    if (!_hudActive || GetCampType() == CampType::Public) {
        return;
    }
    ITowerHud* hud = BuildServices::Instance().Hud();
    if (HUDItem == nullptr && hud != nullptr) {
        HUDItem = hud->ShowTowerBar(*this, GetUITargetTransform());
    }
    if (HUDItem != nullptr) {
        HUDItem->SetCamp(GetCampType());
        SetTowerUINodePosition();
        RefreshLevelProgress();
    }
}

void DinoEntity::RefreshImageWhitCamp(CampType camp) {
    if (camp == CampType::Public) {
        HideGameHud();
        return;
    }
    ShowGameHud();
}

void DinoEntity::HideGameHud() {
    if (HUDItem == nullptr) {
        return;
    }
    if (ITowerHud* hud = BuildServices::Instance().Hud()) {
        hud->HideTowerBar(HUDItem);
    }
    // Cleared even if the hud service is gone, so the next ShowGameHud asks for a new bar instead
    // of using the old one.
    HUDItem = nullptr;
}

// Turns the current level's model once around in two halves. For a duration of 1 second it makes
// 180 degrees in 0.5 seconds while shrinking to 0.8, then another 180 while growing back to 1.
void DinoEntity::PlayLevelUpTurn(float duration) {
    const int level = SiteLevel();
    platform::TweenManager* tweens = GameEntry::Tween;
    if (level < 0 || static_cast<std::size_t>(level) >= _levelRender.size()) {
        return;
    }
    platform::Transform* model = _levelRender[static_cast<std::size_t>(level)];
    // Ends an earlier turn of the same model, which would otherwise compete for its rotation and
    // scale.
    tweens->Kill(model);
    const float half = duration * 0.5f;
    auto turn = [tweens, model](float seconds, float endScale) {
        // Read when each half begins, so the second half goes on from the rotation the first one
        // reached.
        const glm::quat start = model->LocalRotation();
        const glm::quat end = start * glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f));
        tweens->To<glm::quat>(
            model, [model] { return model->LocalRotation(); },
            [model](const glm::quat& q) { model->SetLocalRotation(q); }, end, seconds);
        tweens->To<glm::vec3>(
            model, [model] { return model->LocalScale(); }, [model](const glm::vec3& s) { model->SetLocalScale(s); },
            glm::vec3(endScale), seconds);
    };
    turn(half, kLevelUpScale);
    // The second half takes the time the level-up has left.
    tweens->DelayedCall(model, half, [turn, half] { turn(half, 1.0f); });
}

void DinoEntity::ShowEffect(int typeId) {
    DinoBuildComponent* site = Comp();
    // Nothing is played at the top level. The level is already the new one when UpDataLevel calls
    // this, so the final level-up shows no effect.
    if (site == nullptr || site->CurLevel == site->GetMaxLevel()) {
        return;
    }
    auto data = std::make_shared<EffectData>(typeId);
    data->SetPosition(CachedTransform().Position() + kEffectOffset);
    EntityExtension::ShowEffect(*GameEntry::Entity, data);
}

}  // namespace arena
