/*
 * Builds a headless game on a temporary data folder, drives it frame by frame and tears it down
 * again for tests. The start methods fill a WorldSetup; Start writes the saved settings to disk
 * before the game exists and runs start-up, and StartMatch then waits for the match and presses
 * the battle where needed. Waits go through RunUntil, which turns a timeout into a test failure,
 * and button presses go through the UI's own pointer router. Reset undoes all of this, and
 * Leftovers names the listed global slots that are still set.
 */
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <iterator>
#include <system_error>

#include <unistd.h>

#include "analytics/KivGameAnalytics.h"
#include "core/camera/SplashView.h"
#include "core/game/Game.h"
#include "entity/SingletonRegistry.h"
#include "entry/GameEntry.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/UIPointerPress.h"
#include "platform/ui/VirtualJoystick.h"
#include "sdk/OrvSDKManager.h"
#include "ui/frontend/LoadForm.h"
#include "ui/frontend/UIMaskComponent.h"
#include "user/UserComponent.h"
#include "user/UserSettingJson.h"

namespace arena::testing {

namespace fs = std::filesystem;

namespace {

// StartMatch takes this form's opening, or its failure to open, as the sign that the players are
// already coming in.
constexpr const char* kLoadFormName = "LoadForm";
// The battle button slides in over this long once the map tab is pressed (0.3 s), with a frame to spare.
constexpr double kBattleSlideSeconds = 0.4;
// What a test name may put into a folder name.
std::string FolderSafe(std::string text) {
    // Everything but ASCII letters, digits and '-' becomes '_', so "Suite.Name/0" gives
    // "Suite_Name_0". A slash left in would make a subfolder.
    for (char& c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        c = plain ? c : '_';
    }
    return text;
}

// Unique per process, per test and per world, so tests running side by side under CTest never share a folder.
fs::path FreshDataDir() {
    static std::atomic<int> counter{0};
    std::string test = "none";
    // Null outside a running test; the name then stays "none".
    if (const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
        test = std::string(info->test_suite_name()) + "." + info->name();
    }
    // The process id separates parallel runs and the counter separates worlds in one process.
    // Process 4242 gets "arena-world-4242-0-Suite_Name" for its first world.
    return fs::temp_directory_path() / ("arena-world-" + std::to_string(::getpid()) + "-" +
                                        std::to_string(counter.fetch_add(1)) + "-" + FolderSafe(test));
}

std::string StateName(GameState state) {
    // Must follow the order of GameState's values. A value past the end prints as its number, and
    // so does a negative one, since the cast to size_t makes it huge.
    static const char* const names[] = {"None", "Init", "HomeLoad", "Loading", "Loaded", "Start", "Finish", "Shutdown"};
    const auto index = static_cast<std::size_t>(state);
    return index < std::size(names) ? names[index] : std::to_string(static_cast<int>(state));
}

}  // namespace

TestWorld::TestWorld() = default;

TestWorld::~TestWorld() {
    Reset();
}

UserSetting TestWorld::UserAtLevel(int logicLevel) {
    // A fixed time, the clock's epoch, keeps the record the same in every run.
    UserSetting user = UserSetting::Fresh(std::chrono::system_clock::time_point{});
    user.LogicLevelId = logicLevel;
    // The UI level is one above the logic level: row 0 goes with UI level 1.
    user.UILevelId = logicLevel + 1;
    user.LevelGuide = false;
    user.LastGameIsTournament = false;
    return user;
}

UserSetting TestWorld::UserAtChampionship(int champ) {
    // The level fields stay at row 0; the championship row and the tournament flag are what differ
    // from a level record.
    UserSetting user = UserAtLevel(0);
    user.ChampLevelId = champ;
    user.LastGameIsTournament = true;
    return user;
}

bool TestWorld::Start(const WorldSetup& setup) {
    // Only checked while this world has no game, because its own running game fills the same
    // slots. A leftover fails the test but does not stop the start.
    if (!Started()) {
        // Whatever ran before this world (another world, a fixture) must have cleaned up after itself.
        const std::vector<std::string> left = Leftovers();
        std::string names;
        for (const std::string& name : left) {
            names += (names.empty() ? "" : ", ") + name;
        }
        EXPECT_TRUE(left.empty()) << "an earlier test left these set: " << names;
    }
    Reset();
    // Made before the game, so the log of its construction and start-up is captured too.
    m_Log = std::make_unique<platform::LogCapture>();
    m_DataDir = FreshDataDir();
    std::error_code ec;
    // A folder left by an earlier process with the same id may hold old saves. A failed removal is
    // ignored here, while create_directories throws if the folder cannot be made.
    fs::remove_all(m_DataDir, ec);
    fs::create_directories(m_DataDir);
    // The settings go to disk before the game is constructed, so it meets them as it would a
    // player's own save. With neither a record nor a callback nothing is written, and the game
    // sees a first run.
    if (setup.User || setup.Settings) {
        platform::SettingsStore store(m_DataDir);
        if (setup.User) {
            store.SetJson(UserComponent::SettingKey, UserSettingToJson(*setup.User));
        }
        if (setup.Settings) {
            // Runs after the record is stored, so the callback can also change or replace the
            // record.
            setup.Settings(store);
        }
        if (!store.Save()) {
            ADD_FAILURE() << "the settings could not be written to " << m_DataDir;
            return false;
        }
    }
    ArenaOptions options;
    options.Headless = true;
    options.Seed = setup.Seed;
    options.SeedGiven = true;
    options.AssetsDir = std::string(ARENA_SOURCE_DIR) + "/assets";
    options.DataDir = m_DataDir.string();
    options.MatchActors = setup.MatchActors;
    m_App = std::make_unique<ArenaApp>(options, m_Out);
    // Set between construction and start-up, so that start-up already reads the test's time.
    if (setup.Clock && GameEntry::User != nullptr) {
        GameEntry::User->SetClock(setup.Clock);
    }
    // On failure the game object is kept, so Started() stays true until Reset or the destructor
    // removes it.
    if (!m_App->RunStartup()) {
        const auto& failure = m_App->Startup().Failure;
        ADD_FAILURE() << "start-up failed: " << (failure ? failure->Message : "no failure recorded");
        return false;
    }
    return true;
}

bool TestWorld::StartMatch(const WorldSetup& setup) {
    if (!Start(setup)) {
        return false;
    }
    // The players come in by themselves for a new player and a championship; otherwise the battle is pressed.
    bool playersCame = false;
    platform::UIManager& ui = m_App->UI();
    const auto opened = ui.OpenUIFormSuccess.Add([&playersCame](const platform::OpenUIFormSuccessArgs& e) {
        playersCame = playersCame || e.Form.UIFormAssetName() == kLoadFormName;
    });
    // A load form that fails to open counts as well: the game has already asked for the players by
    // then.
    const auto failed = ui.OpenUIFormFailure.Add([&playersCame](const platform::OpenUIFormFailureArgs& e) {
        playersCame = playersCame || e.UIFormAssetName == kLoadFormName;
    });
    // Start is accepted too, because a match that brings its players in by itself may be past
    // Loaded when the check runs.
    bool loaded =
        RunUntil([this] { return State() == GameState::Loaded || State() == GameState::Start; }, "the match loads");
    if (loaded) {
        // One more frame gives the game the chance to open the load form by itself before the test
        // decides to press.
        Frame();
        // A form still loading has raised neither event yet, so it is asked for separately;
        // pressing then would request the players twice.
        if (State() == GameState::Loaded && !playersCame && !ui.IsLoadingUIForm(kLoadFormName)) {
            PressBattle();
        }
    }
    // The handlers refer to a local variable, so they are removed on the failed path too, before
    // this method returns.
    ui.OpenUIFormSuccess.Remove(opened);
    ui.OpenUIFormFailure.Remove(failed);
    return loaded && WaitForState(GameState::Start);
}

bool TestWorld::StartTutorial(std::uint64_t seed) {
    // No user record is set, which makes this a first run and so leads to the tutorial.
    WorldSetup setup;
    setup.Seed = seed;
    if (!StartMatch(setup)) {
        return false;
    }
    // A wrong game type is recorded as a test failure, yet the method still returns true, as the
    // match itself is running.
    EXPECT_EQ(arena::Game::Instance().GameType, GameType::Guide);
    return true;
}

bool TestWorld::StartLevel(int logicLevel, std::uint64_t seed) {
    WorldSetup setup;
    setup.User = UserAtLevel(logicLevel);
    setup.Seed = seed;
    if (!StartMatch(setup)) {
        return false;
    }
    EXPECT_EQ(arena::Game::Instance().GameType, GameType::Level);
    return true;
}

bool TestWorld::StartLevel(int logicLevel, std::function<void(platform::SettingsStore&)> settings) {
    // The seed is not set here, so it keeps WorldSetup's default of 1.
    WorldSetup setup;
    setup.User = UserAtLevel(logicLevel);
    setup.Settings = std::move(settings);
    if (!StartMatch(setup)) {
        return false;
    }
    EXPECT_EQ(arena::Game::Instance().GameType, GameType::Level);
    return true;
}

bool TestWorld::StartChampionship(int champ, std::uint64_t seed) {
    WorldSetup setup;
    setup.User = UserAtChampionship(champ);
    setup.Seed = seed;
    if (!StartMatch(setup)) {
        return false;
    }
    EXPECT_EQ(arena::Game::Instance().GameType, GameType::Championships);
    return true;
}

void TestWorld::PressBattle() {
    // The battle button shows over the map; on the base or tournament view the map tab brings it in first.
    if (FindUI("MapBattleButton") == nullptr && FindUI("MapButton") != nullptr) {
        PressButton("MapButton");
        // Waits out the slide, as the button must be at its place before its centre is pressed.
        Run(kBattleSlideSeconds);
    }
    // Looked up again, since the map tab may just have brought the button in.
    if (FindUI("MapBattleButton") != nullptr) {
        PressButton("MapBattleButton");
        return;
    }
    // No home form (the first levels and championships start by themselves): what its button calls.
    arena::Game::Instance().LoadPlayer();
}

void TestWorld::Reset() {
    // The game goes first, while the globals its teardown may use still exist; the slots are
    // cleared after it.
    m_App.reset();
    // What a test may have set beside the game, and what a failed start-up may have left.
    SingletonRegistry::ResetAll();
    GameEntry::Reset();
    platform::VirtualJoystick::ResetListeners();
    // A static hook, which would otherwise carry one test's callback into the next.
    LoadForm::SpawnedPlayers = nullptr;
    // Empty before the first start and after a Reset, so repeated calls remove nothing.
    if (!m_DataDir.empty()) {
        std::error_code ec;
        fs::remove_all(m_DataDir, ec);
        m_DataDir.clear();
    }
    m_Out.str({});
    // Released last, so that messages from the teardown are still captured.
    m_Log.reset();
}

GameState TestWorld::State() const {
    // Asking for the instance first lets callers read the state before a game exists and after it
    // is gone.
    return arena::Game::HasInstance() ? arena::Game::Instance().State : GameState::None;
}

double TestWorld::Time() {
    return App().Time().Time;
}

void TestWorld::Frame() {
    App().RunFrame();
}

void TestWorld::Run(double seconds) {
    App().RunFor(seconds);
}

bool TestWorld::RunUntil(const std::function<bool()>& done, std::string_view what, double maxSeconds) {
    // Bounded by unscaled time, so a paused game fails the wait instead of hanging it.
    const double end = App().Time().RealTime + maxSeconds;
    // The condition is tested before the first frame, so one that already holds costs no frame and
    // no time.
    while (!done()) {
        // A requested stop also ends the wait, as no further progress can be expected; the message
        // shows which of the two it was.
        if (App().Time().RealTime >= end || App().StopRequested()) {
            ADD_FAILURE() << "timed out after " << maxSeconds << " s waiting until " << what << " (state "
                          << StateName(State()) << ", stop requested " << App().StopRequested() << ")";
            return false;
        }
        Frame();
    }
    return true;
}

bool TestWorld::WaitForState(GameState state, double maxSeconds) {
    return RunUntil([this, state] { return State() == state; }, "the game state is " + StateName(state), maxSeconds);
}

platform::GameObject* TestWorld::FindUI(std::string_view name) {
    // Needs a started world, as it reads the UI of the running game.
    return platform::UIPointerPress::FindActive(m_App->UI().Root(), name);
}

bool TestWorld::PressButton(std::string_view name) {
    platform::GameObject* button = FindUI(name);
    if (button == nullptr) {
        ADD_FAILURE() << "no UI object '" << name << "' is shown";
        return false;
    }
    glm::vec2 at{0.0f};
    // Fills in the point to press, or returns false for an object without a rect.
    if (!platform::UIPointerPress::Centre(*button, at)) {
        ADD_FAILURE() << "UI object '" << name << "' has no rect to press";
        return false;
    }
    platform::PointerRouter& router = m_App->UI().Router();
    // Pressing goes by position, so an object lying on top would take the press; this reports it
    // and does not press the wrong thing.
    if (!platform::UIPointerPress::IsOnTopAt(router, *button, at)) {
        ADD_FAILURE() << "another UI object lies over '" << name << "'";
        return false;
    }
    platform::UIPointerPress::PressAt(router, at);
    // Runs one frame after the press, so the caller sees its first effects.
    Frame();
    return true;
}

std::optional<UserSetting> TestWorld::SavedUser() const {
    // Opens its own store on the folder, so it shows what has reached the disk and not changes the
    // game still holds in memory.
    platform::SettingsStore store(m_DataDir);
    store.Load();
    const auto json = store.GetJson(UserComponent::SettingKey);
    if (!json) {
        return std::nullopt;
    }
    return UserSettingFromJson(*json, UserSetting::Fresh(std::chrono::system_clock::time_point{}));
}

// The list is kept by hand: a new global slot needs a check here to be noticed, and Reset has to
// clear it. Start uses the result to name what an earlier test left behind.
std::vector<std::string> TestWorld::Leftovers() {
    std::vector<std::string> left;
    auto check = [&left](bool set, const char* name) {
        if (set) {
            left.emplace_back(name);
        }
    };
    check(GameEntry::DataTable != nullptr, "GameEntry::DataTable");
    check(GameEntry::Event != nullptr, "GameEntry::Event");
    check(GameEntry::Setting != nullptr, "GameEntry::Setting");
    check(GameEntry::Config != nullptr, "GameEntry::Config");
    check(GameEntry::Localization != nullptr, "GameEntry::Localization");
    check(GameEntry::Scheduler != nullptr, "GameEntry::Scheduler");
    check(GameEntry::Entity != nullptr, "GameEntry::Entity");
    check(GameEntry::Scene != nullptr, "GameEntry::Scene");
    check(GameEntry::UI != nullptr, "GameEntry::UI");
    check(GameEntry::Sound != nullptr, "GameEntry::Sound");
    check(GameEntry::Resource != nullptr, "GameEntry::Resource");
    check(GameEntry::Base != nullptr, "GameEntry::Base");
    check(GameEntry::Tween != nullptr, "GameEntry::Tween");
    check(GameEntry::Nav != nullptr, "GameEntry::Nav");
    check(GameEntry::Physics != nullptr, "GameEntry::Physics");
    check(GameEntry::User != nullptr, "GameEntry::User");
    check(GameEntry::Comfort != nullptr, "GameEntry::Comfort");
    check(GameEntry::HUD != nullptr, "GameEntry::HUD");
    check(GameEntry::AD != nullptr, "GameEntry::AD");
    check(GameEntry::Native != nullptr, "GameEntry::Native");
    check(GameEntry::BuiltinData != nullptr, "GameEntry::BuiltinData");
    check(GameEntry::HomePageTransform != nullptr, "GameEntry::HomePageTransform");
    check(GameEntry::GameFlow != nullptr, "GameEntry::GameFlow");
    check(GameEntry::AdPacing != nullptr, "GameEntry::AdPacing");
    check(GameEntry::AbSettings != nullptr, "GameEntry::AbSettings");
    check(GameEntry::DebugKeys != nullptr, "GameEntry::DebugKeys");
    check(GameEntry::PlayerNames != nullptr, "GameEntry::PlayerNames");
    check(GameEntry::UIMask != nullptr, "GameEntry::UIMask");
    check(GameEntry::SkinProgress != nullptr, "GameEntry::SkinProgress");
    check(GameEntry::PlayerHud != nullptr, "GameEntry::PlayerHud");
    // Covers the registered singletons by their count alone, so the result does not tell which of
    // them is alive.
    check(SingletonRegistry::LiveCount() != 0, "SingletonRegistry");
    check(arena::Game::HasInstance(), "Game");
    check(KivGameAnalytics::instance != nullptr, "KivGameAnalytics::instance");
    check(OrvSDK::OrvSDKManager::HasInstance(), "OrvSDKManager");
    check(UIMaskComponent::Instance() != nullptr, "UIMaskComponent");
    check(SplashView::Instance != nullptr, "SplashView");
    check(static_cast<bool>(LoadForm::SpawnedPlayers), "LoadForm::SpawnedPlayers");
    return left;
}

}  // namespace arena::testing
