/*
 * Decides which optional compliance buttons show and routes clicks to the ads and user managers.
 * Each enabling recomputes two visibility flags, applies them to the child objects, then hooks the
 * clicks, which happens once per view. Calling Refresh alone changes just the flags; the buttons
 * follow at the next enabling. A missing child is logged and skipped, and a click does nothing
 * while its manager does not exist.
 */
#include "sdk/OrvHomeView.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "sdk/AdsManager.h"
#include "sdk/AppUserManager.h"

namespace OrvSDK {

void OrvHomeView::OnEnable() {
    Refresh();
    if (platform::GameObject* more = FindButton(MoreGameBtnName)) {
        more->SetActive(m_MoreGameVisible);
    }
    if (platform::GameObject* age = FindButton(AgeTipBtnName)) {
        age->SetActive(m_AgeTipVisible);
    }
    HookButtons();
}

platform::GameObject* OrvHomeView::FindButton(const char* name) const {
    platform::Transform* found = GetTransform().Find(name);
    if (found == nullptr) {
        platform::Log::Error("Compliance view '{0}' has no button '{1}'.", GetGameObject().Name(), name);
        return nullptr;
    }
    return &found->GetGameObject();
}

// Enabling can happen many times, and a second round of listeners would run each handler twice per
// click. The flag is set whatever the lookups find, so the children and their Button components
// have to be in place before the first enabling.
void OrvHomeView::HookButtons() {
    if (m_Hooked) {
        return;
    }
    m_Hooked = true;
    auto hook = [this](const char* name, void (OrvHomeView::*handler)()) {
        platform::GameObject* object = FindButton(name);
        auto* button = object != nullptr ? object->GetComponent<platform::Button>() : nullptr;
        if (button != nullptr) {
            button->OnClick.Add([this, handler] { (this->*handler)(); });
        } else if (object != nullptr) {
            platform::Log::Error("Compliance view button '{0}' has no Button.", name);
        }
    };
    hook(MoreGameBtnName, &OrvHomeView::OnMoreGameBtnClick);
    hook(PrivacyBtnName, &OrvHomeView::OnPrivacyBtnClick);
    hook(UserAgreeBtnName, &OrvHomeView::OnUserAgreeBtnClick);
    // The age-notice button carries its own component (the ads module's), which logs the notice and opens the
    // alert: a second listener here would open it twice.
}

void OrvHomeView::Refresh() {
    AppUserManager* user = AppUserManager::Instance();
    m_AgeTipVisible = user != nullptr && user->GetUnderAgeLimitLevelStatic() != 0;

    std::string channel;
    if (AdsManager* ads = AdsManager::Instance()) {
        channel = ads->GetAppChannel();
    }
    platform::Log::Info("渠道:" + channel);
    // tolower is defined only for unsigned char values and EOF, and a plain char can be negative
    // for non-ASCII bytes, hence the parameter type. Any channel containing the word matches:
    // "OPPO_cn" becomes "oppo_cn" and shows the button. Without an AdsManager the channel stays
    // empty and the button hides.
    std::transform(channel.begin(), channel.end(), channel.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    m_MoreGameVisible = channel.find("oppo") != std::string::npos;
}

void OrvHomeView::OnMoreGameBtnClick() {
    if (AppUserManager* user = AppUserManager::Instance()) {
        user->JumpLeisureSubject();
    }
}

void OrvHomeView::OnAgeTipBtnClick() {
    if (AppUserManager* user = AppUserManager::Instance()) {
        user->ShowEligibleAgeAlertStatic();
    }
}

void OrvHomeView::OnPrivacyBtnClick() {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->JumpToPrivacyPolicyView();
    }
}

void OrvHomeView::OnUserAgreeBtnClick() {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->JumpToUserAgreementView();
    }
}

}  // namespace OrvSDK
