#include "UserFixture.h"

using arena::ItemSetting;
using arena::UnlockStatue;
using arena::UnlockType;
using Row = arena::IUserTables::ShopSkinRow;

TEST_F(UserFixture, ShopSkinsAreTakenFromTheTableOnce) {
    m_Tables.Skins = {{10001, 1, 0, 1}, {10002, 4, 100, 1}, {10003, 3, 2, 1}, {10004, 9, 7, 1}, {10005, 2, 500, 0}};
    m_User->Init();
    const auto& list = m_User->PlayerSkinInfo();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], (ItemSetting{10001, UnlockType::Default, UnlockStatue::Unlock, 0, 100}));
    EXPECT_EQ(list[1], (ItemSetting{10002, UnlockType::ProgressUnlock, UnlockStatue::Lock, 100, 0}));
    EXPECT_EQ(list[2], (ItemSetting{10003, UnlockType::VideoUnlock, UnlockStatue::Lock, 2, 0}));
    EXPECT_EQ(list[3], (ItemSetting{10004, UnlockType::None, UnlockStatue::None, 7, 0}));

    // Progress made is kept while the count of shop skins is unchanged.
    m_User->PlayerSkinInfoItem({10002, UnlockType::ProgressUnlock, UnlockStatue::Lock, 100, 60});
    auto next = MakeUser();
    next->Init();
    EXPECT_EQ(next->PlayerSkinInfo()[1].UnlockProgress, 60);

    // A new shop skin in the table merges the rows again: existing ids are overwritten, new ones appended.
    m_Tables.Skins[4].UseAtShop = 1;
    auto grown = MakeUser();
    grown->Init();
    ASSERT_EQ(grown->PlayerSkinInfo().size(), 5u);
    EXPECT_EQ(grown->PlayerSkinInfo()[1].UnlockProgress, 0);
    EXPECT_EQ(grown->PlayerSkinInfo()[4].Id, 10005);
}

TEST_F(UserFixture, MergingAnItemOverwritesTheFirstWithItsIdOrAppends) {
    m_User->Init();
    m_User->PlayerSkinInfo(
        {{10001, UnlockType::Default, UnlockStatue::Unlock, 0, 100}, {0, UnlockType::None, UnlockStatue::None, 0, 0}});
    m_User->PlayerSkinInfoItem({10001, UnlockType::GoldUnlock, UnlockStatue::Lock, 9, 1});
    m_User->PlayerSkinInfoItem({0, UnlockType::VideoUnlock, UnlockStatue::Lock, 1, 0});
    const auto& list = m_User->PlayerSkinInfo();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], (ItemSetting{10001, UnlockType::GoldUnlock, UnlockStatue::Lock, 9, 1}));
    EXPECT_EQ(list[2].UnlockType, UnlockType::VideoUnlock);
}

TEST_F(UserFixture, ProgressWalkSkipsOwnedSkinsAndTurnsFinishedOnesIntoVideoSkins) {
    m_Tables.Skins = {{10001, 1, 0, 1}, {10002, 4, 100, 1}, {10003, 4, 100, 1}, {10004, 3, 2, 1}};
    m_User->Init();

    // The default skin at 0 is passed; the first progress skin is the one in work.
    auto current = m_User->SkinProgressSetting();
    ASSERT_TRUE(current.has_value());
    EXPECT_EQ(current->Id, 10002);
    EXPECT_EQ(m_User->Data().ProgressUnlockID, 1);
    // Still locked and not complete: it stays.
    EXPECT_EQ(m_User->SkinProgressSetting()->Id, 10002);

    // Unlocked: the walk moves on to the next progress skin.
    m_User->PlayerSkinInfoItem({10002, UnlockType::ProgressUnlock, UnlockStatue::Unlock, 100, 100});
    EXPECT_EQ(m_User->SkinProgressSetting()->Id, 10003);

    // Complete but still locked: it becomes a video skin priced from the second-cost column, and the walk moves on.
    m_User->PlayerSkinInfoItem({10003, UnlockType::ProgressUnlock, UnlockStatue::Lock, 100, 100});
    current = m_User->SkinProgressSetting();
    EXPECT_EQ(m_User->PlayerSkinInfo()[2], (ItemSetting{10003, UnlockType::VideoUnlock, UnlockStatue::Lock, 4, 0}));
    EXPECT_EQ(m_Tables.SecondCostAsked, std::vector<int>{10003});
    ASSERT_TRUE(current.has_value());
    EXPECT_EQ(current->Id, 10004);

    // Past the end: none, and the walk is over for good.
    EXPECT_FALSE(m_User->SkinProgressSetting().has_value());
    EXPECT_EQ(m_User->Data().ProgressUnlockID, -1);
    EXPECT_FALSE(m_User->SkinProgressSetting().has_value());
    EXPECT_EQ(ReadBackFromDisk().ProgressUnlockID, -1);
}

TEST_F(UserFixture, ProgressIndexOutsideTheListEndsTheWalk) {
    for (int stored : {7, -3}) {
        StoreRecord({{"ProgressUnlockID", stored}, {"PlayerSkinInfo", {{{"Id", 10001}, {"UnlockType", 4}}}}});
        auto user = MakeUser();
        user->Init();
        EXPECT_FALSE(user->SkinProgressSetting().has_value()) << stored;
        EXPECT_EQ(user->Data().ProgressUnlockID, -1) << stored;
    }
    StoreRecord({{"ProgressUnlockID", 0}});
    auto empty = MakeUser();
    empty->Init();
    EXPECT_FALSE(empty->SkinProgressSetting().has_value());
}
