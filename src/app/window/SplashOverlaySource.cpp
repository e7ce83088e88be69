/*
 * Copies the live SplashView's fade, progress and tip into a full-screen panel on each call. It
 * adds nothing when the view is missing, inactive or fully faded. The view is looked up anew every
 * time because it can destroy itself between frames.
 */
#include "app/window/SplashOverlaySource.h"

#include <algorithm>

#include "core/camera/SplashView.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace arena {

void SplashOverlaySource::CollectPanels(const glm::vec2& screenSize, std::vector<platform::OverlayPanel>& out) {
    const SplashView* view = SplashView::Instance;
    if (view == nullptr || !view->GetGameObject().ActiveInHierarchy()) {
        return;
    }
    // A view without a group counts as fully opaque.
    const float alpha = view->mainGroup != nullptr ? std::clamp(view->mainGroup->Alpha, 0.0f, 1.0f) : 1.0f;
    if (alpha <= 0.0f) {
        return;
    }
    const float unit = std::max(8.0f, std::min(screenSize.x, screenSize.y) / 20.0f);
    platform::OverlayPanel panel;
    panel.Rect = platform::UIRect{glm::vec2(0.0f), screenSize};
    panel.Background = {0.98f, 0.77f, 0.30f, alpha};
    panel.Title = "Arena";
    panel.FontPixels = unit;
    panel.TextColor = {0.25f, 0.12f, 0.05f, alpha};
    // Without a progress object the bar and tip still show; an inactive one hides both, while the
    // background and title remain.
    const bool showsProgress = view->progress == nullptr || view->progress->ActiveInHierarchy();
    if (showsProgress && view->progressBar != nullptr) {
        panel.Progress = std::clamp(view->progressBar->FillAmount, 0.0f, 1.0f);
        panel.ProgressColor = {0.35f, 0.75f, 0.25f, alpha};
    }
    if (showsProgress && view->progressTip != nullptr) {
        panel.Text = view->progressTip->GetText();
    }
    out.push_back(std::move(panel));
}

}  // namespace arena
