/*
 * Decides at each enable whether the age notice stays on screen, and wires its button to the SDK's
 * alert.
 */
#include "ads/AgeTipComponent.h"

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "sdk/AppUserManager.h"

namespace arena {

void AgeTipComponent::OnEnable() {
    if (!m_Listening) {
        // Set before the lookup, so a missing button is logged once and not searched for again on
        // later enables.
        m_Listening = true;
        if (auto* button = GetGameObject().GetComponent<platform::Button>()) {
            button->OnClick.Add([this] { OnButtonClick(); });
        } else {
            platform::Log::Error("Age notice '{0}' has no button to click.", GetGameObject().Name());
        }
    }
    OrvSDK::AppUserManager* sdk = OrvSDK::AppUserManager::Instance();
    // A missing SDK counts like level 0: the object then switches itself off.
    m_ButtonShown = sdk != nullptr && sdk->GetUnderAgeLimitLevelStatic() != 0;
    if (!m_ButtonShown) {
        GetGameObject().SetActive(false);
    }
}

void AgeTipComponent::OnButtonClick() {
    platform::Log::Info("适龄提示");
    if (OrvSDK::AppUserManager* sdk = OrvSDK::AppUserManager::Instance()) {
        sdk->ShowEligibleAgeAlertStatic();
    }
}

}  // namespace arena
