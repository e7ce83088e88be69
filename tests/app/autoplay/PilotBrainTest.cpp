/*
 * Steps PilotBrain by hand and checks its state, its walking order and where the stick points. The
 * first group uses profiles whose odds are 0 or 1, so the outcome is fixed and can be compared
 * with exact positions. The second puts a rival and the pilot through the same situation with the
 * same rung values and the same random seed, and requires the same state and destination from
 * both. That comparison holds only while both sides seed and step in the same order, because they
 * draw from one shared random stream.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../actors/players/PlayersFixture.h"
#include "actors/builds/DinoBuildComponent.h"
#include "actors/builds/DinoBuildManager.h"
#include "actors/players/PlayerStates.h"
#include "app/autoplay/AutoplayPilot.h"
#include "app/autoplay/PilotBrain.h"
#include "data/DRPlayer.h"
#include "platform/scene/NavMeshObstacle.h"
#include "platform/scene/Transform.h"

namespace arena::testing {
namespace {

// Decisions start from here, and the foods and sites are laid out around it: a food at (4, 0, 3)
// is 4 m away.
constexpr glm::vec3 kHome{0.0f, 0.0f, 3.0f};

class PilotBrainTest : public PlayersFixture {
protected:
    void AddFood(const glm::vec3& at) { FoodsManager::Instance().AddFoodLogic(FoodsLogic::Create(at)); }
    // Sites reach the manager in the order of the calls, which the test with two unclaimed sites
    // relies on. Position and camp are set before saving, so the manager is handed a finished
    // site.
    DinoBuildComponent& AddSite(const std::string& name, const glm::vec3& at, CampType camp = CampType::Public) {
        platform::GameObject& object = m_Level->CreateGameObject(name);
        object.GetTransform().SetPosition(at);
        auto& site = object.AddComponent<DinoBuildComponent>();
        site.SetCampType(camp);
        DinoBuildManager::Instance().SaveDinoComponent(&site);
        return site;
    }
    // Carried, so no longer lying free, as a pickup leaves it.
    void Carry(PlayerEntity* player, int count) {
        // A failing ASSERT leaves only this helper, not the test that called it: the test goes on
        // with fewer foods but still counts as failed.
        for (int i = 0; i < count; ++i) {
            FoodsEntity* food = GiveFood(player);
            ASSERT_NE(food, nullptr);
            food->Logic()->RemoveAtManager();
        }
    }
    static void Place(PlayerEntity* player, const glm::vec3& at) {
        // The agent is warped and the transform set as well, so that navigation and the visible
        // position agree before the next decision. A player without an agent only has its
        // transform moved.
        if (player->AgentCharacter != nullptr) {
            player->AgentCharacter->Warp(at);
        }
        player->CachedTransform().SetPosition(at);
    }
    // Decision values that always scramble for the nearest food or always unlock a site.
    std::shared_ptr<PlayerEntityData> Profile(bool scramble) {
        auto profile = MakeData(PlayerType::AIPLayer1, CampType::Camp1, kHome);
        // With no idle time the first update already ends the idle. The two odds are opposites, 1
        // and 0 for a scramble and 0 and 1 for a site, so luck cannot change the choice.
        profile->IdleTime = 0.0f;
        profile->FightRandom = scramble ? 1.0f : 0.0f;
        profile->FindEmptyBuildRandom = scramble ? 0.0f : 1.0f;
        return profile;
    }
};

// ---- the pilot's own choices ----

struct FoodTie {
    // Also used as the name of the test case, so it must be unique and hold only letters, digits
    // or underscores.
    const char* Name;
    std::vector<glm::vec3> Foods;  // in the order they appear
    glm::vec3 Expected;
};

// GoogleTest finds this by its signature and prints the name where it would otherwise dump the
// bytes of the struct.
void PrintTo(const FoodTie& c, std::ostream* os) {
    *os << c.Name;
}

class PilotFoodChoice : public PilotBrainTest, public ::testing::WithParamInterface<FoodTie> {};

// The left and right cases hold the same two foods in swapped order, so a choice by side instead
// of by order would fail one of them. In the last case the second food wins because 3.9 m beats 4
// m.
TEST_P(PilotFoodChoice, GoesForTheNearestFoodAndTheFirstOneOnATie) {
    MyPlayerEntity* mine = ShowMine(kHome);
    ASSERT_NE(mine, nullptr);
    for (const glm::vec3& food : GetParam().Foods) {
        AddFood(food);
    }
    PilotBrain brain(0);
    brain.Reset(*mine, Profile(true));
    brain.Update(*mine, Dt);  // the idle is over: the decision is drawn
    brain.Update(*mine, Dt);  // the scramble is chosen and its food picked
    ASSERT_EQ(brain.GetState(), PlayerState::PlayerFindNeadFood);
    // The chosen target is read from the machine's current state. The cast gives null for a state
    // of another type, and the ASSERT then stops before the pointer is used.
    const auto* state = dynamic_cast<const PlayerFindNeadFood*>(brain.Machine()->CurrentState);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->TargetPos(), GetParam().Expected);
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

// Both sites lie 6 m from kHome and SiteB is added before SiteA, so neither distance nor the order
// of the names can explain a walk to (6, 0, 3).
TEST_F(PilotBrainTest, OfTwoUnclaimedSitesItFeedsTheOneListedFirstAndStandsStillOnIt) {
    MyPlayerEntity* mine = ShowMine(kHome);
    ASSERT_NE(mine, nullptr);
    Carry(mine, 2);
    AddSite("SiteB", {6.0f, 0.0f, 3.0f});
    AddSite("SiteA", {-6.0f, 0.0f, 3.0f});
    PilotBrain brain(0);
    brain.Reset(*mine, Profile(false));
    for (int i = 0; i < 3; ++i) {
        brain.Update(*mine, Dt);
    }
    EXPECT_EQ(brain.GetState(), PlayerState::PlayerFindBuild);
    ASSERT_TRUE(brain.Steer().has_value());
    EXPECT_EQ(*brain.Steer(), glm::vec3(6.0f, 0.0f, 3.0f));

    // On the site the stick lets go: a local player's food goes into an unclaimed site only while it stands.
    Place(mine, {5.2f, 0.0f, 3.0f});
    // At x 5.2 the player is 0.8 m from the site's centre. State and order stay while the steer
    // goes empty, so an empty Steer does not mean that the brain has nothing to do.
    brain.Update(*mine, Dt);
    EXPECT_EQ(brain.GetState(), PlayerState::PlayerFindBuild);
    EXPECT_TRUE(brain.Order().has_value());
    EXPECT_FALSE(brain.Steer().has_value());
}

TEST_F(PilotBrainTest, AKnockSendsItScramblingAndARungItDoesNotHaveLeavesItStill) {
    MyPlayerEntity* mine = ShowMine(kHome);
    ASSERT_NE(mine, nullptr);
    PilotBrain brain(0);
    auto profile = Profile(true);
    // Replaces the zero from Profile, so that the first frame does not end the idle before the
    // knock arrives.
    profile->IdleTime = 1.0f;
    brain.Reset(*mine, profile);
    brain.Update(*mine, Dt);
    // The knock is put on the player, not on the brain: the brain has to notice the player's state
    // in its next update, and again when the player is back to idle.
    mine->ChangeState(PlayerState::PlayerBeAttrack);
    brain.Update(*mine, Dt);
    EXPECT_FALSE(brain.Steer().has_value());
    mine->ChangeState(PlayerState::PlayerIdle);
    brain.Update(*mine, Dt);
    // FightCount 0 in these values: the scramble ends at once, as a rival's does.
    EXPECT_EQ(brain.GetState(), PlayerState::PlayerIdle);

    PilotBrain missing(4242);
    // Without a profile the brain takes the values of its own rung. For 4242 it gets none, so it
    // ends up with no state and no steer, and the number shows up in the log.
    missing.Reset(*mine);
    missing.Update(*mine, Dt);
    EXPECT_FALSE(missing.GetState().has_value());
    EXPECT_FALSE(missing.Steer().has_value());
    EXPECT_GE(CountLogs("4242"), 1);
}

TEST_F(PilotBrainTest, TheStickPointsRoundAWallAndStraightAcrossOpenGround) {
    const glm::vec3 from(-4.0f, 0.0f, 0.0f);
    const glm::vec3 to(4.0f, 0.0f, 0.0f);
    EXPECT_EQ(AutoplayPilot::Aim(from, to), to);

    platform::GameObject& wall = m_Entities.InstanceScene().CreateGameObject("Wall");
    wall.GetTransform().SetPosition({0.0f, 0.5f, 0.0f});
    auto& obstacle = wall.AddComponent<platform::NavMeshObstacle>();
    obstacle.Shape = platform::ObstacleShape::Box;
    // Centred on the origin, the wall covers x -0.5 to 0.5 and z -6 to 6, right across the
    // straight line between the two points. Any way round has to pass an end, which is why the
    // bound on z below is 5.
    obstacle.Size = glm::vec3(1.0f, 1.0f, 12.0f);
    // A frame has to pass before the second question, so that the new obstacle counts in the
    // navigation.
    Frame();
    const glm::vec3 aim = AutoplayPilot::Aim(from, to);
    // Towards an end of the wall, not into it.
    EXPECT_GT(std::abs(aim.z), 5.0f) << aim.x << ", " << aim.z;
    // The aim is the next point to walk to, not the last: an x beyond 0.5 would already lie past
    // the wall and lead the stick through its corner.
    EXPECT_LT(aim.x, 0.5f);
}

// ---- the pilot and a rival of the same rung ----

struct Situation {
    const char* Name;
    std::vector<glm::vec3> Foods;
    // Both the pilot and each rival are given this many foods, so they decide with equal stacks.
    int Carried;
    std::vector<std::pair<glm::vec3, CampType>> Sites;
    bool RivalCampNearby;
    // Each of these must come out of some rung and seed, so the situation tests the choice it is about.
    std::set<PlayerState> Shows;
};

void PrintTo(const Situation& c, std::ostream* os) {
    *os << c.Name;
}

// What a decision came to after a few frames in place: the state and the last walking order.
struct Action {
    PlayerState State;
    // Empty when the decision sent the player nowhere.
    std::optional<glm::vec3> Order;
};

class SameRungSameAction : public PilotBrainTest, public ::testing::WithParamInterface<Situation> {
protected:
    // Both parks are about 23 m from kHome and 30 m from each other, so whoever is not deciding
    // stands well away from the one who is.
    static constexpr glm::vec3 kRivalPark{-15.0f, 0.0f, -15.0f};
    static constexpr glm::vec3 kMinePark{15.0f, 0.0f, -15.0f};
    static constexpr int kFrames = 3;

    // Run the same way for both: the idle runs out, then a few frames of the decision, without the world moving.
    Action RivalDecides(AIPlayerEntity* rival, std::uint64_t seed) {
        Place(rival, kHome);
        // One rival serves six seeds in a row, so what the previous run left here must not reach
        // the next decision.
        rival->PursuitProtectTime = 0.0f;
        rival->InitFsm();
        // Seeded after the machine is set up, just as PilotDecides seeds after Reset, so that
        // draws made during setup cannot shift the stream on one side only.
        platform::Random::Shared().Seed(seed);
        // A point no decision picks: the destination after the frames says whether the rival was sent anywhere.
        const glm::vec3 before(-19.5f, 0.0f, 19.5f);
        rival->AgentCharacter->SetDestination(before);
        // One step of 2 s, then kFrames short ones. PilotDecides must take the same steps, since
        // another number of updates could use up another number of random draws.
        rival->PlayerFsm->Update(2.0f);
        for (int i = 0; i < kFrames; ++i) {
            rival->PlayerFsm->Update(Dt);
        }
        const glm::vec3 after = rival->AgentCharacter->Destination();
        Action action{rival->CurrentState(), std::nullopt};
        if (after != before) {
            action.Order = after;
        }
        Place(rival, kRivalPark);
        return action;
    }
    Action PilotDecides(MyPlayerEntity* mine, int rung, std::uint64_t seed) {
        Place(mine, kHome);
        // A new brain for each seed keeps nothing of the last decision, as InitFsm does for the
        // rival.
        PilotBrain brain(rung);
        brain.Reset(*mine);
        platform::Random::Shared().Seed(seed);
        brain.Update(*mine, 2.0f);
        for (int i = 0; i < kFrames; ++i) {
            brain.Update(*mine, Dt);
        }
        Place(mine, kMinePark);
        // A brain without a state is reported as PlayerFail, so the comparison can show a mismatch
        // instead of reading an empty optional.
        return Action{brain.GetState().value_or(PlayerState::PlayerFail), brain.Order()};
    }
};

TEST_P(SameRungSameAction, OnEveryRungAndSeed) {
    const Situation& situation = GetParam();
    MyPlayerEntity* mine = ShowMine(kMinePark);
    ASSERT_NE(mine, nullptr);
    if (situation.RivalCampNearby) {
        ASSERT_NE(ShowRival(CampType::Camp2, {10.0f, 0.0f, -12.0f}), nullptr);
    }
    Carry(mine, situation.Carried);
    int n = 0;
    for (const auto& [at, camp] : situation.Sites) {
        AddSite("Site" + std::to_string(++n), at, camp);
    }
    for (const glm::vec3& food : situation.Foods) {
        AddFood(food);
    }
    // The position held in the data is separate from where Place puts the player. It is kHome for
    // the pilot here and for each rival below, so a choice that reads it starts from the same
    // point.
    mine->Data->SetPosition(kHome);

    std::set<PlayerState> seen;
    AIPlayerEntity* rival = nullptr;
    int benched = 0;
    // Five rungs with six seeds each make up to 30 compared decisions for a situation.
    for (int rung : {1001, 1004, 1006, 1009, 1012}) {
        if (rival != nullptr) {
            // The last rung's rival waits out the rest far away without deciding.
            rival->Data->IdleTime = 1e6f;
            rival->Data->FindPlayerInterval = 1e6f;
            rival->InitFsm();
            // Four rivals get benched, at z -8, -4, 0 and 4, so no two share a spot.
            Place(rival, {-18.0f, 0.0f, -8.0f + 4.0f * static_cast<float>(benched++)});
        }
        rival = ShowRival(CampType::Camp1, kRivalPark, [rung](PlayerEntityData& d) {
            // Names the rung as the next set of values and removes the wait for it, so the single
            // update below is enough to take it over.
            d.RefreshPlayerDataID = rung;
            d.RefreshPlayerDataTime = 0;
        });
        ASSERT_NE(rival, nullptr);
        Carry(rival, situation.Carried);
        rival->Data->SetPosition(kHome);
        // The rival takes the rung's values the way a rival steps up a rung in a match.
        rival->UpDataPlayerData(3.0f);
        // Without these two checks a rival still on its starting values could go unnoticed, and
        // the comparison would say nothing about the rung.
        ASSERT_TRUE(rival->HasRefeshData());
        ASSERT_FLOAT_EQ(rival->Data->IdleTime, m_Tables.GetDataTable<DRPlayer>()->GetDataRow(rung)->IdleTime());
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            const Action rivalAction = RivalDecides(rival, seed);
            const Action pilotAction = PilotDecides(mine, rung, seed);
            SCOPED_TRACE("rung " + std::to_string(rung) + ", seed " + std::to_string(seed));
            EXPECT_EQ(pilotAction.State, rivalAction.State)
                << ToString(pilotAction.State) << " against " << ToString(rivalAction.State);
            // This one is an ASSERT because both orders are read below as soon as the pilot has
            // one.
            ASSERT_EQ(pilotAction.Order.has_value(), rivalAction.Order.has_value()) << ToString(rivalAction.State);
            if (pilotAction.Order) {
                EXPECT_NEAR(pilotAction.Order->x, rivalAction.Order->x, 1e-3f);
                EXPECT_NEAR(pilotAction.Order->z, rivalAction.Order->z, 1e-3f);
            }
            // Gathered over all rungs and seeds: a state in Shows needs to turn up just once, not
            // on every rung.
            seen.insert(rivalAction.State);
        }
    }
    for (PlayerState state : situation.Shows) {
        EXPECT_EQ(seen.count(state), 1u) << situation.Name << " never chose " << ToString(state);
    }
}

// The food at (19, 0, 19) lies about 25 m from kHome, and that case must show a random move, while
// an empty ground must still show PlayerFindFood. The cases with 16 carried foods differ in their
// sites, which is what opens feeding, upgrading or raiding.
INSTANTIATE_TEST_SUITE_P(
    Situations, SameRungSameAction,
    ::testing::Values(Situation{"FoodAroundHome",
                                {{4.0f, 0.0f, 3.0f}, {-3.0f, 0.0f, 6.0f}, {2.0f, 0.0f, -1.0f}},
                                0,
                                {},
                                false,
                                {PlayerState::PlayerFindFood}},
                      Situation{
                          "FoodBeyondReach", {{19.0f, 0.0f, 19.0f}}, 0, {}, false, {PlayerState::PlayerRandomMove}},
                      Situation{"NothingOnTheGround", {}, 0, {}, false, {PlayerState::PlayerFindFood}},
                      Situation{"AStackAndAnUnclaimedSite",
                                {{4.0f, 0.0f, 0.0f}, {-4.0f, 0.0f, 5.0f}},
                                16,
                                {{{6.0f, 0.0f, 8.0f}, CampType::Public}},
                                false,
                                {PlayerState::PlayerFindBuild, PlayerState::PlayerFindFood}},
                      Situation{"AStackAnOwnSiteAndAnUnclaimedOne",
                                {{4.0f, 0.0f, 0.0f}, {-4.0f, 0.0f, 5.0f}},
                                16,
                                {{{-6.0f, 0.0f, 3.0f}, CampType::Camp1}, {{6.0f, 0.0f, -3.0f}, CampType::Public}},
                                false,
                                {PlayerState::PlayerUpgradeBuild, PlayerState::PlayerFindBuild}},
                      Situation{"AStackAndAnotherCampToRaid",
                                {{4.0f, 0.0f, 0.0f}, {-4.0f, 0.0f, 5.0f}},
                                16,
                                {{{-6.0f, 0.0f, 3.0f}, CampType::Camp1}, {{12.0f, 0.0f, -12.0f}, CampType::Camp2}},
                                true,
                                {PlayerState::PlayerPursuit, PlayerState::PlayerUpgradeBuild}}),
    [](const ::testing::TestParamInfo<Situation>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace arena::testing
