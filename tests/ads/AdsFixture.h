#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ads/AdComponent.h"
#include "ads/DefaultADHelper.h"
#include "ads/KivADEvent.h"
#include "analytics/KivGameAnalytics.h"
#include "core/IDebugKeys.h"
#include "entity/SingletonRegistry.h"
#include "entry/GameEntry.h"
#include "entry/IGameFlow.h"
#include "platform/app/BaseComponent.h"
#include "platform/app/Scheduler.h"
#include "platform/base/Log.h"
#include "platform/event/EventPool.h"
#include "platform/settings/SettingsStore.h"
#include "platform/sound/SoundManager.h"
#include "sdk/DesktopSDKPlugin.h"
#include "sdk/OrvSDKManager.h"
#include "user/IUserTables.h"
#include "user/UserComponent.h"

namespace arena::testing {

// Fixed counts and empty lists are enough for UserComponent to initialise without data tables.
class NoUserTables : public IUserTables {
public:
    int LevelCount() const override { return 40; }
    int ChampionShipLevelCount() const override { return 3; }
    std::vector<ShopSkinRow> ShopPlayerSkinRows() const override { return {}; }
    int GetPlayerSkinSecondCost(int) const override { return 0; }
    std::vector<NicknameRow> SortRandomNickname() const override { return {}; }
};

class NoDebugKeys : public IDebugKeys {
public:
    bool GetKeyDown(char) const override { return false; }
};

class FakeGameFlow : public IGameFlow {
public:
    // Public so that a test can move the match to another state directly. FinishGame ignores the
    // result it is given.
    GameState State = GameState::Start;
    GameState GetState() const override { return State; }
    void FinishGame(GameFinish) override { State = GameState::Finish; }
};

// Holds copies of an event's fields, so tests can compare them after the event itself has been
// cleared.
struct SeenAdEvent {
    KivADType Type;
    KivADAction Action;
    int Code;  // -100: no result
    std::string Scene;
    std::string Platform;

    bool operator==(const SeenAdEvent&) const = default;
};

// Lets GoogleTest print readable events when a comparison fails. It must stay in the namespace of
// SeenAdEvent to be found.
inline std::ostream& operator<<(std::ostream& out, const SeenAdEvent& e) {
    return out << "{" << static_cast<int>(e.Type) << "," << static_cast<int>(e.Action) << "," << e.Code << ",'"
               << e.Scene << "','" << e.Platform << "'}";
}

// Keeps every request and lets the test answer for the network.
class ScriptedADHelper final : public DefaultADHelper {
public:
    bool VideoReady = true;
    int VideoRequests = 0;
    std::vector<std::string> InterstitialTags;

    const std::string& Alias() const override {
        // Static because a reference is returned; a local string would be gone by the time the
        // caller read it.
        static const std::string alias = "Scripted";
        return alias;
    }
    bool IsVideoReady() override { return VideoReady; }
    bool ShowVideo(const ADResultCallbacks& callbacks, const std::string& tag) override {
        ++VideoRequests;
        // The base class still gets the request because it stores the callbacks that tests later
        // invoke. Recording alone would leave them unset.
        return DefaultADHelper::ShowVideo(callbacks, tag);
    }
    void ShowInterstitial(const ADResultCallbacks& callbacks, const std::string& tag) override {
        InterstitialTags.push_back(tag);
        DefaultADHelper::ShowInterstitial(callbacks, tag);
    }
};

// The game's framework pieces, a user record and an ad component, wired into GameEntry like the game does.
class AdsWorld : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an earlier test in the same process may have left in the singletons, before
        // new objects are registered.
        ResetWorld();
        std::random_device device;
        // Two random numbers in the name keep test processes that run at the same time from
        // sharing a settings directory.
        m_Dir = std::filesystem::temp_directory_path() /
                ("arena-ads-" + std::to_string(device()) + "-" + std::to_string(device()));
        Store = std::make_unique<platform::SettingsStore>(m_Dir);
        Store->Load();
        Sound.AddSoundGroup("Music");
        Sound.AddSoundGroup("Sound");
        Sound.AddSoundGroup("UISound");
        GameEntry::Event = &Events;
        GameEntry::Scheduler = &Scheduler;
        GameEntry::Base = &Base;
        GameEntry::Setting = Store.get();
        GameEntry::Sound = &Sound;
        GameEntry::GameFlow = &Flow;
        GameEntry::DebugKeys = &Keys;
        // Needs the store, which it writes to, and comes before the ad component so that a user is
        // in place when that is built.
        SetUser(3);
        AD = std::make_unique<AdComponent>();
        GameEntry::AD = AD.get();
        Events.Subscribe<KivADEvent>([this](const void*, KivADEvent& e) {
            // An event without a result is recorded with code -100, which differs from the real
            // codes used in the tests, -1 included.
            AdEvents.push_back({e.Type, e.Action, e.Result ? e.Result->Code : -100, e.ADScene, e.SDKPlatform});
        });
    }

    void TearDown() override {
        AD.reset();
        ResetWorld();
        std::error_code ec;
        // The error code overload reports a failed delete instead of throwing, so a locked file
        // does not fail the test.
        std::filesystem::remove_all(m_Dir, ec);
    }

    static void ResetWorld() {
        SingletonRegistry::ResetAll();
        KivGameAnalytics::Shutdown();
        OrvSDK::OrvSDKManager::Reset();
        GameEntry::Reset();
    }

    // A user record of this version at this UI level, past the tutorial.
    void SetUser(int uiLevelId, bool vibrate = true) {
        // The record is written first because Init loads the user from the store. Calling this
        // again replaces the user, so do it before starting code that keeps the old level.
        Store->SetJson(UserComponent::SettingKey, {{"UILevelId", uiLevelId},
                                                   {"LevelGuide", false},
                                                   {"OldVersionLevelUpCheck", true},
                                                   {"OpenVibrate", vibrate}});
        User = std::make_unique<UserComponent>(&Tables);
        User->Init();
        GameEntry::User = User.get();
    }

    ScriptedADHelper& UseScriptedHelper() {
        auto helper = std::make_unique<ScriptedADHelper>();
        // The reference is taken before ownership moves to the ad component, and is valid as long
        // as that component keeps this helper.
        ScriptedADHelper& ref = *helper;
        AD->UseHelper(std::move(helper));
        return ref;
    }

    // The SDK object with the simulated plug-in behind it, as a desktop runs it.
    OrvSDK::DesktopSDKPlugin& UseDesktopSDK(
        OrvSDK::DesktopSDKSettings settings = OrvSDK::DesktopSDKSettings::Instant()) {
        // Plug-in, platform and bridge must be in place before Initialize. The manager gets a
        // plain pointer, so the fixture keeps the plug-in alive. It works on the fixture's
        // Scheduler, which moves when a test updates it.
        Plugin = std::make_unique<OrvSDK::DesktopSDKPlugin>(Scheduler, std::move(settings));
        OrvSDK::OrvSDKManager::Instance().SetPlatform(OrvSDK::SDKPlatform::Android);
        OrvSDK::OrvSDKManager::Instance().SetJavaBridge(Plugin.get());
        OrvSDK::OrvSDKInitializer::Initialize();
        return *Plugin;
    }

    // One frame of the main loop's services.
    void Frame(float seconds = 1.0f / 60.0f) {
        // The scheduler gets scaled time first and real time second: half a second at game speed 2
        // is passed as 1.0 and 0.5. Events follow, so those fired by a scheduled step arrive in
        // the same frame.
        Scheduler.Update(seconds * Base.GameSpeed(), seconds);
        Events.Update();
    }
    void RunFrames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            Frame(seconds);
        }
    }

    // Members are destroyed in reverse order, so the plug-in, ad component and user go before the
    // scheduler, pool and store they work with. Keep the services declared first.
    platform::LogCapture Logs;
    platform::EventPool Events;
    platform::Scheduler Scheduler;
    platform::BaseComponent Base;
    platform::SoundManager Sound;
    std::unique_ptr<platform::SettingsStore> Store;
    FakeGameFlow Flow;
    NoDebugKeys Keys;
    NoUserTables Tables;
    std::unique_ptr<UserComponent> User;
    std::unique_ptr<AdComponent> AD;
    std::unique_ptr<OrvSDK::DesktopSDKPlugin> Plugin;
    std::vector<SeenAdEvent> AdEvents;

private:
    std::filesystem::path m_Dir;
};

}  // namespace arena::testing
