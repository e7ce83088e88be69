/*
 * Joins the scene's UI quads and the overlay panels into one list each frame and hands it to a
 * renderer made on the first Draw.
 */
#include "platform/render/UIOverlay.h"

#include "platform/render/UIDrawList.h"
#include "platform/render/UIRenderer.h"

namespace platform {

UIOverlay::UIOverlay(RootsProvider roots, std::string assetsDir)
    : m_Roots(std::move(roots)), m_Recipes(assetsDir), m_Glyphs(FontRecipes(assetsDir)) {}

// Defaulted here, where UIRenderer is a complete type, because the unique_ptr needs that to delete
// it.
UIOverlay::~UIOverlay() = default;

int UIOverlay::Draw(const glm::ivec2& drawableSize) {
    // Made here and not in the constructor because building the renderer already calls GL.
    if (m_Renderer == nullptr) {
        m_Renderer = std::make_unique<UIRenderer>();
        m_Renderer->SetGlyphAtlas(&m_Glyphs);
    }
    std::vector<UIQuad> quads;
    if (m_Roots) {
        quads = UIDrawListBuilder::Build(m_Roots(), m_Recipes);
    }
    m_Overlays.Refresh(glm::vec2(drawableSize));
    std::vector<UIQuad> panels = m_Overlays.BuildQuads();
    // Appended last, so the panels paint over the scene's UI.
    quads.insert(quads.end(), std::make_move_iterator(panels.begin()), std::make_move_iterator(panels.end()));
    return m_Renderer->Draw(quads, drawableSize);
}

}  // namespace platform
