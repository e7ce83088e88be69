#pragma once

#include "platform/app/ProcedureBase.h"

namespace arena {

struct StartupContext;
struct StartupItem;

// Loads the config, the data tables, the dictionary and the font, then moves on to the main procedure.
// A failed item stops start-up (through the context) instead of waiting for it forever.
class ProcedurePreload : public platform::ProcedureBase {
public:
    explicit ProcedurePreload(StartupContext& context) : m_Context(context) {}
    bool UseNativeDialog() const override { return true; }

    bool Failed() const { return m_Failed; }

protected:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void Request(StartupItem& item);
    void ReportFailure();

    StartupContext& m_Context;
    bool m_Failed = false;
};

}  // namespace arena
