#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../../actors/players/PlayersFixture.h"
#include "actors/builds/DinoBuildComponent.h"
#include "actors/builds/DinoBuildManager.h"
#include "app/autoplay/PilotBrain.h"

namespace arena::testing {
namespace {

// The pilot of the local player on a small field: it leaves its idle at once and, by its profile, either scrambles
// for the nearest food or goes to feed an unclaimed site.
class PilotBrainTest : public PlayersFixture {
protected:
    static constexpr glm::vec3 kHome{0.0f, 0.0f, 3.0f};

    void SetUp() override {
        PlayersFixture::SetUp();
        m_Mine = ShowMine(kHome);
        ASSERT_NE(m_Mine, nullptr);
    }

    static PilotProfile Scrambler() {
        PilotProfile profile;
        profile.IdleTime = 0.0f;
        profile.FindFoodRange = 100.0f;
        profile.FightRandom = 1.0f;  // always goes for the nearest food
        return profile;
    }
    static PilotProfile Builder() {
        PilotProfile profile;
        profile.IdleTime = 0.0f;
        profile.FindFoodRange = 100.0f;
        profile.FindEmptyBuildRandom = 1.0f;  // always feeds an unclaimed site
        return profile;
    }

    void AddFood(const glm::vec3& at) { FoodsManager::Instance().AddFoodLogic(FoodsLogic::Create(at)); }
    DinoBuildComponent& AddSite(const std::string& name, const glm::vec3& at) {
        platform::GameObject& object = m_Level->CreateGameObject(name);
        object.GetTransform().SetPosition(at);
        auto& site = object.AddComponent<DinoBuildComponent>();
        DinoBuildManager::Instance().SaveDinoComponent(&site);
        return site;
    }

    // Where the pilot walks in its first frame.
    std::optional<glm::vec3> FirstStep(const PilotProfile& profile, PilotBrain::State& state) {
        PilotBrain brain(profile);
        brain.Reset(kHome);
        std::optional<glm::vec3> target = brain.Update(*m_Mine, Dt);
        state = brain.GetState();
        return target;
    }

    MyPlayerEntity* m_Mine = nullptr;
};

struct FoodTie {
    const char* Name;
    std::vector<glm::vec3> Foods;  // in the order they appear
    glm::vec3 Expected;
};

void PrintTo(const FoodTie& c, std::ostream* os) {
    *os << c.Name;
}

class PilotFoodChoice : public PilotBrainTest, public ::testing::WithParamInterface<FoodTie> {};

TEST_P(PilotFoodChoice, GoesForTheNearestFoodAndTheFirstOneOnATie) {
    for (const glm::vec3& food : GetParam().Foods) {
        AddFood(food);
    }
    PilotBrain::State state{};
    const std::optional<glm::vec3> target = FirstStep(Scrambler(), state);
    EXPECT_EQ(state, PilotBrain::State::FindNeadFood);
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(*target, GetParam().Expected);
}

// Both foods of a tie lie 4 m from the pilot.
INSTANTIATE_TEST_SUITE_P(
    Foods, PilotFoodChoice,
    ::testing::Values(
        FoodTie{"TieGoesToTheFirstOnTheLeft", {{-4.0f, 0.0f, 3.0f}, {4.0f, 0.0f, 3.0f}}, {-4.0f, 0.0f, 3.0f}},
        FoodTie{"TieGoesToTheFirstOnTheRight", {{4.0f, 0.0f, 3.0f}, {-4.0f, 0.0f, 3.0f}}, {4.0f, 0.0f, 3.0f}},
        FoodTie{"ThreeWayTieGoesToTheFirst",
                {{0.0f, 0.0f, 7.0f}, {4.0f, 0.0f, 3.0f}, {-4.0f, 0.0f, 3.0f}},
                {0.0f, 0.0f, 7.0f}},
        FoodTie{"ALaterNearerFoodBeatsTheFirst", {{4.0f, 0.0f, 3.0f}, {-3.9f, 0.0f, 3.0f}}, {-3.9f, 0.0f, 3.0f}}),
    [](const ::testing::TestParamInfo<FoodTie>& info) { return std::string(info.param.Name); });

TEST_F(PilotBrainTest, OfTwoUnclaimedSitesItFeedsTheOneListedFirst) {
    // Carried, so no longer lying free, as a pickup leaves it.
    for (int i = 0; i < 2; ++i) {
        FoodsEntity* food = GiveFood(m_Mine);
        ASSERT_NE(food, nullptr);
        food->Logic()->RemoveAtManager();
    }
    AddSite("SiteB", {6.0f, 0.0f, 3.0f});
    AddSite("SiteA", {-6.0f, 0.0f, 3.0f});
    PilotBrain::State state{};
    const std::optional<glm::vec3> target = FirstStep(Builder(), state);
    EXPECT_EQ(state, PilotBrain::State::FindBuild);
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(*target, glm::vec3(6.0f, 0.0f, 3.0f));
}

}  // namespace
}  // namespace arena::testing
