#pragma once

#include "platform/app/FramePacing.h"
#include "platform/app/IRenderer.h"

namespace arena {

// Draws and presents through the window's renderer, then lets the pacer wait out the rest of the frame's share.
class PacedRenderer : public platform::IRenderer {
public:
    PacedRenderer(platform::IRenderer& renderer, platform::FramePacing& pacing)
        : m_Renderer(renderer), m_Pacing(pacing) {}

    void Render() override;

private:
    platform::IRenderer& m_Renderer;
    platform::FramePacing& m_Pacing;
};

}  // namespace arena
