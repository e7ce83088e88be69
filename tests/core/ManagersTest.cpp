/*
 * Checks two singleton managers in a clean world: the data manager's values follow the A/B
 * switches, and the revive manager's allowance runs out and is refilled.
 */
#include <gtest/gtest.h>

#include "CoreFakes.h"
#include "core/DataManager.h"
#include "core/ReviveManager.h"

namespace arena {
namespace {

class ManagersTest : public ::testing::Test {
protected:
    testing::CleanWorld world;
    testing::FakeAbSettings ab;
};

TEST_F(ManagersTest, DataManagerFollowsTheAbSwitches) {
    GameEntry::AbSettings = &ab;
    struct Case {
        bool ChampLevel;
        bool Collection;
        int FreeJoin;
        int Foods;
    };
    // ChampLevel alone decides the free-join count and Collection alone the food id; the four
    // pairs show that neither affects the other.
    const Case cases[] = {
        {true, true, 1, 20001}, {false, true, 0, 20001}, {true, false, 1, 20002}, {false, false, 0, 20002}};
    for (const Case& c : cases) {
        ab.ChampLevel = c.ChampLevel;
        ab.Collection = c.Collection;
        DataManager::Instance().Init();
        EXPECT_EQ(DataManager::Instance().FreeJoinChampGameCount, c.FreeJoin);
        EXPECT_EQ(DataManager::Instance().FoodsDefaultID, c.Foods);
    }
    // Init is not called again here: clearing re-reads the switch, taking the id from 20002 to
    // 20001.
    ab.Collection = true;
    DataManager::Instance().ClearAllCached();
    EXPECT_EQ(DataManager::Instance().FoodsDefaultID, 20001);
}

TEST_F(ManagersTest, ReviveManagerCountsRevivesPerMatch) {
    ReviveManager& revive = ReviveManager::Instance();
    EXPECT_TRUE(revive.CanRevive());
    revive.ReduceReviveCount();
    EXPECT_FALSE(revive.CanRevive());
    revive.ClearAllCached();
    EXPECT_TRUE(revive.CanRevive());

    // An allowance of 2 takes two reductions to use up.
    revive.ReviveCount = 2;
    revive.ClearAllCached();
    revive.ReduceReviveCount();
    EXPECT_TRUE(revive.CanRevive());
    revive.ReduceReviveCount();
    EXPECT_FALSE(revive.CanRevive());
}

}  // namespace
}  // namespace arena
