#include "app/window/WindowMatchStarter.h"

#include "app/autoplay/AutoplayPilot.h"
#include "app/autoplay/AutoplaySession.h"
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

}  // namespace

WindowMatchStarter::WindowMatchStarter(const ArenaOptions& options, platform::UIManager& ui)
    : m_UI(ui), m_PressBattle(options.Level.has_value() || options.Champ.has_value() || options.Autoplay) {
    if (options.Autoplay) {
        m_Pilot = std::make_unique<AutoplayPilot>(PilotProfile::Load(options.PilotProfile));
    }
}

WindowMatchStarter::~WindowMatchStarter() = default;

bool WindowMatchStarter::Wanted(const ArenaOptions& options) {
    return options.Level.has_value() || options.Champ.has_value() || options.Autoplay;
}

void WindowMatchStarter::ForceMatch(const ArenaOptions& options) {
    if (AutoplaySession::KeepsRecordInMemory(options.Level || options.Champ, !options.DataDir.empty())) {
        GameEntry::Setting->SetMemoryOnly(true);
    }
    if (options.Level) {
        AutoplaySession::ForceLevel(*GameEntry::Setting, *options.Level);
    } else if (options.Champ) {
        AutoplaySession::ForceChamp(*GameEntry::Setting, *options.Champ);
    }
}

void WindowMatchStarter::Update(float dt) {
    if (m_PressBattle && Game::HasInstance()) {
        Game& game = Game::Instance();
        const bool waiting = game.GetState() == GameState::Loaded && game.CurrentGame != nullptr &&
                             !m_UI.HasUIForm(kLoadFormName) && !m_UI.IsLoadingUIForm(kLoadFormName);
        m_LoadedFor = waiting ? m_LoadedFor + dt : 0.0f;
        if (waiting && m_LoadedFor >= kBattleButtonWait) {
            m_LoadedFor = 0.0f;
            ++m_Presses;
            game.LoadPlayer();
        }
    }
    if (m_Pilot != nullptr) {
        m_Pilot->Update(dt);
    }
}

}  // namespace arena
