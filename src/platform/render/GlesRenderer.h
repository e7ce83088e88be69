#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/IRenderer.h"
#include "platform/render/DrawList.h"
#include "platform/render/ImageBuffer.h"
#include "platform/render/RenderStats.h"
#include "platform/scene/RenderSettings.h"

namespace platform {

class Camera;
class GameObject;
class RenderSurface;
class Scene;
class SceneManager;
class SceneRenderer;

// The windowed shape's renderer: every enabled camera of the loaded scenes in depth order, each drawing the
// layers of its culling mask, then the overlay passes (UI) on top. Only reads the models it is given.
class GlesRenderer : public IRenderer {
public:
    // Draws over the 3D view with the frame's drawable size; returns the draw calls it issued.
    using OverlayPass = std::function<int(const glm::ivec2& drawableSize)>;

    GlesRenderer(RenderSurface& surface, const SceneManager& scenes);
    ~GlesRenderer() override;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    // nullptr: the built-in default environment (until themes provide one). Not owned.
    void SetRenderSettings(const RenderSettings* settings) { m_Settings = settings; }
    const RenderSettings& Settings() const { return m_Settings ? *m_Settings : m_DefaultSettings; }
    void AddOverlayPass(OverlayPass pass) { m_Overlays.push_back(std::move(pass)); }
    // A scene the scene manager does not hold but whose objects are drawn too (the entity instances). Not owned;
    // it must outlive the renderer.
    void AddScene(const Scene& scene) { m_ExtraScenes.push_back(&scene); }

    // Draw, capture if asked, present.
    void Render() override;
    // Draws the frame into the back buffer without presenting it (tests and screenshots read it after).
    void DrawFrame();
    // The back buffer as drawn by the last DrawFrame.
    ImageBuffer ReadPixels() const;
    // The next Render writes its frame to this PNG file before presenting it.
    void RequestScreenshot(std::string path) { m_ScreenshotPath = std::move(path); }
    bool ScreenshotPending() const { return !m_ScreenshotPath.empty(); }
    // False when the last requested screenshot could not be written.
    bool LastScreenshotOk() const { return m_LastScreenshotOk; }

    const RenderStats& Stats() const { return m_Stats; }

private:
    // With no camera component in the scenes, the object tagged "MainCamera" is looked through with defaults.
    Camera* FallbackCamera();

    RenderSurface& m_Surface;
    const SceneManager& m_Scenes;
    const RenderSettings* m_Settings = nullptr;
    RenderSettings m_DefaultSettings;
    std::unique_ptr<SceneRenderer> m_SceneRenderer;
    std::unique_ptr<GameObject> m_FallbackObject;
    Camera* m_FallbackCamera = nullptr;
    std::vector<OverlayPass> m_Overlays;
    std::vector<const Scene*> m_ExtraScenes;
    DrawList m_DrawList;
    RenderStats m_Stats;
    std::string m_ScreenshotPath;
    bool m_LastScreenshotOk = true;
};

}  // namespace platform
