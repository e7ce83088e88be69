/*
 * Checks timed buffs, an instant heal, the pickup sensor and the placing of props. It adds a
 * computer player and a few table rows to the arena of FoodsFixture. Buff tests go through Take,
 * which shows a buff bound to the player and steps one frame, and then read the player's speed,
 * hit points and held buffs as time runs on. Prop tests drive the PropManager singleton, either by
 * a plan chosen through the fake game mode or by asking for a prop directly.
 */
#include <glm/gtc/quaternion.hpp>

#include "FoodsFixture.h"
#include "actors/foods/BuffEntity.h"
#include "actors/foods/BuffManager.h"
#include "actors/foods/CollectEntity.h"
#include "actors/foods/PropEntity.h"
#include "actors/players/PlayerEntity.h"
#include "entity/BuffEntityData.h"
#include "entity/EntityDataFactory.h"
#include "entity/EntityExtension.h"
#include "entity/PlayerEntityData.h"

namespace arena::testing {
namespace {

constexpr float BaseSpeed = 4.0f;

// One computer player shown in the arena, and prop rows: speed x1.5 for 10 s, an instant heal of 6, a blinking
// speed buff of 5 s, and a prop that is missing from the entity table.
class BuffTest : public FoodsFixture {
protected:
    void SetUp() override {
        FoodsFixture::SetUp();
        Load("Prop",
             "\t2001\t\t91005\t1\t1\t3\t1\t5.0\t10.0\t1.5\tfalse\n"
             "\t2002\t\t91001\t2\t2\t4\t1\t0.5\t0.0\t6.0\tfalse\n"
             "\t2003\t\t91005\t1\t1\t3\t1\t5.0\t5.0\t1.2\ttrue\n"
             "\t2004\t\t99999\t0\t1\t100\t1\t5.0\t5.0\t1.0\tfalse\n");
        // Plan 5 names props 2001 and 2002, which is why its Init yields two helpers. It takes
        // effect when a test sets the game mode's PropId to 5.
        Load("PropId", "\t5\t\t2001\t0\t2002\t0\t0\t0\n");
        auto data = std::make_shared<PlayerEntityData>(10000);
        data->EntityID = 10001;
        data->CampType = CampType::Camp2;
        data->PlayerType = PlayerType::AIPLayer1;
        data->MoveSpeed = BaseSpeed;
        data->Hp = 20;
        data->SetPosition(glm::vec3(0.0f, 0.0f, 0.0f));
        m_PlayerId = data->Id();
        ASSERT_TRUE(m_Entities.ShowEntity(
            m_PlayerId, "TestPlayer", [] { return std::make_unique<PlayerEntity>(); }, "Player", "Player", 0,
            std::any(std::shared_ptr<EntityData>(data))));
        Frame();
        Frame();
        ASSERT_NE(Player(), nullptr);
        ASSERT_NE(Player()->BuffManager, nullptr);
    }

    // Looks the entity up afresh on each call and gives null when it is not shown or has another
    // logic class.
    PlayerEntity* Player() const {
        platform::EntityInstance* entity = m_Entities.GetEntity(m_PlayerId);
        return entity != nullptr ? dynamic_cast<PlayerEntity*>(entity->Logic()) : nullptr;
    }
    // What a player does on touching a prop.
    BuffEntity* Take(int propId) {
        auto data = EntityDataFactory::BuffEntityData(propId, m_PlayerId);
        EXPECT_NE(data, nullptr);
        // Read before the data is moved away below. Take returns null when the buff has already
        // hidden itself within its first frame, and the second pickup of the same buff relies on
        // that.
        const int id = data->Id();
        EntityExtension::ShowDefaultEntity<BuffEntity>(m_Entities, std::move(data));
        Frame();
        platform::EntityInstance* entity = m_Entities.GetEntity(id);
        return entity != nullptr ? dynamic_cast<BuffEntity*>(entity->Logic()) : nullptr;
    }
    float Speed() const { return Player()->Data->MoveSpeed; }
    const std::vector<BuffEntity*>& Buffs() const { return Player()->BuffManager->Buffs(); }

    int m_PlayerId = 0;
};

TEST_F(BuffTest, SpeedBuffTakenTwiceRestartsItsTimeAndDoesNotStack) {
    BuffEntity* first = Take(2001);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(Speed(), BaseSpeed * 1.5f);
    EXPECT_EQ(first->Owner(), Player());
    EXPECT_EQ(first->CachedTransform().Parent(), &Player()->CachedTransform());
    ASSERT_EQ(Buffs().size(), 1u);
    // The frame inside the next Take supplies the missing Dt, so the second pickup falls 4 s after
    // the first.
    Run(4.0f - Dt);

    BuffEntity* second = Take(2001);
    EXPECT_EQ(second, nullptr) << "the second buff hides at once";
    ASSERT_EQ(Buffs().size(), 1u);
    EXPECT_EQ(Buffs().front(), first);
    EXPECT_FLOAT_EQ(Speed(), BaseSpeed * 1.5f) << "1.5 x base, not 2.25 x";
    EXPECT_TRUE(Player()->BuffManager->HasBufffByType(BuffType::Buff3));

    // Ten seconds from the second pickup: 14 s after the first.
    Run(10.0f - 0.2f);
    EXPECT_FLOAT_EQ(Speed(), BaseSpeed * 1.5f);
    // So far 9.8 s have passed since the second pickup and 13.8 s since the first, so without a
    // restart the buff would be over. This run goes on to 10.2 s.
    Run(0.4f);
    EXPECT_FLOAT_EQ(Speed(), BaseSpeed);
    EXPECT_TRUE(Buffs().empty());
    EXPECT_FALSE(first->Available());
}

TEST_F(BuffTest, InstantHealShowsForThreeSecondsAndIsNeverHeld) {
    // Makes room for the heal: 20 - 10 = 10, and 10 + 6 = 16 stays below the starting 20.
    Player()->ChangeHp(-10);
    const int hp = Player()->GetHp();
    ASSERT_LE(hp, 10);
    BuffEntity* heal = Take(2002);
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(Player()->GetHp(), hp + 6);
    EXPECT_TRUE(Buffs().empty());
    // The row gives this prop a duration of 0.0, yet its visual stays. The two runs pin the hide
    // between 2.9 s and 3.1 s.
    Run(3.0f - 0.1f);
    EXPECT_TRUE(heal->Available());
    Run(0.2f);
    EXPECT_FALSE(heal->Available());
}

TEST_F(BuffTest, HideTipsBlinksFifteenTimesInTheLastThreeSeconds) {
    BuffEntity* buff = Take(2003);
    ASSERT_NE(buff, nullptr);
    const float dt = 0.02f;
    int toggles = 0;
    bool shown = buff->IsVisualShown();
    // 400 frames of 0.02 s are 8 s, well past the 5 s buff. Fifteen changes in 3 s come 0.2 s
    // apart, or ten frames, so looking once a frame misses none.
    for (int i = 0; i < 400 && buff->Available(); ++i) {
        Frame(dt);
        // Available is asked again after the frame because hiding restores the visual, and that
        // change must not be counted as a blink.
        if (buff->Available() && buff->IsVisualShown() != shown) {
            shown = !shown;
            ++toggles;
        }
    }
    EXPECT_FALSE(buff->Available());
    EXPECT_EQ(toggles, 15);
    // Hidden with the visual put back for the next use of the pooled instance.
    EXPECT_TRUE(buff->IsVisualShown());
}

TEST_F(BuffTest, ABuffWhosePlayerIsGoneHidesWithoutEffect) {
    // No entity has this owner id, so the buff finds no player and must be gone after a single
    // frame.
    auto data = EntityDataFactory::BuffEntityData(2001, -999999);
    ASSERT_NE(data, nullptr);
    const int id = data->Id();
    EntityExtension::ShowDefaultEntity<BuffEntity>(m_Entities, std::move(data));
    Frame();
    EXPECT_EQ(m_Entities.GetEntity(id), nullptr);
    EXPECT_FLOAT_EQ(Speed(), BaseSpeed);
}

TEST_F(BuffTest, PickupSensorFollowsItsPlayerWithTheConfiguredRadius) {
    CollectEntity* sensor = Player()->GetCollect();
    ASSERT_NE(sensor, nullptr);
    // Before anyone sets a radius, the sensor uses its own CollectRange.
    EXPECT_FLOAT_EQ(sensor->GetCollectRadius(), sensor->CollectRange);
    sensor->SetCollectRadius(4.0f);
    EXPECT_FLOAT_EQ(sensor->GetCollectRadius(), 4.0f);
    Player()->CachedTransform().SetPosition(glm::vec3(3.0f, 0.0f, -2.0f));
    Frame();
    EXPECT_EQ(sensor->CachedTransform().Position(), glm::vec3(3.0f, 0.0f, -2.0f));
}

TEST_F(BuffTest, PropsFollowThePlanOnePlacedPerFrame) {
    m_Mode->PropId = 5;
    PropManager::Instance().Init();
    ASSERT_EQ(PropManager::Instance().Helpers().size(), 2u);
    auto props = [this] {
        int count = 0;
        for (platform::EntityInstance* entity : m_Entities.GetAllLoadedEntities()) {
            count += dynamic_cast<PropEntity*>(entity->Logic()) != nullptr ? 1 : 0;
        }
        return count;
    };
    // Prop 2002 queues two copies after 2 s: they are placed on two successive frames.
    int frames = 0;
    int before = 0;
    // Stops on the frame in which the second helper, prop 2002, reports that it has started. As
    // before is taken ahead of each frame, the count may differ by just the one prop placed in
    // that frame; the other copy still waits in NeedLoadedId.
    while (!PropManager::Instance().Helpers()[1].IsStartLoaded() && frames < 300) {
        before = props();
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames * Dt, 2.0f, 2.0f * Dt);
    EXPECT_EQ(props(), before + 1);
    EXPECT_EQ(PropManager::Instance().NeedLoadedId().size(), 1u);
    Frame();
    EXPECT_TRUE(PropManager::Instance().NeedLoadedId().empty());
    EXPECT_EQ(props(), before + 2);
    // Its ground time of 0.5 s runs out, then it shrinks for 0.3 s and goes.
    Run(1.0f);
    // 0.5 s on the ground and 0.3 s of shrinking make 0.8 s, less than the 1 s just run. Whatever
    // prop is left must therefore be 2001.
    for (platform::EntityInstance* entity : m_Entities.GetAllLoadedEntities()) {
        if (auto* prop = dynamic_cast<PropEntity*>(entity->Logic())) {
            EXPECT_EQ(prop->GetPropId(), 2001);
        }
    }
    PropManager::Instance().ClearAllCached();
    EXPECT_TRUE(PropManager::Instance().Helpers().empty());
}

TEST_F(BuffTest, NoPropPlanMeansNoProps) {
    m_Mode->PropId = 0;
    PropManager::Instance().Init();
    EXPECT_TRUE(PropManager::Instance().Helpers().empty());
    EXPECT_FALSE(PropManager::Instance().HasProp());
    // With nothing placed, GetProp answers with the zero vector, so HasProp is what tells this
    // from a prop at the origin.
    EXPECT_EQ(PropManager::Instance().GetProp(), glm::vec3(0.0f));
}

TEST_F(BuffTest, APropTakenHidesAtOnce) {
    PropManager::Instance().ProduceProp(2001, 1);
    Frame();
    Frame();
    PropEntity* prop = nullptr;
    for (platform::EntityInstance* entity : m_Entities.GetAllLoadedEntities()) {
        if (auto* p = dynamic_cast<PropEntity*>(entity->Logic())) {
            prop = p;
        }
    }
    ASSERT_NE(prop, nullptr);
    // By 0.31 s after these frames the prop must stand at full scale.
    Run(0.31f);
    EXPECT_NEAR(prop->CachedTransform().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(prop->GetPropId(), 2001);
    // The hide happens inside this call; no frame is stepped before the check.
    prop->ColliderFadeBack();
    EXPECT_FALSE(prop->Available());
}

}  // namespace
}  // namespace arena::testing
