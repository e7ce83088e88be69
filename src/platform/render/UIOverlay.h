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
class UIRenderer;

// The UI pass of the renderer: asks for the current root canvases each frame and draws them on top of the 3D
// view, texts included, then the overlay panels on top of everything. Add it with
// GlesRenderer::AddOverlayPass([&overlay](auto size) { return overlay.Draw(size); }).
class UIOverlay {
public:
    using RootsProvider = std::function<std::vector<GameObject*>()>;

    UIOverlay(RootsProvider roots, std::string assetsDir);
    ~UIOverlay();
    UIOverlay(const UIOverlay&) = delete;
    UIOverlay& operator=(const UIOverlay&) = delete;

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
    std::unique_ptr<UIRenderer> m_Renderer;
};

}  // namespace platform
