/*
 * Runs the real build code (sites, towers, archers, crossbows, bullets) against small text tables
 * and recording fakes. SetUp points GameEntry and BuildServices at the fixture's own members,
 * MakeSite and ShowTarget place sites and targets, and Frame or Run move time on by hand. What the
 * builds ask of players, foods, ads and the HUD lands in public fields of the fakes, where tests
 * read it. An entity asked for exists only once its pending show is completed, so the helpers end
 * with a frame of zero length.
 */
#pragma once

#include <gtest/gtest.h>

#include "../../core/CoreFakes.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actors/builds/ArcherGroupManager.h"
#include "actors/builds/BuildRegistration.h"
#include "actors/builds/BuildServices.h"
#include "actors/builds/CannonBuildComponent.h"
#include "actors/builds/CannonBuildManager.h"
#include "actors/builds/DinoBuildComponent.h"
#include "actors/builds/DinoBuildManager.h"
#include "actors/builds/DinoEntity.h"
#include "core/CameraScaleEvent.h"
#include "core/ConfigKeys.h"
#include "core/game/Game.h"
#include "core/game/GameBase.h"
#include "core/game/MatchManagers.h"
#include "core/level/LevelReader.h"
#include "data/DataTableExtension.h"
#include "entity/DefaultEntityData.h"
#include "entity/Entity.h"
#include "entity/EntityGroups.h"
#include "entity/EntityLogicTypes.h"
#include "entity/SingletonRegistry.h"
#include "entry/GameEntry.h"
#include "platform/app/Scheduler.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/data/DataTableManager.h"
#include "platform/entity/EntityManager.h"
#include "platform/event/EventPool.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/NavMeshObstacle.h"
#include "platform/scene/TextMesh.h"
#include "platform/settings/ConfigStore.h"
#include "platform/tween/TweenManager.h"
#include "user/UserComponent.h"

namespace arena::testing {

// A stand-in for players, soldiers and foods: plain entities the test places, and a record of what builds asked.
class FakeActors : public IBuildActors {
public:
    struct Target {
        Entity* entity;
        CampType camp;
        // Set apart from the camp, because IsMyPlayer looks at this flag alone; a test can put one
        // entity in the same camp once as the local player and once as a rival.
        bool myPlayer;
    };
    std::vector<Target> Players;
    std::vector<Entity*> Enemies;
    std::vector<CampType> DeathChecks;
    std::vector<Entity*> Cancelled;
    // Kept as a list in call order, so a test can check each step of a rise and not just the last
    // level.
    std::vector<std::pair<int, CampType>> MaxLevels;
    int RankRefreshes = 0;
    std::vector<int> Produced;  // counts asked for
    std::vector<Entity*> Filled;
    std::vector<std::pair<Entity*, int>> Fired;
    std::vector<Entity*> Dropped;
    std::vector<std::pair<Entity*, int>> SortIndices;
    int MyPlayerFoods = 0;

    // Finds players of other camps than the asking one, nearest or not, in list order. The border
    // counts: with range 10, a player at a distance of exactly 10 is returned. Both player queries
    // go through here, so their answers agree.
    std::vector<Entity*> InRange(const glm::vec3& p, float range, CampType camp) const {
        std::vector<Entity*> result;
        for (const Target& t : Players) {
            if (t.camp != camp && glm::distance(p, t.entity->CachedTransform().Position()) <= range) {
                result.push_back(t.entity);
            }
        }
        return result;
    }
    bool HasRangePlayer(const glm::vec3& p, float range, CampType camp) override {
        return !InRange(p, range, camp).empty();
    }
    std::vector<Entity*> GetRangePlayers(const glm::vec3& p, float range, CampType camp) override {
        return InRange(p, range, camp);
    }
    bool IsMyPlayer(Entity* player) override {
        return std::any_of(Players.begin(), Players.end(),
                           [player](const Target& t) { return t.entity == player && t.myPlayer; });
    }
    Entity* PlayerAsEntity(PlayerEntity* player) override { return reinterpret_cast<Entity*>(player); }
    void CancleLoadBuild(Entity* player) override { Cancelled.push_back(player); }
    void CheckPlayerDeath(CampType camp) override { DeathChecks.push_back(camp); }
    void UpdateMaxTowerLevelHas(int level, CampType camp) override { MaxLevels.emplace_back(level, camp); }
    void RefreshPlayerRank() override { ++RankRefreshes; }
    // The first entry of that camp wins; null when the camp has no player.
    Entity* GetPlayerWithCamp(CampType camp) override {
        auto found = std::find_if(Players.begin(), Players.end(), [camp](const Target& t) { return t.camp == camp; });
        return found != Players.end() ? found->entity : nullptr;
    }
    // Only Camp1 has foods here; other camps read 0 whatever MyPlayerFoods holds.
    int GetPlayerFoodsCount(CampType camp) override { return camp == CampType::Camp1 ? MyPlayerFoods : 0; }
    bool HasRangeEnemy(const glm::vec3& p, float range, CampType camp) override {
        return !GetRangeEnemies(p, range, camp).empty();
    }
    // Unlike InRange, this ignores the camp and leaves the border out: with range 10, an enemy at
    // exactly 10 is not found. A test decides who is an enemy by what it puts into Enemies.
    std::vector<Entity*> GetRangeEnemies(const glm::vec3& p, float range, CampType) override {
        std::vector<Entity*> result;
        for (Entity* e : Enemies) {
            if (glm::distance(p, e->CachedTransform().Position()) < range) {
                result.push_back(e);
            }
        }
        return result;
    }
    Entity* FoodAsEntity(FoodsEntity* food) override { return reinterpret_cast<Entity*>(food); }
    void ProduceFoods(const glm::vec3&, IBuild*, int count) override { Produced.push_back(count); }
    void SetFoodSortIndex(Entity* food, int index) override { SortIndices.emplace_back(food, index); }
    void FillFood(Entity* food, DinoBuildComponent*, platform::Transform*) override { Filled.push_back(food); }
    void FireFood(Entity* food, int power) override { Fired.emplace_back(food, power); }
    void DropFood(Entity* food) override { Dropped.push_back(food); }
};

class FakeAds : public IBuildAds {
public:
    int LevelUp2 = 0;
    int Inters = 0;
    void SetIsLevelUp2() override { ++LevelUp2; }
    void ShowGameInter() override { ++Inters; }
};

class FakeBar : public ITowerBar {
public:
    platform::Transform* Follow = nullptr;
    CampType Camp = CampType::Public;
    // Starts at -1, as Progress does, so a test can tell a bar that was never set from one set to
    // 0.
    int Level = -1;
    float Progress = -1.0f;
    void SetFollow(platform::Transform* target) override { Follow = target; }
    void SetCamp(CampType camp) override { Camp = camp; }
    void SetLevel(int level) override { Level = level; }
    void SetProgress(float progress) override { Progress = progress; }
};

class FakeHud : public ITowerHud {
public:
    // Held by pointer, because the builds keep the address ShowTowerBar returns and a growing
    // vector would move bars stored by value.
    std::vector<std::unique_ptr<FakeBar>> Bars;
    int Hidden = 0;
    ITowerBar* ShowTowerBar(DinoEntity&, platform::Transform* follow) override {
        Bars.push_back(std::make_unique<FakeBar>());
        Bars.back()->Follow = follow;
        return Bars.back().get();
    }
    // Counts only. The bar stays in Bars, so its last values can still be read after the hide.
    void HideTowerBar(ITowerBar*) override { ++Hidden; }
};

// The level's answers for the fixture's sites.
class FakeMode : public GameBase {
public:
    // Site index to camp and build id, filled by MakeSite. An index without an entry answers
    // Public and build id 0.
    std::map<int, std::pair<CampType, int>> Sites;
    int CrossbowLevel = 2;
    int CrossbowId = 101;
    int GetCrossbowRefreshLevel() const override { return CrossbowLevel; }
    int GetCrossbowUseId() const override { return CrossbowId; }
    CampType GetDinoBuildCampType(int index) const override {
        auto it = Sites.find(index);
        return it != Sites.end() ? it->second.first : CampType::Public;
    }
    int GetDinoBuildId(int index) const override {
        auto it = Sites.find(index);
        return it != Sites.end() ? it->second.second : 0;
    }
};

// A plain entity for players, soldiers and foods.
class StubTarget : public Entity {};

// Counts the level-up hook.
class CountingSite : public DinoBuildComponent {
public:
    int LevelUps = 0;
    // Does not call the base method, so a level-up changes the count and runs nothing of the base
    // hook.
    void LevelUp() override { ++LevelUps; }
};

// The builds over small tables: level thresholds [3, 5, 7, 9, 11, 13, 15], towers with two boxes, three pieces
// and two archers per level, a crossbow of UnlockCount 3, bullets of 0.5 s flight.
class BuildsFixture : public ::testing::Test {
protected:
    static constexpr int kPieces = 3;
    static constexpr int kArchersPerLevel = 2;

    void SetUp() override {
        // Singletons and GameEntry outlive a single test, so they are cleared before anything
        // below is set; state from an earlier test would otherwise leak in.
        SingletonRegistry::ResetAll();
        GameEntry::Reset();
        // A fixed seed makes random draws, such as the scatter of shots, repeat from run to run.
        platform::Random::Shared().Seed(424242);
        GameEntry::DataTable = &m_Tables;
        GameEntry::Entity = &m_Entities;
        GameEntry::Event = &m_Events;
        GameEntry::Scheduler = &m_Scheduler;
        GameEntry::Tween = &m_Tweens;
        GameEntry::Config = &m_Config;
        GameEntry::Tuning = &m_Tuning;
        m_Tuning.DinoMaxLevelRangeOnce = 0.5f;
        m_Tuning.TowerLevelUpInterval = 0.8f;
        m_Tuning.TowerModuleScale = 1.0f;
        m_Tuning.BulletKeepTime = 0.5f;
        Game& game = Game::Instance();
        GameEntry::GameFlow = &game;
        GameEntry::DebugKeys = &m_Keys;
        GameEntry::User = &m_User;
        game.State = GameState::Start;
        game.GameType = GameType::Level;
        auto mode = std::make_unique<FakeMode>();
        // The plain pointer is taken before the move, since the unique_ptr is empty afterwards and
        // tests still need to change the mode's answers.
        m_Mode = mode.get();
        game.CurrentGame = std::move(mode);
        // Each asset name is turned into objects by Build instead of being loaded. The new object
        // belongs to its parent, so handing back the address is enough.
        m_Entities.SetInstantiator([this](const std::string& asset, platform::Transform& parent, std::string&) {
            return &Build(asset, parent);
        });
        // Groups and logics are registered before the first show, because ShowEntity names both.
        ASSERT_TRUE(RegisterEntityGroups(m_Entities));
        RegisterEntityLogics(m_Entities.LogicRegistry());
        RegisterBuildLogics(m_Entities.LogicRegistry());
        m_Entities.LogicRegistry().Register<StubTarget>("StubTarget");
        // Fetched after ResetAll, so the fakes are set on the instance that this test will use.
        BuildServices& services = BuildServices::Instance();
        services.SetActors(&m_Actors);
        services.SetAds(&m_Ads);
        services.SetHud(&m_Hud);
        LoadTables();
    }

    void TearDown() override {
        // Entities are shut down while GameEntry and the services are still set, since entity
        // logics may reach for them on the way out. The resets come last.
        m_Entities.Shutdown();
        m_Tweens.KillAll();
        SingletonRegistry::ResetAll();
        GameEntry::Reset();
    }

    void Load(const std::string& name, const std::string& text) {
        const auto result = DataTableExtension::LoadDataTableFromText(m_Tables, name, text);
        // A failed ASSERT leaves only this function; the test goes on with the table absent, so
        // the first failure in the output is the one to read.
        ASSERT_TRUE(result.Ok) << name << ": " << result.Message;
    }

    void LoadTables() {
        // Cells are parted by tabs. A row begins with an empty cell, then the id, another empty
        // cell and the data, so "\t40001\t\tArcher" maps id 40001 to the asset "Archer".
        Load("Entity",
             "\t50001\t\tTower\n\t50002\t\tTowerBadColliders\n\t40001\t\tArcher\n\t60001\t\tArrow\n"
             "\t61001\t\tCrossbow\n\t1\t\tTarget\n\t70001\t\tFx\n\t70002\t\tFx\n\t70003\t\tFx\n\t70004\t\tFx\n"
             "\t70005\t\tFx\n\t70006\t\tFx\n\t80001\t\tFx\n\t80002\t\tFx\n\t80003\t\tFx\n\t80004\t\tFx\n"
             "\t80005\t\tFx\n\t80006\t\tFx\n\t90004\t\tFx\n");
        // Build 1002 differs from 1001 only in its first level, row 3001, whose tower is the one
        // with a single box.
        Load("DinoBuildId",
             "\t1001\t\t2001\t2002\t2003\t2004\t2005\t2006\t2007\n"
             "\t1002\t\t3001\t2002\t2003\t2004\t2005\t2006\t2007\n");
        std::string dinos;
        // Values grow with the level so that a test can tell rows apart. Level 0 gives row 2001
        // with range 10, UpgradeCount 3 and box height 2; level 6 gives row 2007 with range 16,
        // UpgradeCount 3 + 2 * 6 = 15 and height 8.
        for (int level = 0; level < 7; ++level) {
            // EntityId CameraScale ArcherEntityId BulletId Hp Power AttrackRange AttrackSpeed AttrackCount
            // ModuleScale UpgradeCount ColliderSize
            dinos += "\t" + std::to_string(2001 + level) + "\t\t50001\t1." + std::to_string(level) +
                     "\t40001\t3001\t10\t3\t" + std::to_string(10 + level) + "\t1\t2\t1\t" +
                     std::to_string(3 + 2 * level) + "\t4," + std::to_string(2 + level) + ",4\n";
        }
        dinos += "\t3001\t\t50002\t1\t40001\t3001\t10\t3\t10\t1\t2\t1\t3\t4,2,4\n";
        Load("Dino", dinos);
        // EntityId BulletId Power AttrackRange AttrackSpeed UnlockCount UnlockFill
        Load("Crossbow", "\t101\t\t61001\t3001\t2\t30.0\t1.0\t3\t4\n\t102\t\t61001\t3001\t2\t30.0\t1.0\t1\t4\n");
        // EntityId IsMove MoveInterval IsDamageRange
        Load("Bullet", "\t3001\t\t60001\ttrue\t0.5\tfalse\n\t3002\t\t60001\ttrue\t0.5\ttrue\n");
    }

    // Entity models by asset name.
    platform::GameObject& Build(const std::string& asset, platform::Transform& parent) {
        // A name without a branch below, such as "Fx" or "Target", gives this bare object, which
        // is enough for entities that are only placed or counted.
        platform::GameObject& root = parent.GetGameObject().CreateChild(asset);
        if (asset == "Tower" || asset == "TowerBadColliders") {
            platform::GameObject& tower = root.CreateChild("Tower");
            platform::GameObject& points = root.CreateChild("PositionNode");
            // Model, point and archer group share the level number in their names, from 0 to 6, so
            // all seven levels of a build have their parts. The point of level 4 sits at height 3
            // + 4 = 7.
            for (int level = 0; level < 7; ++level) {
                platform::GameObject& model = tower.CreateChild("Level" + std::to_string(level));
                auto& renderer = model.AddComponent<platform::MeshRenderer>();
                renderer.Materials = {glm::vec4(1.0f), glm::vec4(0.5f)};
                for (int p = 0; p < kPieces; ++p) {
                    model.CreateChild("Piece" + std::to_string(p));
                }
                points.CreateChild("Point" + std::to_string(level))
                    .GetTransform()
                    .SetLocalPosition(glm::vec3(0.0f, 3.0f + static_cast<float>(level), 0.0f));
                platform::GameObject& group = root.CreateChild("Archers" + std::to_string(level));
                group.AddComponent<ArcherGroupManager>();
                for (int a = 0; a < kArchersPerLevel; ++a) {
                    group.CreateChild("Stand" + std::to_string(a))
                        .GetTransform()
                        .SetLocalPosition(glm::vec3(static_cast<float>(a), 2.0f, 0.0f));
                }
            }
            // The trigger box is added first and the solid one second; code that takes colliders
            // by position depends on this order.
            auto& trigger = root.AddComponent<platform::Collider>(platform::ColliderShape::Box);
            trigger.SetIsTrigger(true);
            // "TowerBadColliders" stops at the trigger, which gives tests a tower with one box
            // instead of two.
            if (asset == "Tower") {
                root.AddComponent<platform::Collider>(platform::ColliderShape::Box);
            }
            root.AddComponent<platform::NavMeshObstacle>();
        } else if (asset == "Archer") {
            root.CreateChild("FirePoint").GetTransform().SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
            auto& animator = root.AddComponent<platform::Animator>();
            animator.States = {{"Ani_IdelArrow", 1.0f, true}, {"Ani_Shoot", 0.5f, false}};
        } else if (asset == "Arrow") {
            root.CreateChild("Mesh").AddComponent<platform::MeshRenderer>();
        } else if (asset == "Crossbow") {
            root.CreateChild("NeedCountLable").AddComponent<platform::TextMesh>();
            root.CreateChild("StonethrowerCircle").AddComponent<platform::MeshRenderer>();
            platform::GameObject& bow = root.CreateChild("Stonethrower1");
            bow.CreateChild("Stonethrower2").AddComponent<platform::MeshRenderer>();
            bow.CreateChild("Stonethrower3").CreateChild("FirePoint");
            root.CreateChild("BulletNode");
        }
        return root;
    }

    // A site as a level scene holds it: the range circle first, "HideNode"/"Hammer", a crossbow site.
    template <typename Site = DinoBuildComponent>
    Site& MakeSite(CampType camp, const glm::vec3& position = glm::vec3(0.0f), int buildId = 1001) {
        const int index = m_SiteCount++;
        // Entered before InitGameData, so that the mode already knows the camp and build id when
        // asked about this index. Without it the site would read as Public with build id 0.
        m_Mode->Sites[index] = {camp, buildId};
        platform::GameObject& object = m_Scene.CreateChild("Site" + std::to_string(index));
        object.GetTransform().SetPosition(position);
        object.CreateChild("Circle").AddComponent<platform::MeshRenderer>();
        object.CreateChild("HideNode").CreateChild("Hammer");
        // Added and started before the site component, so the crossbow site is already there when
        // the site itself starts.
        object.CreateChild("CannonSite").AddComponent<CannonBuildComponent>().Start();
        Site& site = object.AddComponent<Site>();
        // No scene loop runs here, so Start is called by hand, and before InitGameData.
        site.Start();
        site.InitGameData(index);
        Frame(0.0f);  // the tower's show completes
        DinoBuildManager::Instance().SaveDinoComponent(&site);
        return site;
    }

    Entity* ShowTarget(const glm::vec3& position) {
        auto data = std::make_shared<DefaultEntityData>(1);
        data->SetPosition(position);
        // std::any gives its content back only under the exact stored type, hence the conversion
        // to a pointer to the base EntityData.
        m_Entities.ShowEntity(data->Id(), "StubTarget", "Target", std::string(EntityGroups::Default), 0,
                              std::any(std::shared_ptr<EntityData>(data)));
        Frame(0.0f);
        platform::EntityInstance* shown = m_Entities.GetEntity(data->Id());
        // Null when the show failed or the logic is no Entity.
        return shown != nullptr ? dynamic_cast<Entity*>(shown->Logic()) : nullptr;
    }

    // One step of the whole game in a fixed order: timers, entities, sites, tweens, then events,
    // so that events come after the updates that may raise them. A zero dt completes pending shows
    // without moving time.
    void Frame(float dt = 1.0f / 60.0f) {
        m_Scheduler.Update(dt, dt);
        m_Entities.Update(dt, dt);
        DinoBuildManager::Instance().Update(dt);
        m_Tweens.Update(dt, dt);
        m_Events.Update();
    }
    // Steps until the summed time reaches seconds, so the last frame can pass it by less than one
    // dt. Run(1.0f, 0.25f) makes four frames. A dt of zero would never end.
    void Run(float seconds, float dt = 1.0f / 60.0f) {
        for (float t = 0.0f; t < seconds; t += dt) {
            Frame(dt);
        }
    }

    int CountShown(std::string_view logic) const {
        // Counts by logic type name, not by asset, and sees loaded entities only; one still
        // waiting to be shown is not included.
        int n = 0;
        for (platform::EntityInstance* e : m_Entities.GetAllLoadedEntities()) {
            if (e->LogicTypeName() == logic) {
                ++n;
            }
        }
        return n;
    }

    // Members are destroyed in reverse order, so the log capture, declared first, outlasts all the
    // others.
    platform::LogCapture m_Log;
    platform::DataTableManager m_Tables;
    platform::EntityManager m_Entities;
    platform::EventPool m_Events;
    platform::Scheduler m_Scheduler;
    platform::TweenManager m_Tweens;
    platform::ConfigStore m_Config;
    ConfigValues m_Tuning;
    // Declared after the managers, so the sites under it are destroyed while the managers still
    // exist.
    platform::GameObject m_Scene{"TowerBuildNodes"};
    FakeDebugKeys m_Keys;
    UserComponent m_User;
    FakeActors m_Actors;
    FakeAds m_Ads;
    FakeHud m_Hud;
    // Owned by Game::CurrentGame since SetUp; never delete it here.
    FakeMode* m_Mode = nullptr;
    int m_SiteCount = 0;
};

}  // namespace arena::testing
