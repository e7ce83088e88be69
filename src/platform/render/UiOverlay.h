#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/GlyphAtlas.h"
#include "platform/render/OverlayLayer.h"
#include "platform/render/SpriteRecipes.h"

namespace platform {

class GameObject;
class UiRenderer;

// The UI pass of the renderer: asks for the current root canvases each frame and draws them on top of the 3D
// view, texts included, then the overlay panels on top of everything. Add it with
// GlesRenderer::AddOverlayPass([&overlay](auto size) { return overlay.Draw(size); }).
class UiOverlay {
public:
    using RootsProvider = std::function<std::vector<GameObject*>()>;

    UiOverlay(RootsProvider roots, std::string assetsDir);
    ~UiOverlay();
    UiOverlay(const UiOverlay&) = delete;
    UiOverlay& operator=(const UiOverlay&) = delete;

    SpriteRecipes& Recipes() { return m_Recipes; }
    GlyphAtlas& Glyphs() { return m_Glyphs; }
    OverlayLayer& Overlays() { return m_Overlays; }
    // The language whose font faces texts use ("English", "ChineseSimplified", ...).
    void SetLanguage(std::string language) { m_Glyphs.SetLanguage(std::move(language)); }
    // Needs the GL context current; returns the draw calls.
    int Draw(const glm::ivec2& drawableSize);

private:
    RootsProvider m_Roots;
    SpriteRecipes m_Recipes;
    GlyphAtlas m_Glyphs;
    OverlayLayer m_Overlays;
    std::unique_ptr<UiRenderer> m_Renderer;
};

}  // namespace platform
