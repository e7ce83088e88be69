/*
 * Drives a complete game world and checks that its services reach each other: ads, analytics,
 * sound groups, UI mask, toasts, physics and the loading of the first level. The RunningGame
 * fixture holds one TestWorld; a test starts it, asks for something, lets time pass with RunFor
 * and then reads the result through GameEntry, the Game singleton or the app. Those entry points
 * are global state, so one test also checks that Reset clears them and that a second Start fills
 * them again. The last test needs no world and looks only at the registration of component types.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/ADResultCallbacks.h"
#include "ads/AdComponent.h"
#include "ads/DesktopNativeDevice.h"
#include "ads/NativeComponent.h"
#include "analytics/AnalysisEvent.h"
#include "analytics/DesktopAnalyticsService.h"
#include "analytics/KivGameAnalytics.h"
#include "app/components/GameComponents.h"
#include "app/launcher/ArenaApp.h"
#include "core/IUIMask.h"
#include "core/game/Game.h"
#include "entry/GameEntry.h"
#include "platform/assets/AssetLoader.h"
#include "platform/base/Log.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/settings/SettingsStore.h"
#include "platform/sound/SoundManager.h"
#include "sdk/DesktopSDKPlugin.h"
#include "sdk/OrvSDKManager.h"
#include "support/TestWorld.h"
#include "ui/frontend/UIMaskComponent.h"

namespace {

namespace fs = std::filesystem;
using arena::ArenaApp;
using arena::ArenaOptions;
using arena::GameEntry;

// The game's own world on a fresh data folder.
class RunningGame : public ::testing::Test {
protected:
    // A failed start is reported with EXPECT because ASSERT returns without a value and so cannot
    // be used in a method that returns a reference.
    ArenaApp& Start(const arena::testing::WorldSetup& setup = {}) {
        EXPECT_TRUE(m_World.Start(setup));
        return m_World.Game();
    }
    void RunFor(double seconds) { m_World.Run(seconds); }

    // GoogleTest builds a new fixture object for each test, so a world is not carried over from
    // one test to the next.
    arena::testing::TestWorld m_World;
};

TEST_F(RunningGame, RewardedVideoThroughTheDesktopPluginReachesItsCallback) {
    ArenaApp& app = Start();
    ASSERT_NE(GameEntry::AD, nullptr);
    ASSERT_NE(app.Services().Plugin(), nullptr);
    // The splash step started the SDK; the plug-in's first video loads while the game runs.
    EXPECT_TRUE(app.Services().Plugin()->IsStarted());
    RunFor(0.5);
    ASSERT_TRUE(GameEntry::AD->IsVideoReady());

    // Results are collected in a list rather than in a flag, so a second callback for the same
    // video would fail the size check.
    std::vector<arena::ADResult> closes;
    ASSERT_TRUE(GameEntry::AD->PlayVideo(
        arena::ADResultCallbacks([&closes](const arena::ADResult& r) { closes.push_back(r); }), "Revive"));
    RunFor(0.5);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].Code, 0);
    EXPECT_EQ(closes[0].Scene, "Revive");
}

TEST_F(RunningGame, ADesktopInterstitialAskedForDuringTheMatchIsNotShownButOneAtTheHomeIs) {
    // StartLevel is used without a Start before it. The state check that follows makes sure a
    // match is running; without it the test would say nothing about ads during a match.
    ASSERT_TRUE(m_World.StartLevel(0, 3));
    ASSERT_EQ(arena::Game::Instance().GetState(), arena::GameState::Start);
    OrvSDK::DesktopSDKPlugin& plugin = *m_World.Game().Services().Plugin();
    // The headless answers show every ad; a windowed desktop holds them off the match.
    plugin.Settings().HoldInterstitialsInMatch = true;
    RunFor(0.5);
    // An interstitial must be ready first, or the zero count below could simply mean that there
    // was nothing to show.
    ASSERT_TRUE(GameEntry::AD->IsInterstitialReady());
    int shows = 0;
    const arena::ADResultCallbacks callbacks([&shows](const arena::ADResult&) { ++shows; }, nullptr, nullptr);
    GameEntry::AD->ShowInterstitial(callbacks, "GameInter");
    RunFor(0.5);
    EXPECT_FALSE(plugin.Overlay().IsShowing());
    EXPECT_EQ(shows, 0) << "the running match was interrupted by an interstitial";

    arena::Game::Instance().FinishGame(arena::GameFinish::Fail);
    ASSERT_NE(arena::Game::Instance().GetState(), arena::GameState::Start);
    // The same callbacks carry the count on: it is still 0 after the request in the match and must
    // be 1 after this one.
    GameEntry::AD->ShowInterstitial(callbacks, "BackHomeInter");
    RunFor(0.5);
    EXPECT_EQ(shows, 1) << "an interstitial after the match was held too";
}

TEST_F(RunningGame, TheTutorialLevelLoadsAndLoadPlayerOpensTheLoadForm) {
    ArenaApp& app = Start();
    std::vector<std::string> opened;
    std::vector<std::string> failed;
    // The handlers are added after Start and before RunFor, so the lists hold the forms opened
    // while the level loads, not those opened during Start.
    app.UI().OpenUIFormSuccess.Add(
        [&opened](const platform::OpenUIFormSuccessArgs& e) { opened.push_back(e.Form.UIFormAssetName()); });
    app.UI().OpenUIFormFailure.Add(
        [&failed](const platform::OpenUIFormFailureArgs& e) { failed.push_back(e.UIFormAssetName); });
    EXPECT_TRUE(app.UI().HasUIGroup("Default"));
    RunFor(10.0);

    EXPECT_TRUE(m_World.Log().ContainsText("Level Load"));
    // The enum values are compared as numbers, so Loaded and every state ordered after it pass
    // here.
    EXPECT_GE(static_cast<int>(arena::Game::Instance().State), static_cast<int>(arena::GameState::Loaded));
    EXPECT_NE(std::find(opened.begin(), opened.end(), "LoadForm"), opened.end());
    // The real players come in and the match starts; the game form has no layout yet.
    EXPECT_EQ(arena::Game::Instance().State, arena::GameState::Start);
    // An empty list passes as well; a failed form with another name than GameForm does not.
    for (const std::string& form : failed) {
        EXPECT_EQ(form, "GameForm");
    }
    EXPECT_FALSE(m_World.Log().ContainsText("does not exist"));
    EXPECT_FALSE(m_World.Log().ContainsText("already registered"));
}

// Moves its object into the volume on its first fixed step and notes the loop's physics step of each event.
class StepMover : public platform::Component {
public:
    glm::vec3 Target{0.0f};
    // Points at the counter in the test. It must be set before the first fixed step, as
    // FixedUpdate reads it without a null check, and the counter must outlive the steps.
    const int* Step = nullptr;
    // In both fields -1 means that the event has not happened. Step numbers start at 0, so the
    // first event ends the waiting and later ones leave the recorded step alone.
    int MovedAt = -1;
    int EnteredAt = -1;

    void FixedUpdate(float) override {
        if (MovedAt < 0) {
            GetTransform().SetPosition(Target);
            MovedAt = *Step;
        }
    }
    void OnTriggerEnter(platform::Collider&) override {
        if (EnteredAt < 0) {
            EnteredAt = *Step;
        }
    }
    bool HandlesTriggers() const override { return true; }
};

TEST_F(RunningGame, EntityCollidersGetTriggerContactsInTheStepThatMovedThem) {
    ArenaApp& app = Start();
    // Registered after the game's own physics step, so it counts the steps that have ended.
    int step = 0;
    app.App().AddPhysicsStep("StepCounter", [&step](float) { ++step; });
    platform::Scene* home = app.Scenes().GetLoadedScenes().front();
    platform::GameObject& site = home->CreateGameObject("WiringSite");
    // The volumes start far apart, at (500, 0, 500) and (-500, 0, -500), so a contact is expected
    // only after StepMover has put the entity on the site.
    site.GetTransform().SetPosition({500.0f, 0.0f, 500.0f});
    site.AddComponent<platform::Collider>(platform::ColliderShape::Box).SetIsTrigger(true);

    // The entity is created in the entity system's instance scene while the site is in a loaded
    // scene, so the contact also has to work between objects of different scenes.
    platform::GameObject& entity = app.Entities().InstanceScene().CreateGameObject("WiringEntity");
    entity.GetTransform().SetPosition({-500.0f, 0.0f, -500.0f});
    entity.AddComponent<platform::Collider>(platform::ColliderShape::Box).SetIsTrigger(true);
    StepMover& mover = entity.AddComponent<StepMover>();
    mover.Target = glm::vec3(500.0f, 0.0f, 500.0f);
    mover.Step = &step;

    RunFor(0.2);
    ASSERT_GE(mover.MovedAt, 0) << "entity objects get their fixed step";
    // Say the move happens while the counter is 0, so MovedAt is 0. A contact found by the physics
    // step of the same loop step still reads 0, because StepCounter adds one only afterwards. A
    // contact found one step late would read 1 and fail.
    EXPECT_EQ(mover.EnteredAt, mover.MovedAt) << "the physics step runs after the scenes' fixed update";
    // The mover holds a pointer to the local counter, so both objects are destroyed and the loop
    // runs on a little before the test body ends.
    platform::GameObject::Destroy(&site);
    platform::GameObject::Destroy(&entity);
    RunFor(0.1);
}

TEST_F(RunningGame, AnalyticsWritesItsJsonLinesIntoTheDataFolder) {
    Start();
    ASSERT_NE(arena::KivGameAnalytics::instance, nullptr);
    GameEntry::Event->FireNow(this, arena::AnalysisEvent::Create(arena::AnalysisEnum::GameStart, "Level7"));
    RunFor(0.1);

    std::ifstream in(m_World.DataDir() / arena::DesktopAnalyticsService::EventsFileName);
    ASSERT_TRUE(in.good()) << "no events file in the data folder";
    std::string line;
    bool found = false;
    while (std::getline(in, line)) {
        // The last argument turns parse exceptions off: a bad line gives a discarded value, and
        // the assertion can then print that line.
        const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << line;
        // The raw text is searched, so the test does not depend on which field holds the level.
        // Reading goes on after a match, so the remaining lines are checked as JSON too.
        found = found || line.find("Level7") != std::string::npos;
    }
    EXPECT_TRUE(found);
}

TEST_F(RunningGame, SoundGroupsStartMutedAsThePlayerLeftThem) {
    arena::testing::WorldSetup setup;
    // Marks the music as muted in the saved settings, as if the player had done so in an earlier
    // run.
    setup.Settings = [](platform::SettingsStore& saved) { saved.SetBool(arena::AdComponent::MusicMutedKey, true); };
    ArenaApp& app = Start(setup);
    ASSERT_EQ(GameEntry::Sound, &app.Sound());
    struct Case {
        const char* Group;
        bool Muted;
    };
    // The two unmuted groups show that the music key does not silence the others.
    for (const Case& c : {Case{"Music", true}, Case{"Sound", false}, Case{"UISound", false}}) {
        platform::SoundGroup* group = app.Sound().GetSoundGroup(c.Group);
        ASSERT_NE(group, nullptr) << c.Group;
        EXPECT_EQ(group->Mute, c.Muted) << c.Group;
    }
}

TEST_F(RunningGame, TheUIMaskIsBuiltAtTheMainProcedureAndFadesWithTheGame) {
    Start();
    ASSERT_NE(GameEntry::UIMask, nullptr);
    ASSERT_NE(arena::UIMaskComponent::Instance(), nullptr);
    bool closed = false;
    GameEntry::UIMask->MaskFadeIn([&closed] { closed = true; });
    // This check must come before time moves on: a fade that finished at once would already have
    // called back inside MaskFadeIn.
    EXPECT_FALSE(closed);
    // The wait follows the mask's own Duration with 0.2 seconds to spare, so a changed duration
    // does not break the test.
    RunFor(arena::UIMaskComponent::Instance()->Duration + 0.2);
    EXPECT_TRUE(closed);
}

TEST_F(RunningGame, ToastsReachTheDesktopDeviceAndRunOutWithRealTime) {
    ArenaApp& app = Start();
    ASSERT_NE(GameEntry::Native, nullptr);
    ASSERT_NE(app.Services().NativeDevice(), nullptr);
    GameEntry::Native->ShowToast("Saved", 0);
    ASSERT_TRUE(app.Services().NativeDevice()->Toasts().Current().has_value());
    EXPECT_EQ(app.Services().NativeDevice()->Toasts().Current()->Text, "Saved");
    // The wait is the model's LongSeconds plus half a second; by then both the toast and the
    // LockToast flag must be cleared.
    RunFor(arena::DesktopToastModel::LongSeconds + 0.5);
    EXPECT_FALSE(app.Services().NativeDevice()->Toasts().Current().has_value());
    EXPECT_FALSE(GameEntry::Native->LockToast);
}

TEST_F(RunningGame, EveryServiceIsRegisteredWhileRunningAndGoneAfterwards) {
    Start();
    EXPECT_NE(GameEntry::AD, nullptr);
    EXPECT_NE(GameEntry::Native, nullptr);
    EXPECT_NE(GameEntry::UIMask, nullptr);
    EXPECT_NE(GameEntry::Sound, nullptr);
    EXPECT_NE(GameEntry::AdPacing, nullptr);
    EXPECT_NE(GameEntry::AbSettings, nullptr);
    EXPECT_NE(GameEntry::Nav, nullptr);
    EXPECT_TRUE(OrvSDK::OrvSDKManager::HasInstance());
    EXPECT_NE(OrvSDK::OrvSDKManager::Instance().JavaBridge(), nullptr);
    RunFor(1.0);
    // Takes the world down while the fixture lives on, so the globals can be checked here and the
    // same m_World started again below.
    m_World.Reset();

    EXPECT_EQ(GameEntry::AD, nullptr);
    EXPECT_EQ(GameEntry::Native, nullptr);
    EXPECT_EQ(GameEntry::UIMask, nullptr);
    EXPECT_EQ(GameEntry::Sound, nullptr);
    EXPECT_EQ(GameEntry::AdPacing, nullptr);
    EXPECT_FALSE(OrvSDK::OrvSDKManager::HasInstance());
    EXPECT_EQ(arena::KivGameAnalytics::instance, nullptr);

    // A second run in the same process starts from a clean world.
    Start();
    RunFor(1.0);
    // A ready video shows that the second world's ad services work, not only that their pointers
    // are set.
    EXPECT_TRUE(GameEntry::AD->IsVideoReady());
}

TEST(GameComponents, TheGameAndTheCheckKnowTheSameTypesAndASecondCallChangesNothing) {
    platform::LogCapture log;
    platform::AssetLoader loader;
    arena::RegisterGameComponents(loader);
    for (const char* type : {"Camerafollow", "GameViewPortComponent", "NavMeshAgent", "Canvas", "LoadForm",
                             "UIMaskComponent", "KivCanvasScaler", "CommonButton"}) {
        EXPECT_TRUE(loader.Components().Has(type)) << type;
    }
    const std::size_t count = loader.Components().TypeNames().size();
    // Registers into the same loader again; the number of types taken before must not grow, and no
    // complaint may be logged.
    arena::RegisterGameComponents(loader);
    EXPECT_EQ(loader.Components().TypeNames().size(), count);
    EXPECT_FALSE(log.ContainsText("already registered"));
}

}  // namespace
