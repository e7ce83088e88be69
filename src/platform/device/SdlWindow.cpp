/*
 * Opens an SDL window with an OpenGL ES 3.0 context and ties SDL's video subsystem to the number
 * of live windows. Create acquires video, then makes the window, then the context; the destructor
 * undoes these in reverse. The remaining methods ask SDL for sizes or pass a change on to it.
 */
#include "platform/device/SdlWindow.h"

#include <SDL.h>

#include <GLES3/gl3.h>

#include "platform/base/Log.h"

namespace platform {

namespace {

// SDL's video subsystem is shared by every window of the process.
int g_VideoUsers = 0;

// The first user starts the subsystem and later ones just add to the count. A failed start leaves
// the count at 0, so the next call tries again.
bool AcquireVideo() {
    if (g_VideoUsers == 0) {
        // SDL reads these hints while it starts, so they have to be set before the init call.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Warning("No window: SDL video could not start ({0}).", std::string(SDL_GetError()));
            return false;
        }
    }
    ++g_VideoUsers;
    return true;
}

// Pairs with one successful AcquireVideo; the last release shuts the subsystem down.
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
    // The attributes apply to windows and contexts created afterwards, so they come before
    // SDL_CreateWindow.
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
    // Zero or negative sizes fall back to 540x960.
    const int width = options.Width > 0 ? options.Width : 540;
    const int height = options.Height > 0 ? options.Height : 960;

    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->m_Window =
        SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window->m_Window == nullptr) {
        Log::Warning("No window: {0}", std::string(SDL_GetError()));
        // Without an SDL window the destructor skips its release, so the video use is given back
        // by hand here. Once the window exists, the destructor does it, and a second release would
        // take away another window's use.
        ReleaseVideo();
        return nullptr;
    }
    window->m_Context = SDL_GL_CreateContext(window->m_Window);
    if (window->m_Context == nullptr) {
        Log::Warning("No OpenGL ES 3.0 context: {0}", std::string(SDL_GetError()));
        return nullptr;  // the destructor closes the window
    }
    // The swap interval and glGetString below act on the current context, so it is made current
    // first.
    SDL_GL_MakeCurrent(window->m_Window, window->m_Context);
    SDL_GL_SetSwapInterval(options.VSync ? 1 : 0);
    window->m_Fullscreen = options.Fullscreen;
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString may return null, and a std::string must not be built from that.
    window->m_RendererName = name != nullptr ? name : "unknown";
    Log::Info("Window {0}x{1} on {2}.", window->DrawableSize().x, window->DrawableSize().y, window->m_RendererName);
    return window;
}

SdlWindow::~SdlWindow() {
    // The context goes before the window it was created for. Either may be null when Create
    // stopped halfway.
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

glm::vec2 SdlWindow::PixelScale() const {
    const glm::ivec2 window = WindowSize();
    const glm::ivec2 drawable = DrawableSize();
    // A window without area has no meaningful ratio, so 1 is returned instead of dividing by zero.
    // Otherwise a 540x960 window with a 1080x1920 drawable gives (2, 2).
    if (window.x <= 0 || window.y <= 0) {
        return glm::vec2(1.0f);
    }
    return glm::vec2(drawable) / glm::vec2(window);
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(m_Window);
}

void SdlWindow::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(m_Window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        // The flag follows SDL's answer, so after a refusal Fullscreen still tells the old mode
        // and a toggle asks for the same change again.
        m_Fullscreen = fullscreen;
    } else {
        Log::Warning("Fullscreen could not change: {0}", std::string(SDL_GetError()));
    }
}

void SdlWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(m_Window, title.c_str());
}

}  // namespace platform
