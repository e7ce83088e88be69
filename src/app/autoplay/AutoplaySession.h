#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/autoplay/AutoplayPilot.h"
#include "app/autoplay/MatchRecorder.h"
#include "app/autoplay/ResultButtonPresser.h"
#include "app/autoplay/ResultFormStandIn.h"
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
    // The Player row the pilot decides by.
    int PilotProfile = 1006;
    std::uint64_t Seed = 1;
    // A match that has not finished after this much game time is given up. [Units: s]
    double MaxMatchSeconds = 1800.0;
};

// Plays matches unattended after start-up: presses the battle button when the home waits for it, pilots the
// local player, answers the result forms, prints one JSON report per match, and shuts each match down so the
// next one loads.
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

    // Puts the forced level into the stored user record, before start-up reads it.
    static void ForceLevel(platform::SettingsStore& settings, int level);
    // Puts the forced championship row into the stored user record, so the next mode is that championship.
    static void ForceChamp(platform::SettingsStore& settings, int champ);

    // Plays the matches; the process exit status (1 when a match could not be played to its end).
    int Run();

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

    platform::Application& m_App;
    AutoplayOptions m_Options;
    std::ostream& m_Out;
    platform::UIManager& m_UI;
    MatchRecorder m_Recorder;
    ResultFormStandIn m_StandIn;
    ResultButtonPresser m_Presser;
    AutoplayPilot m_Pilot;
    platform::CallbackList<>::HandlerId m_FinishedId = 0;
    int m_Played = 0;
    bool m_ShutdownAsked = false;
};

}  // namespace arena
