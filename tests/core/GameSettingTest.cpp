/*
 * Checks how the game settings are read from JSON and handed out. GameSettingSo::Parse and Load
 * are tested first: a document that cannot be used gives the defaults and one logged error, while
 * a single bad field gives a warning and keeps its own default. The later tests go through the
 * GameSetting singleton, which loads its asset on first use, so they run in a fixture that clears
 * the singletons before and after. A LogCapture has to be created before the call whose messages
 * it should see.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "CoreFakes.h"
#include "core/GameSetting.h"
#include "core/GameSettingSo.h"
#include "platform/base/Log.h"

namespace arena {
namespace {

using platform::LogCapture;
using platform::LogLevel;

// The values a setting has when nothing was read. Of the camera presets it looks at the two blend
// values of Camera_Game, so tests that damage other camera fields check those themselves.
void ExpectDefaults(const GameSettingSo& s) {
    EXPECT_FALSE(s.DebugModel);
    EXPECT_EQ(s.DebugClickCount, 5);
    EXPECT_FALSE(s.cPI);
    EXPECT_FALSE(s.cPILevel);
    EXPECT_FALSE(s.ActiveDebuggerWindow);
    EXPECT_EQ(s.FixedLevelIndex, -1);
    EXPECT_EQ(s.AntiAddict, AntiAddict::AlwaysHide);
    EXPECT_FLOAT_EQ(s.Camera_Game.rotateT, 0.05f);
    EXPECT_FLOAT_EQ(s.Camera_Game.offsetT, 0.05f);
}

TEST(GameSettingSo, ShippedAssetLoadsCleanlyWithAPresetPerView) {
    LogCapture log;
    const GameSettingSo s =
        GameSettingSo::Load(std::string(ARENA_SOURCE_DIR) + "/assets/" + GameSetting::kSettingAssetPath);
    // The first entry is used for the message just on failure, so an empty log is no problem here.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().Text;
    EXPECT_FALSE(s.DebugModel);
    EXPECT_EQ(s.AntiAddict, AntiAddict::AlwaysHide);
    // Pointers are listed because a braced list of objects would copy the presets. A negative z
    // offset is required of each of them.
    for (const CameraViewPortSettingSo* preset : {&s.Camera_Home, &s.Camera_Game, &s.Camera_Success, &s.Camera_Fail,
                                                  &s.Camera_Map, &s.Camera_Base, &s.Camera_Shop}) {
        EXPECT_FALSE(preset->portName.empty());
        EXPECT_GT(preset->evel, 0.0f);
        EXPECT_LT(preset->offset.z, 0.0f) << preset->portName;
    }
    EXPECT_EQ(s.Camera_Game.portName, "GameView");
}

TEST(GameSettingSo, FullDocumentSetsEveryField) {
    LogCapture log;
    const GameSettingSo s = GameSettingSo::Parse(R"({
        "DebugModel": true, "DebugClickCount": 7, "cPI": true, "cPILevel": true,
        "Camera_Fail": {"portName": "FailView", "rotate": 180, "evel": 25.5, "offset": [0, 1, -12],
                        "rotateT": 0.2, "offsetT": 0.3},
        "ActiveDebuggerWindow": true, "FixedLevelIndex": 12, "AntiAddict": "OnlyCN"
    })",
                                                 "mem");
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(s.DebugModel);
    EXPECT_EQ(s.DebugClickCount, 7);
    EXPECT_TRUE(s.cPI);
    EXPECT_TRUE(s.cPILevel);
    // The flag cPI was read as true two lines up, yet the query still answers false.
    EXPECT_FALSE(s.IsCPI()) << "the alternative set is never selected";
    EXPECT_TRUE(s.ActiveDebuggerWindow);
    EXPECT_EQ(s.FixedLevelIndex, 12);
    // The stored index counts from 1 and the result from 0, so 12 becomes 11. IsFixLevel stays
    // false even with an index set.
    EXPECT_EQ(s.FixedLevel(), 11);
    EXPECT_FALSE(s.IsFixLevel());
    EXPECT_EQ(s.AntiAddict, AntiAddict::OnlyCN);
    EXPECT_EQ(s.Camera_Fail.portName, "FailView");
    EXPECT_FLOAT_EQ(s.Camera_Fail.rotate, 180.0f);
    EXPECT_FLOAT_EQ(s.Camera_Fail.evel, 25.5f);
    EXPECT_EQ(s.Camera_Fail.offset, glm::vec3(0.0f, 1.0f, -12.0f));
    EXPECT_FLOAT_EQ(s.Camera_Fail.rotateT, 0.2f);
    EXPECT_FLOAT_EQ(s.Camera_Fail.offsetT, 0.3f);
}

TEST(GameSettingSo, MissingFieldsKeepDefaults) {
    LogCapture log;
    ExpectDefaults(GameSettingSo::Parse("{}", "mem"));
    // A camera object may be partial as well: rotate is taken, and rotateT keeps 0.05 without any
    // message.
    const GameSettingSo s = GameSettingSo::Parse(R"({"Camera_Home": {"rotate": 10}})", "mem");
    EXPECT_FLOAT_EQ(s.Camera_Home.rotate, 10.0f);
    EXPECT_FLOAT_EQ(s.Camera_Home.rotateT, 0.05f);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(GameSettingSo, MissingFileLogsAndGivesDefaults) {
    LogCapture log;
    ExpectDefaults(GameSettingSo::Load("/nonexistent/Settings/GameSetting.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "GameSetting '/nonexistent/Settings/GameSetting.json' cannot be opened; using the "
                             "default settings."));
}

TEST(GameSettingSo, BrokenDocumentsLogAndGiveDefaults) {
    // Besides broken syntax the list has valid JSON that is not an object, and an object followed
    // by further text. All of them count as a failure of the whole document, so one error is
    // logged and not a warning per field.
    const char* documents[] = {"", "{", "{\"DebugModel\": tru}", "[1, 2]", "\"text\"", "42", "{\"a\":1}{"};
    for (const char* text : documents) {
        LogCapture log;
        ExpectDefaults(GameSettingSo::Parse(text, "bad.json"));
        ASSERT_EQ(log.Entries().size(), 1u) << text;
        EXPECT_EQ(log.Entries()[0].Level, LogLevel::Error) << text;
        EXPECT_NE(log.Entries()[0].Text.find("GameSetting 'bad.json'"), std::string::npos) << text;
    }
}

TEST(GameSettingSo, WrongTypesAreLoggedPerFieldAndKeepDefaults) {
    struct Case {
        const char* Document;
        const char* Logged;
    };
    // Some limits are easy to miss. 99999999999 is above the 32-bit maximum of 2147483647, and
    // 1e300 is a valid double but too large for a float, so it would become infinite. An array
    // with one wrong element is refused as a whole. Unknown names are reported, which catches
    // misspelt fields such as DebugMode.
    const Case cases[] = {
        {R"({"DebugModel": "yes"})", "field 'DebugModel' must be a boolean, not string"},
        {R"({"DebugModel": 1})", "field 'DebugModel' must be a boolean, not number"},
        {R"({"DebugClickCount": 2.5})", "field 'DebugClickCount' must be a 32-bit integer, not number"},
        {R"({"DebugClickCount": 99999999999})", "field 'DebugClickCount' must be a 32-bit integer, not number"},
        {R"({"DebugClickCount": 0})", "field 'DebugClickCount' must be at least 1, not 0"},
        {R"({"FixedLevelIndex": null})", "field 'FixedLevelIndex' must be a 32-bit integer, not null"},
        {R"({"AntiAddict": "Sometimes"})", "field 'AntiAddict' must be AlwaysShow, AlwaysHide or OnlyCN"},
        {R"({"AntiAddict": 9})", "field 'AntiAddict' must be AlwaysShow, AlwaysHide or OnlyCN"},
        {R"({"Camera_Game": 3})", "field 'Camera_Game' must be an object, not number"},
        {R"({"Camera_Game": {"offset": [1, 2]}})", "field 'Camera_Game.offset' must be an array of three numbers"},
        {R"({"Camera_Game": {"offset": [1, "2", 3]}})", "field 'Camera_Game.offset' must be an array of three numbers"},
        {R"({"Camera_Game": {"evel": 1e300}})", "field 'Camera_Game.evel' must be a finite number, not number"},
        {R"({"Camera_Game": {"portName": 5}})", "field 'Camera_Game.portName' must be a string, not number"},
        {R"({"Camera_Game": {"zoom": 5}})", "unknown field 'Camera_Game.zoom' is ignored."},
        {R"({"DebugMode": true})", "unknown field 'DebugMode' is ignored."},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const GameSettingSo s = GameSettingSo::Parse(c.Document, "x.json");
        ExpectDefaults(s);
        // Makes sure that the good numbers of a refused array, such as the 1 and 2 of [1, 2], were
        // not stored before the fault was found.
        EXPECT_EQ(s.Camera_Game.offset, glm::vec3(0.0f)) << c.Document;
        ASSERT_EQ(log.Entries().size(), 1u) << c.Document;
        EXPECT_EQ(log.Entries()[0].Level, LogLevel::Warning) << c.Document;
        EXPECT_NE(log.Entries()[0].Text.find(c.Logged), std::string::npos)
            << c.Document << " logged: " << log.Entries()[0].Text;
    }
}

TEST(GameSettingSo, AntiAddictAcceptsNamesAndValues) {
    EXPECT_EQ(GameSettingSo::Parse(R"({"AntiAddict": "AlwaysShow"})", "m").AntiAddict, AntiAddict::AlwaysShow);
    // The number stands for the enum value; 3 is OnlyCN, while 9 is refused in the table of wrong
    // values above.
    EXPECT_EQ(GameSettingSo::Parse(R"({"AntiAddict": 3})", "m").AntiAddict, AntiAddict::OnlyCN);
}

TEST(GameSettingSo, OneBadFieldDoesNotSpoilTheOthers) {
    LogCapture log;
    const GameSettingSo s = GameSettingSo::Parse(R"({"DebugModel": "on", "DebugClickCount": 3})", "m");
    EXPECT_FALSE(s.DebugModel);
    EXPECT_EQ(s.DebugClickCount, 3);
}

class GameSettingTest : public ::testing::Test {
protected:
    // Built before the test body and destroyed after it, so a setting loaded or changed by one
    // test is not seen by the next.
    testing::CleanWorld world;
};

TEST_F(GameSettingTest, CameraSettingPicksThePresetOfEachView) {
    GameSettingSo so;
    so.Camera_Home.portName = "home";
    so.Camera_Game.portName = "game";
    so.Camera_Success.portName = "success";
    so.Camera_Fail.portName = "fail";
    so.Camera_Map.portName = "map";
    so.Camera_Base.portName = "base";
    so.Camera_Shop.portName = "shop";
    GameSetting setting(so);
    // Makes this object the instance, so the calls below read the presets named here and not those
    // of the shipped asset.
    setting.Awake();
    struct Case {
        ViewPort Port;
        const char* Name;
    };
    // None and CustomView have no preset of their own and fall back to the home view.
    const Case cases[] = {
        {ViewPort::None, "home"},           {ViewPort::HomeView, "home"}, {ViewPort::GameView, "game"},
        {ViewPort::SuccessView, "success"}, {ViewPort::FailView, "fail"}, {ViewPort::MapView, "map"},
        {ViewPort::BaseView, "base"},       {ViewPort::ShopView, "shop"}, {ViewPort::CustomView, "home"}};
    for (const Case& c : cases) {
        EXPECT_EQ(GameSetting::Instance().CameraSetting(c.Port).portName, c.Name);
    }
}

TEST_F(GameSettingTest, DebugAccessorsAndFirstUseLoadsTheAsset) {
    LogCapture log;
    // Tests run from the repository root, where the built-in asset lives.
    GameSetting& setting = GameSetting::Instance();
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(setting.Setting.Camera_Shop.portName, "ShopView");
    EXPECT_FALSE(setting.IsDebug());
    // Changes the loaded setting in memory. The next Instance call returns the same object, so it
    // sees the new value.
    setting.SetIsDebug(true);
    EXPECT_TRUE(GameSetting::Instance().IsDebug());
    EXPECT_EQ(setting.GetDebugClickCount(), 5);
}

TEST_F(GameSettingTest, TheAssetComesFromTheAssetsFolderNeverFromTheWorkingDirectory) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "arena-gamesetting-cwd";
    std::filesystem::remove_all(root);
    // Both values differ from the shipped asset, which has false and 5, so the results show which
    // file was read.
    const std::string debugAsset = R"({"DebugModel": true, "DebugClickCount": 9})";
    for (const char* folder : {"assets/Settings", "given/Settings"}) {
        std::filesystem::create_directories(root / folder);
        std::ofstream(root / folder / "GameSetting.json") << debugAsset;
    }
    const std::filesystem::path before = std::filesystem::current_path();
    // Has to happen before the first Instance call, because that call loads the asset. The current
    // directory belongs to the whole process, so it is restored before the results are compared.
    std::filesystem::current_path(root);
    LogCapture log;
    // A file that happens to lie under the working directory is not the game's.
    const bool debugFromCwd = GameSetting::Instance().IsDebug();
    // An assets folder passed in explicitly is used, in contrast to the one that lies under the
    // working directory.
    const GameSettingSo given = GameSetting::SettingAsset((root / "given").string());
    std::filesystem::current_path(before);
    EXPECT_FALSE(debugFromCwd);
    EXPECT_EQ(GameSetting::Instance().GetDebugClickCount(), 5);
    EXPECT_TRUE(given.DebugModel);
    EXPECT_EQ(given.DebugClickCount, 9);
    std::filesystem::remove_all(root);
}

TEST(GameSettingSo, FolderInPlaceOfTheAssetGivesTheDefaults) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "arena-gamesetting-folder";
    std::filesystem::create_directories(folder / "inside");
    LogCapture log;
    // A directory must end in the same defaults as a missing file, with its own message that names
    // the path.
    ExpectDefaults(GameSettingSo::Load(folder.string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "GameSetting: " + folder.string() + " is a directory; using the default settings."));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace arena
