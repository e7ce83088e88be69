/*
 * Draws one frame, then tells the pacer it is done.
 */
#include "app/window/PacedRenderer.h"

namespace arena {

void PacedRenderer::Render() {
    m_Renderer.Render();
    m_Pacing.FrameDone();
}

}  // namespace arena
