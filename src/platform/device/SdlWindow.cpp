/*
 * Opens a window with an OpenGL ES context through SDL and tears both down again. The use of SDL's
 * video subsystem is counted in g_VideoUsers: Create takes one use, and either its failed window
 * step or the destructor gives it back, so the last user to go shuts video down. Sizes are asked
 * from SDL afresh on each call, while the fullscreen flag and the windowed size are remembered
 * here so that SetFullscreen can restore the window.
 */
#include "platform/device/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

#include <GLES3/gl3.h>

#include "platform/base/Log.h"
#include "platform/device/WindowFit.h"

namespace platform {

namespace {

// SDL's video subsystem is shared by every window of the process.
int g_VideoUsers = 0;

// The hints are set before SDL starts its video, since that is when they are read. A failed start
// leaves the count as it was, so a caller that gets false must not call ReleaseVideo.
bool AcquireVideo() {
    if (g_VideoUsers == 0) {
        // Makes SDL's X11 backend create contexts through EGL instead of GLX.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        // Keeps SDL from catching SIGINT and SIGTERM and turning them into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Warning("No window: SDL video could not start ({0}).", std::string(SDL_GetError()));
            return false;
        }
    }
    ++g_VideoUsers;
    return true;
}

void ReleaseVideo() {
    if (g_VideoUsers > 0 && --g_VideoUsers == 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowOptions& options) {
    if (!AcquireVideo()) {
        return nullptr;
    }
    // SDL picks the pixel format and the context version from these attributes, so they have to be
    // set before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.Resizable ? SDL_WINDOW_RESIZABLE : 0;
    flags |= options.Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    flags |= options.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    int width = options.Width > 0 ? options.Width : WindowFit::WithoutDisplay.x;
    int height = options.Height > 0 ? options.Height : WindowFit::WithoutDisplay.y;
    if (options.FitToDisplay) {
        SDL_Rect usable{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
            Log::Warning("The display's usable area is unknown ({0}); the window opens at {1}x{2}.",
                         std::string(SDL_GetError()), WindowFit::WithoutDisplay.x, WindowFit::WithoutDisplay.y);
        }
        // The rectangle starts at 0x0, and Portrait answers an empty area with WithoutDisplay, the
        // size named in the warning. Options.Width and Height are overridden in both cases.
        const glm::ivec2 fit = WindowFit::Portrait(glm::ivec2(usable.w, usable.h));
        width = fit.x;
        height = fit.y;
    }

    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->m_Window =
        SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window->m_Window == nullptr) {
        Log::Warning("No window: {0}", std::string(SDL_GetError()));
        // Released by hand because the destructor gives the video use back only when it has a
        // window to destroy.
        ReleaseVideo();
        return nullptr;
    }
    // With the default minimum of 270x480, a window opened at 200x960 gets a minimum of 200x480.
    if (options.Resizable && options.MinimumWidth > 0 && options.MinimumHeight > 0) {
        // An explicitly smaller window (a screenshot's, say) is still opened as asked.
        SDL_SetWindowMinimumSize(window->m_Window, std::min(options.MinimumWidth, width),
                                 std::min(options.MinimumHeight, height));
    }
    window->m_Context = SDL_GL_CreateContext(window->m_Window);
    if (window->m_Context == nullptr) {
        Log::Warning("No OpenGL ES 3.0 context: {0}", std::string(SDL_GetError()));
        return nullptr;  // the destructor closes the window
    }
    // The swap interval and glGetString below both act on the current context, so this comes
    // first.
    SDL_GL_MakeCurrent(window->m_Window, window->m_Context);
    SDL_GL_SetSwapInterval(options.VSync ? 1 : 0);
    window->m_Fullscreen = options.Fullscreen;
    window->m_WindowedSize = glm::ivec2(width, height);
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    window->m_RendererName = name != nullptr ? name : "unknown";
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window->m_Window, &x, &y);
    const glm::ivec2 points = window->WindowSize();
    Log::Info("Window {0}x{1} points at {2},{3} ({4}x{5} pixels) on {6}.", points.x, points.y, x, y,
              window->DrawableSize().x, window->DrawableSize().y, window->m_RendererName);
    return window;
}

// The context is deleted before the window it was created for. Also runs for a window whose
// context could not be created, hence the separate checks.
SdlWindow::~SdlWindow() {
    if (m_Context != nullptr) {
        SDL_GL_DeleteContext(m_Context);
    }
    if (m_Window != nullptr) {
        SDL_DestroyWindow(m_Window);
        ReleaseVideo();
    }
}

glm::ivec2 SdlWindow::DrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_Window, &width, &height);
    return glm::ivec2(width, height);
}

glm::ivec2 SdlWindow::WindowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_Window, &width, &height);
    return glm::ivec2(width, height);
}

// A 540x960 window with a 1080x1920 drawable gives (2, 2). A window without area gives (1, 1)
// instead of a division by zero.
glm::vec2 SdlWindow::PixelScale() const {
    const glm::ivec2 window = WindowSize();
    const glm::ivec2 drawable = DrawableSize();
    if (window.x <= 0 || window.y <= 0) {
        return glm::vec2(1.0f);
    }
    return glm::vec2(drawable) / glm::vec2(window);
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(m_Window);
}

// The windowed size is saved just on the change to fullscreen, so a repeated call with true does
// not overwrite it with the fullscreen size. The flag follows only when SDL reports success.
void SdlWindow::SetFullscreen(bool fullscreen) {
    if (fullscreen && !m_Fullscreen) {
        m_WindowedSize = WindowSize();
    }
    if (SDL_SetWindowFullscreen(m_Window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        // Without a window manager nothing gives the window its old size back; with one this changes nothing.
        if (m_Fullscreen && !fullscreen && m_WindowedSize.x > 0 && m_WindowedSize.y > 0) {
            SDL_SetWindowSize(m_Window, m_WindowedSize.x, m_WindowedSize.y);
        }
        m_Fullscreen = fullscreen;
    } else {
        Log::Warning("Fullscreen could not change: {0}", std::string(SDL_GetError()));
    }
}

bool SdlWindow::SetVsync(bool vsync) {
    if (SDL_GL_SetSwapInterval(vsync ? 1 : 0) != 0) {
        Log::Warning("Vsync could not be turned {0}: {1}", vsync ? "on" : "off", std::string(SDL_GetError()));
        return false;
    }
    return true;
}

void SdlWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(m_Window, title.c_str());
}

}  // namespace platform
