/*
 * Owns the window, the game pads and the session recorder for one run, and keeps the screen size,
 * focus and quit state in step with them. Construction makes the object current and sizes the
 * screen from the configuration; Open then creates the window and pads, or nothing at all when
 * headless. Live focus and size changes are recorded when a recorder exists, while scripted ones
 * come in through OnScriptWindowEvent and are not recorded again.
 */
#include "Engine/Platform/Application.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Gamepads.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/SessionRecorder.h"
#include "Engine/Platform/EventPump.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/Renderer.h"

#include <SDL.h>

namespace Engine {

Event<bool> Application::FocusChanged;
Event<bool> Application::PauseChanged;
Event<bool> Application::FullscreenChanged;
Event<> Application::Quitting;

// The quit flag is static, so it is cleared here; otherwise a quit that ended an earlier
// Application would still be set for this one.
Application::Application(ApplicationConfig config) : config_(std::move(config)) {
    current_ = this;
    quitRequested_ = false;
    Screen::SetSize(config_.width, config_.height);
    Renderer::SetLastFrameBusyMs(0.f);
    if (!config_.recordPath.empty())
        recorder_ = std::make_unique<SessionRecorder>(config_.recordPath, config_.recordHeader);
}

// The window goes last because closing it calls SDL_Quit, which would take the controller system
// away from pads still open. The static state is cleared only if no later Application has become
// current.
Application::~Application() {
    recorder_.reset();
    gamepads_.reset();
    window_.reset();
    if (current_ == this) {
        current_ = nullptr;
        Renderer::SetLastFrameBusyMs(std::nullopt);
    }
}

SDL_Window* Application::Window() const {
    return window_ ? window_->Handle() : nullptr;
}

void* Application::GlContext() const {
    return window_ ? window_->GlContext() : nullptr;
}

bool Application::Open() {
    if (config_.headless) return true;
    window_ = Platform::Window::Open({.title = config_.title,
                                      .iconPath = config_.iconPath,
                                      .width = config_.width,
                                      .height = config_.height,
                                      .depthBuffer = config_.depthBuffer});
    if (!window_) return false;
    // Adaptive vsync where the driver has it, plain vsync otherwise, unless asked for none; frames
    // are paced by hand without it.
    SetVSyncCount(vSyncCount_);
    // Both settings may have been chosen before there was a window, when their setters could only
    // store them; calling the setters again passes the stored values on.
    SetScreenCanSleep(screenCanSleep_);
    if (config_.fullscreen && window_->SetFullscreen(true)) fullscreen_ = true;
    UpdateScreenSize();
    // Pads are a bonus: without the controller system the game plays with mouse, touch and keys.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        gamepads_ = std::make_unique<Gamepads>();
        gamepads_->OpenAll();
    } else {
        Log::Warning(std::string("No game pads: ") + SDL_GetError());
    }
    return true;
}

// Needs an open window. An unchanged size returns early, so when SetFullscreen has already taken
// the screen from 1280x720 to 1920x1080, the size event that follows neither sets nor records it
// twice.
void Application::UpdateScreenSize() {
    int w = 0, h = 0;
    window_->DrawableSize(w, h);
    if (w == Screen::Width() && h == Screen::Height()) return;
    Screen::SetSize(w, h);
    if (recorder_) recorder_->Record(InputScript::ScreenEvent(w, h));
}

void Application::SetFullscreen(bool fullscreen) {
    // The window is asked last, so only a real change reaches it; if it refuses, the flag stays as
    // it was and no listener is told.
    if (!window_ || fullscreen == fullscreen_ || !window_->SetFullscreen(fullscreen)) return;
    fullscreen_ = fullscreen;
    // The size event may come a frame later; the interface and framing follow now.
    UpdateScreenSize();
    FullscreenChanged.Invoke(fullscreen);
}

void Application::OnFocus(bool focused) {
    if (!focused) {
        // A pointer held when focus goes would otherwise stay held.
        Input::SetPointerDown(false);
        Input::LetGoOfHeldKeys();
        EventPump::ReleaseFingers();
    }
    if (recorder_) recorder_->Record(InputScript::FocusEvent(focused));
    FocusChanged.Invoke(focused);
}

void Application::OnScriptWindowEvent(const InputScript::Event& event) {
    switch (event.action) {
    case InputScript::Action::Screen:
        // A window keeps its own size; headless, the recorded size gives the same layout.
        if (!window_) Screen::SetSize(event.width, event.height);
        break;
    case InputScript::Action::Focus:
        FocusChanged.Invoke(event.focused);
        break;
    case InputScript::Action::Quit:
        quitRequested_ = true;
        break;
    default:
        break;
    }
}

void Application::SetVSyncCount(int count) {
    vSyncCount_ = count;
    if (current_ && current_->window_) current_->window_->SetSwapInterval(count);
}

void Application::SetScreenCanSleep(bool canSleep) {
    screenCanSleep_ = canSleep;
    if (current_ && current_->window_) current_->window_->SetScreenCanSleep(canSleep);
}

void Application::SetResolution(int width, int height, bool fullScreen) {
    if (!window_ || width <= 0 || height <= 0) return;
    window_->SetResolution(width, height, fullScreen);
    int w = 0, h = 0;
    // The screen takes the drawable size in pixels, which on a high-DPI display can be larger than
    // the window size asked for.
    window_->DrawableSize(w, h);
    Screen::SetSize(w, h);
}

} // namespace Engine
