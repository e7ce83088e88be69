/*
 * Checks how a request to show a game entity turns into an instance in the entity manager.
 * EntityExtension settles the logic name, group, priority and asset and passes the request on; the
 * instance appears only with a later Frame(). A typical test therefore checks the returned bool,
 * runs a frame and looks the entity up by the id of its data object. Bad requests differ in where
 * they end: some are refused up front, with or without a log entry, while others reach the manager
 * and are also reported in m_Failures.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "EntityFixture.h"
#include "entity/Effect.h"
#include "entity/EffectData.h"
#include "entity/EnemyEntityData.h"
#include "entity/EntityDataFactory.h"
#include "entity/PlayerEntityData.h"
#include "entity/ShopBackgroundEntityData.h"
#include "entity/UIPlayerEntityData.h"
#include "platform/entity/EntityGroup.h"

namespace arena {
namespace {

using platform::LogLevel;

class EntityExtensionTest : public testing::EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        // Logic names have to be registered before the first show; AttentionEntity is one that
        // stays unregistered, which a test below relies on.
        RegisterStubLogics();
    }

    // What the manager shows for id after the next frame: logic name, group and asset.
    struct Shown {
        std::string Logic;
        std::string Group;
        std::string Asset;
    };
    // Copies the names into strings, so the result does not depend on the entity staying alive. No
    // value means that nothing with this id is shown.
    std::optional<Shown> ShownAfterFrame(int id) {
        Frame();
        const platform::EntityInstance* entity = m_Entities.GetEntity(id);
        if (entity == nullptr) {
            return std::nullopt;
        }
        return Shown{entity->LogicTypeName(), entity->GetEntityGroup()->Name(), entity->EntityAssetName()};
    }
};

TEST_F(EntityExtensionTest, PlayerLogicByPlayerTypeAndGameType) {
    struct Case {
        int PlayerId;
        GameType Game;
        const char* Logic;  // nullptr: nothing is shown
    };
    // Only player 1000 depends on the game type, with Guide and Level sharing one logic; under
    // None it has no logic and is not shown. Player 1001 gets the AI logic in each of the three
    // types tried.
    const Case cases[] = {
        {1000, GameType::Guide, "MyPlayerEntity"},
        {1000, GameType::Level, "MyPlayerEntity"},
        {1000, GameType::Championships, "MyPlayerChampEntity"},
        {1000, GameType::None, nullptr},
        {1001, GameType::Level, "AIPlayerEntity"},
        {1001, GameType::Championships, "AIPlayerEntity"},
        {1001, GameType::None, "AIPlayerEntity"},
    };
    for (const Case& c : cases) {
        // Set before the show call, because the logic is chosen during that call from the current
        // game type.
        m_Flow.Type = c.Game;
        const auto data = EntityDataFactory::PlayerEntityData(c.PlayerId, glm::vec3(0.0f), CampType::Camp1);
        ASSERT_NE(data, nullptr);
        const bool queued = EntityExtension::ShowPlayer(m_Entities, data);
        // Nothing hides the players of earlier cases, so the lookup goes by the id of this data
        // object, which differs from case to case even for the same player number.
        const auto shown = ShownAfterFrame(data->Id());
        SCOPED_TRACE(std::to_string(c.PlayerId) + " in game type " + std::to_string(static_cast<int>(c.Game)));
        // Both checks are needed: the call must refuse, and nothing may turn up a frame later.
        if (c.Logic == nullptr) {
            EXPECT_FALSE(queued);
            EXPECT_FALSE(shown.has_value());
            continue;
        }
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->Logic, c.Logic);
        EXPECT_EQ(shown->Group, "Player");
        EXPECT_EQ(shown->Asset, "Player");
    }
    EXPECT_TRUE(m_Failures.empty());
}

TEST_F(EntityExtensionTest, EnemyLogicByEnemyKindAndOthersSilentlyLeftOut) {
    const auto melee = EntityDataFactory::EnemyEntityData(1, glm::vec3(0.0f), glm::vec3(0.0f));
    const auto archer = EntityDataFactory::EnemyEntityData(2, glm::vec3(0.0f), glm::vec3(0.0f));
    const auto none = EntityDataFactory::EnemyEntityData(3, glm::vec3(0.0f), glm::vec3(0.0f));
    // Guards the premise: kind 3 has to yield data with no enemy type, or the refusal below would
    // prove nothing.
    ASSERT_EQ(none->EnemyType, EnemyType::None);
    EXPECT_TRUE(EntityExtension::ShowEnemy(m_Entities, melee));
    EXPECT_TRUE(EntityExtension::ShowEnemy(m_Entities, archer));
    // Drops earlier entries, so that the checks for an empty log cover the refused show and the
    // frame after it.
    m_Log.Clear();
    EXPECT_FALSE(EntityExtension::ShowEnemy(m_Entities, none));
    EXPECT_TRUE(m_Log.Entries().empty());
    Frame();
    ASSERT_NE(m_Entities.GetEntity(melee->Id()), nullptr);
    EXPECT_EQ(m_Entities.GetEntity(melee->Id())->LogicTypeName(), "MeleeEntity");
    EXPECT_EQ(m_Entities.GetEntity(melee->Id())->GetEntityGroup()->Name(), "Enemy");
    ASSERT_NE(m_Entities.GetEntity(archer->Id()), nullptr);
    EXPECT_EQ(m_Entities.GetEntity(archer->Id())->LogicTypeName(), "ArcherEnemyEntity");
    EXPECT_EQ(m_Entities.GetEntity(none->Id()), nullptr);
    EXPECT_TRUE(m_Log.Entries().empty());
}

TEST_F(EntityExtensionTest, PrioritiesOrderShowsOfOneFrame) {
    // One show per frame makes the order the manager picks visible.
    m_Entities.SetMaxShowsPerFrame(1);
    auto plain = std::make_shared<ShopBackgroundEntityData>(1002);
    auto uiPlayer = std::make_shared<UIPlayerEntityData>(10000);
    auto effect = std::make_shared<EffectData>(90001);
    auto enemy = EntityDataFactory::EnemyEntityData(1, glm::vec3(0.0f), glm::vec3(0.0f));
    auto player = EntityDataFactory::PlayerEntityData(1001);
    ASSERT_TRUE(EntityExtension::ShowDefaultEntity(m_Entities, EntityLogicTypes::ShopBackgroundEntity, plain));
    ASSERT_TRUE(EntityExtension::ShowUIPlayer(m_Entities, uiPlayer));
    ASSERT_TRUE(EntityExtension::ShowEffect(m_Entities, effect));
    ASSERT_TRUE(EntityExtension::ShowEnemy(m_Entities, enemy));
    ASSERT_TRUE(EntityExtension::ShowPlayer(m_Entities, player));
    // Players and enemies (90) before effects (80) before the rest (0), each in request order.
    const int expected[] = {enemy->Id(), player->Id(), effect->Id(), plain->Id(), uiPlayer->Id()};
    for (int i = 0; i < 5; ++i) {
        Frame();
        // The count grows by exactly one per frame, so the last loaded entity is the one the
        // manager picked in this frame.
        ASSERT_EQ(m_Entities.EntityCount(), i + 1);
        EXPECT_EQ(m_Entities.GetAllLoadedEntities().back()->Id(), expected[i]) << "show " << i;
    }
    EXPECT_EQ(m_Entities.GetEntity(uiPlayer->Id())->GetEntityGroup()->Name(), "UIPlayer");
    EXPECT_EQ(m_Entities.GetEntity(effect->Id())->GetEntityGroup()->Name(), "Effect");
    EXPECT_EQ(m_Entities.GetEntity(plain->Id())->GetEntityGroup()->Name(), "Default");
    EXPECT_NE(dynamic_cast<Effect*>(EntityExtension::GetGameEntity(m_Entities, effect->Id())), nullptr);
}

TEST_F(EntityExtensionTest, MissingDataOrEntityRowShowsNothing) {
    EXPECT_FALSE(EntityExtension::ShowEntity(m_Entities, EntityLogicTypes::Effect, "Effect", 0, nullptr));
    EXPECT_TRUE(m_Log.Contains(LogLevel::Warning, "Data is invalid."));
    m_Log.Clear();
    // A missing player row yields no data, and showing that is the same warning.
    EXPECT_FALSE(EntityExtension::ShowPlayer(m_Entities, EntityDataFactory::PlayerEntityData(5555)));
    EXPECT_TRUE(m_Log.Contains(LogLevel::Warning, "Data is invalid."));
    EXPECT_FALSE(EntityExtension::ShowEnemy(m_Entities, nullptr));
    // The log was cleared after the first warning, so these two come from the player and the enemy
    // call.
    EXPECT_EQ(m_Log.Count("Data is invalid."), 2);

    // A data object can be built with a type id that has no table row; the error comes from the
    // show call, which looks there for the asset.
    auto unknown = std::make_shared<EffectData>(123456);
    EXPECT_FALSE(EntityExtension::ShowEffect(m_Entities, unknown));
    EXPECT_TRUE(m_Log.Contains(LogLevel::Error, "Can not load entity id '123456' from data table."));
    Frame();
    EXPECT_EQ(m_Entities.EntityCount(), 0);
    EXPECT_TRUE(m_Failures.empty());  // refused before the manager, as the caller is not told either
}

TEST_F(EntityExtensionTest, UnregisteredLogicIsLoggedAndFailsWithoutAStandIn) {
    auto data = std::make_shared<ShopBackgroundEntityData>(1002);
    m_Log.Clear();
    // Unlike missing data, an unknown logic name also reaches the manager's failure reports, so
    // the same text is expected in the log and in m_Failures.
    EXPECT_FALSE(EntityExtension::ShowDefaultEntity(m_Entities, EntityLogicTypes::AttentionEntity, data));
    EXPECT_TRUE(m_Log.Contains(LogLevel::Error, "Entity logic type 'AttentionEntity' is not registered."));
    Frame();
    EXPECT_FALSE(m_Entities.HasEntity(data->Id()));
    ASSERT_EQ(m_Failures.size(), 1u);
    EXPECT_EQ(m_Failures[0], "Entity logic type 'AttentionEntity' is not registered.");
}

TEST_F(EntityExtensionTest, NamedAssetSkipsTheTableLookup) {
    // 777 is no DREntity row, yet the asset is named directly.
    auto data = std::make_shared<ShopBackgroundEntityData>(777);
    ASSERT_TRUE(EntityExtension::ShowDefaultEntity<Effect>(m_Entities, "ShopBackground", data));
    const auto shown = ShownAfterFrame(data->Id());
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->Asset, "ShopBackground");
    EXPECT_EQ(shown->Group, "Default");
    EXPECT_EQ(shown->Logic, "Effect");
}

TEST_F(EntityExtensionTest, TemplateShowUsesTheLogicsOwnNameAndTheGivenGroup) {
    auto data = std::make_shared<EffectData>(90002);
    // The group is passed explicitly; the template call in the test above leaves it out and lands
    // in Default. The asset name Effect_Hit comes from the table row of 90002.
    ASSERT_TRUE(EntityExtension::ShowDefaultEntity<Effect>(m_Entities, data, EntityGroups::Effect));
    const auto shown = ShownAfterFrame(data->Id());
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->Logic, "Effect");
    EXPECT_EQ(shown->Group, "Effect");
    EXPECT_EQ(shown->Asset, "Effect_Hit");
}

TEST_F(EntityExtensionTest, AttachAndHideThroughTheGameLogic) {
    auto owner = EntityDataFactory::PlayerEntityData(1001);
    auto effect = std::make_shared<EffectData>(90001);
    effect->KeepTime = 100.0f;
    ASSERT_TRUE(EntityExtension::ShowPlayer(m_Entities, owner));
    ASSERT_TRUE(EntityExtension::ShowEffect(m_Entities, effect));
    // The logic object can be fetched only once the entity is shown, so this frame has to run
    // first.
    Frame();
    Entity* logic = EntityExtension::GetGameEntity(m_Entities, effect->Id());
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(EntityExtension::GetGameEntity(m_Entities, 99), nullptr);
    ASSERT_TRUE(EntityExtension::AttachEntity(m_Entities, *logic, owner->Id()));
    EXPECT_EQ(m_Entities.GetParentEntity(effect->Id())->Id(), owner->Id());
    // Hiding takes effect at once, without another frame, and also removes the entity from its
    // parent's children.
    EntityExtension::HideEntity(m_Entities, *logic);
    EXPECT_FALSE(m_Entities.HasEntity(effect->Id()));
    EXPECT_TRUE(m_Entities.GetChildEntities(owner->Id()).empty());
}

TEST(EntityGroupsTest, EveryGroupTheGameShowsInIsRegisteredOnce) {
    platform::LogCapture log;
    platform::EntityManager manager;
    ASSERT_TRUE(RegisterEntityGroups(manager));
    ASSERT_TRUE(RegisterEntityGroups(manager));  // a second start-up pass changes nothing
    const char* expected[] = {"Default",  "Player", "Enemy", "Effect", "Foods", "Bullet",    "Dino",
                              "Crossbow", "Archer", "Prop",  "Cap",    "Theme", "GuideTips", "UIPlayer"};
    // Equal counts plus a successful lookup of each expected name mean that there is no group
    // beyond these 14.
    EXPECT_EQ(manager.GetAllEntityGroups().size(), std::size(expected));
    for (const char* name : expected) {
        const platform::EntityGroup* group = manager.GetEntityGroup(name);
        ASSERT_NE(group, nullptr) << name;
        EXPECT_GT(group->InstanceCapacity(), 0) << name;
    }
    // The repeated registration must also stay quiet in the log, not just return true.
    EXPECT_TRUE(log.Entries().empty());
    // Food stacks are the biggest crowd of a match.
    EXPECT_GE(manager.GetEntityGroup("Foods")->InstanceCapacity(), 256);
}

}  // namespace
}  // namespace arena
