/*
 * Runs the whole application headless on a temporary data folder of its own and replaces the
 * player entities with a logic that notes each show. The user record is saved before the
 * application is built, so startup finds it on disk. The show list and application pointer are
 * static, so only one FlowApp can be in use at a time.
 */
#include "FlowFixture.h"

#include <algorithm>
#include <atomic>

#include <unistd.h>

#include "core/game/Game.h"
#include "entity/PlayerEntityData.h"
#include "platform/settings/SettingsStore.h"
#include "ui/frontend/UIMaskComponent.h"
#include "user/UserComponent.h"
#include "user/UserSettingJson.h"

namespace arena::testing {

namespace fs = std::filesystem;

void ReportingPlayer::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    Shown shown;
    // Without player data the record keeps its defaults, type 0 and the Public camp, but the show
    // is still counted.
    if (const PlayerEntityData* data = GetEntityData<PlayerEntityData>()) {
        shown.TypeId = data->TypeId();
        shown.Camp = data->CampType;
    }
    shown.Time = App != nullptr ? App->Time().Time : 0.0;
    Shows.push_back(shown);
    // The game mode waits for this report for its players; without it the match stays in Loaded.
    if (Game::HasInstance() && Game::Instance().CurrentGame != nullptr) {
        Game::Instance().CurrentGame->ShowPlayerSuccess();
    }
}

FlowApp::FlowApp(std::optional<UserSetting> user, bool playerLogics) {
    static std::atomic<int> counter{0};
    m_Dir = fs::temp_directory_path() /
            ("arena-flow-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
    // Process id and counter keep running tests apart, but a past process may have had the same
    // id, so leftovers are removed first.
    fs::remove_all(m_Dir);
    fs::create_directories(m_Dir);
    if (user) {
        platform::SettingsStore store(m_Dir);
        store.SetJson(UserComponent::SettingKey, UserSettingToJson(*user));
        store.Save();
    }
    ArenaOptions options;
    options.Headless = true;
    options.AssetsDir = std::string(ARENA_SOURCE_DIR) + "/assets";
    options.DataDir = m_Dir.string();
    // The flow is tested with its stand-in players alone; the real match actors have their own scenario tests.
    options.MatchActors = false;
    m_App = std::make_unique<ArenaApp>(options, m_Out);
    ReportingPlayer::Shows.clear();
    ReportingPlayer::App = &m_App->App();
    // A form that has closed again is neither loading nor open, so its name is kept from both
    // outcome events for FormAsked.
    m_App->UI().OpenUIFormSuccess.Add(
        [this](const platform::OpenUIFormSuccessArgs& e) { m_FormsAsked.push_back(e.Form.UIFormAssetName()); });
    m_App->UI().OpenUIFormFailure.Add(
        [this](const platform::OpenUIFormFailureArgs& e) { m_FormsAsked.push_back(e.UIFormAssetName); });
    if (playerLogics) {
        auto& registry = m_App->Entities().LogicRegistry();
        registry.Register<ReportingPlayer>("MyPlayerEntity");
        registry.Register<ReportingPlayer>("AIPlayerEntity");
        registry.Register<ReportingPlayer>("MyPlayerChampEntity");
    }
}

FlowApp::~FlowApp() {
    // The application goes first, so nothing of it is left to use the pointer or the folder when
    // they go.
    m_App.reset();
    ReportingPlayer::App = nullptr;
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(m_Dir, ec);
}

void FlowApp::RunPastMask() {
    const UIMaskComponent* mask = UIMaskComponent::Instance();
    Run((mask != nullptr ? mask->Duration : 0.0) + 0.1);
}

bool FlowApp::FormAsked(const std::string& assetName) const {
    return std::find(m_FormsAsked.begin(), m_FormsAsked.end(), assetName) != m_FormsAsked.end() ||
           m_App->UI().IsLoadingUIForm(assetName) || m_App->UI().HasUIForm(assetName);
}

bool FlowApp::RunUntilState(int state, double maxSeconds) {
    // The limit is in application time, not wall time. The state is tested before each frame, so
    // no frame runs if it already holds, and the final return catches a state reached by the last
    // frame.
    const double end = Now() + maxSeconds;
    while (Now() < end) {
        if (static_cast<int>(Game::Instance().State) == state) {
            return true;
        }
        m_App->App().RunFrame();
    }
    return static_cast<int>(Game::Instance().State) == state;
}

UserSetting FlowApp::OldUser(int uiLevel, int logicLevel) {
    UserSetting user;
    user.UILevelId = uiLevel;
    user.LogicLevelId = logicLevel;
    user.LevelGuide = false;
    user.NewUser = true;
    return user;
}

}  // namespace arena::testing
