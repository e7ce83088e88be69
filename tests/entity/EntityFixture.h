/*
 * Builds an entity manager over small in-memory tables and puts it, the tables and a few fakes
 * behind the global GameEntry pointers. SetUp clears global state first, then wires the pointers,
 * the asset instantiator, the groups and the logics, and loads the tables last. TearDown shuts the
 * entities down before it clears that state again. A derived test shows entities, steps them with
 * Frame and reads the messages of failed shows from m_Failures.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataTableExtension.h"
#include "entity/Entity.h"
#include "entity/EntityExtension.h"
#include "entity/EntityGroups.h"
#include "entity/EntityLogicTypes.h"
#include "entity/IPlayerNames.h"
#include "entity/SingletonRegistry.h"
#include "entry/GameEntry.h"
#include "entry/IGameFlow.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/data/DataTableManager.h"
#include "platform/entity/EntityManager.h"
#include "platform/scene/GameObject.h"
#include "user/UserComponent.h"

namespace arena::testing {

class FakeGameFlow : public IGameFlow {
public:
    // A plain public field, so a test can change the game type midway through m_Flow; the state
    // stays Start and finishing does nothing.
    GameType Type = GameType::Level;
    GameState GetState() const override { return GameState::Start; }
    GameType GetGameType() const override { return Type; }
    void FinishGame(GameFinish) override {}
};

class FakeNames : public IPlayerNames {
public:
    std::string GetPlayerName(PlayerType type) override {
        // The number keeps rivals apart: a type whose value is 101 is named "Rival101".
        return type == PlayerType::MyPlayer ? "Me" : "Rival" + std::to_string(static_cast<int>(type));
    }
};

// Stands in for every logic of later modules; the registry name it was created under tells which one was chosen.
class StubLogic : public Entity {};

// The game's entity wiring over small tables: an entity manager whose assets are empty objects named after the
// asset (an asset named "Missing" fails to load), the groups and logics registered as at start-up.
class EntityFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        GameEntry::Reset();
        // With a fixed seed, choices drawn from the shared generator repeat from run to run.
        platform::Random::Shared().Seed(20240611);
        // These pointers lead into the fixture itself, so TearDown has to reset them before the
        // members are destroyed.
        GameEntry::DataTable = &m_Tables;
        GameEntry::Entity = &m_Entities;
        GameEntry::GameFlow = &m_Flow;
        GameEntry::PlayerNames = &m_Names;
        GameEntry::User = &m_User;
        m_Entities.SetInstantiator([](const std::string& asset, platform::Transform& parent, std::string& error) {
            if (asset == "Missing") {
                error = "no such asset";
                // The cast makes both returns a GameObject*; the lambda's return type could not be
                // deduced from a bare nullptr and a pointer.
                return static_cast<platform::GameObject*>(nullptr);
            }
            return &parent.GetGameObject().CreateChild(asset);
        });
        ASSERT_TRUE(RegisterEntityGroups(m_Entities));
        RegisterEntityLogics(m_Entities.LogicRegistry());
        m_Entities.ShowEntityFailure.Add(
            [this](const platform::ShowEntityFailureArgs& args) { m_Failures.push_back(args.ErrorMessage); });
        LoadTables();
    }

    void TearDown() override {
        // Comes first, while the tables, names and flow can still be reached through GameEntry.
        m_Entities.Shutdown();
        GameEntry::Reset();
        SingletonRegistry::ResetAll();
    }

    // A failed assertion leaves just this function, so LoadTables goes on with the next table.
    // When that happens during SetUp, gtest skips the test body because of the fatal failure.
    void Load(const std::string& name, const std::string& text) {
        const auto result = DataTableExtension::LoadDataTableFromText(m_Tables, name, text);
        ASSERT_TRUE(result.Ok) << name << ": " << result.Message;
    }

    // A DRPlayer row whose behaviour column k (0 = MoveSpeed) holds k + 0.25 (floats) or k (ints).
    static std::string PlayerRow(int id, int entityId, int playerType, int hp) {
        // True marks the integer columns: 7, 9, 11, 13, 19 and 23 to 25. Column 7 is written as
        // "7" and column 8 as "8.25", so a field filled from the wrong column shows by its value.
        static const bool isInt[] = {false, false, false, false, false, false, false, true,  false,
                                     true,  false, true,  false, true,  false, false, false, false,
                                     false, true,  false, false, false, true,  true,  true,  false};
        std::string row = "\t" + std::to_string(id) + "\t\t" + std::to_string(entityId) + "\t" +
                          std::to_string(playerType) + "\t" + std::to_string(hp);
        for (int k = 0; k < 27; ++k) {
            row += "\t" + (isInt[k] ? std::to_string(k) : std::to_string(k) + ".25");
        }
        return row + "\n";
    }

    void LoadTables() {
        // Row 20001 names the asset "Missing", which the instantiator refuses, so there is a type
        // whose row exists but whose load fails.
        Load("Entity",
             "\t10000\t\tPlayer\n\t50001\t\tDino_Raptor\n\t61001\t\tCrossbow\n\t60001\t\tArrow\n"
             "\t62001\t\tSoldier\n\t62002\t\tEnemyArcher\n\t91001\t\tProp_Heal\n\t91002\t\tBuff_Heal\n"
             "\t90001\t\tEffect_Success\n\t90002\t\tEffect_Hit\n\t1002\t\tAttention\n\t20001\t\tMissing\n");
        // Player 1002 refers to 10007, which has no row in the Entity table above.
        Load("Player",
             PlayerRow(1000, 10000, 100, 20) + PlayerRow(1001, 10000, 101, 10) + PlayerRow(1002, 10007, 102, 12));
        // Row 1001 lists the seven ids the Dino loop below creates; row 1002 has one of them, then
        // 9999, which has no Dino row, then zeros.
        Load("DinoBuildId",
             "\t1001\t\t2001\t2002\t2003\t2004\t2005\t2006\t2007\n\t1002\t\t2001\t9999\t0\t0\t0\t0\t0\n");
        std::string dinos;
        // The level is spliced in as a digit, so it must stay below 9. Level 3 gives 2004, 50004,
        // 1.3, 40003, 3003, 130, 3, 6.3, 2.3, 3, 0.8, 6 and the list 4,3,4.
        for (int level = 0; level < 7; ++level) {
            const std::string l = std::to_string(level);
            dinos += "\t" + std::to_string(2001 + level) + "\t\t5000" + std::to_string(1 + level) + "\t1." + l +
                     "\t4000" + l + "\t300" + l + "\t1" + l + "0\t" + l + "\t6." + l + "\t2." + l + "\t" + l +
                     "\t0.8\t" + std::to_string(3 + level) + "\t4," + l + ",4\n";
        }
        Load("Dino", dinos);
        Load("Crossbow", "\t101\t\t61001\t3002\t2\t30.0\t2.4\t12\t4\n");
        Load("Bullet", "\t3001\t\t60001\tfalse\t0.35\ttrue\n");
        Load("Enemy",
             "\t1\t\t2\t62001\t8\t2\t1.2\t2.5\t3.0\t62101\t3005\n\t2\t\t4\t62002\t6\t3\t1.5\t9.0\t2.8\t0\t3004\n"
             "\t3\t\t1\t62001\t5\t1\t1.0\t1.0\t1.0\t0\t0\n");
        Load("Prop", "\t1001\t\t91001\t20\t1\t35\t1\t12.0\t4.5\t6.0\ttrue\n");
    }

    // Registers StubLogic under every name the spawning helpers choose from.
    void RegisterStubLogics() {
        // SetUp does not do this; a test that wants the stubs calls it before showing entities.
        for (std::string_view name :
             {EntityLogicTypes::AIPlayerEntity, EntityLogicTypes::MyPlayerEntity, EntityLogicTypes::MyPlayerChampEntity,
              EntityLogicTypes::ArcherEnemyEntity, EntityLogicTypes::MeleeEntity, EntityLogicTypes::UIPlayerEntity,
              EntityLogicTypes::FoodsEntity, EntityLogicTypes::ShopBackgroundEntity}) {
            m_Entities.LogicRegistry().Register<StubLogic>(std::string(name));
        }
    }

    // The one step is passed as both of Update's times.
    void Frame(float seconds = 1.0f / 60.0f) { m_Entities.Update(seconds, seconds); }

    // Declared first, so it is built before the managers and destroyed after them.
    platform::LogCapture m_Log;
    platform::DataTableManager m_Tables;
    platform::EntityManager m_Entities;
    FakeGameFlow m_Flow;
    FakeNames m_Names;
    UserComponent m_User;
    std::vector<std::string> m_Failures;
};

}  // namespace arena::testing
