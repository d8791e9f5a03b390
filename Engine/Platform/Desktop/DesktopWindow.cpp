// The desktop window: SDL2 with an OpenGL 3.3 core context, its functions loaded by libepoxy.
#include "Engine/Core/Log.h"
#include "Engine/Core/RasterizerThreads.h"
#include "Engine/Platform/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb_image.h>

#include <algorithm>

namespace Engine::Platform {

namespace {
// The desktop shows it in the task bar and the window switcher; a game without it still plays.
void SetIcon(SDL_Window* window, const std::filesystem::path& path) {
    if (path.empty()) return;
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb_image return four channels whatever the file holds, which is what the
    // row length of w * 4 bytes and the RGBA32 format below rely on.
    stbi_uc* pixels = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        Log::Warning("No window icon: cannot read " + path.string() + " (" + stbi_failure_reason() + ")");
        return;
    }
    // The surface borrows the pixels instead of copying them, so they may be freed only after the
    // surface is gone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface) {
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    }
    stbi_image_free(pixels);
}
} // namespace

std::unique_ptr<Window> Window::Open(const WindowRequest& request) {
    ChooseSoftwareRasterizerThreads();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Cannot start the video system: ") + SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before either exists.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, request.depthBuffer ? 24 : 0);
    std::unique_ptr<Window> window(new Window());
    window->window_ =
        SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, request.width,
                         request.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->window_) {
        Log::Error(std::string("Cannot open the game window: ") + SDL_GetError());
        // The destructor calls SDL_Quit only when there is a window, so this path has to do it by
        // hand. When the context fails instead, the window exists and the destructor cleans up
        // both.
        SDL_Quit();
        return nullptr;
    }
    SetIcon(window->window_, request.iconPath);
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        Log::Error(std::string("Cannot create an OpenGL 3.3 context: ") + SDL_GetError());
        return nullptr;
    }
    // glGetString needs a current context, which SDL_GL_CreateContext has just provided.
    if (const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER)))
        KeepRasterizerThreadsFor(renderer);
    return window;
}

// The context is deleted before the window it draws to, and SDL shuts down after both.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_) SDL_Quit();
}

// Size in pixels, as the renderer needs it; EventSize gives the units of mouse positions, and the
// two differ on high-DPI displays.
void Window::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void Window::EventSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

bool Window::SetFullscreen(bool fullscreen) {
    // The window takes the display's place and size itself as well: without a window manager (a
    // kiosk, a virtual display) nobody else moves or resizes it, and a window left where it was
    // centred would hang half off the screen.
    if (fullscreen) {
        // The windowed placement is saved before anything moves, both for a failed switch and for
        // the way back.
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
        // SDL answers a negative index when it cannot tell the display; that becomes display 0.
        const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(display, &bounds) == 0) {
            // Bounds are in desktop coordinates, so a display to the right of a 1920-wide one
            // starts at x = 1920, not 0.
            SDL_SetWindowPosition(window_, bounds.x, bounds.y);
            SDL_SetWindowSize(window_, bounds.w, bounds.h);
        }
    }
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Cannot switch full screen: ") + SDL_GetError());
        if (fullscreen) {
            // The window was already stretched over the display above, so a refused switch has to
            // undo that.
            SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
            SDL_SetWindowPosition(window_, windowedX_, windowedY_);
        }
        return false;
    }
    // Restored only once full screen has been left, and only when a windowed size was saved.
    if (!fullscreen && windowedWidth_ > 0) {
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
        SDL_SetWindowPosition(window_, windowedX_, windowedY_);
    }
    return true;
}

void Window::SetResolution(int width, int height, bool fullScreen) {
    // This full screen changes the display's mode, unlike the borderless one in SetFullscreen. SDL
    // picks the mode from the window's size, so the size is set first.
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN : 0);
}

void Window::SetSwapInterval(int count) {
    // A negative count asks for adaptive sync. Where the driver refuses it, plain sync is used: -1
    // becomes 1, while a refused 0 or 1 is not retried.
    if (SDL_GL_SetSwapInterval(count) != 0 && count < 0) SDL_GL_SetSwapInterval(1);
}

bool Window::DisplayPaced() const {
    // Adaptive sync reports -1, so the test is for anything but 0.
    return SDL_GL_GetSwapInterval() != 0;
}

void Window::SetScreenCanSleep(bool canSleep) {
    if (canSleep)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

} // namespace Engine::Platform
