/*
 * Checks how an Effect places itself, how long it stays and when it goes. Each test fills an
 * EffectData, shows it through the entity manager and then runs frames, in which the effect adds
 * up its time and moves after its target. The place can come from a scene transform, from another
 * entity or, failing both, from the data's own position. An effect may merely follow an entity or
 * be attached to it as a child, and only the attached one is hidden together with its owner.
 */
#include <gtest/gtest.h>

#include <limits>

#include "EntityFixture.h"
#include "entity/DefaultEntityData.h"
#include "entity/Effect.h"
#include "entity/EffectData.h"

namespace arena {
namespace {

using platform::LogLevel;

class EffectTest : public testing::EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        RegisterStubLogics();
    }

    // Completes queued shows without running a frame of the logics.
    void CompleteShows() { m_Entities.CompletePendingShows(0.0f); }

    Entity* ShowTarget(const glm::vec3& position) {
        auto data = std::make_shared<DefaultEntityData>(10000);
        data->SetPosition(position);
        EXPECT_TRUE(EntityExtension::ShowDefaultEntity(m_Entities, EntityLogicTypes::FoodsEntity, data));
        // A show is only queued at first; the lookup below needs it completed.
        CompleteShows();
        return EntityExtension::GetGameEntity(m_Entities, data->Id());
    }

    Effect* ShowEffect(std::shared_ptr<EffectData> data) {
        EXPECT_TRUE(EntityExtension::ShowEffect(m_Entities, data));
        CompleteShows();
        // The cast gives null if the shown entity runs some other logic, so the tests check the
        // result before relying on it.
        return dynamic_cast<Effect*>(EntityExtension::GetGameEntity(m_Entities, data->Id()));
    }
};

TEST_F(EffectTest, HidesItselfWhenItsKeepTimeIsReached) {
    auto data = std::make_shared<EffectData>(90002);
    data->KeepTime = 1.0f;
    ASSERT_NE(ShowEffect(data), nullptr);
    // Three frames of 0.25 make 0.75, still under the keep time of 1. The fourth reaches exactly
    // 1.0, and that already hides the effect. Quarters add up without rounding error in a float.
    for (int i = 0; i < 3; ++i) {
        Frame(0.25f);
    }
    EXPECT_TRUE(m_Entities.HasEntity(data->Id()));
    Frame(0.25f);
    EXPECT_FALSE(m_Entities.HasEntity(data->Id()));
}

TEST_F(EffectTest, TheLargestKeepTimeKeepsItUntilItsOwnerHidesIt) {
    auto data = std::make_shared<EffectData>(90001);
    data->KeepTime = std::numeric_limits<float>::max();
    ASSERT_NE(ShowEffect(data), nullptr);
    // This adds up to 100,000 seconds, far beyond an ordinary keep time.
    for (int i = 0; i < 100; ++i) {
        Frame(1000.0f);
    }
    EXPECT_TRUE(m_Entities.HasEntity(data->Id()));
}

TEST_F(EffectTest, ARepeatedShowCountsItsTimeAfresh) {
    auto first = std::make_shared<EffectData>(90002);
    first->KeepTime = 1.0f;
    Effect* effect = ShowEffect(first);
    Frame(0.75f);
    effect->HideSelf();
    auto second = std::make_shared<EffectData>(90002);
    second->KeepTime = 1.0f;
    // The second show gets the same Effect object back, so state left from the first use would
    // still be in it. Had the old 0.75 been kept, the next frame would bring it to 1.25 and hide
    // the effect too early.
    ASSERT_EQ(ShowEffect(second), effect);
    Frame(0.5f);
    EXPECT_TRUE(m_Entities.HasEntity(second->Id()));
}

TEST_F(EffectTest, FollowsItsEntityWithTheOffsetAndScales) {
    Entity* target = ShowTarget({10.0f, 0.0f, 0.0f});
    ASSERT_NE(target, nullptr);
    auto data = std::make_shared<EffectData>(90002);
    data->TargetId = target->Id();
    data->Offset = {0.0f, 2.0f, 0.0f};
    data->Scale = 1.5f;
    Effect* effect = ShowEffect(data);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->CachedTransform().Position(), glm::vec3(10.0f, 2.0f, 0.0f));
    EXPECT_EQ(effect->CachedTransform().LocalScale(), glm::vec3(1.5f));
    // Following only copies the position; it creates no parent link in the entity manager.
    EXPECT_EQ(m_Entities.GetParentEntity(effect->Id()), nullptr);

    target->CachedTransform().SetPosition({20.0f, 0.0f, 5.0f});
    // The frame lets the effect pick up the move: (20, 0, 5) plus the offset (0, 2, 0) gives (20,
    // 2, 5).
    Frame();
    EXPECT_EQ(effect->CachedTransform().Position(), glm::vec3(20.0f, 2.0f, 5.0f));

    // Once the followed entity is gone the effect stays where it was, even if the instance is reused.
    target->HideSelf();
    ShowTarget({-30.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_EQ(effect->CachedTransform().Position(), glm::vec3(20.0f, 2.0f, 5.0f));
}

TEST_F(EffectTest, ATargetTransformWinsOverTheEntity) {
    Entity* followed = ShowTarget({10.0f, 0.0f, 0.0f});
    platform::Scene scene("Markers");
    platform::GameObject& marker = scene.CreateGameObject("Marker");
    marker.GetTransform().SetPosition({-4.0f, 1.0f, 0.0f});
    auto data = std::make_shared<EffectData>(90002);
    data->TargetId = followed->Id();
    data->Target = &marker.GetTransform();
    data->Offset = {0.0f, 1.0f, 0.0f};
    Effect* effect = ShowEffect(data);
    ASSERT_NE(effect, nullptr);
    // The marker at (-4, 1, 0) plus the offset gives (-4, 2, 0). Following the entity would have
    // given (10, 1, 0).
    EXPECT_EQ(effect->CachedTransform().Position(), glm::vec3(-4.0f, 2.0f, 0.0f));
    marker.GetTransform().SetPosition({-8.0f, 1.0f, 0.0f});
    Frame();
    EXPECT_EQ(effect->CachedTransform().Position(), glm::vec3(-8.0f, 2.0f, 0.0f));
    // The effect follows a transform owned by the local scene, which is destroyed at the end of
    // this test, before the fixture's entities. Hiding the effect first ends the following while
    // the marker still exists.
    effect->HideSelf();
}

TEST_F(EffectTest, AttrachHangsTheEffectOnItsEntity) {
    Entity* owner = ShowTarget({3.0f, 0.0f, 3.0f});
    auto data = std::make_shared<EffectData>(90001);
    data->TargetId = owner->Id();
    data->Attrach = true;
    Effect* effect = ShowEffect(data);
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(m_Entities.GetParentEntity(effect->Id()), nullptr);
    EXPECT_EQ(m_Entities.GetParentEntity(effect->Id())->Id(), owner->Id());
    EXPECT_EQ(effect->CachedTransform().Position(), glm::vec3(3.0f, 0.0f, 3.0f));
    // Hiding the owner takes its attached effect along.
    owner->HideSelf();
    EXPECT_FALSE(m_Entities.HasEntity(data->Id()));
}

TEST_F(EffectTest, AMissingTargetEntityIsNoFollow) {
    auto data = std::make_shared<EffectData>(90002);
    // No entity has this id, so there is nothing to follow or attach to, and the effect is shown
    // at the position in its own data.
    data->TargetId = -123456;
    data->Attrach = true;
    data->SetPosition({1.0f, 1.0f, 1.0f});
    Effect* effect = ShowEffect(data);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->CachedTransform().Position(), glm::vec3(1.0f, 1.0f, 1.0f));
    Frame();
    EXPECT_TRUE(m_Entities.HasEntity(data->Id()));
}

TEST_F(EffectTest, OtherSpawnDataIsRejectedAndNeverTimesOut) {
    auto data = std::make_shared<DefaultEntityData>(90002);
    // The show itself succeeds, because the entity accepts the data; it is the Effect logic that
    // rejects it, logs the error and keeps no effect data.
    ASSERT_TRUE(EntityExtension::ShowDefaultEntity<Effect>(m_Entities, data, EntityGroups::Effect));
    CompleteShows();
    auto* effect = dynamic_cast<Effect*>(EntityExtension::GetGameEntity(m_Entities, data->Id()));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetEffectData(), nullptr);
    EXPECT_TRUE(m_Log.Contains(LogLevel::Error, "Effect data is invalid."));
    // Ten seconds is well past the default keep time of 3, yet without effect data there is no
    // time limit to reach.
    Frame(10.0f);
    EXPECT_TRUE(m_Entities.HasEntity(data->Id()));
}

}  // namespace
}  // namespace arena
