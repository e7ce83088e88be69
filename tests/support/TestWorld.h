#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/launcher/ArenaApp.h"
#include "platform/base/Log.h"
#include "platform/entity/EntityManager.h"
#include "types/GameTypes.h"
#include "user/UserSetting.h"

namespace platform {
class GameObject;
class SettingsStore;
}  // namespace platform

namespace arena::testing {

// What the game finds in its data folder and on its command line when the world starts.
struct WorldSetup {
    // The stored user record; none is a first run (which plays the tutorial).
    std::optional<UserSetting> User;
    // Anything else the saved settings should hold (a muted music switch, say).
    std::function<void(platform::SettingsStore&)> Settings;
    std::uint64_t Seed = 1;
    // Off for tests that bring stand-ins for players, foods, sites and enemies.
    bool MatchActors = true;
    // The user record's "now" from before start-up on (the tournament's rounds follow it); unset, the system clock.
    std::function<std::chrono::system_clock::time_point()> Clock;
};

// The game as the player runs it, headless: the launcher's own composition on the source tree's assets and a fresh
// data folder, started up, and advanced only through the application's frame step, so a test sees the frame order
// the game has. One world per test; Reset (or the destructor) tears it down and leaves every global slot empty.
class TestWorld {
public:
    // Game time a wait gives up after unless told otherwise. [Units: s]
    static constexpr double DefaultPatience = 60.0;

    TestWorld();
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    // A record that has finished the tutorial and plays level row `logicLevel` next.
    static UserSetting UserAtLevel(int logicLevel);
    // A record whose next match is championship row `champ`.
    static UserSetting UserAtChampionship(int champ);

    // Builds the game and runs start-up; false (with a test failure naming why) when start-up fails.
    bool Start(const WorldSetup& setup = {});
    // Starts and plays until the match is in its Start state: the tutorial on a first run; a level and a
    // championship once the battle is pressed, as the home's button does.
    bool StartTutorial(std::uint64_t seed = 1);
    bool StartLevel(int logicLevel, std::uint64_t seed = 1);
    // The same with more saved settings beside the record (comfort choices, say).
    bool StartLevel(int logicLevel, std::function<void(platform::SettingsStore&)> settings);
    bool StartChampionship(int champ, std::uint64_t seed = 1);
    // Presses the battle for a loaded match: the home's button when the UI shows one, else what it calls.
    void PressBattle();

    // Destroys the game, clears every singleton and GameEntry slot and removes the data folder. Safe to repeat.
    void Reset();
    bool Started() const { return m_App != nullptr; }

    ArenaApp& Game() { return *m_App; }
    platform::Application& App() { return m_App->App(); }
    platform::EntityManager& Entities() { return m_App->Entities(); }
    GameState State() const;
    double Time();

    // One frame through the application's own step.
    void Frame();
    // Frames for this much game time.
    void Run(double seconds);
    // Frames until done() holds, at most maxSeconds of unscaled frame time (a paused game does not stop the clock);
    // on timeout a test failure names `what`.
    bool RunUntil(const std::function<bool()>& done, std::string_view what, double maxSeconds = DefaultPatience);
    bool WaitForState(GameState state, double maxSeconds = DefaultPatience);

    // Every shown entity whose logic is a T, in show order.
    template <typename T>
    std::vector<T*> Shown() {
        std::vector<T*> found;
        for (platform::EntityInstance* entity : Entities().GetAllLoadedEntities()) {
            if (auto* logic = dynamic_cast<T*>(entity->Logic())) {
                found.push_back(logic);
            }
        }
        return found;
    }
    template <typename T>
    T* FirstShown() {
        const std::vector<T*> found = Shown<T>();
        return found.empty() ? nullptr : found.front();
    }

    // The active UI object of that name, searched through the whole UI tree; null when none is shown.
    platform::GameObject* FindUI(std::string_view name);
    // Presses and releases a pointer on the centre of the named UI object through the UI's pointer router, then
    // runs a frame. False (with a test failure) when nothing of that name is shown or another object is on top.
    bool PressButton(std::string_view name);

    platform::LogCapture& Log() { return *m_Log; }
    // The lines the game printed (autoplay reports, check output).
    std::string Out() const { return m_Out.str(); }
    const std::filesystem::path& DataDir() const { return m_DataDir; }
    // The user record as saved in the data folder now; none before the first save.
    std::optional<UserSetting> SavedUser() const;

    // Names of the global slots (GameEntry, singletons, static hooks) still set; empty after Reset.
    static std::vector<std::string> Leftovers();

private:
    bool StartMatch(const WorldSetup& setup);

    std::unique_ptr<platform::LogCapture> m_Log;
    std::ostringstream m_Out;
    std::filesystem::path m_DataDir;
    std::unique_ptr<ArenaApp> m_App;
};

}  // namespace arena::testing
