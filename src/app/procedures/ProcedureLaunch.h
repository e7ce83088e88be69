#pragma once

#include "platform/app/ProcedureBase.h"

namespace arena {

struct StartupContext;

// First procedure: settles the start-up choices (language) before anything is loaded.
class ProcedureLaunch : public platform::ProcedureBase {
public:
    explicit ProcedureLaunch(StartupContext& context) : m_Context(context) {}
    bool UseNativeDialog() const override { return true; }

protected:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    StartupContext& m_Context;
};

}  // namespace arena
