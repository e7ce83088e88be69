/*
 * Builds a small championship world for the enemy tests, with real entity, navigation and data
 * table systems and fakes for game flow, game mode, players and bullets. SetUp publishes the
 * fixture's members through GameEntry and the singletons, and TearDown withdraws them before the
 * members are destroyed. Tests add spawn points, then call Frame or Run to move producers,
 * entities and navigation forward together. They read the outcome from the soldier list and from
 * what the fakes recorded.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "actors/enemies/EnemyEntity.h"
#include "actors/enemies/EnemyProduceComppnent.h"
#include "actors/enemies/EnemyProduceManager.h"
#include "actors/enemies/EnemyRegistration.h"
#include "actors/enemies/IEnemyPlayers.h"
#include "core/game/Game.h"
#include "core/game/GameBase.h"
#include "data/DataTableExtension.h"
#include "entity/BulletEntityData.h"
#include "entity/DefaultEntityData.h"
#include "entity/Entity.h"
#include "entity/EntityExtension.h"
#include "entity/EntityGroups.h"
#include "entity/EntityLogicTypes.h"
#include "entity/SingletonRegistry.h"
#include "entry/GameEntry.h"
#include "entry/IGameFlow.h"
#include "platform/assets/AssetLoader.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/data/DataTableManager.h"
#include "platform/entity/EntityManager.h"
#include "platform/nav/NavSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/NavGround.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace arena::testing {

// The state can be changed by a test, the game type is fixed to championship, and each finish is
// stored instead of ending anything.
class FakeFlow : public IGameFlow {
public:
    GameState State = GameState::Start;
    std::vector<GameFinish> Finishes;
    GameState GetState() const override { return State; }
    GameType GetGameType() const override { return GameType::Championships; }
    void FinishGame(GameFinish finish) override { Finishes.push_back(finish); }
};

// A championship mode that answers the producer ids it was given and raises the row error past them.
class FakeChampMode : public GameBase {
public:
    std::vector<int> Ids;
    int GetEnemyProduceId(int index) const override {
        // With two ids, indexes 0 and 1 answer and index 2 throws, which tells a caller that no
        // further producer row exists.
        if (index < 0 || index >= static_cast<int>(Ids.size())) {
            throw std::out_of_range("GetEnemyProduceIdAt with invalid index '" + std::to_string(index) + "'.");
        }
        return Ids[static_cast<std::size_t>(index)];
    }
};

// The local player: an entity whose position the test sets.
class StubPlayer : public Entity {};

// Records the bullets shown instead of flying them.
class StubBullet : public Entity {
public:
    // Shared by all bullets and alive beyond a single test, which is why SetUp clears it.
    inline static std::vector<std::shared_ptr<BulletEntityData>> Shown;
    void OnShow(const std::any& userData) override {
        Entity::OnShow(userData);
        // any_cast matches the exact stored type, so data is seen only when wrapped as a
        // shared_ptr to EntityData. Data of another kind than bullet data is recorded as a null
        // entry.
        if (const auto* data = std::any_cast<std::shared_ptr<EntityData>>(&userData)) {
            Shown.push_back(std::dynamic_pointer_cast<BulletEntityData>(*data));
        }
    }
};

class FakePlayers : public IEnemyPlayers {
public:
    Entity* Local = nullptr;
    int Rechecks = 0;
    // A player that is set but not available counts as absent, so soldiers get null in both cases.
    Entity* GetLocalPlayer() override { return Local != nullptr && Local->Available() ? Local : nullptr; }
    void RecheckPlayers() override { ++Rechecks; }
};

// A headless championship world: the shipped soldier prefabs, small inline tables, a flat walkable arena and a
// fake game flow in state Start.
class EnemyFixture : public ::testing::Test {
protected:
    static constexpr float Dt = 1.0f / 60.0f;

    void SetUp() override {
        // Singletons outlive a test, so state left by an earlier one is dropped before anything is
        // connected.
        SingletonRegistry::ResetAll();
        GameEntry::Reset();
        // A fixed seed makes draws from the shared generator repeat from run to run.
        platform::Random::Shared().Seed(8101);
        StubBullet::Shown.clear();
        GameEntry::DataTable = &m_Tables;
        GameEntry::Entity = &m_Entities;
        // Game::Instance registers itself as the flow; the fake flow takes over, the controller keeps the mode.
        Game::Instance().CurrentGame = std::make_unique<FakeChampMode>();
        // Must come after the first use of Game::Instance, which would otherwise overwrite the
        // fake.
        GameEntry::GameFlow = &m_Flow;
        RegisterEnemyComponents(m_Assets.Components());
        m_Entities.UseAssetLoader(m_Assets);
        ASSERT_TRUE(RegisterEntityGroups(m_Entities));
        RegisterEnemyLogics(m_Entities.LogicRegistry());
        // Registered under the game's own bullet name, so a shot fired by a soldier ends in the
        // recorder.
        m_Entities.LogicRegistry().Register<StubBullet>(std::string(EntityLogicTypes::BulletEntity));
        m_Entities.LogicRegistry().Register<StubPlayer>("StubPlayer");
        EnemyProduceManager::Instance().SetPlayers(&m_Players);
        LoadTables();

        platform::GameObject& ground = m_Level.CreateGameObject("Ground");
        auto& mesh = ground.AddComponent<platform::MeshRenderer>();
        mesh.Primitive = platform::MeshPrimitive::Plane;
        mesh.Size = glm::vec3(120.0f, 0.0f, 120.0f);
        // The ground has to be marked before BuildFromScene reads the level.
        ground.AddComponent<platform::NavGround>();
        ASSERT_TRUE(m_Nav.BuildFromScene(m_Level));
        // Shown entities live in the entity manager's own scene, not in the level, so navigation
        // must watch that scene as well.
        m_Nav.WatchScene(m_Entities.InstanceScene());
        GameEntry::Nav = &m_Nav;
    }

    void TearDown() override {
        // Entities are shut down while GameEntry still points to the systems they may use. Only
        // then are the pointers cleared, before the members behind them go away.
        m_Entities.Shutdown();
        GameEntry::Reset();
        SingletonRegistry::ResetAll();
    }

    // A failed assertion leaves only this helper, so the remaining tables still load, but
    // GoogleTest then skips the test body.
    void Load(const std::string& name, const std::string& text) {
        const auto result = DataTableExtension::LoadDataTableFromText(m_Tables, name, text);
        ASSERT_TRUE(result.Ok) << name << ": " << result.Message;
    }

    // Rows are tab-separated and start with an empty column. EnemyType row 10, for example, opens
    // with 4 soldiers of Enemy row 1 after 2 s, then has waves of 2 with a period of 10 and a wave
    // count of 3.
    void LoadTables() {
        Load("Entity",
             "\t62001\t\tEnemy_Melee\n\t62002\t\tEnemy_Archer\n\t60005\t\tBullet_EnemyArrow\n\t10000\t\tPlayer\n");
        // Id, comment, kind, entity, hp, power, shot period, range, speed, weapon, bullet.
        Load("Enemy",
             "\t1\t\t2\t62001\t8\t2\t1.2\t2.5\t3.0\t62101\t3005\n"
             "\t2\t\t4\t62002\t6\t3\t1.5\t9.0\t2.8\t62102\t3004\n"
             "\t3\t\t1\t62001\t5\t1\t1.0\t1.0\t1.0\t0\t3005\n");
        Load("Bullet", "\t3004\t\t60005\ttrue\t0.5\tfalse\n\t3005\t\t60005\ttrue\t0.3\tfalse\n");
        // Id, comment, soldier, opening delay, opening size, period, wave size, waves.
        Load("EnemyType",
             "\t10\t\t1\t2\t4\t10\t2\t3\n"
             "\t11\t\t1\t1\t5\t100\t1\t1\n"
             "\t12\t\t2\t1\t3\t100\t1\t1\n"
             "\t13\t\t1\t0\t1\t1\t1\t0\n"
             "\t14\t\t3\t0\t1\t1\t0\t1\n"
             "\t15\t\t1\t1\t1\t30\t1\t1\n");
        // Each row lists EnemyType ids, with 0 for an unused place. Row 2 names types 11 and 12,
        // so one producer sends out two kinds of soldier.
        Load("EnemyProduceId",
             "\t1\t\t10\t0\t0\t0\t0\t0\n"
             "\t2\t\t11\t0\t12\t0\t0\t0\n"
             "\t3\t\t13\t0\t0\t0\t0\t0\n"
             "\t4\t\t14\t0\t0\t0\t0\t0\n"
             "\t5\t\t15\t0\t0\t0\t0\t0\n");
    }

    // Valid only while the mode created in SetUp is in place, since the cast is not checked.
    FakeChampMode& Mode() { return static_cast<FakeChampMode&>(*Game::Instance().CurrentGame); }

    // The transform is set before the component is added, so the component finds the point already
    // in its final place.
    EnemyProduceComppnent& AddPoint(const std::string& name, const glm::vec3& position, float yaw = 0.0f) {
        platform::GameObject& point = m_Level.CreateGameObject(name);
        point.GetTransform().SetPosition(position);
        point.GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
        return point.AddComponent<EnemyProduceComppnent>();
    }

    // Shows the local player at position and completes the show.
    Entity& ShowPlayer(const glm::vec3& position) {
        auto data = std::make_shared<DefaultEntityData>(EntityExtension::GenerateSerialId(), 10000);
        data->SetPosition(position);
        // The data is converted to the base pointer type before it goes into the any, because
        // readers ask for exactly that type.
        EXPECT_TRUE(m_Entities.ShowEntity(data->Id(), "StubPlayer", "Player", std::string(EntityGroups::Player), 0,
                                          std::any(std::shared_ptr<EntityData>(data))));
        m_Entities.Update(0.0f, 0.0f);
        auto* player = dynamic_cast<Entity*>(m_Entities.GetEntity(data->Id())->Logic());
        // From here on the producer manager's player interface answers with this entity.
        m_Players.Local = player;
        return *player;
    }

    // Producers run first and navigation last, so soldiers requested in this frame reach the
    // entity update, and movement set there is applied in the same frame.
    void Frame(float dt = Dt) {
        EnemyProduceManager::Instance().Update(dt);
        m_Entities.Update(dt, dt);
        m_Nav.Update(dt);
    }
    void Run(float seconds, float dt = Dt) {
        // Adding 0.5 rounds to the nearest frame count. Without it, a quotient such as 119.99
        // would be cut to 119 frames instead of 120.
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Frame(dt);
        }
    }

    // Returns a copy, so a loop over it stays valid when soldiers die, but it does not show later
    // changes.
    std::vector<EnemyEntity*> Soldiers() const { return EnemyProduceManager::Instance().EnemyEntities; }

    platform::LogCapture m_Log;
    platform::DataTableManager m_Tables;
    // Declared before the entity manager, which loads through it, so it is destroyed after it.
    platform::AssetLoader m_Assets;
    platform::EntityManager m_Entities;
    platform::Scene m_Level{"Level_Champ_Test"};
    platform::NavSystem m_Nav;
    FakeFlow m_Flow;
    FakePlayers m_Players;
};

}  // namespace arena::testing
