/*
 * Checks how a win moves the skin in progress: SkinProgressManager picks the skin from the user
 * record, adds the table's share per win to the stored percentage, and counts the shown number up
 * to it. The fixture starts a world at level row 3, and ResultScreens then sets the percentage
 * and, where the sum matters, the share. RefreshPlayerSkinInfo has to follow that preparation and
 * come before the other calls, since it takes up the skin they work on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "entry/GameEntry.h"
#include "support/ResultScreens.h"
#include "support/TestWorld.h"
#include "ui/shop/SkinProgressManager.h"
#include "user/UserComponent.h"

namespace arena::testing {
namespace {

// The manager on the game's own record and tables, its skin in progress set to a known percentage.
class SkinProgressManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        WorldSetup setup;
        setup.User = TestWorld::UserAtLevel(3);
        ASSERT_TRUE(world.Start(setup));
        manager = &SkinProgressManager::Instance();
    }

    // Reads the live record, not the manager, so a test can compare the two. The -1 for a missing
    // entry cannot be confused with a stored progress of 0.
    int StoredProgress(int skin) const {
        const auto& skins = GameEntry::User->PlayerSkinInfo();
        const auto item =
            std::find_if(skins.begin(), skins.end(), [skin](const ItemSetting& s) { return s.Id == skin; });
        return item != skins.end() ? item->UnlockProgress : -1;
    }

    TestWorld world;
    SkinProgressManager* manager = nullptr;
};

TEST_F(SkinProgressManagerTest, AWinNearTheTopIsClampedToFullAndCompletesTheSkin) {
    const int skin = ResultScreens::SetSkinProgress(90);
    ASSERT_NE(skin, 0);
    // 90 and 19 make 109, which must be stored as 100. AddRealProgress returns true for the win
    // that completes the skin and false for one that does not, as with 59 in the next test.
    ResultScreens::SetProgressPerWin(skin, 19);
    ASSERT_TRUE(manager->RefreshPlayerSkinInfo());
    EXPECT_EQ(manager->GetSkinID(), skin);
    EXPECT_FALSE(manager->RealProgressIsMax());
    EXPECT_TRUE(manager->AddRealProgress());
    EXPECT_EQ(StoredProgress(skin), 100);
    const std::optional<UserSetting> record = world.SavedUser();
    ASSERT_TRUE(record.has_value());
    const std::vector<ItemSetting>& saved = record->PlayerSkinInfo;
    EXPECT_TRUE(std::any_of(saved.begin(), saved.end(),
                            [skin](const ItemSetting& s) { return s.Id == skin && s.UnlockProgress == 100; }));
    EXPECT_TRUE(manager->RealProgressIsMax());
    EXPECT_EQ(manager->GetCurProgress(0.0f), 100) << "a complete skin shows its end at once";
}

TEST_F(SkinProgressManagerTest, TheShownProgressClimbsToTheStoredOneInASecondRoundedUp) {
    const int skin = ResultScreens::SetSkinProgress(40);
    ResultScreens::SetProgressPerWin(skin, 19);
    ASSERT_TRUE(manager->RefreshPlayerSkinInfo());
    EXPECT_FALSE(manager->AddRealProgress());
    EXPECT_EQ(StoredProgress(skin), 59);
    EXPECT_FALSE(manager->RealProgressIsMax());
    // The argument is the time since the last call, and the calls add up. The climb is from 40 to
    // 59: after 0.02 s it is 40.38, shown as 41; after 0.5 s in all 49.5, shown as 50; after a
    // full second 59.
    EXPECT_EQ(manager->GetCurProgress(0.02f), 41);
    EXPECT_EQ(manager->GetCurProgress(0.48f), 50);
    EXPECT_EQ(manager->GetCurProgress(0.5f), 59);
    EXPECT_EQ(manager->GetCurProgress(5.0f), 59) << "it never passes the stored progress";
}

TEST_F(SkinProgressManagerTest, ASkinWithoutATableRowAddsNothingAndSaysSo) {
    const int skin = ResultScreens::SetSkinProgress(40);
    // The new table holds a row for 10001 alone, so the skin in progress has none. The refresh
    // still finds the skin but warns, and a win then adds nothing.
    GameEntry::DataTable->DestroyDataTable<DRShopPlayerSkin>();
    GameEntry::DataTable->LoadDataTableFromText<DRShopPlayerSkin>("ShopPlayerSkin", "\t10001\t\t1\t0\t1\t3\t0\t0\n");
    ASSERT_TRUE(manager->RefreshPlayerSkinInfo());
    EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Warning, "ID Isempty "));
    EXPECT_FALSE(manager->AddRealProgress());
    EXPECT_EQ(StoredProgress(skin), 40);
}

TEST_F(SkinProgressManagerTest, WithEverySkinEarnedNothingIsInProgress) {
    // The record marks the end of the progress skins with -1.
    WorldSetup setup;
    setup.User = TestWorld::UserAtLevel(3);
    // SetUp has already started a world with a skin in progress, so the world is started again
    // with this record and the refresh must now report that there is none, with 0 as the skin id.
    setup.User->ProgressUnlockID = -1;
    ASSERT_TRUE(world.Start(setup));
    manager = &SkinProgressManager::Instance();
    EXPECT_FALSE(manager->RefreshPlayerSkinInfo());
    EXPECT_FALSE(manager->AddRealProgress());
    EXPECT_EQ(manager->GetSkinID(), 0);
}

TEST_F(SkinProgressManagerTest, UnlockingGrantsTheSkinAndWearsIt) {
    const int skin = ResultScreens::SetSkinProgress(90);
    ASSERT_TRUE(manager->RefreshPlayerSkinInfo());
    // The share per win is left as the table has it, so the result is not checked; what counts
    // here is that UnlockSkin unlocks the skin, wears it and saves both.
    manager->AddRealProgress();
    manager->UnlockSkin();
    ASSERT_TRUE(world.SavedUser().has_value());
    const UserSetting saved = *world.SavedUser();
    EXPECT_EQ(saved.SkinID, skin);
    EXPECT_TRUE(std::any_of(saved.PlayerSkinInfo.begin(), saved.PlayerSkinInfo.end(), [skin](const ItemSetting& s) {
        return s.Id == skin && s.UnlockStatue == UnlockStatue::Unlock;
    }));
}

}  // namespace
}  // namespace arena::testing
