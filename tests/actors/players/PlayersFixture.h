/*
 * Builds the arena in which player tests run without a full game: real tables, prefabs, physics
 * and navigation, with fakes for the game flow and mode. SetUp creates the services as fixture
 * members and publishes their addresses through GameEntry, which is how the player code reaches
 * them; TearDown takes them down in a fixed order. A test shows players with ShowRival or
 * ShowMine, which build the data first and the entity from it, and then moves time on with Frame
 * or Run. Nothing advances between those calls, though the helpers that show players or foods run
 * frames of their own.
 */
#pragma once

#include <gtest/gtest.h>

#include "../../core/CoreFakes.h"
#include "../../support/MatchFakes.h"
#include "ads/NativeComponent.h"
#include "platform/app/BaseComponent.h"
#include "platform/settings/Localization.h"
#include "platform/sound/SoundManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/builds/match/MatchBuildActors.h"
#include "actors/foods/FoodsEntity.h"
#include "actors/foods/FoodsLogic.h"
#include "actors/foods/FoodsManager.h"
#include "actors/foods/FoodsModule.h"
#include "actors/foods/PropManager.h"
#include "actors/players/AIPlayerEntity.h"
#include "actors/players/MyPlayerEntity.h"
#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerFsm.h"
#include "actors/players/PlayerManager.h"
#include "actors/players/PlayerRankManager.h"
#include "actors/players/PlayerRegistration.h"
#include "analytics/ABTestHelper.h"
#include "core/ConfigKeys.h"
#include "core/game/Game.h"
#include "core/game/GameBase.h"
#include "data/DataTableExtension.h"
#include "entity/EntityExtension.h"
#include "entity/EntityGroups.h"
#include "entity/EntityLogicTypes.h"
#include "entity/PlayerEntityData.h"
#include "entity/RandomPosTools.h"
#include "entity/SingletonRegistry.h"
#include "entry/GameEntry.h"
#include "entry/IGameFlow.h"
#include "platform/app/Scheduler.h"
#include "platform/assets/AssetLoader.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/data/DataTableManager.h"
#include "platform/entity/EntityManager.h"
#include "platform/event/EventPool.h"
#include "platform/nav/NavMeshAgent.h"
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
#include "platform/ui/VirtualJoystick.h"
#include "user/UserComponent.h"

namespace arena::testing {

// The controller as the players see it: state and type are set by the test; finishing is recorded.
class FakeFlow : public IGameFlow {
public:
    GameState State = GameState::Start;
    GameType Type = GameType::Level;
    std::vector<GameFinish> Finished;
    GameState GetState() const override { return State; }
    GameType GetGameType() const override { return Type; }
    // Also moves State to Finish, so code that asks for the state afterwards sees an ended match,
    // until the test sets it again.
    void FinishGame(GameFinish finish) override {
        Finished.push_back(finish);
        State = GameState::Finish;
    }
};

// Counts the calls the players make to the game mode. Game owns the instance through CurrentGame;
// the fixture keeps a plain pointer to read the counters.
class FakePlayerMode : public GameBase {
public:
    int Shown = 0;
    int Revives = 0;
    void ShowPlayerSuccess() override { ++Shown; }
    void OnRevive() override { ++Revives; }
};

// A headless arena for players: 40 m of walkable ground, the shipped tables, prefabs and configuration, the entity
// manager with player and food logics, physics and navigation watching the entity instances, a fake game flow.
class PlayersFixture : public ::testing::Test {
protected:
    static constexpr float Dt = 1.0f / 60.0f;
    // Half the side of the ground: the plane runs from -20 to 20 on x and z, so positions given by
    // tests must stay inside that.
    static constexpr float GroundHalf = 20.0f;

    void SetUp() override {
        // Clears what an earlier test left in the singletons, in GameEntry and in the static
        // joystick events, before anything new is registered.
        SingletonRegistry::ResetAll();
        GameEntry::Reset();
        platform::VirtualJoystick::ResetListeners();
        // A fixed seed makes random choices, such as where a rival walks, repeat from run to run.
        platform::Random::Shared().Seed(777);

        for (const char* table : {"Entity", "Foods", "Sound", "Player", "Prop", "AIName", "NameColor"}) {
            LoadShipped(table);
        }
        GameEntry::DataTable = &m_Tables;

        // Maps layer names to their numbers, so that prefabs naming a layer can be parsed.
        platform::AssetParser::LayerTable layers;
        for (const auto& named : platform::PhysicsLayers::Named()) {
            layers.emplace(std::string(named.Name), named.Layer);
        }
        m_Assets = platform::AssetLoader(platform::AssetRoot(std::string(ARENA_SOURCE_DIR) + "/assets"));
        // Has to follow the assignment above, which replaces the whole loader along with any names
        // set on it.
        m_Assets.SetLayerNames(std::move(layers));
        m_Entities.UseAssetLoader(m_Assets);
        m_Entities.SetEventPool(&m_Events);
        // Groups and logics are registered before a test can show an entity, since showing one
        // looks up both.
        ASSERT_TRUE(RegisterEntityGroups(m_Entities));
        RegisterEntityLogics(m_Entities.LogicRegistry());
        RegisterFoodsLogics(m_Entities.LogicRegistry());
        RegisterPlayerLogics(m_Entities.LogicRegistry());
        GameEntry::Entity = &m_Entities;
        GameEntry::Event = &m_Events;

        // The ground must be complete, with layer, mesh and NavGround, before BuildFromScene reads
        // it; something added later would be missing from the navigation mesh.
        m_Level = &m_Scenes.AddLoadedScene(std::make_unique<platform::Scene>("Level_Test"));
        platform::GameObject& ground = m_Level->CreateGameObject("Ground");
        ground.SetLayer(platform::PhysicsLayers::Ground);
        auto& mesh = ground.AddComponent<platform::MeshRenderer>();
        mesh.Primitive = platform::MeshPrimitive::Plane;
        mesh.Size = glm::vec3(2.0f * GroundHalf, 0.0f, 2.0f * GroundHalf);
        ground.AddComponent<platform::NavGround>();
        ASSERT_TRUE(m_Nav.BuildFromScene(*m_Level));
        m_Nav.WatchScene(m_Entities.InstanceScene());
        GameEntry::Nav = &m_Nav;
        GameEntry::Scene = &m_Scenes;
        m_Sync.WatchScene(m_Entities.InstanceScene());

        GameEntry::Scheduler = &m_Scheduler;
        GameEntry::Tween = &m_Tweens;
        GameEntry::Config = &m_Config;
        m_Config.LoadFromFile(std::string(ARENA_SOURCE_DIR) + "/assets/Configs/DefaultConfig.txt");
        // Copies the loaded values into m_Tuning, so the file has to be read first.
        ReadConfigValues(m_Config, m_Tuning);
        GameEntry::Tuning = &m_Tuning;
        GameEntry::User = &m_User;

        Game& game = Game::Instance();
        auto mode = std::make_unique<FakePlayerMode>();
        // Taken before the move below, which leaves mode empty.
        m_Mode = mode.get();
        game.CurrentGame = std::move(mode);
        game.State = GameState::Start;
        // The players ask this fake for state and type, so a test changes m_Flow; the State set on
        // Game above is a separate value.
        GameEntry::GameFlow = &m_Flow;
        GameEntry::DebugKeys = &m_Keys;
        GameEntry::PlayerHud = &m_Hud;
        GameEntry::Setting = &m_Settings.Store;
        GameEntry::Sound = &m_Sound;
        GameEntry::Native = &m_Native;
        GameEntry::Base = &m_Base;
        GameEntry::Localization = &m_Localization;
        // Comes after navigation, scenes and configuration are published, so that they can be
        // reached from here on.
        RandomPosTools::Instance().Init();
        SetAb(false, false, true);
        RegisterMatchBuildActors();
        RegisterPlayerManagers();
    }

    void TearDown() override {
        // Entities go first, while the services and singletons they may call on leaving are still
        // in place. The tweens follow, then the singletons, then the scene watchers. GameEntry is
        // cleared last because its pointers lead to members of this fixture.
        m_Entities.Shutdown();
        m_Tweens.KillAll();
        SingletonRegistry::ResetAll();
        m_Sync.UnwatchScene(m_Entities.InstanceScene());
        m_Nav.UnwatchScene(m_Entities.InstanceScene());
        m_Scenes.Shutdown();
        platform::VirtualJoystick::ResetListeners();
        GameEntry::Reset();
    }

    // The A/B switches the players read.
    void SetAb(bool collisionAB, bool aiFallCount, bool foodsRefresh, bool idleViewPort = true) {
        // True selects variant A and false variant B. SetUp's call therefore gives B, B, A and,
        // through the default argument, A for IdleViewPort.
        auto letter = [](bool on) { return on ? ABTestEnum::A : ABTestEnum::B; };
        ABTestHelper& ab = ABTestHelper::Instance();
        ab.AbTestSettingSo_.CollisionAB = letter(collisionAB);
        ab.AbTestSettingSo_.AIFallCount = letter(aiFallCount);
        ab.AbTestSettingSo_.FoodsRefresh = letter(foodsRefresh);
        ab.AbTestSettingSo_.IdleViewPort = letter(idleViewPort);
        // Comes after the four switches are written, so that it works from the new values.
        ab.CachedABTestData();
    }

    // Loads one table from the source tree; a failure names the table and gives the loader's
    // message.
    void LoadShipped(const std::string& name) {
        const std::string path = std::string(ARENA_SOURCE_DIR) + "/assets/DataTables/" + name + ".txt";
        const auto result = DataTableExtension::LoadDataTable(m_Tables, name, path);
        ASSERT_TRUE(result.Ok) << name << ": " << result.Message;
    }

    // Runs one frame in a fixed order. Physics comes first, so contacts are known before the
    // entities update, and destroyed objects are flushed at the end, once nothing in the frame
    // still uses them.
    void Frame(float dt = Dt) {
        m_PhysicsTime += dt;
        // Physics moves in whole fixed steps and the rest is carried over. With a step of 0.02,
        // for example, a first frame of 0.0167 takes none; the second brings the sum to 0.0333,
        // takes one step and leaves 0.0133.
        while (m_PhysicsTime >= platform::PhysicsWorld::FixedStep) {
            m_PhysicsTime -= platform::PhysicsWorld::FixedStep;
            m_Sync.Step(platform::PhysicsWorld::FixedStep);
        }
        m_Scheduler.Update(dt, dt);
        m_Events.Update();
        FoodsManager::Instance().Update(dt);
        m_Entities.Update(dt, dt);
        m_Nav.Update(dt);
        m_Tweens.Update(dt, dt);
        m_Scenes.FlushDestroyed();
        m_Entities.InstanceScene().FlushDestroyed();
    }
    void Run(float seconds, float dt = Dt) {
        // Rounds to the nearest number of frames: 0.6 at 1/60 gives 36. Less than half a frame
        // gives none, so Run(0.004f) does nothing.
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Frame(dt);
        }
    }

    // A player with calm behaviour values (long idles, no chase) unless configure changes them.
    std::shared_ptr<PlayerEntityData> MakeData(PlayerType type, CampType camp, const glm::vec3& position) {
        // A fresh serial id for each player lets several share the same type and entity ids.
        auto data = std::make_shared<PlayerEntityData>(EntityExtension::GenerateSerialId(), 10000);
        data->SetName(type == PlayerType::MyPlayer ? "Me" : "Rival");
        data->EntityID = 10001;
        data->CampType = camp;
        data->PlayerType = type;
        data->Hp = 20;
        data->MoveSpeed = 5.0f;
        // Far longer than a test runs, as is the chase interval of 10000 below, so a rival stays
        // idle until a test shortens one of them.
        data->IdleTime = 1000.0f;
        data->BeAttractTime = 1.0f;
        data->BuildOrCannonRandom = 1.0f;
        data->FindFoodRange = 100.0f;
        data->FindPlayerInterval = 10000.0f;
        data->SetPosition(position);
        return data;
    }

    // Returns null if the entity is not there after two frames or its logic is not a T. The frames
    // give the entity time to load and appear, so a test's clock starts slightly after zero.
    template <typename T = PlayerEntity>
    T* Show(std::shared_ptr<PlayerEntityData> data) {
        const int id = data->Id();
        EXPECT_TRUE(EntityExtension::ShowPlayer(m_Entities, data));
        Frame();
        Frame();
        platform::EntityInstance* entity = m_Entities.GetEntity(id);
        return entity != nullptr ? dynamic_cast<T*>(entity->Logic()) : nullptr;
    }
    AIPlayerEntity* ShowRival(CampType camp, const glm::vec3& position,
                              const std::function<void(PlayerEntityData&)>& configure = {}) {
        // The changes are made before the entity is shown, because the state machine picks its
        // states from this data.
        auto data = MakeData(PlayerType::AIPLayer1, camp, position);
        if (configure) {
            configure(*data);
        }
        return Show<AIPlayerEntity>(data);
    }
    MyPlayerEntity* ShowMine(const glm::vec3& position = glm::vec3(0.0f)) {
        return Show<MyPlayerEntity>(MakeData(PlayerType::MyPlayer, CampType::Camp1, position));
    }

    // A carried food for player: shown free at the player's feet, then taken as a pickup would.
    FoodsEntity* GiveFood(PlayerEntity* player) {
        // Placed 0.3 in front of the player. The frame below is needed before the food can be
        // found by its render id.
        FoodsLogic* logic = FoodsLogic::Create(player->CachedTransform().Position() + glm::vec3(0.0f, 0.0f, 0.3f));
        FoodsManager::Instance().AddFoodLogic(logic);
        Frame();
        platform::EntityInstance* entity = m_Entities.GetEntity(logic->GetRenderId());
        auto* food = entity != nullptr ? dynamic_cast<FoodsEntity*>(entity->Logic()) : nullptr;
        if (food != nullptr) {
            // The hand node is stored before the state change, so that the state being entered can
            // already read it. The stack is updated last; if the food has no entity, nothing is
            // added and null is returned.
            food->SetFsmData("HandNode", player->GetHandNode());
            food->ChangeState(FoodsState::FoodsMoveBack);
            player->AddFoodsEntity(food);
        }
        return food;
    }
    void GiveFoods(PlayerEntity* player, int count) {
        // Each food costs a frame, so giving 5 also lets 5 frames of behaviour run.
        for (int i = 0; i < count; ++i) {
            GiveFood(player);
        }
    }

    // Counts log entries, not matches: an entry that contains the text twice adds one. Entries
    // from SetUp are included.
    int CountLogs(const std::string& text) const {
        int n = 0;
        for (const auto& entry : m_Log.Entries()) {
            n += entry.Text.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    // Declared first, so it is built before the other members and destroyed after them, and can
    // catch what they log at both ends.
    platform::LogCapture m_Log;
    platform::DataTableManager m_Tables;
    platform::AssetLoader m_Assets;
    platform::EventPool m_Events;
    platform::EntityManager m_Entities;
    platform::SceneManager m_Scenes;
    // Owned by m_Scenes, and valid until TearDown shuts that down.
    platform::Scene* m_Level = nullptr;
    platform::NavSystem m_Nav;
    platform::PhysicsWorld m_World;
    // Built from m_World and m_Scenes, so it must stay declared below both of them.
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
    NativeComponent m_Native;
    platform::BaseComponent m_Base;
    platform::Localization m_Localization;
    FakeFlow m_Flow;
    FakePlayerMode* m_Mode = nullptr;
    // Time not yet simulated by physics; after a frame it is less than one fixed step.
    float m_PhysicsTime = 0.0f;
};

}  // namespace arena::testing
