#pragma once

#include <string>

#include "platform/app/ProcedureBase.h"

namespace arena {

struct StartupContext;

// The game's main procedure: reports what start-up loaded, loads the user record, hooks the splash view to the
// first level load and starts the game controller on the home screen.
class ProcedureMain : public platform::ProcedureBase {
public:
    explicit ProcedureMain(StartupContext& context) : m_Context(context) {}
    bool UseNativeDialog() const override { return false; }

    // One line: config, every table with its row count, dictionary and font.
    static std::string LoadedSummary(const StartupContext& context);

protected:
    void OnEnter() override;

private:
    static void HookSplashToFirstLevelLoad();

    StartupContext& m_Context;
};

}  // namespace arena
