/*
 * Joins the canvases' draw list and the overlay panels into one list per frame and hands it to a
 * single renderer.
 */
#include "platform/render/UiOverlay.h"

#include "platform/render/UiDrawList.h"
#include "platform/render/UiRenderer.h"

namespace platform {

UiOverlay::UiOverlay(RootsProvider roots, std::string assetsDir)
    : m_Roots(std::move(roots)), m_Recipes(assetsDir), m_Glyphs(FontRecipes(assetsDir)) {}

UiOverlay::~UiOverlay() = default;

int UiOverlay::Draw(const glm::ivec2& drawableSize) {
    // Created on the first draw because its constructor makes GL calls and so needs a current
    // context.
    if (m_Renderer == nullptr) {
        m_Renderer = std::make_unique<UiRenderer>();
        m_Renderer->SetGlyphAtlas(&m_Glyphs);
    }
    std::vector<UiQuad> quads;
    if (m_Roots) {
        quads = UiDrawListBuilder::Build(m_Roots(), m_Recipes);
    }
    m_Overlays.Refresh(glm::vec2(drawableSize));
    std::vector<UiQuad> panels = m_Overlays.BuildQuads();
    // Appended after the sort, so the panels stay on top whatever their sorting order.
    quads.insert(quads.end(), std::make_move_iterator(panels.begin()), std::make_move_iterator(panels.end()));
    return m_Renderer->Draw(quads, drawableSize);
}

}  // namespace platform
