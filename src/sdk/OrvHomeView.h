#pragma once

namespace OrvSDK {

// The compliance corner of the home screen: more games, age notice, privacy policy, user agreement. It holds what
// the buttons show and do; the home form binds it to its children of the same names.
class OrvHomeView {
public:
    static constexpr const char* MoreGameBtnName = "moreGameBtn";
    static constexpr const char* AgeTipBtnName = "ageTipBtn";
    static constexpr const char* PrivacyBtnName = "privacyBtn";
    static constexpr const char* UserAgreeBtnName = "userAgreeBtn";

    // When the widget becomes active: decides which optional buttons show.
    void OnEnable();

    bool IsMoreGameBtnVisible() const { return m_MoreGameVisible; }
    bool IsAgeTipBtnVisible() const { return m_AgeTipVisible; }

    void OnMoreGameBtnClick();
    void OnAgeTipBtnClick();
    void OnPrivacyBtnClick();
    void OnUserAgreeBtnClick();

private:
    bool m_MoreGameVisible = false;
    bool m_AgeTipVisible = false;
};

}  // namespace OrvSDK
