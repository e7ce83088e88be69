#pragma once

#include "platform/app/ProcedureBase.h"

namespace arena {

// The splash shows while the start-up assets load; nothing here waits for it. Entering it starts the ad
// component and asks for the start-up splash ad, which also starts the ad SDK.
class ProcedureSplash : public platform::ProcedureBase {
public:
    static constexpr const char* SplashAdScene = "Splash";

    bool UseNativeDialog() const override { return true; }

protected:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace arena
