/*
 * Checks that a component is added to a scene object found by name, or to its direct children, and
 * that one already there is reused. The calls take only a name, so the fixture publishes its scene
 * manager through GameEntry::Scene for them to search.
 */
#include <gtest/gtest.h>

#include <memory>

#include "entity/CompUtility.h"
#include "entry/GameEntry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace arena {
namespace {

class Marker : public platform::Component {
public:
    // Starts at 0, so a 7 read back later shows that the component was there before the call.
    int Value = 0;
};

class CompUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameEntry::Reset();
        GameEntry::Scene = &m_Scenes;
        platform::Scene& scene = m_Scenes.AddLoadedScene(std::make_unique<platform::Scene>("Level"));
        platform::GameObject& root = scene.CreateGameObject("SpawnNodes");
        root.CreateChild("A");
        root.CreateChild("B").AddComponent<Marker>().Value = 7;
        root.CreateChild("C").CreateChild("Deep");
        m_Root = &root;
    }
    void TearDown() override { GameEntry::Reset(); }

    platform::SceneManager m_Scenes;
    // Points into the scene that m_Scenes owns, so it is not deleted here.
    platform::GameObject* m_Root = nullptr;
};

TEST_F(CompUtilityTest, SelfGetsItsComponentAddedOnceAndReusedAfter) {
    Marker* first = CompUtility::AddComponentToSelf<Marker>("SpawnNodes");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->GetGameObject(), m_Root);
    EXPECT_EQ(CompUtility::AddComponentToSelf<Marker>("SpawnNodes"), first);
    // The count rules out a second marker beside the one that was returned.
    EXPECT_EQ(m_Root->GetComponents<Marker>().size(), 1u);
}

TEST_F(CompUtilityTest, DirectChildrenInOrderKeepingWhatTheyHave) {
    const std::vector<Marker*> markers = CompUtility::AddComponentToSelfChilds<Marker>("SpawnNodes");
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_EQ(markers[0]->GetGameObject().Name(), "A");
    EXPECT_EQ(markers[1]->GetGameObject().Name(), "B");
    EXPECT_EQ(markers[1]->Value, 7);
    EXPECT_EQ(markers[2]->GetGameObject().Name(), "C");
    // Deep is a child of C, two levels below the root, so it must stay without a marker.
    EXPECT_EQ(m_Root->GetTransform().Find("Deep")->GetGameObject().GetComponent<Marker>(), nullptr);
}

TEST_F(CompUtilityTest, UnknownObjectGivesNothing) {
    EXPECT_EQ(CompUtility::AddComponentToSelf<Marker>("Nowhere"), nullptr);
    EXPECT_TRUE(CompUtility::AddComponentToSelfChilds<Marker>("Nowhere").empty());
}

}  // namespace
}  // namespace arena
