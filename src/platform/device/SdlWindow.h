#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/RenderSurface.h"

struct SDL_Window;

namespace platform {

struct WindowOptions {
    std::string Title = "Arena";
    // Window size in screen points; a portrait phone shape by default. [Units: points] [Limit: > 0]
    int Width = 540;
    int Height = 960;
    bool Fullscreen = false;
    bool Resizable = true;
    bool Hidden = false;
    bool VSync = true;
    // Callers list the fields above in order; new ones go below.
    // Open at the portrait size that fits the display's usable area (WindowFit) instead of Width x Height.
    bool FitToDisplay = false;
    // The player cannot shrink a resizable window below this: the UI, scaled to fit, keeps at least a quarter of its
    // 1080x1920 reference size, so its smallest texts stay readable. [Units: points]
    int MinimumWidth = 270;
    int MinimumHeight = 480;
};

// An SDL2 window with an OpenGL ES 3.0 context, high-DPI aware. Create returns nullptr (and logs why) when no
// display or no GL ES 3 context can be had, so callers fall back or skip.
class SdlWindow : public RenderSurface {
public:
    static std::unique_ptr<SdlWindow> Create(const WindowOptions& options);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    glm::ivec2 DrawableSize() const override;
    void Present() override;

    // Window size in screen points (mouse coordinates use these).
    glm::ivec2 WindowSize() const;
    // Drawable pixels per window point.
    glm::vec2 PixelScale() const;
    void SetFullscreen(bool fullscreen);
    // Waits for the display's refresh on each presented frame, or not; false (logged) when the driver refuses.
    bool SetVsync(bool vsync);
    bool Fullscreen() const { return m_Fullscreen; }
    void SetTitle(const std::string& title);
    SDL_Window* Handle() const { return m_Window; }
    // GL_RENDERER of the context, for logs and reports.
    const std::string& RendererName() const { return m_RendererName; }

private:
    SdlWindow() = default;

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    bool m_Fullscreen = false;
    glm::ivec2 m_WindowedSize{0};  // before the last switch to full screen [Units: points]
    std::string m_RendererName;
};

}  // namespace platform
