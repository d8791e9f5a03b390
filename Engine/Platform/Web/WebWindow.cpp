// The web window: the page's canvas with a WebGL 2 context (OpenGL ES 3.0 through SDL2 on
// Emscripten), drawn at the device's pixel ratio. The page lays the canvas out; SDL sizes its
// drawing buffer to that (and WebPage::FollowCanvas to any layout change).
#include "Engine/Core/Log.h"
#include "Engine/Platform/Web/WebPage.h"
#include "Engine/Platform/Window.h"

#include <SDL.h>
#include <emscripten/html5.h>

namespace Engine::Platform {

std::unique_ptr<Window> Window::Open(const WindowRequest& request) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Cannot start the video system: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, request.depthBuffer ? 24 : 0);
    std::unique_ptr<Window> window(new Window());
    // The size the page lays the canvas out at wins over the asked-for one.
    window->window_ = SDL_CreateWindow(request.title.c_str(), 0, 0, request.width, request.height,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->window_) {
        Log::Error(std::string("Cannot open the game's canvas: ") + SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        Log::Error(std::string("Cannot create a WebGL 2 context: ") + SDL_GetError());
        return nullptr;
    }
    return window;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_) SDL_Quit();
}

void Window::DrawableSize(int& width, int& height) const {
    emscripten_get_canvas_element_size(WebPage::Canvas, &width, &height);
}

void Window::EventSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

bool Window::SetFullscreen(bool fullscreen) {
    // A browser allows full screen only from the player's own input: the request waits for the
    // next key, click or touch when it comes from anywhere else.
    const EMSCRIPTEN_RESULT result =
        fullscreen ? emscripten_request_fullscreen(WebPage::Canvas, 1) : emscripten_exit_fullscreen();
    if (result != EMSCRIPTEN_RESULT_SUCCESS && result != EMSCRIPTEN_RESULT_DEFERRED) {
        Log::Warning("Cannot switch full screen: the browser refuses it here");
        return false;
    }
    return true;
}

void Window::SetResolution(int, int, bool fullScreen) {
    // The page sizes the canvas; only full screen is the game's to ask for.
    SetFullscreen(fullScreen);
}

void Window::SetSwapInterval(int) {
    // The browser's animation frames pace every frame.
}

bool Window::DisplayPaced() const {
    return true;
}

void Window::SetScreenCanSleep(bool canSleep) {
    WebPage::KeepScreenAwake(!canSleep);
}

void Window::Swap() {
    // The browser shows the frame when the animation frame returns.
    SDL_GL_SwapWindow(window_);
}

} // namespace Engine::Platform
