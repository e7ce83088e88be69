/*
 * Serves both drawing and input from one list of panels. Refresh refills that list from the
 * sources, and BuildQuads, HasModal and PointerDown read it, so they show nothing new until
 * Refresh has run. PointerDown stores the area and callback it hit under the pointer's id, and
 * PointerUp takes that entry out again to decide on the click, so a press survives the refreshes
 * in between.
 */
#include "platform/render/OverlayLayer.h"

#include <algorithm>

namespace platform {

namespace {

constexpr float kTitleShare = 1.25f;  // title size against the body text
constexpr float kMargin = 0.5f;       // inner margin, as a share of the font size
constexpr float kBarShare = 0.25f;    // progress bar height, as a share of the font size

}  // namespace

void OverlayLayer::AddSource(IOverlaySource* source) {
    // A source registered twice would put its panels into the list twice, so repeats are ignored,
    // as is null.
    if (source != nullptr && std::find(m_Sources.begin(), m_Sources.end(), source) == m_Sources.end()) {
        m_Sources.push_back(source);
    }
}

void OverlayLayer::RemoveSource(IOverlaySource* source) {
    m_Sources.erase(std::remove(m_Sources.begin(), m_Sources.end(), source), m_Sources.end());
}

void OverlayLayer::Refresh(const glm::vec2& screenSize) {
    m_Panels.clear();
    for (IOverlaySource* source : m_Sources) {
        source->CollectPanels(screenSize, m_Panels);
    }
}

std::vector<UIQuad> OverlayLayer::BuildQuads() const {
    std::vector<UIQuad> quads;
    for (const OverlayPanel& panel : m_Panels) {
        quads.push_back(UIQuad::MakeShape(panel.Rect, panel.Background,
                                          panel.CornerRadius > 0.0f ? SpriteShape::RoundRect : SpriteShape::Rect,
                                          panel.CornerRadius));
        const float font = std::max(panel.FontPixels, 1.0f);
        const float margin = font * kMargin;
        UIRect inner{panel.Rect.Min + glm::vec2(margin), panel.Rect.Max - glm::vec2(margin)};
        // A panel narrower than two margins would turn inside out. At font 32 the margin is 16, so
        // a 20 pixel wide panel starting at 0 gets Min.x 16 and Max.x 4; Max.x is raised to 16,
        // leaving zero width.
        inner.Max = glm::max(inner.Max, inner.Min);
        if (panel.Progress >= 0.0f) {
            // Font 32 gives an 8 pixel bar; below font 8 the 2 pixel minimum takes over.
            const float height = std::max(2.0f, font * kBarShare);
            const UIRect track{inner.Min, glm::vec2(inner.Max.x, inner.Min.y + height)};
            glm::vec4 trackColor = panel.ProgressColor;
            trackColor.a *= 0.3f;
            quads.push_back(UIQuad::MakeShape(track, trackColor, SpriteShape::Rect));
            // The bar keeps the whole track as its rectangle and FillAmount sets how much of it
            // shows, so 0.25 fills a quarter.
            UIQuad bar = UIQuad::MakeShape(track, panel.ProgressColor, SpriteShape::Rect);
            bar.Type = ImageType::Filled;
            bar.FillMethod = FillMethod::Horizontal;
            bar.FillAmount = std::clamp(panel.Progress, 0.0f, 1.0f);
            quads.push_back(bar);
        }
        if (!panel.Title.empty()) {
            quads.push_back(
                UIQuad::MakeText(panel.Title, inner, font * kTitleShare, panel.TextColor, TextAnchor::UpperCenter));
        }
        if (!panel.Text.empty()) {
            UIQuad text = UIQuad::MakeText(panel.Text, inner, font, panel.TextColor, TextAnchor::MiddleCenter);
            text.WrapWidth = inner.Size().x;
            quads.push_back(std::move(text));
        }
        for (const OverlayButton& button : panel.Buttons) {
            quads.push_back(UIQuad::MakeShape(button.Rect, button.Color, SpriteShape::RoundRect,
                                              0.25f * std::min(button.Rect.Size().x, button.Rect.Size().y)));
            if (!button.Label.empty()) {
                // Keeps the label inside low buttons: with font 32, a button 40 pixels high gets a
                // 24 pixel label.
                const float labelPixels = std::min(font, button.Rect.Size().y * 0.6f);
                quads.push_back(UIQuad::MakeText(button.Label, button.Rect, labelPixels, button.LabelColor));
            }
        }
    }
    return quads;
}

bool OverlayLayer::HasModal() const {
    for (const OverlayPanel& panel : m_Panels) {
        if (panel.Modal) {
            return true;
        }
    }
    return false;
}

bool OverlayLayer::PointerDown(int pointerId, const glm::vec2& position) {
    // Top-most first: later panels are drawn over earlier ones.
    for (auto panel = m_Panels.rbegin(); panel != m_Panels.rend(); ++panel) {
        // Buttons are tested before their panel's own area because they are drawn over it, the
        // last one first.
        for (auto button = panel->Buttons.rbegin(); button != panel->Buttons.rend(); ++button) {
            if (button->Rect.Contains(position)) {
                m_Presses[pointerId] = Press{button->Rect, button->OnClick};
                return true;
            }
        }
        // A plain panel without OnClick lets the press fall through to the panels below it.
        if (panel->Rect.Contains(position) && (panel->OnClick || panel->Modal)) {
            m_Presses[pointerId] = Press{panel->Rect, panel->OnClick};
            return true;
        }
        if (panel->Modal) {
            // The press missed the modal panel but is still swallowed. The empty entry has no
            // callback, so its release is claimed without clicking anything.
            m_Presses[pointerId] = Press{};
            return true;
        }
    }
    return false;
}

bool OverlayLayer::PointerUp(int pointerId, const glm::vec2& position) {
    const auto it = m_Presses.find(pointerId);
    if (it == m_Presses.end()) {
        return false;
    }
    const Press press = std::move(it->second);
    // The entry is gone before the callback runs, so a callback that comes back into this layer
    // finds no stale press and cannot invalidate an iterator still in use.
    m_Presses.erase(it);
    if (press.OnClick && press.Rect.Contains(position)) {
        press.OnClick();
    }
    return true;
}

}  // namespace platform
