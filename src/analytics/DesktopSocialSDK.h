#pragma once

#include "analytics/ISocialSDK.h"

namespace arena {

// No social network on a desktop: initialisation completes at once and nobody is logged in.
class DesktopSocialSDK final : public ISocialSDK {
public:
    void Init(InitComplete onInitComplete, HideGame onHideGame) override {
        m_Initialized = true;
        m_OnHide = std::move(onHideGame);
        if (onInitComplete) {
            onInitComplete();
        }
    }
    bool IsLoggedIn() const override { return false; }
    bool IsInitialized() const override { return m_Initialized; }
    // What the device does when the SDK's own view covers or uncovers the game.
    void SetGameShown(bool shown) {
        if (m_OnHide) {
            m_OnHide(shown);
        }
    }

private:
    bool m_Initialized = false;
    HideGame m_OnHide;
};

}  // namespace arena
