#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/SpriteRecipes.h"

namespace platform {

class GameObject;
class UiRenderer;

// The UI pass of the renderer: asks for the current root canvases each frame and draws them on top of the 3D
// view. Add it with GlesRenderer::AddOverlayPass([&overlay](auto size) { return overlay.Draw(size); }).
class UiOverlay {
public:
    using RootsProvider = std::function<std::vector<GameObject*>()>;

    UiOverlay(RootsProvider roots, std::string assetsDir);
    ~UiOverlay();
    UiOverlay(const UiOverlay&) = delete;
    UiOverlay& operator=(const UiOverlay&) = delete;

    SpriteRecipes& Recipes() { return m_Recipes; }
    // Needs the GL context current; returns the draw calls.
    int Draw(const glm::ivec2& drawableSize);

private:
    RootsProvider m_Roots;
    SpriteRecipes m_Recipes;
    std::unique_ptr<UiRenderer> m_Renderer;
};

}  // namespace platform
