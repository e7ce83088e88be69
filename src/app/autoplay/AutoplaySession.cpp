/*
 * Drives unattended matches by pumping the application's frames itself: Run checks the options
 * against the loaded tables, then PlayMatches takes each match through WaitForLoad, PlayMatch and
 * EndMatch. Those three loop around Frame, which runs one application frame and then updates the
 * recorder, the player's pilot and the form pilot. Progress is read from the shared Game state and
 * from the recorder, which the GameFinished handler informs. A forced level or championship is
 * written into the stored user record again at each shutdown, because the next mode is chosen from
 * that record.
 */
#include "app/autoplay/AutoplaySession.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <ostream>

#include "app/autoplay/ResidentMemory.h"
#include "core/game/Game.h"
#include "data/DRChampionShipLevel.h"
#include "data/DRLevel.h"
#include "data/DRPlayer.h"
#include "entry/GameEntry.h"
#include "platform/app/Application.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/UIForm.h"
#include "platform/ui/UIManager.h"
#include "types/GameTypes.h"
#include "user/UserComponent.h"
#include "user/UserSettingJson.h"

namespace arena {

using platform::Log;

namespace {

// The battle button is pressed after the level has waited this long for it. [Units: s]
constexpr double BattleButtonWait = 1.0;
// A finished match whose result flow has not shut it down after this long is stuck; its forms have reported
// what they waited for by then. [Units: s]
constexpr double ResultFlowPatience = 120.0;
// Loading the next match takes a few frames; this much game time means it is stuck. [Units: s]
constexpr double LoadPatience = 60.0;
// Compared with the UI's asset names. A mismatch here would raise no error: PlayMatch would miss
// the loading form and, with no home seen, call LoadPlayer itself.
constexpr const char* LoadFormName = "LoadForm";
constexpr const char* HomeFormName = "HomeForm";

GameState State() {
    return Game::Instance().State;
}

}  // namespace

AutoplaySession::AutoplaySession(platform::Application& app, platform::EntityManager& entities, platform::UIManager& ui,
                                 AutoplayOptions options, std::ostream& out)
    : m_App(app),
      m_Options(options),
      m_Out(out),
      m_UI(ui),
      m_Recorder(entities, app.GetEventPool()),
      m_Pilot(options.PilotProfile),
      m_Forms(ui, options.Seed) {
    // Both handlers capture this session, so their ids are kept for the destructor to remove them.
    m_FinishedId = Game::Instance().GameFinished.Add([this](GameFinish finish) {
        Log::Info("Autoplay: FinishGame({0}) at {1:0.00} s of game time.", GameFinishName(finish), m_App.Time().Time);
        m_Recorder.Finish(finish, m_App.Time().Time);
    });
    // The forced match goes back into the record before the next game is chosen from it.
    m_ShuttingDownId = Game::Instance().ShuttingDown.Add([this] { ForceNextMatch(); });
}

AutoplaySession::~AutoplaySession() {
    // Without a Game there is no list left to remove the handlers from, so the instance is asked
    // for only when it exists.
    if (Game::HasInstance()) {
        Game::Instance().GameFinished.Remove(m_FinishedId);
        Game::Instance().ShuttingDown.Remove(m_ShuttingDownId);
    }
}

namespace {

// Reads the whole record so that forcing a row changes a few fields and keeps the rest. The fresh
// record is dated at the clock's epoch instead of now, so its date does not vary from run to run.
UserSetting StoredUser(const platform::SettingsStore& settings) {
    const auto stored = settings.GetJson(UserComponent::SettingKey);
    const UserSetting fresh = UserSetting::Fresh(std::chrono::system_clock::time_point{});
    return stored ? UserSettingFromJson(*stored, fresh) : fresh;
}

}  // namespace

namespace {

// Gives nullopt when the row exists, otherwise the message to print. The id range only bounds the
// table: with rows 1001 and 1003, asking for 1002 still fails and reports 1001 to 1003.
template <typename Row>
std::optional<std::string> MissingRow(const char* option, const char* tableName, int id) {
    const auto* table = GameEntry::DataTable->GetDataTable<Row>();
    if (table == nullptr) {
        return platform::Format("Option '{0}' can not be checked: the {1} table is not loaded.", option, tableName);
    }
    if (table->HasDataRow(id)) {
        return std::nullopt;
    }
    // Handled before the scan, since with no rows lowest and highest would keep their starting
    // extremes and the message would print them as ids.
    if (table->Count() == 0) {
        return platform::Format("Option '{0}' names row {1}, but the {2} table is empty.", option, id, tableName);
    }
    int lowest = std::numeric_limits<int>::max();
    int highest = std::numeric_limits<int>::min();
    for (const Row* row : *table) {
        lowest = std::min(lowest, row->Id());
        highest = std::max(highest, row->Id());
    }
    return platform::Format(
        "Option '{0}' names row {1}, which the {2} table does not have (its ids run from {3} to {4}).", option, id,
        tableName, lowest, highest);
}

}  // namespace

// A level takes precedence, and a championship given with it is not looked at; ForceNextMatch
// chooses in the same order.
std::optional<std::string> AutoplaySession::CheckForcedRows(std::optional<int> level, std::optional<int> champ) {
    if (level) {
        return MissingRow<DRLevel>("--level", "Level", *level);
    }
    if (champ) {
        return MissingRow<DRChampionShipLevel>("--champ", "ChampionShipLevel", *champ);
    }
    return std::nullopt;
}

std::optional<std::string> AutoplaySession::CheckPilotRung(int playerId) {
    if (auto missing = MissingRow<DRPlayer>("--pilot", "Player", playerId)) {
        return missing;
    }
    // The row is read without a null check because MissingRow has just established that both the
    // table and the row exist.
    const DRPlayer* row = GameEntry::DataTable->GetDataTable<DRPlayer>()->GetDataRow(playerId);
    if (row->PlayerType() == static_cast<int>(PlayerType::MyPlayer)) {
        return platform::Format(
            "Option '--pilot' names Player row {0}, the local player, not a rung of the rival ladder.", playerId);
    }
    return std::nullopt;
}

// Sets the tournament flag that ForceLevel clears, so the later of the two calls decides the mode.
// The level ids in the record stay as they were.
void AutoplaySession::ForceChamp(platform::SettingsStore& settings, int champ) {
    UserSetting user = StoredUser(settings);
    user.ChampLevelId = champ;
    user.LevelGuide = false;
    user.LastGameIsTournament = true;
    settings.SetJson(UserComponent::SettingKey, UserSettingToJson(user));
    settings.Save();
}

void AutoplaySession::ForceLevel(platform::SettingsStore& settings, int level) {
    UserSetting user = StoredUser(settings);
    user.LogicLevelId = level;
    // The UI level runs one ahead of the logic level: forcing 7 stores 7 and 8. The largest int is
    // stored unchanged, because adding one would overflow.
    user.UILevelId = level < std::numeric_limits<int>::max() ? level + 1 : level;
    user.LevelGuide = false;
    user.LastGameIsTournament = false;
    settings.SetJson(UserComponent::SettingKey, UserSettingToJson(user));
    settings.Save();
}

// The application frame comes first, so the time and delta read afterwards belong to the frame
// just run. The recorder is updated before the pilots act on that frame's result.
void AutoplaySession::Frame() {
    m_App.RunFrame();
    m_Recorder.Update(m_App.Time().Time);
    m_Pilot.Update(m_App.Time().Delta);
    m_Forms.Update(m_App.Time().Delta);
}

// A home still loading counts as shown, so PlayMatch does not put the players in itself just
// before the home appears.
bool AutoplaySession::HomeShown() const {
    return m_UI.HasUIForm(HomeFormName) || m_UI.IsLoadingUIForm(HomeFormName);
}

bool AutoplaySession::WaitForLoad() {
    const double end = m_App.Time().Time + LoadPatience;
    while (m_App.Time().Time < end && !m_App.StopRequested()) {
        if (LoadFailed()) {
            ReportLoadFailure();
            return false;
        }
        const GameState state = State();
        // Loaded is accepted too, since one frame may carry the game past Loading before this loop
        // looks again.
        if ((state == GameState::Loading || state == GameState::Loaded) && Game::Instance().CurrentGame != nullptr) {
            return true;
        }
        Frame();
    }
    Log::Error("Autoplay: the next match did not start loading within {0} s.", LoadPatience);
    return false;
}

// An empty failure text means that no load has failed; the text itself is what ReportLoadFailure
// prints.
bool AutoplaySession::LoadFailed() const {
    return Game::HasInstance() && !Game::Instance().LoadFailure().empty();
}

void AutoplaySession::ReportLoadFailure() const {
    Log::Error("Autoplay: the match cannot load ({0}); the run ends.", Game::Instance().LoadFailure());
}

// Returns true only when a finish was recorded and the game then left the Finish state. Every
// other way out of the loop gives false, but the report is still written and the match still
// counted.
bool AutoplaySession::PlayMatch(int match) {
    m_Recorder.Begin(match, m_Options.Seed);
    m_Forms.BeginMatch(match);
    // Putting the players in opens the loading form, whoever asked for it (the mode itself or the button).
    bool playersCame = false;
    // The events catch a loading form that comes and goes between two looks at the UI. A failed
    // opening counts as well, since the players were already asked for. Both handlers refer to a
    // local variable, so the loop is left by break and they are removed before the method returns.
    const auto loadOpened = m_UI.OpenUIFormSuccess.Add([&playersCame](const platform::OpenUIFormSuccessArgs& e) {
        playersCame = playersCame || e.Form.UIFormAssetName() == LoadFormName;
    });
    const auto loadFailed = m_UI.OpenUIFormFailure.Add([&playersCame](const platform::OpenUIFormFailureArgs& e) {
        playersCame = playersCame || e.UIFormAssetName == LoadFormName;
    });
    const double begin = m_App.Time().Time;
    // Negative means not seen yet; the first pass that meets the condition stores its time.
    double loadedAt = -1.0;
    double finishedAt = -1.0;
    bool over = false;
    while (!over && !m_App.StopRequested()) {
        const double now = m_App.Time().Time;
        // The limit counts from the start of this method, loading included: begun at 200 s with
        // the default 1800, the match is given up once the time passes 2000 s.
        if (now - begin > m_Options.MaxMatchSeconds) {
            Log::Error("Autoplay: match {0} did not finish within {1} s of game time.", match,
                       m_Options.MaxMatchSeconds);
            break;
        }
        // Leaves without logging, because PlayMatches finds the same failure after the report is
        // written and logs it there.
        if (LoadFailed()) {
            break;
        }
        const GameState state = State();
        playersCame = playersCame || m_UI.IsLoadingUIForm(LoadFormName) || m_UI.HasUIForm(LoadFormName);
        if (state == GameState::Loaded && !playersCame && !HomeShown()) {
            // No home to press the battle on: what its button calls.
            loadedAt = loadedAt < 0.0 ? now : loadedAt;
            // If the level is first seen loaded at 12.0 s, the players are put in on the first
            // pass at or after 13.0 s. The flag is set before the call, so no later pass asks
            // again.
            if (now - loadedAt >= BattleButtonWait) {
                playersCame = true;
                Game::Instance().LoadPlayer();
            }
        }
        // The finish count is used because the state alone cannot tell a match already shut down
        // from one that has not finished.
        if (m_Recorder.FinishCount() > 0) {
            finishedAt = finishedAt < 0.0 ? now : finishedAt;
            if (state != GameState::Finish) {
                // The result flow has shut the match down.
                over = true;
                break;
            }
            if (now - finishedAt > ResultFlowPatience) {
                Log::Error("Autoplay: the result flow of match {0} did not end the match within {1} s.", match,
                           ResultFlowPatience);
                break;
            }
        }
        Frame();
    }
    m_UI.OpenUIFormSuccess.Remove(loadOpened);
    m_UI.OpenUIFormFailure.Remove(loadFailed);
    ++m_Played;
    MatchReport report = m_Recorder.Report();
    if (m_Options.ReportMemory) {
        report.ResidentKiB = ReadResidentKiB();
    }
    // The flush hands over each report at once, so it is not lost if a later match ends the
    // process.
    m_Out << report.ToJson() << std::endl;
    return over;
}

// Without a forced row nothing is written, and the record keeps the progress the match made.
void AutoplaySession::ForceNextMatch() {
    if (m_Options.Level) {
        ForceLevel(*GameEntry::Setting, *m_Options.Level);
    } else if (m_Options.Champ) {
        ForceChamp(*GameEntry::Setting, *m_Options.Champ);
    } else {
        return;
    }
    // Must follow the write, so that the user component starts again from the forced record.
    GameEntry::User->Init();
}

void AutoplaySession::EndMatch(bool last) {
    if (last) {
        return;
    }
    if (State() == GameState::Finish || State() == GameState::Start || State() == GameState::Loaded) {
        // A match that did not end by itself: what a result form's button does.
        Game::Instance().ShutdownGame();
    }
    // Through the mask and the tear-down, to the next mode's load.
    const double end = m_App.Time().Time + LoadPatience;
    // Running out of time is not reported here: WaitForLoad comes next, waits up to another 60 s
    // and logs the failure.
    while (m_App.Time().Time < end && !m_App.StopRequested()) {
        const GameState state = State();
        if (state == GameState::Loading || state == GameState::Loaded) {
            return;
        }
        Frame();
    }
}

// Status 2 means that a row was refused and no match was started.
int AutoplaySession::Run() {
    auto bad = CheckForcedRows(m_Options.Level, m_Options.Champ);
    if (!bad) {
        bad = CheckPilotRung(m_Options.PilotProfile);
    }
    if (bad) {
        // The command line's own status for a bad value; the row could only be checked once the tables loaded.
        Log::Error("arena: {0}", *bad);
        return 2;
    }
    return PlayMatches(1, m_Options.Matches);
}

// One unfinished match sets the status to 1 for the whole run, but the later matches are still
// played; a load failure ends the run at once. Starting at 3 with a count of 2 plays matches 3 and
// 4.
int AutoplaySession::PlayMatches(int first, int count) {
    int status = 0;
    const int last = first + count - 1;
    for (int match = first; match <= last && !m_App.StopRequested(); ++match) {
        if (!WaitForLoad()) {
            return 1;
        }
        if (!PlayMatch(match)) {
            status = 1;
        }
        if (LoadFailed()) {
            ReportLoadFailure();
            return 1;
        }
        EndMatch(match == last);
    }
    // A stop request with a nonzero exit code outranks the matches' own status; one with code zero
    // leaves that status standing.
    return m_App.StopRequested() && m_App.ExitCode() != 0 ? m_App.ExitCode() : status;
}

}  // namespace arena
