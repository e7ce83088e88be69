#pragma once

#include <string>

#include "platform/app/ProcedureBase.h"

namespace arena {

struct StartupContext;

// The game's main procedure. Until the game flow is wired in, it reports what start-up loaded and lets the
// loop run.
class ProcedureMain : public platform::ProcedureBase {
public:
    explicit ProcedureMain(StartupContext& context) : m_Context(context) {}
    bool UseNativeDialog() const override { return false; }

    // One line: config, every table with its row count, dictionary and font.
    static std::string LoadedSummary(const StartupContext& context);

protected:
    void OnEnter() override;

private:
    StartupContext& m_Context;
};

}  // namespace arena
