#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "SdlEvents.h"
#include "TestDisplay.h"
#include "app/autoplay/AutoplayPilot.h"
#include "app/launcher/ArenaApp.h"
#include "app/launcher/CommandLine.h"
#include "app/launcher/DesktopSDKSettingsFile.h"
#include "app/window/WindowSoundDevice.h"
#include "core/game/Game.h"
#include "entry/GameEntry.h"
#include "platform/app/BaseComponent.h"
#include "platform/app/FrameClock.h"
#include "platform/device/SdlInputSource.h"
#include "platform/render/GlesRenderer.h"
#include "platform/render/UIOverlay.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/UIManager.h"
#include "platform/ui/UIPointerPress.h"
#include "support/TestWorld.h"
#include "ui/frontend/UIExtension.h"
#include "ui/shop/ShopForm.h"
#include "user/UserComponent.h"
#include "user/UserSettingJson.h"

namespace {

using namespace arena;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// Level row 2 is displayed as level 3: past the tutorial, so the home opens over the loaded match.
constexpr int kLogicLevel = 2;
constexpr int kGold = 2000;
// A seed whose level the computer pilot wins.
constexpr std::uint64_t kSeed = 1;

// The windowed program as its main builds it, on a data folder that outlives it, clicked through SDL's own event
// queue so the pointer path from the window to the UI runs as a mouse drives it.
class WindowedGame {
public:
    WindowedGame(platform::SdlWindow& window, const std::filesystem::path& dataDir, std::uint64_t seed)
        : m_Window(window) {
        options.Windowed = true;
        options.SeedGiven = true;
        options.Seed = seed;
        options.DataDir = dataDir.string();
        app = std::make_unique<ArenaApp>(options, out, CreateWindowSoundDevice);
        renderer = std::make_unique<platform::GlesRenderer>(window, app->Scenes());
        renderer->SetRenderSettings(&app->Scenes().Lighting());
        renderer->AddScene(app->Entities().InstanceScene());
        ui = std::make_unique<platform::UIOverlay>(
            [this] { return std::vector<platform::GameObject*>{&app->UI().Root()}; }, ArenaApp::DefaultAssetsDir());
        renderer->AddOverlayPass([this](const glm::ivec2& size) { return ui->Draw(size); });
        input = std::make_unique<platform::SdlInputSource>(window);
        input->Router().SetPointerRouter(&app->UI().Router());
        input->Router().SetFormKeys(&app->FormKeys());
        app->UI().SetScreenSize(glm::vec2(window.DrawableSize()));
        app->App().SetRenderer(renderer.get());
        app->App().SetInput(input.get());
        app->App().SetClock(std::make_unique<platform::FixedFrameClock>(app->App().Options().FixedFrameSeconds));
    }

    // As the window's main leaves: the renderer and the input go before the game.
    ~WindowedGame() {
        app->App().SetRenderer(nullptr);
        app->App().SetInput(nullptr);
        input->Router().SetFormKeys(nullptr);
        input.reset();
        ui.reset();
        renderer.reset();
        pilot.reset();
        app.reset();
        // Whatever the window pushed and nobody read belongs to this game, not the next.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // The computer pilot steers the local player; it only acts while a match runs.
    void AddPilot() {
        pilot = std::make_unique<AutoplayPilot>(options.PilotProfile);
        app->App().AddUpdate(platform::UpdateStage::Framework, "FrontEndJourneyPilot", [this](float elapse, float) {
            if (pilot != nullptr) {
                pilot->Update(elapse);
            }
        });
    }

    void Frame() { app->App().RunFrame(); }
    void Run(double seconds) { app->App().RunFor(seconds); }

    GameState State() const { return Game::HasInstance() ? Game::Instance().GetState() : GameState::None; }
    platform::GameObject* Find(std::string_view name) {
        return platform::UIPointerPress::FindActive(app->UI().Root(), name);
    }
    bool Pressable(std::string_view name) {
        platform::GameObject* object = Find(name);
        return object != nullptr && platform::UIPointerPress::CheckPressable(app->UI().Router(), *object) ==
                                        platform::UIPointerPress::Check::Pressable;
    }

    // Frames until done() holds, at most `seconds` of game time; a failure names `what`.
    bool RunUntil(const std::function<bool()>& done, std::string_view what, double seconds) {
        const double end = app->App().Time().RealTime + seconds;
        while (!done()) {
            if (app->App().Time().RealTime >= end || app->App().StopRequested()) {
                ADD_FAILURE() << "timed out after " << seconds << " s waiting until " << what;
                return false;
            }
            Frame();
        }
        return true;
    }

    // A left click on the object's centre: the window's pixels (top-left origin) from the UI's (bottom-left origin,
    // drawable pixels), through SDL's event queue.
    bool Click(platform::GameObject& object, std::string_view what) {
        platform::PointerRouter& router = app->UI().Router();
        const platform::UIPointerPress::Check check = platform::UIPointerPress::CheckPressable(router, object);
        if (check != platform::UIPointerPress::Check::Pressable) {
            ADD_FAILURE() << "'" << what << "' cannot be clicked: " << platform::UIPointerPress::CheckName(check);
            return false;
        }
        glm::vec2 at{0.0f};
        platform::UIPointerPress::Centre(object, at);
        const glm::vec2 drawable = glm::vec2(m_Window.DrawableSize());
        const glm::vec2 window = glm::vec2(m_Window.WindowSize());
        const int x = static_cast<int>(std::lround(at.x * window.x / drawable.x));
        const int y = static_cast<int>(std::lround((drawable.y - at.y) * window.y / drawable.y));
        rendertest::PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
        Frame();
        rendertest::PushMouse(SDL_MOUSEBUTTONUP, x, y);
        Frame();
        return true;
    }
    bool Click(std::string_view name) {
        platform::GameObject* object = Find(name);
        if (object == nullptr) {
            ADD_FAILURE() << "nothing named '" << name << "' is shown to click";
            return false;
        }
        return Click(*object, name);
    }

    ArenaOptions options;
    std::ostringstream out;
    std::unique_ptr<ArenaApp> app;
    std::unique_ptr<platform::GlesRenderer> renderer;
    std::unique_ptr<platform::UIOverlay> ui;
    std::unique_ptr<platform::SdlInputSource> input;
    std::unique_ptr<AutoplayPilot> pilot;

private:
    platform::SdlWindow& m_Window;
};

class FrontEndJourneyTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!rendertest::TestDisplay::Available()) {
            GTEST_SKIP() << "no display: " << rendertest::TestDisplay::Reason();
        }
        window = rendertest::TestDisplay::OpenWindow(kWidth, kHeight);
        ASSERT_NE(window, nullptr) << "no window could be opened";
        dataDir = std::filesystem::temp_directory_path() / ("arena-front-end-journey-" + std::to_string(getpid()));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
    void TearDown() override {
        game.reset();
        window.reset();
        if (!dataDir.empty()) {
            std::filesystem::remove_all(dataDir);
        }
    }

    // A player past the tutorial with gold to spend, and ads that never cover a form.
    void WriteDataFolder() {
        UserSetting user = arena::testing::TestWorld::UserAtLevel(kLogicLevel);
        user.GoldCount = kGold;
        platform::SettingsStore store(dataDir);
        store.SetJson(UserComponent::SettingKey, UserSettingToJson(user));
        ASSERT_TRUE(store.Save()) << "the settings could not be written to " << dataDir;
        std::ofstream sdk(dataDir / DesktopSDKSettingsFile::FileName);
        sdk << R"({"VideoSeconds": 0, "InterstitialSeconds": 0, "AdLoadSeconds": 0, "SplashSeconds": 0})";
        ASSERT_TRUE(sdk.good());
    }

    bool HomeShown() { return game->Find("HomeForm") != nullptr && game->State() == GameState::Loaded; }

    // Answers the forms after a won level by clicks until the home is back; the success form must be among them.
    void AnswerResultForms() {
        bool success = false;
        platform::UIManager& ui = game->app->UI();
        const bool home = game->RunUntil(
            [&] {
                if (HomeShown()) {
                    return true;
                }
                EXPECT_EQ(game->Find("FailBtn"), nullptr) << "the level was lost with seed " << kSeed;
                if (game->Find("FailBtn") != nullptr) {
                    return true;
                }
                if (game->Pressable("SuccessBtn")) {
                    success = game->Click("SuccessBtn") || success;
                } else if (game->Pressable("SkipBtn")) {
                    game->Click("SkipBtn");
                } else if (UIExtension::HasUIForm(ui, UIFormId::LevelRewardForm) && game->Pressable("Card1")) {
                    game->Click("Card1");
                    game->Run(0.5);
                }
                return false;
            },
            "the result forms lead back to the home", 60.0);
        ASSERT_TRUE(home && HomeShown());
        EXPECT_TRUE(success) << "the home came back without the success form's button being clicked";
    }

    // Wears the first skin on the shown page that a video unlocks; its id, or 0.
    int WearSkinByVideo() {
        auto* shop = dynamic_cast<ShopForm*>(UIExtension::GetUIForm(game->app->UI(), UIFormId::ShopForm));
        if (shop == nullptr) {
            ADD_FAILURE() << "the shop form is not open";
            return 0;
        }
        const int page = shop->CurrentPage();
        platform::GameObject* cell = game->Find("Cell " + std::to_string(page));
        if (cell == nullptr) {
            ADD_FAILURE() << "the shop shows no page " << page;
            return 0;
        }
        for (int slot = 0; slot < 6; ++slot) {
            platform::Transform* node = cell->GetTransform().Find("Slot" + std::to_string(slot + 1));
            platform::Transform* video = node != nullptr ? node->Find("video") : nullptr;
            const auto& section = shop->CurrentPages()[static_cast<std::size_t>(page)];
            if (video == nullptr || !video->GetGameObject().ActiveInHierarchy() || !section[slot]) {
                continue;
            }
            const int id = section[slot]->EntityId;
            // A skin may take more than one video; each click plays one.
            for (int click = 0; click < 4 && GameEntry::User->GetPlayerUseSkinId() != id; ++click) {
                if (!game->Click(node->GetGameObject(), "the skin slot " + std::to_string(slot + 1))) {
                    return 0;
                }
                game->Run(1.0);
            }
            return id;
        }
        ADD_FAILURE() << "no skin on page " << page << " is unlocked by a video";
        return 0;
    }

    std::unique_ptr<platform::SdlWindow> window;
    std::filesystem::path dataDir;
    std::unique_ptr<WindowedGame> game;
};

TEST_F(FrontEndJourneyTest, ALevelTheShopTheCastleAndATournamentEntryAreClickedThroughAndKeptAfterARestart) {
    WriteDataFolder();
    if (HasFatalFailure()) {
        return;
    }
    game = std::make_unique<WindowedGame>(*window, dataDir, kSeed);
    game->AddPilot();

    // Splash, loading and main; a castle of level 0 is granted level 1 by the home's first look at it.
    ASSERT_TRUE(game->app->RunStartup()) << "start-up";
    ASSERT_TRUE(game->RunUntil([&] { return HomeShown(); }, "step start: the home opens over the loaded level", 60.0));
    ASSERT_TRUE(game->RunUntil([&] { return GameEntry::User->Data().CastleLevel == 1 && HomeShown(); },
                               "step start: the castle's first level is granted and the home is back", 20.0));
    game->Run(0.5);
    const int shownLevel = GameEntry::User->GetUILevelId();
    EXPECT_EQ(shownLevel, kLogicLevel + 1);

    // The level: the battle from the map, the pilot steers, the result forms are clicked away.
    {
        SCOPED_TRACE("step level");
        if (game->Find("MapBattleButton") == nullptr) {
            ASSERT_TRUE(game->Click("MapButton"));
            ASSERT_TRUE(game->RunUntil([&] { return game->Pressable("MapBattleButton"); }, "the map's battle", 5.0));
        }
        ASSERT_TRUE(game->Click("MapBattleButton"));
        ASSERT_TRUE(game->RunUntil([&] { return game->State() == GameState::Start; }, "the level starts", 30.0));
        // Nobody looks at the match itself; the game runs the same undrawn, as a screenshot run plays it.
        game->app->App().SetRenderer(nullptr);
        const bool ended = game->RunUntil([&] { return game->State() != GameState::Start; }, "the level ends", 600.0);
        game->app->App().SetRenderer(game->renderer.get());
        ASSERT_TRUE(ended);
        AnswerResultForms();
        EXPECT_EQ(GameEntry::User->GetUILevelId(), shownLevel + 1) << "the home shows the next level";
        game->Run(0.5);
    }

    // The shop: a skin unlocked by its video is worn, and the shop closes.
    int skin = 0;
    {
        SCOPED_TRACE("step shop");
        ASSERT_TRUE(game->Click("ShopButton"));
        ASSERT_TRUE(game->RunUntil([&] { return UIExtension::HasUIForm(game->app->UI(), UIFormId::ShopForm); },
                                   "the shop opens", 5.0));
        game->Run(1.0);
        skin = WearSkinByVideo();
        ASSERT_NE(skin, 0);
        EXPECT_EQ(GameEntry::User->GetPlayerUseSkinId(), skin) << "the unlocked skin is worn";
        ASSERT_TRUE(game->Click("CloseBtn"));
        ASSERT_TRUE(game->RunUntil([&] { return HomeShown(); }, "the home after the shop", 5.0));
        game->Run(0.5);
    }

    // The castle: raised one level with the gold.
    {
        SCOPED_TRACE("step castle");
        const int gold = GameEntry::User->GoldCount();
        ASSERT_TRUE(game->Click("BaseButton"));
        ASSERT_TRUE(game->RunUntil([&] { return game->Pressable("UpdateButton"); }, "the castle panel", 5.0));
        game->Run(0.5);  // the panel rises into place
        ASSERT_TRUE(game->Click("UpdateButton"));
        EXPECT_EQ(GameEntry::User->Data().CastleLevel, 2);
        EXPECT_LT(GameEntry::User->GoldCount(), gold) << "the upgrade is paid";
        ASSERT_TRUE(game->RunUntil([&] { return game->Find("LevelBox") != nullptr && HomeShown(); },
                                   "the castle panel after the flight", 15.0));
        game->Run(0.5);
    }

    // The tournament: its free entry starts a championship.
    {
        SCOPED_TRACE("step tournament");
        ASSERT_TRUE(game->Click("TournamentButton"));
        ASSERT_TRUE(
            game->RunUntil([&] { return game->Pressable("Tournament/BattleButton"); }, "the tournament view", 5.0));
        game->Run(0.5);  // the view slides into place
        ASSERT_TRUE(game->Click("Tournament/BattleButton"));
        ASSERT_TRUE(game->RunUntil(
            [&] { return game->State() == GameState::Start && Game::Instance().GameType == GameType::Championships; },
            "the championship starts", 30.0));
        EXPECT_EQ(GameEntry::User->GetJoinCampCount(), 1);
    }

    // Quit, and start again on the same data folder.
    game.reset();
    EXPECT_TRUE(arena::testing::TestWorld::Leftovers().empty()) << "the first game left global state behind";
    game = std::make_unique<WindowedGame>(*window, dataDir, kSeed);
    ASSERT_TRUE(game->app->RunStartup()) << "the restart";
    ASSERT_NE(GameEntry::User, nullptr);
    const UserSetting& kept = GameEntry::User->Data();
    EXPECT_EQ(kept.UILevelId, shownLevel + 1) << "the level won";
    EXPECT_EQ(kept.SkinID, skin) << "the skin worn";
    EXPECT_EQ(kept.CastleLevel, 2) << "the castle raised";
    EXPECT_EQ(kept.JoinChampCount, 1) << "the tournament entry";
}

// The keyboard on the forms, through SDL's own queue: Escape closes the top form, Enter presses the primary button,
// and in a match Escape pauses it until Enter (the panel's primary button, resume) lets it carry on.
TEST_F(FrontEndJourneyTest, EscapeClosesTheShopEnterStartsTheBattleAndPausesHoldTheMatchUntilResumed) {
    WriteDataFolder();
    if (HasFatalFailure()) {
        return;
    }
    game = std::make_unique<WindowedGame>(*window, dataDir, kSeed);
    ASSERT_TRUE(game->app->RunStartup()) << "start-up";
    ASSERT_TRUE(game->RunUntil([&] { return HomeShown() && game->Pressable("ShopButton"); }, "the home opens", 60.0));
    game->Run(0.5);

    ASSERT_TRUE(game->Click("ShopButton"));
    ASSERT_TRUE(game->RunUntil([&] { return game->Pressable("CloseBtn"); }, "the shop opens", 10.0));
    rendertest::PushKeyTap(SDLK_ESCAPE);
    ASSERT_TRUE(game->RunUntil([&] { return game->Find("ShopForm") == nullptr; }, "Escape closes the shop", 5.0));
    EXPECT_TRUE(HomeShown());

    if (game->Find("MapBattleButton") == nullptr) {
        ASSERT_TRUE(game->Click("MapButton"));
    }
    ASSERT_TRUE(game->RunUntil([&] { return game->Pressable("MapBattleButton"); }, "the map's battle", 5.0));
    rendertest::PushKeyTap(SDLK_RETURN);
    game->Frame();
    EXPECT_NE(game->Find("SearchDialog"), nullptr) << "Enter pressed the battle button";
    ASSERT_TRUE(game->RunUntil([&] { return game->State() == GameState::Start; }, "the level starts", 30.0));
    game->Run(1.0);

    // Escape and Enter, then the gamepad's B and A: the same pause and resume.
    struct Keys {
        const char* Name;
        std::function<void()> Pause;
        std::function<void()> Resume;
    };
    const Keys keys[] = {
        {"keyboard", [] { rendertest::PushKeyTap(SDLK_ESCAPE); }, [] { rendertest::PushKeyTap(SDLK_RETURN); }},
        {"gamepad", [] { rendertest::PushGamepadButton(SDL_CONTROLLER_BUTTON_B); },
         [] { rendertest::PushGamepadButton(SDL_CONTROLLER_BUTTON_A); }},
    };
    for (const Keys& k : keys) {
        SCOPED_TRACE(k.Name);
        k.Pause();
        ASSERT_TRUE(game->RunUntil([&] { return game->Pressable("ResumeBtn"); }, "the pause panel opens", 5.0));
        EXPECT_TRUE(GameEntry::Base->IsGamePaused());
        const double clock = game->app->App().Time().Time;
        for (int frame = 0; frame < 120; ++frame) {
            game->Frame();
        }
        EXPECT_EQ(game->app->App().Time().Time, clock) << "the match's time stands while paused";
        k.Resume();
        game->Frame();
        EXPECT_FALSE(GameEntry::Base->IsGamePaused());
        ASSERT_TRUE(game->RunUntil([&] { return game->Find("PauseForm") == nullptr; }, "the panel closes", 5.0));
        game->Run(0.5);
        EXPECT_GT(game->app->App().Time().Time, clock);
        EXPECT_EQ(game->State(), GameState::Start);
    }
}

}  // namespace
