/*
 * Turns the plug-in's current ad state into one modal full-screen panel with a close button, or
 * adds nothing when no ad is showing. The panel is rebuilt from that state on every call, so the
 * countdown needs no state here. Clicks go straight back to the plug-in.
 */
#include "app/window/AdOverlaySource.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Format.h"
#include "sdk/DesktopSDKPlugin.h"

namespace arena {

namespace {

const char* KindTitle(OrvSDK::DesktopAdKind kind) {
    switch (kind) {
        case OrvSDK::DesktopAdKind::Splash:
            return "Splash ad";
        case OrvSDK::DesktopAdKind::RewardedVideo:
            return "Rewarded video";
        case OrvSDK::DesktopAdKind::Interstitial:
            return "Interstitial ad";
        case OrvSDK::DesktopAdKind::None:
            break;
    }
    return "";
}

}  // namespace

void AdOverlaySource::CollectPanels(const glm::vec2& screenSize, std::vector<platform::OverlayPanel>& out) {
    if (m_Plugin == nullptr || !m_Plugin->Overlay().IsShowing()) {
        return;
    }
    const OrvSDK::DesktopAdOverlay& ad = m_Plugin->Overlay();
    // Text and button sizes follow the shorter side, with a floor of 8: a 540x960 screen gives 27,
    // hence a 54-pixel button.
    const float unit = std::max(8.0f, std::min(screenSize.x, screenSize.y) / 20.0f);
    platform::OverlayPanel panel;
    panel.Rect = platform::UIRect{glm::vec2(0.0f), screenSize};
    panel.Background = {0.05f, 0.06f, 0.12f, 1.0f};
    panel.Title = KindTitle(ad.Kind);
    // Rounded up so that 2.1 s reads as 3 and 0 appears only when no time is left.
    const int secondsLeft = static_cast<int>(std::ceil(std::max(0.0f, ad.SecondsLeft)));
    panel.Text = ad.Kind == OrvSDK::DesktopAdKind::RewardedVideo
                     ? platform::Format("Reward in {0} s\nClosing now gives no reward.", secondsLeft)
                     : platform::Format("Closes in {0} s", secondsLeft);
    panel.FontPixels = unit;
    // The elapsed share: 2 s left of 5 gives 0.6. A total of zero shows a full bar instead of
    // dividing by it.
    panel.Progress = ad.TotalSeconds > 0.0f ? 1.0f - std::clamp(ad.SecondsLeft / ad.TotalSeconds, 0.0f, 1.0f) : 1.0f;
    panel.Modal = true;
    OrvSDK::DesktopSDKPlugin* plugin = m_Plugin;
    panel.OnClick = [plugin] { plugin->ClickShowingAd(); };

    platform::OverlayButton close;
    const float size = unit * 2.0f;
    const glm::vec2 corner = screenSize - glm::vec2(unit * 0.75f);
    close.Rect = platform::UIRect{corner - glm::vec2(size), corner};
    close.Label = "X";
    close.Color = {0.3f, 0.3f, 0.35f, 0.95f};
    close.OnClick = [plugin] { plugin->CloseShowingAd(); };
    panel.Buttons.push_back(std::move(close));
    out.push_back(std::move(panel));
}

}  // namespace arena
