/*
 * Draws a frame by clearing the surface, rendering the scenes once per camera and then running the
 * overlay passes. Render wraps DrawFrame with an optional screenshot and the presentation, while
 * DrawFrame and ReadPixels can also be called on their own in that order. The draw list is shared
 * by the cameras and the statistics start afresh with each frame.
 */
#include "platform/render/GlesRenderer.h"

#include <chrono>

#include <GLES3/gl3.h>

#include "platform/render/RenderSurface.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace platform {

GlesRenderer::GlesRenderer(RenderSurface& surface, const SceneManager& scenes) : m_Surface(surface), m_Scenes(scenes) {
    m_SceneRenderer = std::make_unique<SceneRenderer>();
}

// Defined here because destroying the unique_ptr members needs the full SceneRenderer and
// GameObject types, which the header only declares.
GlesRenderer::~GlesRenderer() = default;

Camera* GlesRenderer::FallbackCamera() {
    const GameObject* tagged = m_Scenes.FindWithTag(Camera::MainCameraTag);
    if (tagged == nullptr || !tagged->ActiveInHierarchy()) {
        return nullptr;
    }
    if (m_FallbackObject == nullptr) {
        m_FallbackObject = std::make_unique<GameObject>("FallbackCamera");
        m_FallbackCamera = &m_FallbackObject->AddComponent<Camera>();
    }
    const Transform& source = tagged->GetTransform();
    m_FallbackObject->GetTransform().SetPosition(source.Position());
    m_FallbackObject->GetTransform().SetRotation(source.Rotation());
    return m_FallbackCamera;
}

void GlesRenderer::DrawFrame() {
    const auto start = std::chrono::steady_clock::now();
    m_Stats = RenderStats{};
    // A surface reporting zero width or height is treated as one pixel, which keeps the viewport
    // and later divisions by the size from meeting zero.
    const glm::ivec2 size = glm::max(m_Surface.DrawableSize(), glm::ivec2(1));
    glViewport(0, 0, size.x, size.y);
    // glClear leaves depth untouched while depth writes are off, so they are switched on before
    // clearing.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    std::vector<Camera*> cameras = Camera::AllCameras(m_Scenes);
    if (cameras.empty()) {
        if (Camera* fallback = FallbackCamera()) {
            cameras.push_back(fallback);
        }
    }
    for (Camera* camera : cameras) {
        camera->PixelSize = glm::vec2(size);
        if (camera->ClearFlags == CameraClearFlags::SolidColor) {
            const glm::vec4& c = camera->BackgroundColor;
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else if (camera->ClearFlags == CameraClearFlags::Depth) {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        DrawListBuilder::Build(m_Scenes, m_ExtraScenes, *camera, m_DrawList);
        m_Stats.DrawCalls += m_SceneRenderer->Draw(*camera, Settings(), m_DrawList);
        // Counted before the next camera rebuilds the same list.
        m_Stats.Instances += m_DrawList.InstanceCount();
        m_Stats.Culled += m_DrawList.Culled;
        ++m_Stats.Cameras;
    }
    for (const OverlayPass& pass : m_Overlays) {
        m_Stats.DrawCalls += pass(size);
    }
    // Covers the time spent on the CPU issuing the frame; neither the GPU's completion nor Present
    // is waited for in it.
    m_Stats.CpuMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

ImageBuffer GlesRenderer::ReadPixels() const {
    ImageBuffer image;
    const glm::ivec2 size = glm::max(m_Surface.DrawableSize(), glm::ivec2(1));
    image.Width = size.x;
    image.Height = size.y;
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.Pixels.resize(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    // GL returns the bottom row first, while the image starts at the top. With a height of 3,
    // output row 0 is copied from source row 2, and row 2 from source row 0.
    for (int y = 0; y < size.y; ++y) {
        const std::size_t from = static_cast<std::size_t>(size.y - 1 - y) * row;
        std::copy(bottomUp.begin() + static_cast<std::ptrdiff_t>(from),
                  bottomUp.begin() + static_cast<std::ptrdiff_t>(from + row),
                  image.Pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
    }
    return image;
}

void GlesRenderer::Render() {
    DrawFrame();
    if (!m_ScreenshotPath.empty()) {
        m_LastScreenshotOk = ReadPixels().WritePng(m_ScreenshotPath);
        // Cleared whether or not the write succeeded, so a failed screenshot is reported by
        // LastScreenshotOk and not tried again.
        m_ScreenshotPath.clear();
    }
    // Presenting comes last because the back buffer's content is no longer dependable after a
    // swap.
    m_Surface.Present();
}

}  // namespace platform
