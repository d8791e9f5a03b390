// The game's window and its GL context, one implementation per backend: Desktop/DesktopWindow.cpp
// (an SDL2 window with an OpenGL 3.3 core context, functions through libepoxy) and
// Web/WebWindow.cpp (the page's canvas with a WebGL 2 context, sized at the device pixel ratio).
#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;

namespace Engine::Platform {

struct WindowRequest {
    std::string title;
    std::filesystem::path iconPath; // a PNG; none when empty
    int width = 1280;
    int height = 720;
    // Without one the renderer draws the scene into a target of its own (see SceneScaler).
    bool depthBuffer = true;
};

class Window {
public:
    // Opens the window and makes its context current; null with an error logged when it cannot.
    static std::unique_ptr<Window> Open(const WindowRequest& request);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return window_; }
    void* GlContext() const { return context_; }

    // The size drawn at, in pixels.
    void DrawableSize(int& width, int& height) const;
    // The size pointer events are given in (smaller than the drawable on a high-density screen).
    void EventSize(int& width, int& height) const;
    // Full screen on the window's display, or back; false (a warning logged) when refused.
    bool SetFullscreen(bool fullscreen);
    // A new window size in pixels, full screen or not.
    void SetResolution(int width, int height, bool fullScreen);
    // 0: vertical sync off; 1: on; -1: adaptive where the driver has it, else on.
    void SetSwapInterval(int count);
    // True when the display paces the frames (vertical sync, or the browser's animation frames).
    bool DisplayPaced() const;
    void SetScreenCanSleep(bool canSleep);
    // Shows the frame drawn.
    void Swap();

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    // The desktop's place and size to return to from full screen.
    [[maybe_unused]] int windowedWidth_ = 0, windowedHeight_ = 0;
    [[maybe_unused]] int windowedX_ = 0, windowedY_ = 0;
};

} // namespace Engine::Platform
