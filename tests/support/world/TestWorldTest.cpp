/*
 * Puts the TestWorld harness itself under test, so that the suites built on it can rely on how it
 * starts, runs and cleans up a game. Starting a world fills process-wide slots such as
 * GameEntry::Entity and creates a data folder; Reset empties those slots and removes the folder.
 * The tests therefore cover one world and also worlds that follow each other in one process. The
 * rest covers what a started world offers: seeded matches, the saved record, timed waits and
 * button presses.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "actors/players/AIPlayerEntity.h"
#include "actors/players/MyPlayerEntity.h"
#include "app/procedures/ProcedureMain.h"
#include "core/game/Game.h"
#include "entry/GameEntry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIManager.h"
#include "support/TestWorld.h"
#include "ui/frontend/CommonButton.h"

namespace arena::testing {
namespace {

namespace fs = std::filesystem;

// Where every player stands, in show order: two runs that agree on this agree on the match so far.
std::vector<glm::vec3> PlayerPositions(TestWorld& world) {
    std::vector<glm::vec3> positions;
    for (PlayerEntity* player : world.Shown<PlayerEntity>()) {
        positions.push_back(player->CachedTransform().Position());
    }
    return positions;
}

TEST(TestWorld, StartsTheGamesOwnCompositionOnAFreshDataFolder) {
    TestWorld world;
    const auto begin = std::chrono::steady_clock::now();
    ASSERT_TRUE(world.Start());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    // The time is only recorded in the test report; no limit is asserted, so a slow machine does
    // not fail the test.
    RecordProperty("StartupMilliseconds", static_cast<int>(seconds * 1000.0));

    EXPECT_TRUE(world.Game().Procedures().IsCurrent<ProcedureMain>());
    EXPECT_EQ(GameEntry::Entity, &world.Entities());
    EXPECT_EQ(GameEntry::UI, &world.Game().UI());
    EXPECT_EQ(GameEntry::Scheduler, &world.App().GetScheduler());
    EXPECT_TRUE(fs::is_directory(world.DataDir()));
    // The folder name carries the name of the running test, so a folder found on disk can be
    // traced to its test.
    EXPECT_NE(world.DataDir().string().find("StartsTheGamesOwnComposition"), std::string::npos);
}

TEST(TestWorld, ResetLeavesNoGlobalSlotSetAndRemovesTheDataFolder) {
    // Leftovers is static and looks at the whole process, so it has to be asked before this test
    // starts a world of its own.
    EXPECT_EQ(TestWorld::Leftovers(), std::vector<std::string>{}) << "an earlier test leaked";
    TestWorld world;
    ASSERT_TRUE(world.StartTutorial());
    EXPECT_FALSE(TestWorld::Leftovers().empty());
    // Copied before Reset, because the path is still needed afterwards to check that the folder is
    // gone.
    const fs::path data = world.DataDir();
    world.Reset();
    EXPECT_EQ(TestWorld::Leftovers(), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(data));
    EXPECT_FALSE(world.Started());
    world.Reset();  // twice is harmless

    // The next world in the same process starts as the first did.
    ASSERT_TRUE(world.StartLevel(0));
    EXPECT_NE(world.FirstShown<MyPlayerEntity>(), nullptr);
}

TEST(TestWorld, AWorldAfterAnotherPlaysTheSameMatchForTheSameSeed) {
    std::vector<glm::vec3> first;
    {
        // The inner scope destroys this world before the next one starts, as both would use the
        // same global slots.
        TestWorld world;
        ASSERT_TRUE(world.StartLevel(1, 77));
        world.Run(5.0);
        first = PlayerPositions(world);
    }
    TestWorld world;
    ASSERT_TRUE(world.StartLevel(1, 77));
    world.Run(5.0);
    const std::vector<glm::vec3> second = PlayerPositions(world);
    // Row 1 has two rivals, which with the player's own entity makes three. Without this count two
    // empty lists would agree and prove nothing, and the next check keeps the index into the
    // second list in range.
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Compared exactly, with no tolerance: the same seed and the same run time must repeat the
        // match, not merely come close.
        EXPECT_EQ(first[i], second[i]) << "player " << i;
    }
}

TEST(TestWorld, MatchesStartInTheirStartStateWithTheirPlayers) {
    struct Case {
        const char* What;
        // Both start methods share this signature, so one loop can drive them. Default arguments
        // do not apply through a member pointer, which is why the call below passes the seed 1
        // itself.
        bool (TestWorld::*Begin)(int, std::uint64_t);
        int Row;
        GameType Type;
        std::size_t Rivals;
    };
    // Level rows count from zero, so row 10 is level 11.
    const Case cases[] = {
        {"level 1", &TestWorld::StartLevel, 0, GameType::Level, 1u},
        {"level 2", &TestWorld::StartLevel, 1, GameType::Level, 2u},
        // Past level 3 the players wait for the battle to be pressed.
        {"level 11", &TestWorld::StartLevel, 10, GameType::Level, 3u},
        {"championship 1", &TestWorld::StartChampionship, 1, GameType::Championships, 0u},
    };
    for (const Case& c : cases) {
        TestWorld world;
        ASSERT_TRUE((world.*c.Begin)(c.Row, 1)) << c.What;
        EXPECT_EQ(world.State(), GameState::Start) << c.What;
        EXPECT_EQ(Game::Instance().GameType, c.Type) << c.What;
        EXPECT_NE(world.FirstShown<MyPlayerEntity>(), nullptr) << c.What;
        EXPECT_EQ(world.Shown<AIPlayerEntity>().size(), c.Rivals) << c.What;
    }
    TestWorld tutorial;
    ASSERT_TRUE(tutorial.StartTutorial());
    EXPECT_EQ(Game::Instance().GameType, GameType::Guide);
}

TEST(TestWorld, TheSavedRecordIsReadBackFromTheDataFolder) {
    TestWorld world;
    ASSERT_TRUE(world.StartChampionship(0));
    std::optional<UserSetting> saved = world.SavedUser();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->JoinChampCount, 1) << "joining the championship is saved as the players come in";
    EXPECT_TRUE(saved->LastGameIsTournament);

    Game::Instance().FinishGame(GameFinish::Success);
    // The finished result is looked up in the saved record after one more frame, and the record
    // has to be read again because the earlier one is a snapshot.
    world.Frame();
    saved = world.SavedUser();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->ChampLevelId, 1);
    EXPECT_FALSE(saved->LastGameIsTournament);
    ASSERT_EQ(saved->TournamentRecords.size(), 1u);
}

TEST(TestWorld, AWaitThatNeverEndsFailsNamingWhatItWaitedFor) {
    TestWorld world;
    ASSERT_TRUE(world.Start());
    const double before = world.Time();
    // The macro catches the failure that RunUntil reports and passes only if there is exactly one,
    // non-fatal, containing the given text.
    EXPECT_NONFATAL_FAILURE(world.RunUntil([] { return false; }, "pigs fly", 0.5), "waiting until pigs fly");
    // The wait may miss its limit by up to a thirtieth of a second, so about 0.467 to 0.533 s
    // passes.
    EXPECT_NEAR(world.Time() - before, 0.5, 1.0 / 30.0);

    // A paused game does not hold the wait up.
    world.App().GetBase().SetGameSpeed(0.0f);
    // At speed zero, a limit counted in scaled game time would never be reached and this call
    // would not return.
    EXPECT_NONFATAL_FAILURE(world.RunUntil([] { return false; }, "the pause ends", 0.5),
                            "waiting until the pause ends");
}

TEST(TestWorld, PressingAButtonGoesThroughTheUIsPointerRouter) {
    TestWorld world;
    ASSERT_TRUE(world.Start());
    platform::GameObject& object = world.Game().UI().Root().CreateChild("TestBtn");
    auto& rect = object.AddComponent<platform::RectTransform>();
    rect.SizeDelta = glm::vec2(200.0f, 100.0f);
    object.AddComponent<platform::Image>();
    int clicks = 0;
    object.AddComponent<CommonButton>().AddClickListen([&clicks] { ++clicks; });
    world.Frame();

    EXPECT_TRUE(world.PressButton("TestBtn"));
    EXPECT_EQ(clicks, 1);
    EXPECT_NONFATAL_FAILURE(world.PressButton("NoSuchBtn"), "no UI object 'NoSuchBtn' is shown");
    // An inactive object is reported just like one that does not exist.
    object.SetActive(false);
    EXPECT_NONFATAL_FAILURE(world.PressButton("TestBtn"), "no UI object 'TestBtn' is shown");
    // Still one: neither failed press reached the listener.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace arena::testing
