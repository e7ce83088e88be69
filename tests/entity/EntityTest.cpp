/*
 * Checks the life of one entity logic: taking over its data, being hidden, coming back from the
 * pool and being referred to from outside. A probe logic is registered next to the game's own and
 * shown through a helper that also runs the frame, so tests get a live logic back. Hidden
 * instances are reused, which means that the same pointer can stand for a different entity later;
 * several tests rest on that.
 */
#include <gtest/gtest.h>

#include "EntityFixture.h"
#include "entity/DefaultEntityData.h"
#include "entity/Entity.h"
#include "entity/LogicRef.h"
#include "platform/entity/EntityGroup.h"
#include "platform/scene/Animator.h"

namespace arena {
namespace {

using platform::LogLevel;

class ProbeLogic : public Entity {
public:
    // Has to equal the name used for registration in the set-up, since the template show helper
    // finds the logic by it.
    static constexpr std::string_view LogicTypeName = "ProbeLogic";
    // Stays at 1 when a pooled instance is shown again, because initialisation belongs to the
    // instance and not to the show.
    int Inits = 0;
    void OnInit(const std::any& userData) override {
        Entity::OnInit(userData);
        ++Inits;
    }
};

class EntityTest : public testing::EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        m_Entities.LogicRegistry().Register<ProbeLogic>("ProbeLogic");
        m_Entities.HideEntityComplete.Add([this](const platform::HideEntityCompleteArgs&) { ++m_Hides; });
    }

    ProbeLogic* Show(std::shared_ptr<DefaultEntityData> data) {
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void. The asset is named directly, so no Entity row is needed.
        EXPECT_TRUE(EntityExtension::ShowDefaultEntity<ProbeLogic>(m_Entities, "Probe", std::move(data)));
        Frame();
        // The entity just shown is the last in the loaded list. The cast gives null if another
        // logic class was created.
        return dynamic_cast<ProbeLogic*>(m_Entities.GetAllLoadedEntities().back()->Logic());
    }

    int m_Hides = 0;
};

TEST_F(EntityTest, ShowTakesTheDataNamesItselfAndPlacesItsTransform) {
    auto data = std::make_shared<DefaultEntityData>(1002);
    data->SetPosition({1.0f, 2.0f, 3.0f});
    data->SetRotation(platform::Transform::EulerToQuat({0.0f, 90.0f, 0.0f}));
    ProbeLogic* logic = Show(data);
    ASSERT_NE(logic, nullptr);
    // Compares addresses: the logic refers to the very object the test made, not to a copy.
    EXPECT_EQ(logic->GetEntityData(), data.get());
    EXPECT_EQ(logic->Id(), data->Id());
    EXPECT_EQ(logic->Name(), "[Entity " + std::to_string(data->Id()) + "]");
    EXPECT_EQ(logic->CachedTransform().LocalPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(logic->CachedTransform().LocalRotation(), data->Rotation());
}

TEST_F(EntityTest, AReusedInstanceStartsAtScaleOneWithItsNewData) {
    ProbeLogic* first = Show(std::make_shared<DefaultEntityData>(1002));
    // Leaves a trace on the instance that must be gone when it is shown again.
    first->CachedTransform().SetLocalScale(glm::vec3(4.0f));
    first->HideSelf();
    auto second = std::make_shared<DefaultEntityData>(1002);
    ProbeLogic* reused = Show(second);
    // Asset, group and logic are the same for both shows, so the pool can hand back the first
    // instance.
    ASSERT_EQ(reused, first);  // the pooled instance came back
    EXPECT_EQ(reused->Inits, 1);
    EXPECT_EQ(reused->CachedTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(reused->GetEntityData(), second.get());
    EXPECT_EQ(reused->Name(), "[Entity " + std::to_string(second->Id()) + "]");
}

// The reference keeps the cast it found; a reused instance (the very same logic object) must still not answer it.
TEST_F(EntityTest, ALogicReferenceGoesStaleWhenItsInstanceIsHiddenAndShownAgain) {
    ProbeLogic* first = Show(std::make_shared<DefaultEntityData>(1002));
    const LogicRef<ProbeLogic> ref = LogicRef<ProbeLogic>::From(first);
    EXPECT_EQ(ref.Get(), first);
    // The second call goes through the cast kept by the first one and must give the same answer.
    EXPECT_EQ(ref.Get(), first);
    first->HideSelf();
    Frame();
    EXPECT_EQ(ref.Get(), nullptr);
    ProbeLogic* reused = Show(std::make_shared<DefaultEntityData>(1002));
    ASSERT_EQ(reused, first);
    // The pointer is valid again but now serves another entity id, so a check of the pointer alone
    // would wrongly accept it.
    EXPECT_EQ(ref.Get(), nullptr);
    const LogicRef<ProbeLogic> fresh = LogicRef<ProbeLogic>::From(reused);
    EXPECT_EQ(fresh.Get(), reused);
    // Both references were made from the same logic object; they differ because they belong to
    // different shows.
    EXPECT_FALSE(fresh == ref);
    EXPECT_TRUE(LogicRef<ProbeLogic>::From(reused) == fresh);
}

TEST_F(EntityTest, HideSelfTwiceHidesOnce) {
    ProbeLogic* logic = Show(std::make_shared<DefaultEntityData>(1002));
    m_Log.Clear();
    logic->HideSelf();
    logic->HideSelf();
    // The second call finds the entity already gone, and neither raises another hide event nor
    // logs anything.
    EXPECT_EQ(m_Hides, 1);
    EXPECT_EQ(m_Entities.EntityCount(), 0);
    EXPECT_TRUE(m_Log.Entries().empty());
}

TEST_F(EntityTest, UserDataThatIsNoSpawnDataIsRejected) {
    // Goes to the manager directly, past the helpers that demand spawn data, and passes an int.
    // The entity is still shown, but its logic has no data and logs an error.
    ASSERT_TRUE(m_Entities.ShowEntity(-900000, "ProbeLogic", "Probe", "Default", 0, std::any(42)));
    Frame();
    auto* logic = dynamic_cast<ProbeLogic*>(EntityExtension::GetGameEntity(m_Entities, -900000));
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->GetEntityData(), nullptr);
    EXPECT_TRUE(m_Log.Contains(LogLevel::Error, "Entity data is invalid."));
    // Without data the id of the framework entity is used.
    logic->HideSelf();
    EXPECT_FALSE(m_Entities.HasEntity(-900000));
}

TEST_F(EntityTest, AnimationIsFoundInTheModelWhileItIsStillSwitchedOff) {
    // The fixture's empty objects have no Animator. This one sits on a child, so the logic has to
    // search below the root, including objects that are not active yet.
    m_Entities.SetInstantiator([](const std::string& asset, platform::Transform& parent, std::string&) {
        platform::GameObject& root = parent.GetGameObject().CreateChild(asset);
        root.CreateChild("Body").AddComponent<platform::Animator>();
        return &root;
    });
    ProbeLogic* logic = Show(std::make_shared<DefaultEntityData>(1002));
    ASSERT_NE(logic, nullptr);
    ASSERT_NE(logic->CachedAnimation(), nullptr);
    EXPECT_EQ(logic->CachedAnimation()->GetGameObject().Name(), "Body");
}

}  // namespace
}  // namespace arena
