/*
 * Shows the age-notice button according to the SDK's age limit level and passes clicks to the SDK,
 * ignoring them until the first OnEnable.
 */
#include "ads/AgeTipComponent.h"

#include "platform/base/Log.h"
#include "sdk/AppUserManager.h"

namespace arena {

void AgeTipComponent::OnEnable() {
    m_Listening = true;
    OrvSDK::AppUserManager* sdk = OrvSDK::AppUserManager::Instance();
    // Read again on each enable; without an SDK the button stays hidden.
    m_ButtonShown = sdk != nullptr && sdk->GetUnderAgeLimitLevelStatic() != 0;
}

void AgeTipComponent::OnButtonClick() {
    if (!m_Listening) {
        return;
    }
    platform::Log::Info("适龄提示");
    if (OrvSDK::AppUserManager* sdk = OrvSDK::AppUserManager::Instance()) {
        sdk->ShowEligibleAgeAlertStatic();
    }
}

}  // namespace arena
