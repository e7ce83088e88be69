/*
 * Draws the toast model's current toast as one rounded panel and adds nothing when there is no
 * model or no toast. Timing belongs to the model; only the fade is worked out here.
 */
#include "app/window/ToastOverlaySource.h"

#include <algorithm>

#include "ads/DesktopToastModel.h"

namespace arena {

void ToastOverlaySource::CollectPanels(const glm::vec2& screenSize, std::vector<platform::OverlayPanel>& out) {
    if (m_Toasts == nullptr || !m_Toasts->Current()) {
        return;
    }
    const DesktopToastModel::Toast& toast = *m_Toasts->Current();
    // Stays at 1 until the last 0.3 s, then falls evenly: 0.15 s left gives 0.5.
    const float alpha = std::clamp(toast.SecondsLeft / FadeSeconds, 0.0f, 1.0f);
    const float unit = std::max(8.0f, std::min(screenSize.x, screenSize.y) / 24.0f);
    // Room for two wrapped lines; longer toasts overflow upwards, as on a phone they grow.
    const glm::vec2 size(std::min(screenSize.x * 0.8f, unit * 18.0f), unit * 3.5f);
    // The y axis points up, so 0.15 of the height is near the bottom.
    const glm::vec2 centre(screenSize.x * 0.5f, screenSize.y * 0.15f);
    platform::OverlayPanel panel;
    panel.Rect = platform::UIRect{centre - size * 0.5f, centre + size * 0.5f};
    panel.Background = {0.1f, 0.1f, 0.1f, 0.85f * alpha};
    panel.CornerRadius = unit;
    panel.Text = toast.Text;
    panel.FontPixels = unit;
    panel.TextColor = {1.0f, 1.0f, 1.0f, alpha};
    out.push_back(std::move(panel));
}

}  // namespace arena
