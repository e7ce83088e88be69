#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/autoplay/AutoplayPilot.h"
#include "app/autoplay/FormPilot.h"
#include "app/autoplay/MatchRecorder.h"
#include "platform/scene/CallbackList.h"

namespace platform {
class Application;
class EntityManager;
class SettingsStore;
class UIManager;
}  // namespace platform

namespace arena {

struct AutoplayOptions {
    int Matches = 1;
    // Every match plays this level row; none plays what the user record says.
    std::optional<int> Level;
    // Every match plays this championship row; excludes `Level`.
    std::optional<int> Champ;
    // Each report carries the resident memory after its match.
    bool ReportMemory = false;
    // The rung of the rival ladder (a Player row) the pilot decides by.
    int PilotProfile = 1006;
    std::uint64_t Seed = 1;
    // A match that has not finished after this much game time is given up. [Units: s]
    double MaxMatchSeconds = 1800.0;
};

// Plays matches unattended after start-up: presses the battle button when the home waits for it, pilots the
// local player, answers the result forms through their buttons, prints one JSON report per match, and lets the
// result flow shut each match down (saving what it saves) so the next one loads.
class AutoplaySession {
public:
    AutoplaySession(platform::Application& app, platform::EntityManager& entities, platform::UIManager& ui,
                    AutoplayOptions options, std::ostream& out);
    ~AutoplaySession();
    AutoplaySession(const AutoplaySession&) = delete;
    AutoplaySession& operator=(const AutoplaySession&) = delete;

    // Whether a run keeps the user record in memory only: a forced level or championship would otherwise be saved
    // over the player's own progress. A run given its own data folder saves into that folder.
    static bool KeepsRecordInMemory(bool forced, bool ownDataDir) { return forced && !ownDataDir; }
    // The forced level or championship row must be in the loaded tables; otherwise the message naming it.
    static std::optional<std::string> CheckForcedRows(std::optional<int> level, std::optional<int> champ);
    // The pilot's Player row must be a rung of the rival ladder; otherwise the message naming it.
    static std::optional<std::string> CheckPilotRung(int playerId);

    // Puts the forced level into the stored user record, before start-up reads it.
    static void ForceLevel(platform::SettingsStore& settings, int level);
    // Puts the forced championship row into the stored user record, so the next mode is that championship.
    static void ForceChamp(platform::SettingsStore& settings, int champ);

    // Plays the matches; the process exit status (1 when a match could not be played to its end).
    int Run();
    // Plays `count` matches numbered from `first` (the number picks the pilot's answers to the forms); the status
    // as Run gives it. Run checks the forced rows first.
    int PlayMatches(int first, int count);

    int MatchesPlayed() const { return m_Played; }

private:
    bool WaitForLoad();
    bool PlayMatch(int match);
    // The game gave up loading the match (it has logged why): waiting would only run the patience out.
    bool LoadFailed() const;
    void ReportLoadFailure() const;
    void Frame();
    void EndMatch(bool last);
    void ForceNextMatch();
    bool HomeShown() const;

    platform::Application& m_App;
    AutoplayOptions m_Options;
    std::ostream& m_Out;
    platform::UIManager& m_UI;
    MatchRecorder m_Recorder;
    AutoplayPilot m_Pilot;
    FormPilot m_Forms;
    platform::CallbackList<>::HandlerId m_FinishedId = 0;
    platform::CallbackList<>::HandlerId m_ShuttingDownId = 0;
    int m_Played = 0;
};

}  // namespace arena
