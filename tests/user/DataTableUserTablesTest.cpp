/*
 * Runs the user component over typed tables parsed from tab-separated text and checks what it
 * takes from them: the skin list, the points where the level counters wrap, and the names of the
 * rank list. SetUp points the global GameEntry::DataTable at the fixture's own manager and fills
 * it before the component is created. A test that needs a stored record writes it before Init, and
 * the last test empties the tables first to see the counters run on without them.
 */
#include <string>

#include "UserFixture.h"
#include "data/DRAIName.h"
#include "data/DRChampionShipLevel.h"
#include "data/DRLevel.h"
#include "data/DRShopPlayerSkin.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"
#include "user/DataTableUserTables.h"

namespace {

// Ids start at -1, so the last one is count - 2: LevelRows(40) gives 40 rows with the ids -1 to
// 38.
std::string LevelRows(int count) {
    std::string text = "#\tId\t\tAssetName\n";
    for (int id = -1; id < count - 1; ++id) {
        // Appended piece by piece: "literal" + std::string&& trips a false -Wrestrict in g++ 12 at -O3.
        const std::string number = std::to_string(id);
        text.append("\t").append(number).append("\t\tLevel").append(number);
        text.append("\t60\t1\t2\t0\t0\t0\t0\t1\t1\t1\t1\t1\n");
    }
    return text;
}

}  // namespace

// The user record over the game's real tables, loaded from text the way the start-up loads them.
class UserOnGameTables : public UserFixture {
protected:
    void SetUp() override {
        UserFixture::SetUp();
        arena::GameEntry::DataTable = &m_DataTables;
        Load<arena::DRLevel>("Level", LevelRows(40));
        Load<arena::DRChampionShipLevel>("ChampionShipLevel",
                                         "\t0\t\tChamp0\t90\t1\t1\t1\t1\t1\t1\t2\t3\t4\n"
                                         "\t1\t\tChamp1\t90\t1\t1\t1\t1\t1\t1\t2\t3\t4\n");
        Load<arena::DRShopPlayerSkin>("ShopPlayerSkin",
                                      "\t10001\t\t1\t0\t1\t0\t0\t0\n"
                                      "\t10002\t\t4\t100\t1\t3\t6\t25\n"
                                      "\t10003\t\t2\t800\t0\t0\t0\t0\n");
        Load<arena::DRAIName>("AIName",
                              "\t1001\t\tAnna\t安娜\tAna\tAnita\tAnh\tAnong\n"
                              "\t1002\t\tBen\t本\tBento\tBenito\tBinh\tBoon\n"
                              "\t1003\t\tCara\t卡拉\tClara\tCarla\tChi\tChai\n"
                              "\t1004\t\tDan\t丹\tDaniel\tDanilo\tDung\tDao\n");
        m_GameUser = std::make_unique<arena::UserComponent>();
        m_GameUser->SetClock([this] { return m_Now; });
    }

    template <typename T>
    void Load(const char* name, const std::string& text) {
        // The parser's message goes into the failure text, so a bad row is reported with its
        // table's name.
        const auto result = m_DataTables.LoadDataTableFromText<T>(name, text);
        ASSERT_TRUE(result.Ok) << name << ": " << result.Message;
    }

    platform::DataTableManager m_DataTables;
    std::unique_ptr<arena::UserComponent> m_GameUser;
};

TEST_F(UserOnGameTables, CountsAndSkinsComeFromTheTables) {
    const arena::DataTableUserTables tables;
    EXPECT_EQ(tables.LevelCount(), 40);
    EXPECT_EQ(tables.ChampionShipLevelCount(), 2);
    // The row of 10002 holds two costs: 100, which Init copies into the skin's Cost, and 6, the
    // second cost asked for here.
    EXPECT_EQ(tables.GetPlayerSkinSecondCost(10002), 6);
    platform::LogCapture log;
    // No row has the id 1, so the answer is 0 together with a logged error.
    EXPECT_EQ(tables.GetPlayerSkinSecondCost(1), 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "ID Isempty "));

    m_GameUser->Init();
    // Three rows are loaded but two arrive: 10003 has 0 in the column after its cost of 800, which
    // keeps it out of the list.
    ASSERT_EQ(m_GameUser->PlayerSkinInfo().size(), 2u);
    EXPECT_EQ(m_GameUser->PlayerSkinInfo()[1].Cost, 100);
}

TEST_F(UserOnGameTables, LevelWrapAndChampionshipWrapUseTheRowCounts) {
    StoreRecord({{"LogicLevelId", 38}, {"UILevelId", 50}, {"ChampLevelId", 1}});
    m_GameUser->Init();
    // 38 is the last id in the table, so the next level goes back to 5 and not to the first row.
    // The displayed level does not wrap and counts on from 50 to 51.
    EXPECT_EQ(m_GameUser->AddLogicLevelId(), 5);
    EXPECT_EQ(m_GameUser->GetUILevelId(), 51);
    m_GameUser->AddChampLevel();
    // With two rows the ids are 0 and 1, so 1 + 1 = 2 is past the end and starts again at 0.
    EXPECT_EQ(m_GameUser->GetChampLevelId(), 0);
}

TEST_F(UserOnGameTables, RankListHoldsEveryNameOnceInTheCurrentLanguage) {
    m_Localization.SetLanguage(platform::Language::ChineseSimplified);
    m_GameUser->Init();
    const auto cells = m_GameUser->GetRankList();
    ASSERT_EQ(cells.size(), 4u);
    std::vector<std::string> names;
    for (const auto& cell : cells) {
        names.push_back(cell.Nickname);
    }
    // Both lists are sorted because only the set of names matters here, not their ranks.
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = {"安娜", "本", "卡拉", "丹"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(cells[1].RankIndex, m_GameUser->GetOldRankIndex());
}

TEST_F(UserOnGameTables, MissingTablesDoNotWrapOrCrash) {
    m_DataTables.Clear();
    StoreRecord({{"LogicLevelId", 38}, {"ChampLevelId", 1}});
    platform::LogCapture log;
    m_GameUser->Init();
    // The same start of 38 that wraps to 5 with the table loaded simply becomes 39, and the
    // championship level below becomes 2: a count of no rows must not be used as a limit.
    EXPECT_EQ(m_GameUser->AddLogicLevelId(), 39);
    m_GameUser->AddChampLevel();
    EXPECT_EQ(m_GameUser->GetChampLevelId(), 2);
    EXPECT_TRUE(m_GameUser->GetRankList().empty());
    EXPECT_TRUE(log.ContainsText("The level table is not loaded; the logic level id is not wrapped."));
}
