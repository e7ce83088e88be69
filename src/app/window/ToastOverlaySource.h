#pragma once

#include "platform/render/IOverlaySource.h"

namespace arena {

class DesktopToastModel;

// The desktop's toast as a phone shows one: a dark rounded label low on the screen that fades out at the end of
// its time. It takes no touches.
class ToastOverlaySource final : public platform::IOverlaySource {
public:
    // How long the fade at the end of a toast lasts. [Units: s]
    static constexpr float FadeSeconds = 0.3f;

    // Not owned; nullptr shows nothing.
    explicit ToastOverlaySource(const DesktopToastModel* toasts) : m_Toasts(toasts) {}

    void CollectPanels(const glm::vec2& screenSize, std::vector<platform::OverlayPanel>& out) override;

private:
    const DesktopToastModel* m_Toasts;
};

}  // namespace arena
