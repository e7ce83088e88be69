#pragma once

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}

namespace OrvSDK {

// The compliance corner of the home screen: more games, age notice, privacy policy, user agreement. When it
// becomes active it decides which optional buttons show and hooks the clicks of the children of those names.
class OrvHomeView : public platform::Component {
public:
    static constexpr const char* MoreGameBtnName = "moreGameBtn";
    static constexpr const char* AgeTipBtnName = "ageTipBtn";
    static constexpr const char* PrivacyBtnName = "privacyBtn";
    static constexpr const char* UserAgreeBtnName = "userAgreeBtn";

    // Which optional buttons show: the age notice with an age limit, more games on the oppo channel.
    void Refresh();

    bool IsMoreGameBtnVisible() const { return m_MoreGameVisible; }
    bool IsAgeTipBtnVisible() const { return m_AgeTipVisible; }

    void OnMoreGameBtnClick();
    void OnAgeTipBtnClick();
    void OnPrivacyBtnClick();
    void OnUserAgreeBtnClick();

protected:
    void OnEnable() override;

private:
    platform::GameObject* FindButton(const char* name) const;
    void HookButtons();

    bool m_MoreGameVisible = false;
    bool m_AgeTipVisible = false;
    bool m_Hooked = false;
};

}  // namespace OrvSDK
