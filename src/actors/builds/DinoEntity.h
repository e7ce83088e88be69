#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "actors/builds/DinoState.h"
#include "actors/common/IBuild.h"
#include "actors/common/ICampType.h"
#include "actors/common/IDamage.h"
#include "core/KivFSM.h"
#include "entity/Entity.h"
#include "entity/EntityLogicTypes.h"
#include "entity/LogicRef.h"

namespace platform {
class Collider;
class NavMeshObstacle;
class Transform;
}  // namespace platform

namespace arena {

class ArcherEntity;
class ArcherGroupManager;
class DinoBuildComponent;
class DinoEntityData;
class ITowerBar;

class DinoEntity;
using DinoFsm = KivSpace::Fsm::KivFSM<DinoEntity, DinoState>;

// The tower of a build site: shows the site's level piece by piece, takes food (IBuild) and damage (IDamage),
// and commands the archers standing on it.
class DinoEntity : public Entity, public IBuild, public virtual ICampType, public IDamage {
public:
    static constexpr std::string_view LogicTypeName = EntityLogicTypes::DinoEntity;
    static constexpr int SoundFirstLevel = 1006;
    static constexpr int SoundLevelUp = 1007;
    static constexpr int SoundLoad = 1008;
    // Damage that turns into one lost food.
    static constexpr int DamagePerFood = 10;
    // Margin of the trigger box over the body box, and of the body box over the navigation obstacle. [Units: m]
    static constexpr float TriggerMargin = 3.0f;

    DinoEntity();
    ~DinoEntity() override;

    std::vector<LogicRef<ArcherEntity>> Archers;
    float _checkInterval = 1.0f;     // [Units: s]
    float _checkIntervalAdd = 0.5f;  // [Units: s]
    int _attrackCount = 0;
    float _attrackTimeAdd1 = 0.0f;  // [Units: s]
    float _attrackTimeAdd2 = 0.0f;  // [Units: s]
    std::vector<LogicRef<Entity>> TargetPlayerEntity;
    ITowerBar* HUDItem = nullptr;
    std::vector<platform::Transform*> PointNodes;
    DinoEntityData* Data = nullptr;  // kept alive by _data
    std::unique_ptr<::arena::DinoFsm> DinoFsm;
    std::vector<platform::Transform*> _levelRender;
    std::vector<ArcherGroupManager*> _archerManager;
    std::vector<std::vector<platform::Transform*>> _childNodes;
    // Each level model's own main colour, read before any camp painted it: what a site of no camp shows.
    std::vector<glm::vec4> _neutralModelColors;
    std::vector<platform::Collider*> _colliders;
    CampType _campType = CampType::Public;
    platform::NavMeshObstacle* _obstacle = nullptr;
    float _attrackRange = 0.0f;
    float _maxLevelRangeOnce = 0.0f;
    LogicRef<Entity> CachedPlayerEntity;
    int _enemyReduceCount = 0;

    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // IBuild
    bool HasRender() override { return Visible(); }
    void CachedPlayer(PlayerEntity* player) override;
    bool CanBuild() override;
    bool HideCollider() override { return true; }
    platform::Transform* GetTarget() override;
    void ChangeBuildCount(int count, CampType campType) override;
    platform::Transform* HandNode() override { return &CachedTransform(); }
    void AddFoodsEntity(FoodsEntity*) override {}
    BuildType GetBuildType() override { return BuildType::Tower; }
    int GetPower() override { return 1; }

    // ICampType: the site's camp.
    CampType GetCampType() override;
    void SetCampType(CampType campType) override;

    // IDamage
    void DamageReduce(int count, CampType campType) override;

    // Called by the site after every recount.
    void UpDataLevel(bool upLevel);
    void UpDataRender();
    void UpdataLevelRender();

    DinoBuildComponent* Comp() const;
    DinoState CurrentState() const;
    float AttrackRange() const;
    float AttrackSpeed() const;
    int SiteLevel() const;

    // Box 0 is the trigger players enter to load food, box 1 the body.
    void ResizeColliderSize(const glm::vec3& size);
    void SetTriggerVisible(bool show);
    glm::vec3 BodySize() const;
    void ShowArchers();
    void HideArchers();
    void SetArchersIdle();

    void AttrackPlayer(float dt);
    void AttrackEnemy(float dt);
    void FightUpdata(float dt);
    void ChampFightUpdata(float dt);
    void RefreshFightInterval();
    void RepaintCamp();

    platform::Transform* GetUITargetTransform();
    void SetTowerUINodePosition();
    void RefreshUILevel();
    void RefreshLevelProgress();
    void ShowGameHud();
    void RefreshImageWhitCamp(CampType camp);
    void HideGameHud();

    // Turns the current level model over during a level-up.
    void PlayLevelUpTurn(float duration);
    void ShowEffect(int typeId);

    // Archer bookkeeping: a requested show, and its arrival.
    void AddArcherRequest(int entityId);
    void OnArcherShown(ArcherEntity& archer);
    bool HudActive() const { return _hudActive; }

private:
    void OnStartGame();
    void CollectParts();

    std::shared_ptr<DinoEntityData> _data;
    std::uint64_t _startGameSubscription = 0;
    std::vector<int> _archerIds;  // archers requested for the current level, shown or still loading
    bool _hudActive = false;      // the match has started for this showing
};

}  // namespace arena
