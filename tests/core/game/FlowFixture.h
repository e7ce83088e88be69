#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/launcher/ArenaApp.h"
#include "entity/Entity.h"
#include "types/CampType.h"
#include "user/UserSetting.h"

namespace arena::testing {

// A player logic for tests only: records each show and reports it to the game mode, as the real player does.
class ReportingPlayer : public Entity {
public:
    struct Shown {
        int TypeId = 0;
        CampType Camp = CampType::Public;
        double Time = 0.0;
    };
    inline static std::vector<Shown> Shows;
    inline static const platform::Application* App = nullptr;

    void OnShow(const std::any& userData) override;
};

// The whole arena process, headless, on a fresh data folder holding the given user record (none: a new user).
class FlowApp {
public:
    explicit FlowApp(std::optional<UserSetting> user = std::nullopt, bool playerLogics = true);
    ~FlowApp();

    ArenaApp& App() { return *m_App; }
    bool Start() { return m_App->RunStartup(); }
    void Run(double seconds) { m_App->App().RunFor(seconds); }
    // Runs frames until the game is in the state (or the time runs out); true when it got there.
    bool RunUntilState(int state, double maxSeconds = 20.0);
    double Now() const { return m_App->App().Time().Time; }
    // Runs until the screen mask has closed, which a shutdown waits for.
    void RunPastMask();
    // The game asked for the form: it is loading, open, or its opening completed or failed since the start.
    bool FormAsked(const std::string& assetName) const;

    static UserSetting OldUser(int uiLevel, int logicLevel);

private:
    std::filesystem::path m_Dir;
    std::ostringstream m_Out;
    std::unique_ptr<ArenaApp> m_App;
    std::vector<std::string> m_FormsAsked;
};

}  // namespace arena::testing
