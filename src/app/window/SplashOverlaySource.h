#pragma once

#include "platform/render/IOverlaySource.h"

namespace arena {

// The start-up loading screen (SplashView) over everything until it destroys itself: its progress bar, the
// progress tip and its fade. It takes no touches.
class SplashOverlaySource final : public platform::IOverlaySource {
public:
    void CollectPanels(const glm::vec2& screenSize, std::vector<platform::OverlayPanel>& out) override;
};

}  // namespace arena
