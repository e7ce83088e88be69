/*
 * Starts the ad component, requests the splash ad, then hands over to the preload on the first
 * update.
 */
#include "app/procedures/ProcedureSplash.h"

#include "ads/AdComponent.h"
#include "app/procedures/ProcedurePreload.h"
#include "entry/GameEntry.h"

namespace arena {

void ProcedureSplash::OnEnter() {
    GameEntry::AD->Init();
    GameEntry::AD->ShowSplash({}, SplashAdScene);
}

void ProcedureSplash::OnUpdate(float, float) {
    ChangeState<ProcedurePreload>();
}

}  // namespace arena
