/*
 * Builds a small arena without a window and steps it frame by frame for the food, buff and prop
 * tests. The fixture owns the platform systems and publishes their addresses through GameEntry,
 * while fakes answer for the game mode, the wave sites and a build site. SetUp wires everything in
 * dependency order and TearDown takes it apart again, clearing the singletons so that nothing
 * passes from one test to the next. Tests create a food or prop, call Frame or Run, and look the
 * entity up again by its id.
 */
#pragma once

#include <gtest/gtest.h>

#include "../../core/CoreFakes.h"
#include "../../support/MatchFakes.h"
#include "platform/event/EventPool.h"
#include "platform/sound/SoundManager.h"

#include <memory>
#include <string>
#include <vector>

#include "actors/common/IBuild.h"
#include "actors/common/ICampType.h"
#include "actors/foods/FoodsEntity.h"
#include "actors/foods/FoodsFsm.h"
#include "actors/foods/FoodsLogic.h"
#include "actors/foods/FoodsManager.h"
#include "actors/foods/FoodsModule.h"
#include "actors/foods/IFoodsWaveSites.h"
#include "actors/foods/PropManager.h"
#include "core/ConfigKeys.h"
#include "core/DataManager.h"
#include "core/game/Game.h"
#include "core/game/GameBase.h"
#include "core/game/MatchManagers.h"
#include "data/DataTableExtension.h"
#include "entity/EntityGroups.h"
#include "entity/EntityLogicTypes.h"
#include "entity/RandomPosTools.h"
#include "entity/SingletonRegistry.h"
#include "entry/GameEntry.h"
#include "platform/app/Scheduler.h"
#include "platform/assets/AssetLoader.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/data/DataTableManager.h"
#include "platform/entity/EntityManager.h"
#include "platform/nav/NavSystem.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsSceneSync.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Collider.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/NavGround.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/ConfigStore.h"
#include "platform/tween/TweenManager.h"
#include "user/UserComponent.h"

namespace arena::testing {

// The game mode's answers the food and prop managers read.
class FakeGameMode : public GameBase {
public:
    // These stay 0 until a test sets them through m_Mode; with PropId 0 there is no prop plan.
    int PropId = 0;
    int StartCount = 0;
    int RefreshId = 0;
    int GetCurGamePropId() const override { return PropId; }
    int GetCurGameStartRefreshFoodsCount() const override { return StartCount; }
    int GetCurGameRefreshFoodsId() const override { return RefreshId; }
};

// Wave centres per camp; a camp not listed has no site that can take food.
class FakeWaveSites : public IFoodsWaveSites {
public:
    struct Site {
        CampType Camp;
        glm::vec3 Centre;
        float Radius;
    };
    std::vector<Site> Sites;

    // Returns the first entry for the camp, or null when it has none. The pointer leads into
    // Sites, so it must not be kept while entries are added.
    const Site* Find(CampType camp) const {
        for (const Site& site : Sites) {
            if (site.Camp == camp) {
                return &site;
            }
        }
        return nullptr;
    }
    bool HasUpGradeBuild(CampType camp) const override { return Find(camp) != nullptr; }
    glm::vec3 GetSameCampPos(CampType camp) const override {
        // A camp without an entry gets the zero vector, and a radius of 0 below. HasUpGradeBuild
        // tells such a camp from one whose centre really is the origin.
        return Find(camp) != nullptr ? Find(camp)->Centre : glm::vec3(0.0f);
    }
    float GetDinoRadius(CampType camp) const override { return Find(camp) != nullptr ? Find(camp)->Radius : 0.0f; }
};

// A build site with a target point and a hand node in the level scene; it records what it was given.
class FakeSite : public IBuild, public virtual ICampType {
public:
    explicit FakeSite(platform::Scene& scene, const glm::vec3& position, CampType camp = CampType::Camp2) : Camp(camp) {
        platform::GameObject& root = scene.CreateGameObject("Site");
        root.GetTransform().SetPosition(position);
        // Both nodes are children of the root, so they follow it: a site at (6, 0, 0) has its
        // target at (6, 3, 0) and its hand at (6, 1, 0). The scene owns them and the site keeps
        // bare pointers.
        Target = &root.CreateChild("Target").GetTransform();
        Target->SetLocalPosition(glm::vec3(0.0f, 3.0f, 0.0f));
        Hand = &root.CreateChild("Hand").GetTransform();
        Hand->SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
    }

    CampType Camp;
    // Answer of HasRender. When it is false, food bound to this site drops to the ground and is
    // not stored.
    bool Render = true;
    // Answer of HideCollider; a test switches it off where the site is to store food.
    bool Consumes = true;
    // A test may set this to null while a food is in flight, to take the target away.
    platform::Transform* Target = nullptr;
    platform::Transform* Hand = nullptr;
    // One entry for each ChangeBuildCount call, so a test can tell food counted once from food
    // counted twice, and see for which camp.
    std::vector<std::pair<int, CampType>> Counts;
    std::vector<FoodsEntity*> Stored;

    bool HasRender() override { return Render; }
    void CachedPlayer(PlayerEntity*) override {}
    bool CanBuild() override { return true; }
    bool HideCollider() override { return Consumes; }
    platform::Transform* GetTarget() override { return Target; }
    void ChangeBuildCount(int count, CampType camp) override { Counts.emplace_back(count, camp); }
    platform::Transform* HandNode() override { return Hand; }
    void AddFoodsEntity(FoodsEntity* food) override {
        Stored.push_back(food);
        // The index is taken after the push, so the first food gets place 0, the second 1.
        food->Logic()->RefreshSortIndex(static_cast<int>(Stored.size()) - 1);
    }
    BuildType GetBuildType() override { return BuildType::Cannon; }
    int GetPower() override { return 1; }
    CampType GetCampType() override { return Camp; }
    void SetCampType(CampType camp) override { Camp = camp; }
};

// A headless arena: a 40 m square of walkable ground at height 0 (navigation mesh and a solid floor), the shipped
// entity and food tables and prefabs, the entity manager, physics watching the entity instances, scheduler,
// tweens and a game controller in state Start with a fake game mode.
class FoodsFixture : public ::testing::Test {
protected:
    static constexpr float Dt = 1.0f / 60.0f;
    // Half the side: the ground runs from -20 to 20 on x and z, so a point at x = 35 is off the
    // navigation mesh.
    static constexpr float GroundHalf = 20.0f;

    void SetUp() override {
        // Clears what an earlier test may have left in the singletons and in GameEntry before any
        // new address is published.
        SingletonRegistry::ResetAll();
        GameEntry::Reset();
        // A fixed seed gives the same random draws in each run, so a failure can be repeated.
        platform::Random::Shared().Seed(424242);

        LoadShipped("Entity");
        LoadShipped("Foods");
        LoadShipped("Sound");
        GameEntry::DataTable = &m_Tables;

        platform::AssetParser::LayerTable layers;
        for (const auto& named : platform::PhysicsLayers::Named()) {
            layers.emplace(std::string(named.Name), named.Layer);
        }
        m_Assets = platform::AssetLoader(platform::AssetRoot(std::string(ARENA_SOURCE_DIR) + "/assets"));
        // Set after the assignment above, which replaces the whole loader and would drop names
        // given earlier.
        m_Assets.SetLayerNames(std::move(layers));
        m_Entities.UseAssetLoader(m_Assets);
        // Groups and logic names have to be known before the first entity is shown, since shows
        // refer to both.
        ASSERT_TRUE(RegisterEntityGroups(m_Entities));
        RegisterEntityLogics(m_Entities.LogicRegistry());
        RegisterFoodsLogics(m_Entities.LogicRegistry());
        GameEntry::Entity = &m_Entities;

        m_Level = &m_Scenes.AddLoadedScene(std::make_unique<platform::Scene>("Level_Test"));
        platform::GameObject& ground = m_Level->CreateGameObject("Ground");
        ground.SetLayer(platform::PhysicsLayers::Ground);
        auto& mesh = ground.AddComponent<platform::MeshRenderer>();
        mesh.Primitive = platform::MeshPrimitive::Plane;
        mesh.Size = glm::vec3(2.0f * GroundHalf, 0.0f, 2.0f * GroundHalf);
        // The navigation mesh is built from this flat plane, while falling bodies need the solid
        // box below; hence two objects for one ground.
        ground.AddComponent<platform::NavGround>();
        platform::GameObject& floor = m_Level->CreateGameObject("Floor");
        floor.SetLayer(platform::PhysicsLayers::Ground);
        // The box is 1 m thick and centred at -0.5, so its top lies at -0.5 + 0.5 = 0, level with
        // the plane.
        floor.GetTransform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
        auto& box = floor.AddComponent<platform::Collider>(platform::ColliderShape::Box);
        box.SetSize(glm::vec3(2.0f * GroundHalf, 1.0f, 2.0f * GroundHalf));
        // Comes after the ground objects are in the scene, because the mesh is made from what the
        // level holds at this moment.
        ASSERT_TRUE(m_Nav.BuildFromScene(*m_Level));
        GameEntry::Nav = &m_Nav;
        GameEntry::Scene = &m_Scenes;
        // Foods live in the entity manager's own scene, not in the level, so physics is told to
        // watch that scene too.
        m_Sync.WatchScene(m_Entities.InstanceScene());

        GameEntry::Scheduler = &m_Scheduler;
        GameEntry::Tween = &m_Tweens;
        GameEntry::Config = &m_Config;
        GameEntry::Tuning = &m_Tuning;
        // Flight times in seconds, fixed here because the lifecycle tests count frames against
        // them: 0.35 into a store, 0.3 into a tower.
        m_Tuning.FoodsMoveCannonInterval = 0.35f;
        m_Tuning.FoodsMoveTargetInterval = 0.3f;
        GameEntry::User = &m_User;

        Game& game = Game::Instance();
        GameEntry::GameFlow = &game;
        GameEntry::DebugKeys = &m_Keys;
        GameEntry::PlayerHud = &m_Hud;
        GameEntry::Setting = &m_Settings.Store;
        GameEntry::Sound = &m_Sound;
        GameEntry::Event = &m_Events;
        auto mode = std::make_unique<FakeGameMode>();
        // The bare pointer is taken before ownership moves to the game. The object itself does not
        // move, so m_Mode stays valid for as long as the game holds this mode.
        m_Mode = mode.get();
        game.CurrentGame = std::move(mode);
        game.State = GameState::Start;
        RandomPosTools::Instance().Init();
        // The manager is a singleton and keeps the address of a fixture member, one reason why
        // TearDown has to reset the singletons.
        FoodsManager::Instance().SetWaveSites(&m_Sites);
    }

    // Entities go first, while the systems they were shown with still exist, and then the running
    // tweens. The instance scene is unwatched before the scenes shut down, and GameEntry is
    // cleared last, so its pointers hold during all the steps before.
    void TearDown() override {
        m_Entities.Shutdown();
        m_Tweens.KillAll();
        SingletonRegistry::ResetAll();
        m_Sync.UnwatchScene(m_Entities.InstanceScene());
        m_Scenes.Shutdown();
        GameEntry::Reset();
    }

    void LoadShipped(const std::string& name) {
        const std::string path = std::string(ARENA_SOURCE_DIR) + "/assets/DataTables/" + name + ".txt";
        const auto result = DataTableExtension::LoadDataTable(m_Tables, name, path);
        ASSERT_TRUE(result.Ok) << name << ": " << result.Message;
    }
    // Lets a test write its own rows in place of a shipped table. Each row starts with a tab, as
    // the first column is empty.
    void Load(const std::string& name, const std::string& text) {
        const auto result = DataTableExtension::LoadDataTableFromText(m_Tables, name, text);
        ASSERT_TRUE(result.Ok) << name << ": " << result.Message;
    }

    // One frame in the order of the main loop: fixed physics steps, delayed steps, managers, entities, tweens.
    void Frame(float dt = Dt) {
        // Physics runs in steps of FixedStep. A short frame may run none and a long one several,
        // and the remainder is kept for the next frame, so over many frames physics neither gains
        // nor loses time.
        m_PhysicsTime += dt;
        while (m_PhysicsTime >= platform::PhysicsWorld::FixedStep) {
            m_PhysicsTime -= platform::PhysicsWorld::FixedStep;
            m_Sync.Step(platform::PhysicsWorld::FixedStep);
        }
        m_Scheduler.Update(dt, dt);
        FoodsManager::Instance().Update(dt);
        PropManager::Instance().Update(dt);
        m_Entities.Update(dt, dt);
        m_Tweens.Update(dt, dt);
        // Destroyed objects are released at the end of the frame, after all the systems above have
        // run.
        m_Scenes.FlushDestroyed();
        m_Entities.InstanceScene().FlushDestroyed();
    }
    void Run(float seconds, float dt = Dt) {
        // Adding a half rounds to the nearest whole frame instead of cutting off: 0.31 s at 1/60
        // is 18.6, which gives 19 frames. It also absorbs small float errors in the division.
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Frame(dt);
        }
    }

    // Every shown food in show order.
    std::vector<FoodsEntity*> ShownFoods() const {
        std::vector<FoodsEntity*> foods;
        for (platform::EntityInstance* entity : m_Entities.GetAllLoadedEntities()) {
            if (auto* food = dynamic_cast<FoodsEntity*>(entity->Logic())) {
                foods.push_back(food);
            }
        }
        return foods;
    }
    // A free food shown at point (its show completes in the next frame).
    FoodsEntity* ShowFreeFood(const glm::vec3& point) {
        FoodsLogic* logic = FoodsLogic::Create(point);
        // Puts the food on the manager's free list, which is what makes it lie free. The result is
        // null when the food is not shown after the frame.
        FoodsManager::Instance().AddFoodLogic(logic);
        Frame();
        return FoodOf(logic);
    }
    FoodsEntity* FoodOf(const FoodsLogic* logic) const {
        // Goes by the render id on each call, so it gives null once the food is hidden rather than
        // a stale pointer.
        platform::EntityInstance* entity = m_Entities.GetEntity(logic->GetRenderId());
        return entity != nullptr ? dynamic_cast<FoodsEntity*>(entity->Logic()) : nullptr;
    }

    platform::LogCapture m_Log;
    platform::DataTableManager m_Tables;
    platform::AssetLoader m_Assets;
    platform::EntityManager m_Entities;
    platform::SceneManager m_Scenes;
    // Owned by m_Scenes; valid until TearDown shuts the scenes down.
    platform::Scene* m_Level = nullptr;
    platform::NavSystem m_Nav;
    platform::PhysicsWorld m_World;
    // Built from m_World and m_Scenes, so it has to stay declared after both; members are
    // constructed in the order of declaration.
    platform::PhysicsSceneSync m_Sync{m_World, m_Scenes};
    platform::Scheduler m_Scheduler;
    platform::TweenManager m_Tweens;
    platform::ConfigStore m_Config;
    ConfigValues m_Tuning;
    UserComponent m_User;
    FakeDebugKeys m_Keys;
    NoPlayerHud m_Hud;
    TempSettings m_Settings;
    platform::SoundManager m_Sound;
    platform::EventPool m_Events;
    FakeGameMode* m_Mode = nullptr;
    FakeWaveSites m_Sites;
    // Frame time not yet used up by physics steps; less than one FixedStep between frames.
    float m_PhysicsTime = 0.0f;
};

}  // namespace arena::testing
