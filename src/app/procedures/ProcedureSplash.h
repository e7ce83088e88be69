#pragma once

#include "platform/app/ProcedureBase.h"

namespace arena {

// The splash shows while the start-up assets load; nothing here waits for it.
class ProcedureSplash : public platform::ProcedureBase {
public:
    bool UseNativeDialog() const override { return true; }

protected:
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace arena
