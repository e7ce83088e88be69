#pragma once

#include "platform/render/IOverlaySource.h"

namespace OrvSDK {
class DesktopSDKPlugin;
}  // namespace OrvSDK

namespace arena {

// The simulated plug-in's full-screen ad as the player sees it on a phone: what kind it is, a countdown to its
// own end, a close button that closes it through the plug-in (a video closed early gives no reward) and a body
// that counts as a click on the ad. While it shows, the game underneath takes no touches.
class AdOverlaySource final : public platform::IOverlaySource {
public:
    // Not owned; nullptr shows nothing.
    explicit AdOverlaySource(OrvSDK::DesktopSDKPlugin* plugin) : m_Plugin(plugin) {}

    void CollectPanels(const glm::vec2& screenSize, std::vector<platform::OverlayPanel>& out) override;

private:
    OrvSDK::DesktopSDKPlugin* m_Plugin;
};

}  // namespace arena
