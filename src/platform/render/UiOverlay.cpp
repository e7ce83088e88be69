#include "platform/render/UiOverlay.h"

#include "platform/render/UiDrawList.h"
#include "platform/render/UiRenderer.h"

namespace platform {

UiOverlay::UiOverlay(RootsProvider roots, std::string assetsDir)
    : m_Roots(std::move(roots)), m_Recipes(std::move(assetsDir)) {}

UiOverlay::~UiOverlay() = default;

int UiOverlay::Draw(const glm::ivec2& drawableSize) {
    if (!m_Roots) {
        return 0;
    }
    if (m_Renderer == nullptr) {
        m_Renderer = std::make_unique<UiRenderer>();
    }
    return m_Renderer->Draw(UiDrawListBuilder::Build(m_Roots(), m_Recipes), drawableSize);
}

}  // namespace platform
