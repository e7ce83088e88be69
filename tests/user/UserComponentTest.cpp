/*
 * Runs the user component against a record in the fixture's settings store: what Init makes of an
 * absent or older record, how levels, gold, rank, skins and counters change, and which calls save.
 * A test stores a record if it needs one, sets the fake tables, calls Init and then acts. Results
 * are compared both in memory and through ReadBackFromDisk. Init can save and fire the changed
 * event itself, so tests that count the events of a later call first take Init's away with
 * TakeChangedEvents. Drawn values are checked by range, since they differ from run to run.
 */
#include <functional>
#include <string>

#include "UserFixture.h"
#include "platform/base/Log.h"
#include "user/UserSettingJson.h"

using arena::ItemSetting;
using arena::UnlockStatue;
using arena::UnlockType;
using arena::UserSetting;

TEST_F(UserFixture, FreshRecordAfterInit) {
    EXPECT_FALSE(m_Store->HasSetting("Setting.User"));
    m_User->Init();
    const UserSetting& data = m_User->Data();
    EXPECT_TRUE(m_User->IsLevelGuide());
    EXPECT_TRUE(m_User->IsNewPlayer());
    EXPECT_FALSE(m_User->IsOldLevelUp());
    // LogicLevelId starts one below UILevelId, at -1 against 0. Both advance together, but only
    // the logic id goes back when the table ends.
    EXPECT_EQ(data.LogicLevelId, -1);
    EXPECT_EQ(m_User->GetUILevelId(), 0);
    EXPECT_EQ(m_User->GoldCount(), 0);
    EXPECT_EQ(m_User->GetPlayerUseSkinId(), 10001);
    EXPECT_EQ(m_User->GetPlayeCaprUseSkinId(), 0);
    ASSERT_EQ(data.HelmetList.size(), 1u);
    EXPECT_EQ(data.HelmetList[0].Id, 12000);
    EXPECT_EQ(data.HelmetList[0].UnlockStatue, UnlockStatue::Unlock);
    ASSERT_EQ(data.BricksList.size(), 1u);
    EXPECT_EQ(data.BricksList[0].Id, 20002);
    EXPECT_EQ(data.FoodsSkinID, 20002);
    EXPECT_TRUE(m_User->GetSoundSetting());
    EXPECT_TRUE(m_User->GetVibrateSetting());
    EXPECT_EQ(data.RegisterTime, m_Now);
    EXPECT_EQ(data.ProgressUnlockID, 0);
    EXPECT_EQ(data.OpenLuckyBoxIndex, 1);
    // Set for a new record too, so that a later Init does not take this player for one from an
    // older version once the tutorial is finished.
    EXPECT_TRUE(data.OldVersionLevelUpCheck);
    // Init ends with a save, so the next run reads the same record.
    EXPECT_EQ(ReadBackFromDisk(), data);
    EXPECT_EQ(TakeChangedEvents(), 1);
}

TEST_F(UserFixture, GetUserDoesNotStoreAFreshRecord) {
    // GetUser builds the fresh record from the clock and hands it back; writing it is left to
    // Init.
    const UserSetting fresh = m_User->GetUser();
    EXPECT_EQ(fresh, UserSetting::Fresh(m_Now));
    EXPECT_FALSE(m_Store->HasSetting("Setting.User"));
    EXPECT_EQ(TakeChangedEvents(), 0);
}

TEST_F(UserFixture, OldRecordThatFinishedTheTutorialIsMarkedOnce) {
    // The record has no OldVersionLevelUpCheck and its tutorial is done, which together mark it as
    // old. Init then sets the check, so the mark is given once.
    StoreRecord({{"LevelGuide", false}, {"UILevelId", 4}, {"LogicLevelId", 3}});
    m_User->Init();
    EXPECT_TRUE(m_User->IsOldLevelUp());
    EXPECT_TRUE(m_User->Data().OldVersionLevelUpCheck);

    StoreRecord({{"LevelGuide", false}, {"OldVersionLevelUpCheck", true}});
    // A second component is needed because the first has already loaded its record. Here the check
    // is stored as true, so the finished tutorial alone no longer marks the player.
    auto second = MakeUser();
    second->Init();
    EXPECT_FALSE(second->IsOldLevelUp());
}

TEST_F(UserFixture, LogicLevelWrapsToFiveWithFortyRows) {
    // With 40 rows the highest id reached is 38: 37 steps to 38, and the next step goes to 5
    // instead of 39, so levels 0 to 4 are not repeated. UILevelId counts on regardless, from 60 to
    // 62.
    m_Tables.Levels = 40;
    StoreRecord({{"LogicLevelId", 37}, {"UILevelId", 60}});
    m_User->Init();
    EXPECT_EQ(m_User->AddLogicLevelId(), 38);
    EXPECT_EQ(m_User->GetCurLogicLevelId(), 38);
    EXPECT_EQ(m_User->AddLogicLevelId(), 5);
    EXPECT_EQ(m_User->GetUILevelId(), 62);
    // An id within the table is simply read: UILevelId is still 62 after this call.
    EXPECT_EQ(m_User->GetCurLogicLevelId(), 5);
    EXPECT_EQ(m_User->GetUILevelId(), 62);
}

TEST_F(UserFixture, CurrentLogicLevelBeyondTheTableAdvancesFirst) {
    m_Tables.Levels = 40;
    // 39 is one past the last usable id for 40 rows. The getter therefore changes the record: it
    // advances once, which wraps the logic id to 5 and raises UILevelId from 70 to 71.
    StoreRecord({{"LogicLevelId", 39}, {"UILevelId", 70}});
    m_User->Init();
    EXPECT_EQ(m_User->GetCurLogicLevelId(), 5);
    EXPECT_EQ(m_User->GetUILevelId(), 71);
}

TEST_F(UserFixture, TutorialEndStepsWithoutWrapping) {
    // One row is too few for the ids reached below, yet the steps go -1, 0, 1: this path does not
    // look at the table's size.
    m_Tables.Levels = 1;
    m_User->Init();
    TakeChangedEvents();
    m_User->ResetLogicLevelIdInNormal();
    EXPECT_EQ(m_User->Data().LogicLevelId, 0);
    EXPECT_EQ(m_User->GetUILevelId(), 1);
    m_User->ResetLogicLevelIdInNormal();
    EXPECT_EQ(m_User->Data().LogicLevelId, 1);
    EXPECT_EQ(TakeChangedEvents(), 2);
    EXPECT_EQ(ReadBackFromDisk().LogicLevelId, 1);
}

TEST_F(UserFixture, GoldIsNeverNegative) {
    m_User->Init();
    m_User->AddGold(9);
    TakeChangedEvents();
    // A refused payment leaves the count alone and fires no event, so callers must look at the
    // returned value.
    EXPECT_FALSE(m_User->UseGold(10));
    EXPECT_EQ(m_User->GoldCount(), 9);
    EXPECT_EQ(TakeChangedEvents(), 0);
    EXPECT_TRUE(m_User->UseGold(9));
    EXPECT_EQ(m_User->GoldCount(), 0);
    // A negative amount is accepted but stops at zero: 0 - 50 gives 0.
    m_User->AddGold(-50);
    EXPECT_EQ(m_User->GoldCount(), 0);
    // Twice 2147483000 is 4294966000, more than an int holds. The sum has to stop at 2147483647,
    // because signed overflow is undefined behaviour.
    m_User->AddGold(2147483000);
    m_User->AddGold(2147483000);
    EXPECT_EQ(m_User->GoldCount(), 2147483647);
    // Spending a negative amount adds, but never past the largest count.
    EXPECT_TRUE(m_User->UseGold(-2147483647 - 1));
    // The amount above is the smallest int, whose negation does not fit in an int, so plain
    // subtraction in int would overflow.
    EXPECT_EQ(m_User->GoldCount(), 2147483647);
    EXPECT_EQ(ReadBackFromDisk().GoldCount, 2147483647);
}

TEST_F(UserFixture, RankIndexRules) {
    m_User->Init();
    // 6 is the best place that can be set; smaller values, zero and negative ones included, are
    // raised to it.
    const std::pair<int, int> cases[] = {{3, 6}, {6, 6}, {-4, 6}, {0, 6}, {7, 7}, {12345, 12345}};
    for (auto [given, stored] : cases) {
        m_User->SetRankIndex(given);
        EXPECT_EQ(m_User->GetOldRankIndex(), stored) << given;
        EXPECT_EQ(ReadBackFromDisk().Rank, stored) << given;
    }
    m_User->SetRankIndex(500);
    // Adding rank means climbing, so the number falls: 500 - 100 = 400, and 400 - 1000 would be
    // -600, which is raised to 6.
    m_User->AddRankIndex(100);
    EXPECT_EQ(m_User->GetRankIndex(), 400);
    m_User->AddRankIndex(1000);
    EXPECT_EQ(m_User->GetRankIndex(), 6);
}

TEST_F(UserFixture, FirstRankIsDrawnAndSaved) {
    m_User->Init();
    TakeChangedEvents();
    // This getter writes on its first call: it draws a rank from 99990 to 99998 and saves it, so
    // that later reads and runs see the same place.
    const int rank = m_User->GetRankIndex();
    EXPECT_GE(rank, 99990);
    EXPECT_LT(rank, 99999);
    EXPECT_EQ(ReadBackFromDisk().Rank, rank);
    EXPECT_EQ(TakeChangedEvents(), 1);
    EXPECT_EQ(m_User->GetRankIndex(), rank);
}

TEST_F(UserFixture, FirstRankScoreIsDrawnButOnlyWrittenByTheNextSave) {
    m_User->Init();
    // Unlike the rank, the drawn score stays in memory, and the disk still holds 0 until another
    // call saves the record.
    const float score = m_User->GetRankScore();
    EXPECT_GE(score, 100000.0f);
    EXPECT_LT(score, 200000.0f);
    // The draw is a whole number. Below 200000 a float holds whole numbers exactly, so the sums
    // further down lose nothing.
    EXPECT_EQ(score, static_cast<float>(std::trunc(score)));
    EXPECT_EQ(ReadBackFromDisk().RankScore, 0);
    m_User->AddRankScore(250);
    EXPECT_FLOAT_EQ(m_User->GetRankScore(), score + 250);
    EXPECT_DOUBLE_EQ(ReadBackFromDisk().RankScore, static_cast<double>(score) + 250);
}

TEST_F(UserFixture, RankListPutsThePlayerThirdFromTheBottom) {
    // The list has one row per name, so ten names give ten cells. Each column has its own prefix,
    // which shows the language column a nickname came from.
    for (int i = 0; i < 10; ++i) {
        const std::string n = std::to_string(i);
        m_Tables.Names.push_back({"en" + n, "cn" + n, "pu" + n, "sby" + n, "yn" + n, "ti" + n});
    }
    m_User->Init();
    m_User->SetRankIndex(500);
    m_User->SetRankScore(150000);
    const auto cells = m_User->GetRankList();
    ASSERT_EQ(cells.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        // k is the number of places above the player. Row 0 has k = 7 and rank 493, row 7 is the
        // player with k = 0, and row 9 has k = -2 and rank 502.
        const int k = 10 - 3 - i;
        const auto& cell = cells[static_cast<std::size_t>(i)];
        EXPECT_EQ(cell.RankIndex, 500 - k) << i;
        EXPECT_EQ(cell.Nickname, "en" + std::to_string(i));
        if (k == 0) {
            EXPECT_EQ(cell.Score, 150000.0f);
        } else {
            // Each place is worth 3000 points, give or take 1500: row 0 lies around 150000 + 7 *
            // 3000 = 171000, row 9 around 144000.
            EXPECT_GE(cell.Score, 150000.0f + 3000.0f * k - 1500.0f) << i;
            EXPECT_LE(cell.Score, 150000.0f + 3000.0f * k + 1500.0f) << i;
        }
    }
}

TEST_F(UserFixture, RankListNamesFollowTheLanguage) {
    m_Tables.Names.assign(3, {"en", "cn", "pu", "sby", "yn", "ti"});
    m_User->Init();
    // The match is exact: Brazilian Portuguese and traditional Chinese get the English column,
    // although related columns exist. With three rows the front cell is the player's own, so that
    // row takes its name from the table as well.
    const std::pair<platform::Language, const char*> cases[] = {
        {platform::Language::ChineseSimplified, "cn"}, {platform::Language::PortuguesePortugal, "pu"},
        {platform::Language::Spanish, "sby"},          {platform::Language::Thai, "ti"},
        {platform::Language::Vietnamese, "yn"},        {platform::Language::English, "en"},
        {platform::Language::PortugueseBrazil, "en"},  {platform::Language::ChineseTraditional, "en"},
    };
    for (auto [language, expected] : cases) {
        m_Localization.SetLanguage(language);
        EXPECT_EQ(m_User->GetRankList().front().Nickname, expected) << platform::LanguageName(language);
    }
}

TEST_F(UserFixture, FourthTournamentResultClearsTheThreeBefore) {
    m_User->Init();
    m_User->AddTournamentRecord(true);
    m_User->AddTournamentRecord(false);
    m_User->AddTournamentRecord(true);
    // The third result stays in the list; clearing waits until the next one arrives.
    EXPECT_EQ(m_User->Data().TournamentRecords.size(), 3u);
    // One hour is too short to make the earlier results stale, so it is their number that clears
    // them. The moved clock also shows which result is left.
    m_Now += std::chrono::hours{1};
    m_User->AddTournamentRecord(false);
    const auto records = ReadBackFromDisk().TournamentRecords;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].Win);
    EXPECT_EQ(records[0].MatchTime, m_Now);
    EXPECT_EQ(arena::TournamentRecords::Rewards, 1000);
}

TEST_F(UserFixture, ChampionshipCounters) {
    // Three rows give the ids 0 to 2, so the step after 2 goes back to 0.
    m_Tables.ChampLevels = 3;
    m_User->Init();
    m_User->AddJoinChampGame();
    m_User->AddJoinChampGame();
    EXPECT_EQ(m_User->GetJoinCampCount(), 2);
    m_User->AddChampLevel();
    m_User->AddChampLevel();
    EXPECT_EQ(m_User->GetChampLevelId(), 2);
    m_User->AddChampLevel();
    EXPECT_EQ(m_User->GetChampLevelId(), 0);
    EXPECT_EQ(ReadBackFromDisk().JoinChampCount, 2);
}

TEST_F(UserFixture, HelmetsInUse) {
    m_User->Init();
    // The default helmet reads as 0 when it is in use, the same value a fresh record gives.
    m_User->SetPlayerCapUseSkinID(12000);
    EXPECT_EQ(m_User->GetPlayeCaprUseSkinId(), 0);
    m_User->SetPlayerCapUseSkinID(12003);
    EXPECT_EQ(m_User->GetPlayeCaprUseSkinId(), 12003);
    // Unlocking also puts the helmet on. Merely wearing 12003 did not add it to the owned list,
    // which is why the list below has two entries and not three.
    m_User->UnlockHelmet(12007);
    EXPECT_EQ(m_User->GetPlayeCaprUseSkinId(), 12007);
    const auto helmets = ReadBackFromDisk().HelmetList;
    ASSERT_EQ(helmets.size(), 2u);
    EXPECT_EQ(helmets[1], (ItemSetting{12007, UnlockType::GoldUnlock, UnlockStatue::Unlock, 0, 0}));
}

TEST_F(UserFixture, BricksUnlockByProgress) {
    m_User->Init();
    // Progress 1 of 3 returns false but still adds a locked entry that keeps the cost 3 and the
    // progress 1. The brick in use stays as it was.
    EXPECT_FALSE(m_User->UnlockBricks(20005, 1, 3));
    EXPECT_EQ(m_User->Data().BricksList.back(),
              (ItemSetting{20005, UnlockType::VideoUnlock, UnlockStatue::Lock, 3, 1}));
    EXPECT_EQ(m_User->Data().FoodsSkinID, 20002);
    // Reaching 3 of 3 updates the same entry, so there are still two bricks, and puts the new one
    // in use.
    EXPECT_TRUE(m_User->UnlockBricks(20005, 3, 3));
    const auto saved = ReadBackFromDisk();
    ASSERT_EQ(saved.BricksList.size(), 2u);
    EXPECT_EQ(saved.BricksList[1].UnlockStatue, UnlockStatue::Unlock);
    EXPECT_EQ(saved.FoodsSkinID, 20005);
}

TEST_F(UserFixture, DefaultBrickReadsAsTheDataManagersDefault) {
    m_User->Init();
    EXPECT_EQ(m_User->GetPlayeFoodsSkinID(), 20002);
    // The source's id replaces the default 20002 when it is read. A brick that the player chose,
    // such as 20004, comes back unchanged.
    m_User->SetFoodsDefaultIdSource([] { return 20001; });
    EXPECT_EQ(m_User->GetPlayeFoodsSkinID(), 20001);
    m_User->SetPlayerFoodsSkinID(20004);
    EXPECT_EQ(m_User->GetPlayeFoodsSkinID(), 20004);
}

TEST_F(UserFixture, ComputerLooksStayPlainOnEarlyLevels) {
    // At UILevelId 3 the looks are fixed: the default skin and no cap. From 4 on they are drawn.
    StoreRecord({{"UILevelId", 3}});
    m_User->Init();
    EXPECT_EQ(m_User->GetAIPlayerRandomSkinID(), 10001);
    EXPECT_EQ(m_User->GetAIRandomCapSkinId(), 0);
    StoreRecord({{"UILevelId", 4}});
    auto later = MakeUser();
    later->Init();
    // Repeated draws test the bounds: skins run from 10001 to 10012 and caps from 12001 to 12015,
    // so the default helmet 12000 is not among them.
    for (int i = 0; i < 200; ++i) {
        const int skin = later->GetAIPlayerRandomSkinID();
        const int cap = later->GetAIRandomCapSkinId();
        EXPECT_TRUE(skin >= 10001 && skin < 10013) << skin;
        EXPECT_TRUE(cap >= 12001 && cap < 12016) << cap;
    }
}

TEST_F(UserFixture, MapRewardsAreAddedOnce) {
    m_User->Init();
    m_User->AddMapReward(3);
    m_User->AddMapReward(3);
    m_User->AddMapReward(5);
    // The second 3 is ignored, and the rest keep the order in which they were added.
    EXPECT_EQ(ReadBackFromDisk().MapRewards, (std::vector<int>{3, 5}));
}

TEST_F(UserFixture, SettingsPanelSwitchesFlip) {
    m_User->Init();
    // These calls take no value but flip the stored one: a single call turns sound off, and two
    // calls bring vibration back to on.
    m_User->SaveSoundSetting();
    m_User->SaveVibrateSetting();
    m_User->SaveVibrateSetting();
    EXPECT_FALSE(m_User->GetSoundSetting());
    EXPECT_TRUE(m_User->GetVibrateSetting());
    EXPECT_FALSE(ReadBackFromDisk().OpenSound);
}

// Every changing operation writes the record and announces it; the disk always equals memory afterwards.
TEST_F(UserFixture, EveryChangeSavesAndFiresTheEvent) {
    m_Tables.Names.assign(4, {"a", "b", "c", "d", "e", "f"});
    m_User->Init();
    TakeChangedEvents();
    // The operations run in this order on one component, each from the state the last one left.
    // AddGold must come before UseGold, which would otherwise be refused and change nothing.
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"CompleteLevelGuide", [&] { m_User->CompleteLevelGuide(); }},
        {"SetOldPlayer", [&] { m_User->SetOldPlayer(); }},
        {"ResetLogicLevelIdInNormal", [&] { m_User->ResetLogicLevelIdInNormal(); }},
        {"AddGold", [&] { m_User->AddGold(5); }},
        {"UseGold", [&] { m_User->UseGold(2); }},
        {"SetPlayerDefaultSkinId", [&] { m_User->SetPlayerDefaultSkinId(10004); }},
        {"SetPlayerCapUseSkinID", [&] { m_User->SetPlayerCapUseSkinID(12002); }},
        {"SetPlayerFoodsSkinID", [&] { m_User->SetPlayerFoodsSkinID(20003); }},
        {"UnlockHelmet", [&] { m_User->UnlockHelmet(12009); }},
        {"UnlockBricks", [&] { m_User->UnlockBricks(20006, 0, 2); }},
        {"PlayerSkinInfo",
         [&] {
             m_User->PlayerSkinInfo({{10001, UnlockType::Default, UnlockStatue::Unlock, 0, 100}});
         }},
        {"PlayerSkinInfoItem",
         [&] {
             m_User->PlayerSkinInfoItem({10002, UnlockType::GoldUnlock, UnlockStatue::Lock, 500, 0});
         }},
        {"AddMapReward", [&] { m_User->AddMapReward(1); }},
        {"SetRankIndex", [&] { m_User->SetRankIndex(300); }},
        {"SetRankScore", [&] { m_User->SetRankScore(1234.5); }},
        {"AddRankScore", [&] { m_User->AddRankScore(10); }},
        {"AddTournamentRecord", [&] { m_User->AddTournamentRecord(true); }},
        {"AddJoinChampGame", [&] { m_User->AddJoinChampGame(); }},
        {"AddChampLevel", [&] { m_User->AddChampLevel(); }},
        {"SaveSoundSetting", [&] { m_User->SaveSoundSetting(); }},
        {"SaveVibrateSetting", [&] { m_User->SaveVibrateSetting(); }},
    };
    for (const auto& [name, operation] : operations) {
        // A copy, so the operation cannot alter it. An entry that leaves the record as it was
        // fails the first check below, so new ones need arguments that really change something.
        const UserSetting before = m_User->Data();
        operation();
        EXPECT_NE(m_User->Data(), before) << name;
        EXPECT_EQ(ReadBackFromDisk(), m_User->Data()) << name;
        EXPECT_EQ(TakeChangedEvents(), 1) << name;
    }
}

// Places never go below first: near the top the rows that would stand above it are left out, so every place is
// unique and consecutive and the player keeps its own row, third from the bottom.
TEST_F(UserFixture, RankListStartsAtFirstPlaceForAPlayerNearTheTop) {
    for (int i = 0; i < 50; ++i) {
        const std::string n = std::to_string(i);
        m_Tables.Names.push_back({"en" + n, "cn" + n, "pu" + n, "sby" + n, "yn" + n, "ti" + n});
    }
    m_User->Init();
    struct Case {
        int Rank;
        int Rows;
    };
    // With 50 names the player has 47 rows above. Rank 48 just fits, with first place on top; rank
    // 47 would need a place 0, so one row goes and 49 remain. Rank 20 leaves 19 + 1 + 2 = 22 rows.
    // Rank 3 is stored as 6, so it gives the same 8 rows as 6 does.
    for (const Case& c : {Case{99995, 50}, Case{48, 50}, Case{47, 49}, Case{20, 22}, Case{6, 8}, Case{3, 8}}) {
        m_User->SetRankIndex(c.Rank);
        const int rank = m_User->GetRankIndex();
        const auto cells = m_User->GetRankList();
        ASSERT_EQ(static_cast<int>(cells.size()), c.Rows) << c.Rank;
        const auto& player = cells[cells.size() - 3];
        EXPECT_EQ(player.RankIndex, rank) << c.Rank;
        EXPECT_EQ(player.Score, m_User->GetRankScore()) << c.Rank;
        EXPECT_GE(cells.front().RankIndex, 1) << c.Rank;
        for (std::size_t i = 1; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i].RankIndex, cells[i - 1].RankIndex + 1) << c.Rank << " row " << i;
            // The random part of the scores must not let two neighbours tie or change order.
            EXPECT_LT(cells[i].Score, cells[i - 1].Score) << c.Rank << " row " << i;
        }
    }
}

TEST_F(UserFixture, FirstRunRecordIsWrittenOnceWithEveryShopRow) {
    for (int i = 0; i < 16; ++i) {
        m_Tables.Skins.push_back({10001 + i, 1, i, 1});
    }
    m_User->Init();
    // Creating the record and adding the 16 skin rows must share a single write.
    EXPECT_EQ(m_Store->WriteCount(), 1);
    EXPECT_EQ(ReadBackFromDisk().PlayerSkinInfo.size(), 16u);
    // The next run finds the rows there and writes nothing.
    auto next = MakeUser();
    next->Init();
    EXPECT_EQ(m_Store->WriteCount(), 1);
}

TEST_F(UserFixture, ReadingTheRankSavesOnlyWhatItDrewOrMended) {
    m_User->Init();
    const struct {
        int Stored;
        int Read;  // 0: a fresh draw
        bool Saves;
    } cases[] = {{0, 0, true}, {-3, 0, true}, {4, 6, true}, {6, 6, false}, {99994, 99994, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        // The rest of the record has already been through Init, so the rank is the one thing left
        // to mend when it is loaded again.
        nlohmann::json record = arena::UserSettingToJson(m_User->Data());
        record["Rank"] = c.Stored;
        StoreRecord(record);
        m_User = MakeUser();
        m_User->Init();
        TakeChangedEvents();
        // Counted after StoreRecord and Init, so that a write by either is not taken for one by
        // the getter.
        const int writes = m_Store->WriteCount();
        const int rank = m_User->GetRankIndex();
        if (c.Read == 0) {
            EXPECT_GE(rank, 99990);
        } else {
            // 4 is a rank below the limit, so it is raised to 6 and saved. Zero and negative
            // values count as no rank and lead to a new draw instead.
            EXPECT_EQ(rank, c.Read);
        }
        EXPECT_EQ(m_Store->WriteCount() > writes, c.Saves);
        EXPECT_EQ(TakeChangedEvents() > 0, c.Saves);
        EXPECT_EQ(ReadBackFromDisk().Rank, rank);
        EXPECT_EQ(m_User->GetRankIndex(), rank) << "read again";
    }
}
