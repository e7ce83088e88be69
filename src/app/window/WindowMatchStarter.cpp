/*
 * Carries the launch options into a running match in two steps. ForceMatch writes the chosen level
 * or champ into the settings store, so it has to run before the record is read. After that Update,
 * called once a frame, watches the game state: it presses battle once the arena has stayed loaded
 * long enough, then tells the form pilot when a new match begins and runs it, and last runs the
 * joystick pilot.
 */
#include "app/window/WindowMatchStarter.h"

#include "app/autoplay/AutoplayPilot.h"
#include "app/autoplay/AutoplaySession.h"
#include "app/autoplay/FormPilot.h"
#include "app/launcher/CommandLine.h"
#include "core/game/Game.h"
#include "entry/GameEntry.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/UIManager.h"

namespace arena {

namespace {

// The home waits this long with the arena loaded behind it before the battle is pressed. [Units: s]
constexpr float kBattleButtonWait = 1.0f;
constexpr const char* kLoadFormName = "LoadForm";
constexpr const char* kHomeFormName = "HomeForm";

}  // namespace

WindowMatchStarter::WindowMatchStarter(const ArenaOptions& options, platform::UIManager& ui)
    : m_UI(ui), m_PressBattle(options.Level.has_value() || options.Champ.has_value() || options.Autoplay) {
    if (options.Autoplay) {
        m_Pilot = std::make_unique<AutoplayPilot>(options.PilotProfile);
        m_Forms = std::make_unique<FormPilot>(ui, options.Seed);
    }
}

// Defaulted here, not in the header, because unique_ptr needs the complete pilot types to delete
// them.
WindowMatchStarter::~WindowMatchStarter() = default;

bool WindowMatchStarter::Wanted(const ArenaOptions& options) {
    return options.Level.has_value() || options.Champ.has_value() || options.Autoplay;
}

void WindowMatchStarter::ForceMatch(const ArenaOptions& options) {
    // Memory-only mode is switched on before the record is changed below, so the forced match is
    // written under that mode.
    if (AutoplaySession::KeepsRecordInMemory(options.Level || options.Champ, !options.DataDir.empty())) {
        GameEntry::Setting->SetMemoryOnly(true);
    }
    // A level wins when both are given; the champ is then ignored.
    if (options.Level) {
        AutoplaySession::ForceLevel(*GameEntry::Setting, *options.Level);
    } else if (options.Champ) {
        AutoplaySession::ForceChamp(*GameEntry::Setting, *options.Champ);
    }
}

void WindowMatchStarter::Update(float dt) {
    if (m_PressBattle && Game::HasInstance()) {
        Game& game = Game::Instance();
        // With the form pilot aboard, a shown home gets its battle button pressed instead.
        const bool homeAnswered =
            m_Forms != nullptr && (m_UI.HasUIForm(kHomeFormName) || m_UI.IsLoadingUIForm(kHomeFormName));
        const bool waiting = game.GetState() == GameState::Loaded && game.CurrentGame != nullptr &&
                             !m_UI.HasUIForm(kLoadFormName) && !m_UI.IsLoadingUIForm(kLoadFormName) && !homeAnswered;
        // One frame that fails the test restarts the wait. With frames of 0.25 s the press comes
        // on the fourth waiting frame in a row.
        m_LoadedFor = waiting ? m_LoadedFor + dt : 0.0f;
        if (waiting && m_LoadedFor >= kBattleButtonWait) {
            // Cleared so that a game still in Loaded gets its next press a full wait later, not on
            // the next frame.
            m_LoadedFor = 0.0f;
            ++m_Presses;
            game.LoadPlayer();
        }
    }
    if (m_Forms != nullptr && Game::HasInstance()) {
        // A revive returns to Start from Finish; only a start from Loaded is a new match.
        const GameState state = Game::Instance().GetState();
        if (m_WasLoaded && state == GameState::Start) {
            m_Forms->BeginMatch(++m_Matches);
        }
        // Stored after the test above, so the next frame compares its state with this one.
        m_WasLoaded = state == GameState::Loaded;
        m_Forms->Update(dt);
    }
    if (m_Pilot != nullptr) {
        m_Pilot->Update(dt);
    }
}

}  // namespace arena
