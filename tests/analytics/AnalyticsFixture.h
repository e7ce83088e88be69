/*
 * Builds a small game world for each analytics test and takes it down again. SetUp clears the
 * global state, then connects the event pool, settings store, user, analytics service and SDK,
 * with the store ready before the user record is written to it. Game code reaches these through
 * GameEntry and singletons that point into the fixture, so the globals must be reset before the
 * members are destroyed.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "analytics/IAnalyticsService.h"
#include "analytics/KivGameAnalytics.h"
#include "entity/SingletonRegistry.h"
#include "entry/GameEntry.h"
#include "platform/app/Scheduler.h"
#include "platform/base/Log.h"
#include "platform/event/EventPool.h"
#include "platform/settings/SettingsStore.h"
#include "sdk/DesktopSDKPlugin.h"
#include "sdk/OrvSDKManager.h"
#include "user/IUserTables.h"
#include "user/UserComponent.h"

namespace arena::testing {

// Remembers what the game sent and answers remote values from a table.
class RecordingAnalyticsService final : public IAnalyticsService {
public:
    std::vector<std::string> Sent;
    std::map<std::string, std::string> Remote;
    // Counts the calls, so a second initialisation is visible to a test.
    int Initializations = 0;

    void Initialize() override { ++Initializations; }
    bool IsInitialized() const override { return Initializations > 0; }
    // Joins the parts with spaces: progression {"a", "b"} with score 5 is stored as the status
    // name followed by " a b 5".
    void NewProgressionEvent(GAProgressionStatus status, const std::vector<std::string>& progression,
                             int score) override {
        std::string text = std::string(GAProgressionStatusName(status));
        for (const std::string& p : progression) {
            text += " " + p;
        }
        Sent.push_back(text + " " + std::to_string(score));
    }
    void NewDesignEvent(const std::string& eventId) override { Sent.push_back(eventId); }
    void NewDesignEvent(const std::string& eventId, float value) override {
        // The value is cut to an int, so 2.9 is stored as "=2".
        Sent.push_back(eventId + "=" + std::to_string(static_cast<int>(value)));
    }
    // Only a missing key gives def; a key stored with an empty string returns that empty string.
    std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& def) override {
        const auto it = Remote.find(key);
        return it != Remote.end() ? it->second : def;
    }
};

// Fixed answers that let UserComponent run without the game's tables: 40 levels, 3 championship
// levels, and no skins or nicknames.
class NoUserTables : public IUserTables {
public:
    int LevelCount() const override { return 40; }
    int ChampionShipLevelCount() const override { return 3; }
    std::vector<ShopSkinRow> ShopPlayerSkinRows() const override { return {}; }
    int GetPlayerSkinSecondCost(int) const override { return 0; }
    std::vector<NicknameRow> SortRandomNickname() const override { return {}; }
};

// An event pool, a user record in a temporary folder, the analytics hub over a recording service and the SDK
// with its simulated plug-in.
class AnalyticsWorld : public ::testing::Test {
protected:
    void SetUp() override {
        // An earlier test in the same process may have left globals set, so each test starts by
        // clearing them.
        ResetWorld();
        std::random_device device;
        // The random parts of the name keep test processes that run at once from sharing a folder.
        Dir = std::filesystem::temp_directory_path() /
              ("arena-analytics-" + std::to_string(device()) + "-" + std::to_string(device()));
        Store = std::make_unique<platform::SettingsStore>(Dir);
        Store->Load();
        GameEntry::Event = &Events;
        GameEntry::Setting = Store.get();
        SetUser(3, false);
        auto service = std::make_unique<RecordingAnalyticsService>();
        // Init takes over the service, so this pointer is valid only while the hub holds it.
        Service = service.get();
        KivGameAnalytics::Init(std::move(service));
        Plugin = std::make_unique<OrvSDK::DesktopSDKPlugin>(Scheduler, OrvSDK::DesktopSDKSettings::Instant());
        OrvSDK::OrvSDKManager::Instance().SetJavaBridge(Plugin.get());
        OrvSDK::OrvSDKInitializer::Initialize();
    }

    void TearDown() override {
        // Globals are reset while the members still exist. The error_code overload then keeps a
        // failed delete from throwing.
        ResetWorld();
        std::error_code ec;
        std::filesystem::remove_all(Dir, ec);
    }

    static void ResetWorld() {
        SingletonRegistry::ResetAll();
        KivGameAnalytics::Shutdown();
        OrvSDK::OrvSDKManager::Reset();
        GameEntry::Reset();
    }

    // oldLevelUp: a player from before the A/B channel, who is kept out of the SDK's groups.
    void SetUser(int uiLevelId, bool oldLevelUp) {
        // The record is stored before Init so that the new component starts from it. Calling this
        // again in a test replaces the user, so pointers to the former one become invalid.
        Store->SetJson(UserComponent::SettingKey, {{"UILevelId", uiLevelId},
                                                   {"LevelGuide", false},
                                                   {"OldVersionLevelUpCheck", true},
                                                   {"OldVersionLevelUp", oldLevelUp}});
        User = std::make_unique<UserComponent>(&Tables);
        User->Init();
        GameEntry::User = User.get();
    }

    std::vector<std::string> LogTexts() const {
        std::vector<std::string> out;
        for (const auto& e : Logs.Entries()) {
            out.push_back(e.Text);
        }
        return out;
    }

    platform::LogCapture Logs;
    platform::EventPool Events;
    // Members are destroyed in reverse order, so Plugin goes before the Scheduler it was given,
    // and User before Tables. Keep that order when adding members.
    platform::Scheduler Scheduler;
    std::filesystem::path Dir;
    std::unique_ptr<platform::SettingsStore> Store;
    NoUserTables Tables;
    std::unique_ptr<UserComponent> User;
    RecordingAnalyticsService* Service = nullptr;
    std::unique_ptr<OrvSDK::DesktopSDKPlugin> Plugin;
};

}  // namespace arena::testing
