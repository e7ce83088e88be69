/*
 * Builds the surroundings of a user test: table rows in plain lists, a settings store in its own
 * folder, an event pool with a counting handler, and a clock that moves only when a test moves it.
 * SetUp hangs the store, pool and localization into the GameEntry globals, where components find
 * them, and TearDown clears these again. StoreRecord puts a record in place before Init, and
 * ReadBackFromDisk shows what a save left in the file.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "entry/GameEntry.h"
#include "platform/base/Random.h"
#include "platform/event/EventPool.h"
#include "platform/settings/Localization.h"
#include "platform/settings/SettingsStore.h"
#include "user/IUserTables.h"
#include "user/UserComponent.h"
#include "user/UserDataChangedEvent.h"

// Tables as plain lists, so each test states the rows it depends on.
class FakeUserTables : public arena::IUserTables {
public:
    int Levels = 40;
    int ChampLevels = 3;
    std::vector<ShopSkinRow> Skins;
    std::vector<NicknameRow> Names;
    std::vector<int> SecondCostAsked;

    int LevelCount() const override { return Levels; }
    int ChampionShipLevelCount() const override { return ChampLevels; }
    std::vector<ShopSkinRow> ShopPlayerSkinRows() const override { return Skins; }
    int GetPlayerSkinSecondCost(int skinId) const override {
        // The interface makes this method const, so the cast is needed to note the call. It is
        // valid because the fixture's table object is not const itself.
        const_cast<FakeUserTables*>(this)->SecondCostAsked.push_back(skinId);
        return skinId == 10003 ? 4 : 0;
    }
    std::vector<NicknameRow> SortRandomNickname() const override { return Names; }
};

// A user component over a settings store in a temporary folder, wired into GameEntry like the game does.
class UserFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Random numbers in the folder name keep test runs at the same time out of each other's
        // files.
        std::random_device device;
        m_Dir = std::filesystem::temp_directory_path() /
                ("arena-user-" + std::to_string(device()) + "-" + std::to_string(device()));
        // A fixed seed makes the drawn ranks, scores and looks repeat from run to run.
        platform::Random::Shared().Seed(7);
        arena::GameEntry::Reset();
        m_Store = std::make_unique<platform::SettingsStore>(m_Dir);
        m_Store->Load();
        arena::GameEntry::Setting = m_Store.get();
        arena::GameEntry::Event = &m_Events;
        arena::GameEntry::Localization = &m_Localization;
        m_Events.Subscribe<arena::UserDataChangedEvent>(
            [this](const void*, arena::UserDataChangedEvent&) { ++m_ChangedEvents; });
        m_User = MakeUser();
        arena::GameEntry::User = m_User.get();
    }

    void TearDown() override {
        arena::GameEntry::Reset();
        // With an error code, remove_all reports a failure there instead of throwing out of
        // TearDown.
        std::error_code ec;
        std::filesystem::remove_all(m_Dir, ec);
    }

    std::unique_ptr<arena::UserComponent> MakeUser() {
        auto user = std::make_unique<arena::UserComponent>(&m_Tables);
        // The clock reads m_Now at each call, so moving m_Now also affects components already
        // made.
        user->SetClock([this] { return m_Now; });
        return user;
    }

    // A second component reading the record from the file, as the next run of the game would.
    arena::UserSetting ReadBackFromDisk() {
        platform::SettingsStore store(m_Dir);
        store.Load();
        platform::SettingsStore* saved = arena::GameEntry::Setting;
        // Components find their store through this global, so it is swapped for the read. It must
        // be put back before returning, or later saves would go to a local store that no longer
        // exists.
        arena::GameEntry::Setting = &store;
        arena::UserSetting setting = MakeUser()->GetUser();
        arena::GameEntry::Setting = saved;
        return setting;
    }

    // Delivers queued events and returns how many UserDataChangedEvents arrived since the last call.
    int TakeChangedEvents() {
        // Events wait in the pool until Update, so the counter is stale without this call.
        m_Events.Update();
        const int count = m_ChangedEvents;
        m_ChangedEvents = 0;
        return count;
    }

    void StoreRecord(const nlohmann::json& record) {
        m_Store->SetJson(arena::UserComponent::SettingKey, record);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(m_Store->Save());
    }

    std::filesystem::path m_Dir;
    std::unique_ptr<platform::SettingsStore> m_Store;
    platform::EventPool m_Events;
    platform::Localization m_Localization;
    FakeUserTables m_Tables;
    // Declared after the store, pool and tables, so it is destroyed before them.
    std::unique_ptr<arena::UserComponent> m_User;
    std::chrono::system_clock::time_point m_Now =
        std::chrono::sys_days{std::chrono::year{2024} / 5 / 1} + std::chrono::hours{8} + std::chrono::minutes{30};
    int m_ChangedEvents = 0;
};
