/*
 * Decides which optional home-screen buttons show and forwards button clicks to the ad and user
 * managers. Visibility is computed only in OnEnable and then kept, so a later change of channel or
 * age level shows after the next OnEnable. A click does nothing while its manager does not exist.
 */
#include "sdk/OrvHomeView.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/base/Log.h"
#include "sdk/AdsManager.h"
#include "sdk/AppUserManager.h"

namespace OrvSDK {

void OrvHomeView::OnEnable() {
    AppUserManager* user = AppUserManager::Instance();
    // Without a user manager the age button stays hidden.
    m_AgeTipVisible = user != nullptr && user->GetUnderAgeLimitLevelStatic() != 0;

    std::string channel;
    if (AdsManager* ads = AdsManager::Instance()) {
        channel = ads->GetAppChannel();
    }
    platform::Log::Info("渠道:" + channel);
    // The cast to unsigned char matters because std::tolower is undefined for negative char
    // values, which bytes of non-ASCII text can be.
    std::transform(channel.begin(), channel.end(), channel.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A substring match, so "OPPO_cn" counts too; an empty channel hides the button.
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
