/*
 * Runs the data check on the shipped assets and on temporary copies that a test has damaged, then
 * compares the exit code and the report text with what is expected. The usual path is to make an
 * AssetCopy, edit its files with Replace or Write, call Run, and search the returned output for a
 * line of the form "file:line: message". The edits must come before Run, because the check reads
 * the files from disk at that moment. Line numbers of table rows are looked up with LineOfRow
 * instead of being written into the tests, so rows can be added to the shipped tables without
 * touching most expectations. Searches use a part of the report, so further problems in the same
 * output do not fail a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "app/components/GameComponents.h"
#include "check/CheckReport.h"
#include "check/DataCheck.h"
#include "platform/assets/AssetLoader.h"
#include "platform/scene/ComponentFields.h"

namespace arena {
namespace {

namespace fs = std::filesystem;

// The check as the arena command runs it: with every component type the game registers.
DataCheckOptions GameCheckOptions() {
    DataCheckOptions options;
    // Tests that use a default DataCheckOptions skip this hook, so the check then runs without the
    // component types of the game.
    options.RegisterComponents = RegisterGameComponents;
    return options;
}

// Built from the source directory given at compile time, so the tests find the assets from
// whatever directory they are started in. The tests read from here and make their changes in an
// AssetCopy.
const fs::path kShippedAssets = fs::path(ARENA_SOURCE_DIR) / "assets";

// Binary mode keeps line endings and odd bytes as they are, so offsets found in the text match the
// file and a rewrite changes nothing but the edit. A file that cannot be opened gives an empty
// string, which callers notice when their search text is not found.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Truncates first, so a shorter text leaves no tail of the old file. The parent folder must
// already exist; AssetCopy::Write creates it, this function does not.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A private copy of the shipped assets that a test may break.
class AssetCopy {
public:
    // The random suffix keeps copies apart when several tests or test processes run at once.
    // Folders outside this list are not copied, so a test that needs one, such as Sprites or
    // Fonts, has to create it through Write. A listed folder that is absent from the shipped
    // assets is skipped, since copying it would throw.
    AssetCopy() {
        std::random_device device;
        m_Root = fs::temp_directory_path() / ("arena_check_" + std::to_string(device()));
        fs::create_directories(m_Root);
        for (const char* folder : {"DataTables", "Configs", "Localization", "Scenes", "Prefabs", "UI", "Sounds"}) {
            if (fs::exists(kShippedAssets / folder)) {
                fs::copy(kShippedAssets / folder, m_Root / folder, fs::copy_options::recursive);
            }
        }
    }
    // The overload with an error code is used because an exception leaving a destructor would end
    // the whole test program. A folder that cannot be removed is left behind without failing the
    // test.
    ~AssetCopy() {
        std::error_code ignored;
        fs::remove_all(m_Root, ignored);
    }
    // Each object owns its folder and deletes it at the end; a copied object would share the path
    // and remove it while the other still uses it.
    AssetCopy(const AssetCopy&) = delete;
    AssetCopy& operator=(const AssetCopy&) = delete;

    const fs::path& Root() const { return m_Root; }

    // Replaces the first occurrence of `from` in the file; fails the test when it is not there.
    void Replace(const std::string& file, const std::string& from, const std::string& to) {
        std::string text = ReadFile(m_Root / file);
        size_t at = text.find(from);
        // A fatal assertion returns from this function and not from the calling test. The test is
        // marked as failed but goes on with an unchanged file, so a later expectation may fail as
        // well; the first message is the one to read.
        ASSERT_NE(at, std::string::npos) << from << " not in " << file;
        text.replace(at, from.size(), to);
        WriteFile(m_Root / file, text);
    }

    // Line (1-based) of the row with this id in a table file.
    int LineOfRow(const std::string& file, const std::string& id) const {
        std::istringstream in(ReadFile(m_Root / file));
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            // Rows start with an empty first column, so the id sits between the first two tabs.
            // Searching backwards from position 0 can match just at the start of the line, which
            // stops an id in a later column from being taken for the row. The same test finds a
            // key in the config file, whose rows have the same layout.
            if (line.rfind("\t" + id + "\t", 0) == 0) {
                return number;
            }
        }
        // No row has this id. Callers either assert that the line is above 0 or build an expected
        // text with -1 in it, which the report does not contain.
        return -1;
    }

    // What one run gave: the exit code, 0 when the check passes and 1 when it found problems, and
    // the whole report as text.
    struct Result {
        int Code;
        std::string Output;
    };
    // The default argument is built anew for each call, so options changed by one test cannot
    // reach another. The method changes nothing in the copy, so a test may run it repeatedly with
    // different options.
    Result Run(const DataCheckOptions& options = GameCheckOptions()) const {
        std::ostringstream out;
        int code = RunDataCheck(m_Root.string(), out, options);
        return {code, out.str()};
    }

    // Writes (or overwrites) a file below the copy, making its folders.
    void Write(const std::string& file, const std::string& text) {
        // Creating folders that already exist is not an error, so this serves both for new folders
        // such as Sprites/HUD and for files in copied ones.
        fs::create_directories((m_Root / file).parent_path());
        WriteFile(m_Root / file, text);
    }

private:
    fs::path m_Root;
};

TEST(DataCheck, ShippedAssetsPass) {
    std::ostringstream out;
    EXPECT_EQ(RunDataCheck(kShippedAssets.string(), out, GameCheckOptions()), 0) << out.str();
    EXPECT_NE(out.str().find("Data check passed"), std::string::npos);
}

// Children the game looks up by name, one in a prefab, one deep in a scene and one a scene root.
struct RequiredChild {
    const char* File;
    const char* From;
    const char* To;
    const char* Expected;
};

std::string RequiredChildName(const ::testing::TestParamInfo<RequiredChild>& info) {
    // The names are matched to the cases by position, so they must stay in the order of the Values
    // list below. A further case needs a name here too, or the index runs past the end of the
    // array.
    const char* const names[] = {"PrefabChild", "SceneChildByPath", "SceneRoot"};
    return names[info.index];
}

class RequiredChildTest : public ::testing::TestWithParam<RequiredChild> {};

TEST_P(RequiredChildTest, AMissingOneIsReportedWithItsAsset) {
    const RequiredChild& c = GetParam();
    AssetCopy assets;
    // The child is renamed, not removed, so the JSON stays valid and the lookup by name is what
    // fails.
    assets.Replace(c.File, c.From, c.To);
    DataCheckOptions options = GameCheckOptions();
    // The list of looked-up children is read from the source tree, not from the copy. The check
    // gets it through this option, which the other tests leave at its default.
    options.RequiredChildren = (fs::path(ARENA_SOURCE_DIR) / "tools" / "required_children.json").string();
    const AssetCopy::Result result = assets.Run(options);
    EXPECT_EQ(result.Code, 1);
    EXPECT_NE(result.Output.find(c.Expected), std::string::npos) << result.Output;
}

INSTANTIATE_TEST_SUITE_P(
    Assets, RequiredChildTest,
    ::testing::Values(RequiredChild{"Prefabs/Player.json", "\"name\": \"HandNode\"", "\"name\": \"HandNod\"",
                                    "Prefabs/Player.json:0: child 'HandNode' that the game looks up does not exist"},
                      RequiredChild{"Scenes/Home.json", "\"name\": \"CastleCameraNode\"", "\"name\": \"CastleCamera\"",
                                    "Scenes/Home.json:0: child 'HomePage/CastleCameraNode' that the game looks up "
                                    "does not exist"},
                      RequiredChild{"Scenes/Level_Guide.json", "\"name\": \"GameStartNode\"", "\"name\": \"GameStart\"",
                                    "Scenes/Level_Guide.json:0: child 'GameStartNode' that the game looks up does "
                                    "not exist"}),
    RequiredChildName);

// The counterpart of the renaming cases: with the same list and untouched assets the check passes,
// so the failures above come from the rename.
TEST(DataCheck, TheShippedAssetsHaveEveryChildTheGameLooksUp) {
    DataCheckOptions options = GameCheckOptions();
    options.RequiredChildren = (fs::path(ARENA_SOURCE_DIR) / "tools" / "required_children.json").string();
    std::ostringstream out;
    EXPECT_EQ(RunDataCheck(kShippedAssets.string(), out, options), 0) << out.str();
}

TEST(DataCheck, MissingAssetsFolderFails) {
    std::ostringstream out;
    EXPECT_EQ(RunDataCheck((fs::temp_directory_path() / "arena_no_such_assets").string(), out), 1);
    EXPECT_NE(out.str().find("DataTables/Level.txt:0: cannot read the file"), std::string::npos) << out.str();
}

TEST(DataCheck, MalformedNumberNamesFileLineAndColumn) {
    AssetCopy assets;
    // Taken before the edit and asserted, because a missing row would give -1 and make the later
    // messages confusing.
    int line = assets.LineOfRow("DataTables/Dino.txt", "1003");
    ASSERT_GT(line, 0);
    // Row 1003 is the third level of the raptor line; its hit points become "1x0".
    std::string row = "\t1003\t";
    std::string text = ReadFile(assets.Root() / "DataTables/Dino.txt");
    size_t start = text.find(row);
    size_t end = text.find('\n', start);
    // The whole row is cut out and later replaced as one piece. Replacing just the number in the
    // file would hit the first 200 anywhere in the table, which may belong to another row.
    std::string original = text.substr(start, end - start);
    std::string broken = original;
    size_t hp = broken.find("\t200\t");
    ASSERT_NE(hp, std::string::npos);
    // The 5 characters are the tab, the three digits and the closing tab. The replacement has the
    // same length and both tabs, so the columns do not shift and the bad value is still read as
    // `Hp`.
    broken.replace(hp, 5, "\t2x0\t");
    assets.Replace("DataTables/Dino.txt", original, broken);

    AssetCopy::Result result = assets.Run();
    EXPECT_EQ(result.Code, 1);
    EXPECT_NE(result.Output.find("DataTables/Dino.txt:" + std::to_string(line) +
                                 ": row 1003: `Hp` is '2x0', expected an integer"),
              std::string::npos)
        << result.Output;
}

// One way to break the data and the problem it must cause. Name becomes the name of the test, so
// it may hold letters, digits and underscores but no spaces, and must be unique in the list.
struct BrokenReference {
    const char* Name;
    const char* File;
    const char* RowId;  // row whose line the problem must name
    // The edit may be in another file than the one reported: removing a LevelCamp row, for
    // example, is reported at the Level row that needs it.
    std::function<void(AssetCopy&)> Break;
    const char* Expected;
};

class BrokenReferenceTest : public ::testing::TestWithParam<BrokenReference> {};

TEST_P(BrokenReferenceTest, IsReportedAtTheReferringRow) {
    const BrokenReference& param = GetParam();
    AssetCopy assets;
    param.Break(assets);
    AssetCopy::Result result = assets.Run();
    EXPECT_EQ(result.Code, 1);
    int line = param.RowId[0] == '\0' ? 1 : assets.LineOfRow(param.File, param.RowId);
    std::string expected = std::string(param.File) + ":" + std::to_string(line) + ": " + param.Expected;
    EXPECT_NE(result.Output.find(expected), std::string::npos) << "expected: " << expected << "\n" << result.Output;
}

INSTANTIATE_TEST_SUITE_P(
    DataCheck, BrokenReferenceTest,
    ::testing::Values(
        BrokenReference{"LevelNamesMissingPlayer", "DataTables/Level.txt", "0",
                        [](AssetCopy& a) {
                            // The search text starts with the scene name, so the edit lands in the
                            // right row; the id 1001 alone could match much earlier. The third
                            // number is `PlayerCamp2`, and 1999 is not a Player row.
                            a.Replace("DataTables/Level.txt", "Level_Arena2A\t150\t1000\t1001",
                                      "Level_Arena2A\t150\t1000\t1999");
                        },
                        "row 0: `PlayerCamp2` 1999 is not a row of Player"},
        BrokenReference{"LevelRivalNamesAMissingRung", "DataTables/Level.txt", "1",
                        [](AssetCopy& a) {
                            // 1013 is one past the end of the run 1001 to 1012, so this case
                            // covers the upper edge of the ladder and the longer message that
                            // lists its rungs.
                            a.Replace("DataTables/Level.txt", "Level_Arena3A\t180\t1000\t1001\t1001",
                                      "Level_Arena3A\t180\t1000\t1001\t1013");
                        },
                        "row 1: `PlayerCamp3` 1013 is not a row of Player: the rival points at a rung the rival "
                        "ladder does not have (its rungs are Player rows 1001 to 1012, 1100)"},
        BrokenReference{"DinoLineNamesMissingDino", "DataTables/DinoBuildId.txt", "1002",
                        [](AssetCopy& a) { a.Replace("DataTables/DinoBuildId.txt", "\t2007\n", "\t2017\n"); },
                        "row 1002: `Level7` 2017 is not a row of Dino"},
        BrokenReference{"LevelWithoutCampRow", "DataTables/Level.txt", "3",
                        [](AssetCopy& a) { a.Replace("DataTables/LevelCamp.txt", "\t3\tlevel 4", "\t903\tlevel 4"); },
                        "row 3: no LevelCamp row 3 for its build sites"},
        BrokenReference{
            "ChampionshipWithoutCampRow", "DataTables/ChampionShipLevel.txt", "2",
            [](AssetCopy& a) { a.Replace("DataTables/LevelCamp.txt", "\t1003\ttournament", "\t1903\ttournament"); },
            "row 2: no LevelCamp row 1003 for its build sites"},
        BrokenReference{
            "ChampionshipIdsWithGap", "DataTables/ChampionShipLevel.txt", "",
            [](AssetCopy& a) { a.Replace("DataTables/ChampionShipLevel.txt", "\t4\ttournament", "\t14\ttournament"); },
            "championship ids must run from 0 without gaps: 4 is missing"},
        BrokenReference{"CampWithoutSite", "DataTables/LevelCamp.txt", "0",
                        [](AssetCopy& a) {
                            // The numbers after the description give the camp of each build site.
                            // Turning the 2 into 0 takes away the site of camp 2, while the row
                            // keeps its column count and stays readable.
                            a.Replace("DataTables/LevelCamp.txt", "\t0\tlevel 1, Level_Arena2A, 4 sites\t1\t2",
                                      "\t0\tlevel 1, Level_Arena2A, 4 sites\t1\t0");
                        },
                        "row 0: camp 2 has no build site among the 4 sites of the scene"},
        BrokenReference{"TooFewNames", "DataTables/AIName.txt", "",
                        [](AssetCopy& a) {
                            // Edited by hand because Replace changes one piece of text, while this
                            // case has to drop the rest of the file.
                            std::string text = ReadFile(a.Root() / "DataTables/AIName.txt");
                            size_t keep = 0;
                            for (int lines = 0; lines < 4; ++lines) {
                                // Moves just past the next line break, so after four passes the
                                // first four lines are kept whole. The message counts 3 names in
                                // them, as one line is not a name row; 3 is too few for a match
                                // with 5 rivals.
                                keep = text.find('\n', keep) + 1;
                            }
                            WriteFile(a.Root() / "DataTables/AIName.txt", text.substr(0, keep));
                        },
                        "3 names for matches of up to 5 rivals"},
        BrokenReference{
            "HelmetPriceMissing", "DataTables/ShopHelmetPrice.txt", "",
            [](AssetCopy& a) { a.Replace("DataTables/ShopHelmetPrice.txt", "\t16\tpurchase 16\t2550\n", ""); },
            "no price row 16 for purchase count 15 of 15 gold helmets"},
        BrokenReference{"FixedEntityMissing", "DataTables/Entity.txt", "",
                        [](AssetCopy& a) { a.Replace("DataTables/Entity.txt", "\t11001\t", "\t11901\t"); },
                        "no row 11001 (an entity type the game shows)"},
        BrokenReference{"SoundMissing", "DataTables/Sound.txt", "",
                        [](AssetCopy& a) { a.Replace("DataTables/Sound.txt", "\t1003\t", "\t1903\t"); },
                        "no row 1003 (a sound the game plays)"},
        BrokenReference{"ReviveGiftPropMissing", "DataTables/Prop.txt", "",
                        [](AssetCopy& a) { a.Replace("DataTables/Prop.txt", "\t1002\t", "\t1902\t"); },
                        "no prop row 1002 (a revive gift)"},
        BrokenReference{"RewardHelmetMissing", "DataTables/LevelReward.txt", "4",
                        [](AssetCopy& a) { a.Replace("DataTables/LevelReward.txt", "\t150\t12001", "\t150\t12099"); },
                        "row 4: `Reward2 (helmet)` 12099 is not a row of ShopPlayerDress"},
        BrokenReference{
            "ConfigKeyMissing", "Configs/DefaultConfig.txt", "",
            [](AssetCopy& a) { a.Replace("Configs/DefaultConfig.txt", "Tower.ModuleScale", "Tower.Scale"); },
            "missing key 'Tower.ModuleScale'"},
        BrokenReference{
            "ConfigValueNotANumber", "Configs/DefaultConfig.txt", "Bullet.KeepTime",
            [](AssetCopy& a) { a.Replace("Configs/DefaultConfig.txt", "is hidden\t0.5", "is hidden\tabc"); },
            "'Bullet.KeepTime': 'abc' is not a number"},
        BrokenReference{
            "ConfigValueOutOfRange", "Configs/DefaultConfig.txt", "GameFinish.TimeScale",
            [](AssetCopy& a) { a.Replace("Configs/DefaultConfig.txt", "end of a match\t0.3", "end of a match\t0"); },
            "'GameFinish.TimeScale': '0' is out of range (above 0 .. 10 ratio)"},
        BrokenReference{"DictionaryKeyMissing", "Localization/ChineseSimplified/Default.json", "",
                        [](AssetCopy& a) {
                            // The new key differs by one letter at the end. The expected message
                            // has a quote right after AddCoin, so text about the key
                            // 'Map.AddCoins' cannot satisfy it by accident.
                            a.Replace("Localization/ChineseSimplified/Default.json", "\"Map.AddCoin\"",
                                      "\"Map.AddCoins\"");
                        },
                        "missing key 'Map.AddCoin'"}),
    [](const ::testing::TestParamInfo<BrokenReference>& info) { return std::string(info.param.Name); });

TEST(DataCheck, DictionaryArgumentsMustMatchAcrossLanguages) {
    AssetCopy assets;
    // The placeholder {0} is removed from one language and kept in the other, so the key exists in
    // both but takes different arguments. The check compares the languages with each other, not
    // with a fixed list.
    assets.Replace("Localization/ChineseSimplified/Default.json", "\"+{0}金币\"", "\"+金币\"");
    AssetCopy::Result result = assets.Run();
    EXPECT_EQ(result.Code, 1);
    EXPECT_NE(result.Output.find("key 'Map.AddCoin' uses other {n} arguments"), std::string::npos) << result.Output;
}

TEST(DataCheck, DictionaryThatIsNotJsonIsReportedNotThrown) {
    AssetCopy assets;
    // The object breaks off after the colon, so parsing fails. The test wants this turned into a
    // report line and exit code 1; an exception would end the test instead.
    WriteFile(assets.Root() / "Localization/English/Default.json", "{ \"Player.Name\": ");
    AssetCopy::Result result = assets.Run();
    EXPECT_EQ(result.Code, 1);
    EXPECT_NE(result.Output.find("Localization/English/Default.json:1: the game cannot load it"), std::string::npos)
        << result.Output;
}

// Table text is shown and written into reports as it stands, so a byte that is not UTF-8 is a problem wherever it
// is: a rival name, a scene name, a comment.
TEST(DataCheck, TableTextThatIsNotUtf8IsReportedWithLineAndColumn) {
    struct Case {
        const char* File;
        const char* RowId;
        const char* From;
        const char* To;
        // Counted in bytes from the leading tab of `To`, which is offset 0. In the first case the
        // tab, J and o take 0 to 2, so the bad byte is at 3.
        size_t BadAt;  // offset of the bad byte in `To`
    };
    // Three ways to break UTF-8: a lead byte followed by a letter, a lead byte followed by a tab,
    // and ED A0 80, which has the right shape but encodes a surrogate, which UTF-8 forbids. They
    // sit in a name, a scene name and a later column.
    const Case cases[] = {
        {"DataTables/AIName.txt", "1001", "\tJoao Veloz", "\tJo\xE3o Veloz", 3},
        {"DataTables/Level.txt", "0", "\tLevel_Arena2A\t", "\tLevel_Arena2\xC3\t", 13},
        {"DataTables/AIName.txt", "1002", "\tLucky Leo\tLucky Leo", "\tLucky Leo\tLucky \xED\xA0\x80", 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.To);
        AssetCopy assets;
        const int line = assets.LineOfRow(c.File, c.RowId);
        ASSERT_GT(line, 0);
        std::istringstream in(ReadFile(assets.Root() / c.File));
        std::string text;
        // Reads as many lines as the row number says, so `text` ends up holding the row itself.
        for (int number = 0; number < line; ++number) {
            std::getline(in, text);
        }
        // Measured in the row before the edit. The text in front of the match does not change, so
        // the offset is still right afterwards; adding BadAt and 1 turns it into the 1-based byte
        // column of the report.
        const size_t at = text.find(c.From);
        ASSERT_NE(at, std::string::npos);
        assets.Replace(c.File, c.From, c.To);
        AssetCopy::Result result = assets.Run();
        EXPECT_EQ(result.Code, 1);
        const std::string expected = std::string(c.File) + ":" + std::to_string(line) + ": column " +
                                     std::to_string(at + c.BadAt + 1) + ": the text is not UTF-8";
        EXPECT_NE(result.Output.find(expected), std::string::npos) << "expected: " << expected << "\n" << result.Output;
    }
}

TEST(DataCheck, DuplicateIdAndShortRowAreReported) {
    AssetCopy assets;
    // Must be taken before the edit: afterwards no row 3002 is left and the lookup would give -1.
    int line = assets.LineOfRow("DataTables/Bullet.txt", "3002");
    // Row 3002 becomes a second 3001 on the same line, and a new row follows on the next one. The
    // new row has the empty first column, the id, a comment and two values, which makes 5 columns
    // where 7 are needed. Both problems must appear, so the check goes on after the first.
    assets.Replace("DataTables/Bullet.txt", "\t3002\ttower arrow\t60002\ttrue\t0.6\tfalse",
                   "\t3001\ttower arrow\t60002\ttrue\t0.6\tfalse\n\t3009\tshort\t60002\ttrue");
    AssetCopy::Result result = assets.Run();
    EXPECT_EQ(result.Code, 1);
    EXPECT_NE(result.Output.find("DataTables/Bullet.txt:" + std::to_string(line) + ": duplicate id 3001"),
              std::string::npos)
        << result.Output;
    EXPECT_NE(result.Output.find("DataTables/Bullet.txt:" + std::to_string(line + 1) +
                                 ": row 3009 has 5 columns, Bullet rows have 7"),
              std::string::npos)
        << result.Output;
}

TEST(DataCheck, QuotedNumbersAndTextInIgnoredColumnsAreAccepted) {
    AssetCopy assets;
    // Shows what the reader tolerates: text in the first column, numbers in quotes, and true and
    // false in any mix of upper and lower case. The values are the same as before, so the check
    // must return 0.
    assets.Replace("DataTables/Bullet.txt", "\t3002\ttower arrow\t60002\ttrue\t0.6\tfalse",
                   "anything\t\"3002\"\ttower arrow\t\"60002\"\tTRUE\t\"0.6\"\tFalse");
    AssetCopy::Result result = assets.Run();
    EXPECT_EQ(result.Code, 0) << result.Output;
}

}  // namespace
}  // namespace arena

namespace arena {
namespace {

// Asset files: every file that exists parses; every asset a row names exists (with --assets-complete).
class AssetFilesTest : public ::testing::Test {
protected:
    // The test framework makes a new fixture object for each test, so each one starts from an
    // unbroken copy.
    AssetCopy assets;
};

TEST_F(AssetFilesTest, MissingAssetIsCountedAndWithAssetsCompleteReportedAtItsRow) {
    // The first UI form's layout: absent in the copy whatever the shipped state is.
    std::error_code ignored;
    fs::remove(assets.Root() / "UI/HomeForm.json", ignored);
    const int line = assets.LineOfRow("DataTables/UIForm.txt", "100");
    ASSERT_GT(line, 0);
    const std::string expected = "DataTables/UIForm.txt:" + std::to_string(line) +
                                 ": row 100: `AssetName` 'HomeForm': UI/HomeForm.json does not exist";

    // The exit code is not checked in this mode. A missing asset is counted in the summary but
    // must not be listed; the same copy is then run again with AssetsComplete, where it is an
    // error.
    AssetCopy::Result lenient = assets.Run();
    EXPECT_EQ(lenient.Output.find(expected), std::string::npos) << lenient.Output;
    EXPECT_NE(lenient.Output.find("of them missing (listed with --assets-complete)"), std::string::npos)
        << lenient.Output;

    DataCheckOptions complete = GameCheckOptions();
    complete.AssetsComplete = true;
    AssetCopy::Result strict = assets.Run(complete);
    EXPECT_EQ(strict.Code, 1);
    EXPECT_NE(strict.Output.find(expected), std::string::npos) << strict.Output;
}

TEST_F(AssetFilesTest, BrokenFilesAreReportedWithFileAndLineEvenWhenNotNamed) {
    struct Case {
        const char* File;
        const char* Text;
        const char* Expected;  // "<file>:<line>: <message>"
    };
    // The files are new and no table names them, so they are found by walking the folders. Where
    // the text has line breaks the expected line is that of the fault: the node 'Bow' starts on
    // the fourth line, so its problem is at 4.
    const Case cases[] = {
        {"Prefabs/Test_Syntax.json", "{\n  \"name\": \"Root\",\n  \"children\": [\n}",
         "Prefabs/Test_Syntax.json:4: invalid JSON: parse error at line 4"},
        {"Prefabs/Test_Node.json",
         "{\n  \"name\": \"Root\",\n  \"children\": [\n    { \"name\": \"Bow\", \"components\": "
         "[{ \"type\": \"Catapult\" }] }\n  ]\n}",
         "Prefabs/Test_Node.json:4: node 'Root/Bow': unknown component 'Catapult'"},
        {"Scenes/Test_Level.json", "{ \"name\": \"Test_Level\", \"roots\": 3 }",
         "Scenes/Test_Level.json:1: 'roots' must be a list of nodes"},
        {"UI/Test_Form.json", "{ \"name\": \"Test_Form\" }", "UI/Test_Form.json:1: 'root' node is missing"},
        {"Sounds/Test_Beep.json", "[1, 2]", "Sounds/Test_Beep.json:1: expected a JSON object at the top"},
        // Sound recipes go through the game's own parser, so a misspelt field is caught before anyone listens.
        {"Sounds/Test_Chime.json",
         R"({"layers": [{"wave": "sine", "note": "C6", "duration": 0.1, "envelope": {"atack": 0.01}}]})",
         "Sounds/Test_Chime.json:1: layers[0].envelope.atack: unknown field"},
        // Recipes the window reads: a value of the wrong type used to throw out of the renderer.
        {"Sprites/Test_Bar.json", R"({"shape": 5, "color": "#0072B2"})",
         "Sprites/Test_Bar.json:1: shape: expected one of rect, roundRect, circle, circleHole, triangle, diamond, "
         "star, hexagon"},
        {"Sprites/HUD/Test_Dot.json", R"({"shape": "circle", "radius": "big"})",
         "Sprites/HUD/Test_Dot.json:1: radius: expected a number"},
        {"Fonts/Fonts.json", R"({"TitanOne-Regular SDF": {"default": {"family": 5}, "fallback": "DejaVu Sans"}})",
         "Fonts/Fonts.json:1: TitanOne-Regular SDF.default.family: expected a text"},
    };
    // All the files are written before one single run, which proves that a broken file does not
    // keep the check from reading the others.
    for (const Case& c : cases) {
        assets.Write(c.File, c.Text);
    }
    AssetCopy::Result result = assets.Run();
    EXPECT_EQ(result.Code, 1);
    for (const Case& c : cases) {
        EXPECT_NE(result.Output.find(c.Expected), std::string::npos) << c.Expected << "\n" << result.Output;
    }
}

TEST_F(AssetFilesTest, GameComponentsParseOnceTheGameRegistersThem) {
    class Catapult : public platform::Component {
    public:
        float Range = 0.0f;
        bool ReadFields(platform::ComponentFields& fields) override {
            fields.Read("range", Range);
            return true;
        }
    };
    assets.Write("Prefabs/Test_Catapult.json",
                 R"({ "name": "Root", "components": [ { "type": "Catapult", "range": 12 } ] })");
    // With the component types of the game alone the name "Catapult" is unknown, so the prefab is
    // a problem. The second run uses the same file and differs just in the registered types.
    EXPECT_EQ(assets.Run().Code, 1) << "unknown to the framework";
    DataCheckOptions options;
    // The option holds one function, so it has to register the types of the game itself before
    // adding the new one. Registering Catapult alone would leave them out.
    options.RegisterComponents = [](platform::AssetLoader& loader) {
        arena::RegisterGameComponents(loader);
        loader.Components().Register<Catapult>("Catapult");
    };
    AssetCopy::Result result = assets.Run(options);
    EXPECT_EQ(result.Code, 0) << result.Output;
}

TEST_F(AssetFilesTest, UnsafeAssetNameInATableIsAProblem) {
    const int line = assets.LineOfRow("DataTables/Entity.txt", "1001");
    ASSERT_GT(line, 0);
    // The '..' parts would lead out of the asset folder. The name is judged by its parts, so the
    // message speaks of the name and not of a missing file.
    assets.Replace("DataTables/Entity.txt", "\t1001\tflying coin\tCoinUI", "\t1001\tflying coin\t../../etc/passwd");
    AssetCopy::Result result = assets.Run();
    EXPECT_EQ(result.Code, 1);
    EXPECT_NE(
        result.Output.find("DataTables/Entity.txt:" + std::to_string(line) +
                           ": row 1001: `AssetName`: asset name '../../etc/passwd' has an empty, '.' or '..' part"),
        std::string::npos)
        << result.Output;
}

TEST(DataCheck, FolderInPlaceOfAFileIsReportedNotThrown) {
    for (const std::string file : {"DataTables/Level.txt", "Configs/DefaultConfig.txt",
                                   "Localization/English/Default.json", "Scenes/Level_Guide.json"}) {
        SCOPED_TRACE(file);
        AssetCopy assets;
        fs::remove(assets.Root() / file);
        // The inner folder makes the path of the file a directory that is not empty. The file has
        // to be removed first, as a directory cannot be created over it.
        fs::create_directories(assets.Root() / file / "inside");
        AssetCopy::Result result;
        ASSERT_NO_THROW(result = assets.Run());
        EXPECT_EQ(result.Code, 1);
        EXPECT_NE(result.Output.find(file + " is a directory"), std::string::npos) << result.Output;
    }
}

TEST(DataCheck, BinaryFileInPlaceOfATableIsQuotedShortAndEscaped) {
    AssetCopy assets;
    std::string binary;
    for (int i = 0; i < 20000; ++i) {
        // 37 and 256 have no common factor, so any 256 steps in a row give each byte value once.
        // The 20000 bytes thus hold NUL, tabs, line breaks, control bytes and broken UTF-8, many
        // times over.
        binary += static_cast<char>((i * 37) % 256);
    }
    WriteFile(assets.Root() / "DataTables/Level.txt", binary);
    WriteFile(assets.Root() / "Configs/DefaultConfig.txt", "\tBullet.KeepTime\t" + binary + "\n");
    const AssetCopy::Result result = assets.Run();
    EXPECT_EQ(result.Code, 1);
    for (const char c : result.Output) {
        // Plain char may be signed, and then bytes from 0x80 up would be negative and fail the
        // comparison. As unsigned values they pass, which is intended, since UTF-8 text may appear
        // in the report.
        const auto byte = static_cast<unsigned char>(c);
        ASSERT_TRUE(byte == '\n' || byte >= 0x20) << "a raw control byte " << static_cast<int>(byte);
        ASSERT_NE(byte, 0x7F);
    }
    std::istringstream lines(result.Output);
    for (std::string line; std::getline(lines, line);) {
        // The limit applies to a whole printed line, with file name and line number. The table
        // holds 20000 bytes, so quoting a bad value in full could go far beyond it.
        EXPECT_LT(line.size(), 2 * CheckReport::MaxMessageBytes + 80) << line.substr(0, 120);
    }
}

TEST(CheckReport, EscapesControlAndBrokenBytesButKeepsUtf8Text) {
    CheckReport report;
    // The three control or broken bytes must come out as a backslash, x and two capital hex
    // digits. The last three bytes form one valid UTF-8 character and must pass through unchanged.
    report.Add("DataTables/AIName.txt", 3, std::string("name '\x01\x1b[31m\xff' and '\xe7\x8e\x8b'"));
    std::ostringstream out;
    report.Print(out);
    EXPECT_EQ(out.str(), "DataTables/AIName.txt:3: name '\\x01\\x1B[31m\\xFF' and '\xe7\x8e\x8b'\n");
}

}  // namespace
}  // namespace arena
