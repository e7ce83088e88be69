/*
 * Runs a whole match in a TestWorld to check that loading lays out as many free foods as the level
 * row asks for, and that shutting the game down resets both the list and the running total.
 */
#include <gtest/gtest.h>

#include "actors/foods/FoodsManager.h"
#include "core/game/Game.h"
#include "core/game/LevelGame.h"
#include "data/DRLevel.h"
#include "support/TestWorld.h"

namespace arena::testing {
namespace {

int FreeCount() {
    return static_cast<int>(FoodsManager::Instance().FoodsLogics.size());
}

TEST(FoodsMatchTest, StartBatchSizeComesFromTheLevelRowAndTheShutdownClearsIt) {
    TestWorld world;
    WorldSetup setup;
    setup.User = TestWorld::UserAtLevel(0);
    ASSERT_TRUE(world.Start(setup));
    ASSERT_TRUE(world.WaitForState(GameState::Loaded));
    world.Frame();
    const auto* level = dynamic_cast<LevelGame*>(Game::Instance().CurrentGame.get());
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->DRLevel, nullptr);
    const int start = level->DRLevel->StarRefreshCount();
    // A row asking for zero foods would let the later comparisons pass without proving that
    // anything was produced or cleared.
    ASSERT_GT(start, 0);
    EXPECT_EQ(FreeCount(), start);
    EXPECT_EQ(FoodsManager::Instance().GetCurGameTotalCount(), start);

    Game::Instance().ShutdownGame();
    // Behind the mask the match shuts down and the next one starts loading in the same frame.
    ASSERT_TRUE(world.WaitForState(GameState::Loading, 5.0));
    EXPECT_EQ(FreeCount(), 0);
    EXPECT_EQ(FoodsManager::Instance().GetCurGameTotalCount(), 0);
}

}  // namespace
}  // namespace arena::testing
