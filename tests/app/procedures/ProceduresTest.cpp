/*
 * Drives the start-up procedures launch, splash, preload and main on a ProcedureManager, without
 * the application's own loop. Machine sets up a composed world, a StartupContext and the four
 * procedures, and Run updates them frame by frame while noting each change. The context is the
 * shared state: it takes the loader and the callbacks in and brings the loaded items or a failure
 * out. FakeLoader gives planned answers, while the real GameStartupLoader reads the shipped assets
 * or a damaged copy. A good run reaches main and calls OnStarted once; a failed one stops at
 * preload and calls OnFailed once.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../../core/TempSettings.h"
#include "StartupFixture.h"
#include "app/launcher/GameComposition.h"
#include "app/launcher/GameStartupLoader.h"
#include "app/procedures/AssetPaths.h"
#include "app/procedures/IStartupLoader.h"
#include "app/procedures/PreloadList.h"
#include "app/procedures/ProcedureLaunch.h"
#include "app/procedures/ProcedureMain.h"
#include "app/procedures/ProcedurePreload.h"
#include "app/procedures/ProcedureSplash.h"
#include "app/procedures/StartupContext.h"
#include "platform/app/Application.h"
#include "platform/app/ProcedureManager.h"
#include "platform/base/Log.h"
#include "platform/settings/ConfigStore.h"
#include "platform/settings/Localization.h"

namespace {

using namespace arena;
using platform::LogLevel;

// Records what was asked and answers from a table of failures.
class FakeLoader : public IStartupLoader {
public:
    // Names in the order of the calls, which lets a test compare the whole preload sequence.
    std::vector<std::string> Requests;
    // Maps an item's name to its error message; a name that is not in the map loads successfully.
    std::map<std::string, std::string> Failures;

    StartupLoadResult LoadConfig(const std::string& name, const std::string&) override { return Answer(name, 3); }
    // The row count is the length of the table's name, so a test can predict it: AIName, Bullet
    // and UIForm each give 6.
    StartupLoadResult LoadDataTable(const std::string& name, const std::string&) override {
        return Answer(name, static_cast<int>(name.size()));
    }
    StartupLoadResult LoadDictionary(const std::string& name, const std::string&) override { return Answer(name, 9); }
    StartupLoadResult LoadFont(const std::string& name, const std::string&) override { return Answer(name, 0); }

private:
    // The request is recorded before the failure is looked up, so failed items are in Requests as
    // well.
    StartupLoadResult Answer(const std::string& name, int rows) {
        Requests.push_back(name);
        auto it = Failures.find(name);
        return it == Failures.end() ? StartupLoadResult::Success(rows) : StartupLoadResult::Failure(it->second);
    }
};

// The game's composition in a data folder of its own, with nothing loaded into its tables.
struct ComposedWorld {
    static ArenaOptions Options(const std::filesystem::path& dataDir) {
        ArenaOptions options;
        options.Headless = true;
        options.AssetsDir = std::string(ARENA_SOURCE_DIR) + "/assets";
        options.DataDir = dataDir.string();
        return options;
    }

    // The order of the members matters: Data and App are built before Composition, whose
    // initializer uses both, and they are destroyed after it.
    arena::testing::TempSettings Data;
    platform::Application App;
    GameComposition Composition{App, Options(Data.Store.DataDirectory())};
    // This is not the context that the procedures fill. Machine has one of its own, so what they
    // load does not land here.
    StartupContext Startup;

    ComposedWorld() {
        // The start-up data is handed over before Compose runs. The result is checked with EXPECT
        // because ASSERT cannot be used in a constructor.
        Composition.UseStartupData(Startup);
        EXPECT_TRUE(Composition.Compose());
    }
};

// The four procedures on one machine, driven frame by frame as the application does.
struct Machine {
    // Members are destroyed in reverse order, so the procedures go first, then the context they
    // were given, and the composed world last.
    ComposedWorld World;
    StartupContext Context;
    platform::ProcedureManager Procedures;
    int FailedCalls = 0;
    int StartedCalls = 0;

    Machine(IStartupLoader& loader, std::string assets) {
        Context.AssetsDir = std::move(assets);
        Context.Loader = &loader;
        // Both callbacks capture this, so a Machine has to stay at one address; the tests keep it
        // as a local variable and do not copy or move it.
        Context.OnFailed = [this](const StartupFailure&) { ++FailedCalls; };
        Context.OnStarted = [this] { ++StartedCalls; };
        // All four procedures are added before the first one is started, so each is there when the
        // machine has to change to it.
        Procedures.Add(std::make_unique<ProcedureLaunch>(Context));
        Procedures.Add(std::make_unique<ProcedureSplash>());
        Procedures.Add(std::make_unique<ProcedurePreload>(Context));
        Procedures.Add(std::make_unique<ProcedureMain>(Context));
        Procedures.StartProcedure<ProcedureLaunch>();
    }

    // Goes by the dynamic type of the current procedure. A dynamic_cast of a null pointer gives
    // null, so "none" also covers a manager with no current procedure.
    std::string CurrentName() const {
        const platform::ProcedureBase* p = Procedures.CurrentProcedure();
        if (dynamic_cast<const ProcedureLaunch*>(p))
            return "launch";
        if (dynamic_cast<const ProcedureSplash*>(p))
            return "splash";
        if (dynamic_cast<const ProcedurePreload*>(p))
            return "preload";
        if (dynamic_cast<const ProcedureMain*>(p))
            return "main";
        return "none";
    }

    std::vector<std::string> Run(int frames) {
        // The list begins with the procedure that is current before the first frame. Names are
        // compared only after an Update, so a procedure entered and left within one frame would
        // not appear.
        std::vector<std::string> seen{CurrentName()};
        for (int i = 0; i < frames; ++i) {
            Procedures.Update(1.0f / 60.0f, 1.0f / 60.0f);
            if (seen.back() != CurrentName()) {
                seen.push_back(CurrentName());
            }
        }
        return seen;
    }
};

TEST(Procedures, RunLaunchSplashPreloadThenMain) {
    platform::LogCapture log;
    FakeLoader loader;
    Machine m(loader, "/assets");
    EXPECT_EQ(m.Run(10), (std::vector<std::string>{"launch", "splash", "preload", "main"}));
    EXPECT_EQ(m.StartedCalls, 1);
    EXPECT_EQ(m.FailedCalls, 0);

    // The expected order is the config, the tables as PreloadList gives them, the dictionary and
    // the font: 1 + 29 + 1 + 1 = 32 requests.
    std::vector<std::string> expected{"DefaultConfig"};
    for (auto t : PreloadList::DataTableNames())
        expected.emplace_back(t);
    expected.emplace_back("Default");
    expected.emplace_back("TitanOne-Regular SDF");
    EXPECT_EQ(loader.Requests, expected);
    EXPECT_EQ(PreloadList::DataTableNames().size(), 29u);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Load config 'DefaultConfig' OK."));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Load data table 'ChampionShipLevel' OK."));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Load dictionary 'Default' OK."));
    EXPECT_TRUE(m.Procedures.CurrentProcedure()->UseNativeDialog() == false);
}

TEST(Procedures, MainLogsOneLineSummaryOfWhatWasLoaded) {
    platform::LogCapture log;
    FakeLoader loader;
    Machine m(loader, "/assets");
    m.Run(10);
    const std::string summary = ProcedureMain::LoadedSummary(m.Context);
    EXPECT_EQ(summary.find('\n'), std::string::npos);
    EXPECT_NE(summary.find("29 data tables"), std::string::npos);
    // Two neighbouring entries are checked together, which fixes their order and the separator as
    // well as the counts.
    EXPECT_NE(summary.find("AIName 6, Bullet 6"), std::string::npos);
    EXPECT_NE(summary.find("UIForm 6"), std::string::npos);
    EXPECT_NE(summary.find("'DefaultConfig'"), std::string::npos);
    // The summary built here from the context must turn up in the log once, which ties the
    // function to what main logged.
    EXPECT_EQ(log.Count(summary), 1);
}

struct FailureCase {
    std::string Item;
    std::string ExpectedLog;
};

// GoogleTest finds this overload through the parameter's type and uses it to print the case by its
// item name.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.Item;
}

class PreloadFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PreloadFailure, IsLoggedExactlyAndStopsStartupWithoutWaiting) {
    platform::LogCapture log;
    FakeLoader loader;
    loader.Failures[GetParam().Item] = "boom";
    Machine m(loader, "/assets");
    // A hundred frames are far more than a good run needs. Ending in preload with one failure call
    // shows that the failure is final and is not reported again on later frames.
    EXPECT_EQ(m.Run(100), (std::vector<std::string>{"launch", "splash", "preload"}));
    EXPECT_EQ(m.FailedCalls, 1);
    EXPECT_EQ(m.StartedCalls, 0);
    // This must be a fatal check, because the following lines dereference the optional.
    ASSERT_TRUE(m.Context.Failure.has_value());
    EXPECT_EQ(m.Context.Failure->Name, GetParam().Item);
    EXPECT_EQ(m.Context.Failure->Message, "boom");
    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().ExpectedLog)) << GetParam().ExpectedLog;
    // Everything else was still asked for, so one run reports every broken item.
    EXPECT_EQ(loader.Requests.size(), 32u);
}

// One case for each kind of item, as the messages differ in the word for the kind and in the path
// built for it.
INSTANTIATE_TEST_SUITE_P(
    Items, PreloadFailure,
    ::testing::Values(
        FailureCase{"Level",
                    "Can not load data table 'Level' from '/assets/DataTables/Level.txt' with error message "
                    "'boom'."},
        FailureCase{"DefaultConfig",
                    "Can not load config 'DefaultConfig' from '/assets/Configs/DefaultConfig.txt' with error message "
                    "'boom'."},
        FailureCase{"Default",
                    "Can not load dictionary 'Default' from '/assets/Localization/English/Default.json' with error "
                    "message 'boom'."},
        FailureCase{"TitanOne-Regular SDF",
                    "Can not load font 'TitanOne-Regular SDF' from '/assets/Fonts/Fonts.json' "
                    "with error message 'boom'."}),
    [](const ::testing::TestParamInfo<FailureCase>& info) {
        // "TitanOne-Regular SDF" names a font; test names take letters and digits only.
        std::string name;
        // Other characters are dropped, so "TitanOne-Regular SDF" becomes TitanOneRegularSDF. The
        // cast is needed because isalnum is undefined for negative char values. The shortened
        // names must still differ, since test names in a suite have to be unique.
        for (const char c : info.param.Item) {
            if (std::isalnum(static_cast<unsigned char>(c))) {
                name += c;
            }
        }
        return name;
    });

TEST(Procedures, PreloadWithoutLoaderFailsInsteadOfCrashing) {
    platform::LogCapture log;
    StartupContext context;
    platform::ProcedureManager procedures;
    procedures.Add(std::make_unique<ProcedurePreload>(context));
    // Main is added so that there is a procedure to go on to; staying in preload is then the
    // result of the failure.
    procedures.Add(std::make_unique<ProcedureMain>(context));
    procedures.StartProcedure<ProcedurePreload>();
    procedures.Update(0.0f, 0.0f);
    EXPECT_TRUE(procedures.IsCurrent<ProcedurePreload>());
    ASSERT_TRUE(context.Failure.has_value());
    // Without a loader each of the 32 items counts as failed: one config, 29 tables, one
    // dictionary and one font.
    EXPECT_EQ(context.Failure->FailedCount, 32);
}

TEST(Procedures, ShippedAssetsLoadThroughTheRealLoader) {
    platform::LogCapture log;
    // The three stores are declared before the loader that is built on them, so they outlive both
    // the loader and the machine.
    platform::ConfigStore config;
    platform::Localization localization;
    arena::ConfigValues tuning;
    GameStartupLoader loader(config, localization, tuning);
    Machine m(loader, std::string(ARENA_SOURCE_DIR) + "/assets");
    m.Run(10);
    // The text after the check is evaluated only when the check fails, and then Failure holds a
    // value, so it can be dereferenced there.
    ASSERT_FALSE(m.Context.Failure.has_value()) << m.Context.Failure->Name << ": " << m.Context.Failure->Message;
    EXPECT_EQ(m.StartedCalls, 1);
    EXPECT_GT(config.Count(), 0);
    EXPECT_GT(localization.DictionaryCount(), 0);
    // Only the tables are held to a row count here; the config and the dictionary were checked
    // through their stores above.
    for (const StartupItem& item : m.Context.Items) {
        if (item.Kind == StartupItemKind::DataTable) {
            EXPECT_GT(item.RowCount, 0) << item.Name;
        }
    }
}

struct BrokenAsset {
    // Goes to AssetsCopy and also serves as the test's name, so it must be unique and hold only
    // characters allowed in test names.
    std::string Tag;
    std::string File;
    // When true the file is removed and Content is not used; otherwise Content is written to the
    // file.
    bool Delete;
    std::string Content;
    // A pattern in which {0} stands for the root of the copy. Only the start of the logged text
    // has to match it.
    std::string ExpectedPrefix;
};

void PrintTo(const BrokenAsset& c, std::ostream* os) {
    *os << c.File;
}

class BrokenAssetsCopy : public ::testing::TestWithParam<BrokenAsset> {};

// The shipped configuration with one text replaced.
std::string ShippedConfigWith(const std::string& from, const std::string& to) {
    // Read in binary mode so that the line ends stay as they are in the shipped file.
    std::ifstream in(std::string(ARENA_SOURCE_DIR) + "/assets/Configs/DefaultConfig.txt", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only the first occurrence is replaced. If the text is not found, the result is an empty
    // string rather than the unchanged config.
    const std::size_t at = text.find(from);
    return at == std::string::npos ? std::string() : text.replace(at, from.size(), to);
}

TEST_P(BrokenAssetsCopy, FailsWithTheExactMessage) {
    const BrokenAsset& c = GetParam();
    AssetsCopy assets(c.Tag);
    if (c.Delete) {
        assets.Remove(c.File);
    } else {
        assets.Write(c.File, c.Content);
    }
    platform::LogCapture log;
    platform::ConfigStore config;
    platform::Localization localization;
    arena::ConfigValues tuning;
    GameStartupLoader loader(config, localization, tuning);
    Machine m(loader, assets.RootString());
    m.Run(100);
    EXPECT_EQ(m.StartedCalls, 0);
    ASSERT_EQ(m.FailedCalls, 1);
    // The root is known only once the copy exists, so it is put into the pattern here.
    const std::string prefix = platform::Format(c.ExpectedPrefix, assets.RootString());
    bool found = false;
    for (const auto& e : log.Entries()) {
        // With position 0, rfind can match only at the start of the text, which makes this a test
        // for the prefix.
        found = found || (e.Level == LogLevel::Error && e.Text.rfind(prefix, 0) == 0);
    }
    EXPECT_TRUE(found) << prefix;
}

// A table with only a header line fails differently from a missing one. Patterns that end at an
// open quote leave the rest of the message free. The last two cases change a single spot in the
// shipped config: the value 0.5 becomes abc, so a known key cannot be read as a number, and
// Tower.ModuleScale is renamed, so that key is missing.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenAssetsCopy,
    ::testing::Values(
        BrokenAsset{"table", "DataTables/Level.txt", true, "",
                    "Can not load data table 'Level' from '{0}/DataTables/Level.txt' with error message 'File not "
                    "found.'."},
        BrokenAsset{"EmptyTable", "DataTables/Level.txt", false, "#\tId\tComment\tSceneName\n\n",
                    "Can not load data table 'Level' from '{0}/DataTables/Level.txt' with error message 'The table "
                    "has no rows; the game needs at least one.'."},
        BrokenAsset{"dict", "Localization/English/Default.json", false, "{ not json",
                    "Can not load dictionary 'Default' from '{0}/Localization/English/Default.json' with error "
                    "message '"},
        BrokenAsset{"font", "Fonts/Fonts.json", false, "{\"Other\": {}}",
                    "Can not load font 'TitanOne-Regular SDF' from '{0}/Fonts/Fonts.json' with error message 'No "
                    "recipe for this font.'."},
        BrokenAsset{"config", "Configs/DefaultConfig.txt", true, "",
                    "Can not load config 'DefaultConfig' from '{0}/Configs/DefaultConfig.txt' with error message '"},
        BrokenAsset{"ConfigType", "Configs/DefaultConfig.txt", false,
                    ShippedConfigWith("lies before it is hidden\t0.5", "lies before it is hidden\tabc"),
                    "Can not load config 'DefaultConfig' from '{0}/Configs/DefaultConfig.txt' with error message "
                    "'DefaultConfig.txt: 'Bullet.KeepTime' (line 2): 'abc' is not a number'."},
        BrokenAsset{"ConfigKey", "Configs/DefaultConfig.txt", false,
                    ShippedConfigWith("\tTower.ModuleScale\t", "\tTower.ModelScale\t"),
                    "Can not load config 'DefaultConfig' from '{0}/Configs/DefaultConfig.txt' with error message "
                    "'DefaultConfig.txt: 'Tower.ModuleScale': missing; the data must hold it'."}),
    [](const ::testing::TestParamInfo<BrokenAsset>& info) { return info.param.Tag; });

TEST(AssetPaths, TrailingSlashesOfTheRootAreIgnored) {
    EXPECT_EQ(AssetPaths::DataTable("/a/assets//", "Level"), "/a/assets/DataTables/Level.txt");
    EXPECT_EQ(AssetPaths::Dictionary("/a", "ChineseSimplified", "Default"),
              "/a/Localization/ChineseSimplified/Default.json");
    // An empty root becomes a dot, so the path stays relative instead of starting at the root of
    // the file system.
    EXPECT_EQ(AssetPaths::Config("", "DefaultConfig"), "./Configs/DefaultConfig.txt");
}

TEST(GameStartupLoader, CountsRowsSkippingCommentsBlankLinesAndCarriageReturns) {
    AssetsCopy assets("rows");
    // Of the six lines two start with #, one is empty and one holds only spaces. The rows for 1
    // and 2 remain, the first of them ending in a carriage return, so the count is 2.
    assets.Write("DataTables/Level.txt", "#\tId\tComment\n#\tint\n\t1\tx\r\n\n   \n\t2\ty\n");
    const StartupLoadResult r = GameStartupLoader::CountTableRows(assets.RootString() + "/DataTables/Level.txt");
    EXPECT_TRUE(r.Ok);
    EXPECT_EQ(r.RowCount, 2);
}

}  // namespace
