/*
 * Owns the SDL window, its OpenGL context and the main loop. Run opens the window if needed, then
 * repeats: apply scripted input, poll platform events, step the frame loop, take a due screenshot,
 * submit the drawing and pace. A drawn frame is not swapped at once: presentPending_ marks it, and
 * PresentPending swaps it from a hook inside the next step, or after the loop ends. Platform
 * events end up in the input classes or the static notifications, and screen and focus changes
 * also go to the recorder. The loop runs until the shared static quitRequested_ is set or a
 * configured limit is reached.
 */
#include "Engine/Core/Application.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RasterizerThreads.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Gamepads.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Input/SessionRecorder.h"
#include "Engine/Render/Screenshot.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

namespace Engine {

Event<bool> Application::FocusChanged;
Event<bool> Application::PauseChanged;
Event<bool> Application::FullscreenChanged;
Event<> Application::Quitting;

namespace {
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

} // namespace

// Makes this object the one the static setters and the present hook act on, and clears a quit
// request left by an earlier instance. The configured size stands in for the screen until a window
// reports its real one; headless, it holds until a script event changes it.
Application::Application(ApplicationConfig config) : config_(std::move(config)) {
    current_ = this;
    quitRequested_ = false;
    Screen::SetSize(config_.width, config_.height);
    if (!config_.recordPath.empty())
        recorder_ = std::make_unique<SessionRecorder>(config_.recordPath, config_.recordHeader);
}

// Pads close while SDL is still running, and the context goes before the window it was made for.
// SDL_Quit depends on window_, because Open has already shut SDL down itself when the window could
// not be created.
Application::~Application() {
    recorder_.reset();
    gamepads_.reset();
    if (glContext_) SDL_GL_DeleteContext(glContext_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_) SDL_Quit();
    if (current_ == this) current_ = nullptr;
}

bool Application::Open() {
    if (config_.headless) return true;
    ChooseSoftwareRasterizerThreads();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Cannot start the video system: ") + SDL_GetError());
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ =
        SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config_.width,
                         config_.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("Cannot open the game window: ") + SDL_GetError());
        SDL_Quit();
        return false;
    }
    SetIcon();
    glContext_ = SDL_GL_CreateContext(window_);
    if (!glContext_) {
        // The window stays in window_ here, so the destructor destroys it and shuts SDL down.
        Log::Error(std::string("Cannot create an OpenGL 3.3 context: ") + SDL_GetError());
        return false;
    }
    if (const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER)))
        KeepRasterizerThreadsFor(renderer);
    // Adaptive vsync where the driver has it, plain vsync otherwise, unless asked for none; frames
    // are paced by hand without it.
    SetVSyncCount(vSyncCount_);
    // Settings made before the window existed were just stored; calling the setter again with the
    // stored value applies it now that window_ is set.
    SetScreenCanSleep(screenCanSleep_);
    // Calls ApplyFullscreen directly, so starting in full screen does not raise FullscreenChanged.
    if (config_.fullscreen) ApplyFullscreen(true);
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

// Brings Screen in line with the drawable, which is measured in pixels and on a high density
// display is larger than the window size. An unchanged size returns early, so the size event that
// follows a SetFullscreen call records nothing twice.
void Application::UpdateScreenSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w == Screen::Width() && h == Screen::Height()) return;
    Screen::SetSize(w, h);
    if (recorder_) recorder_->Record(InputScript::ScreenEvent(w, h));
}

bool Application::ApplyFullscreen(bool fullscreen) {
    // The window takes the display's size itself as well: without a window manager (a kiosk, a
    // virtual display) nobody else resizes it.
    if (fullscreen) {
        // Remembered before the resize below, as the size to go back to when the switch fails or
        // full screen ends.
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        SDL_DisplayMode mode;
        // SDL returns a negative index on failure; clamping it to 0 falls back to the first
        // display.
        if (SDL_GetDesktopDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0)
            SDL_SetWindowSize(window_, mode.w, mode.h);
    }
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Cannot switch full screen: ") + SDL_GetError());
        if (fullscreen) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
        return false;
    }
    // A width of 0 means no windowed size has been saved yet, so there is nothing to restore.
    if (!fullscreen && windowedWidth_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    fullscreen_ = fullscreen;
    return true;
}

// Does nothing without a window or when the state already matches. Listeners hear of the change
// after the switch has succeeded and Screen has the new size, so they can lay out against it.
void Application::SetFullscreen(bool fullscreen) {
    if (!window_ || fullscreen == fullscreen_ || !ApplyFullscreen(fullscreen)) return;
    // The size event may come a frame later; the interface and framing follow now.
    UpdateScreenSize();
    FullscreenChanged.Invoke(fullscreen);
}

void Application::HandleKey(const SDL_Event& e) {
    const bool down = e.type == SDL_KEYDOWN;
    const SDL_Keycode code = e.key.keysym.sym;
    const bool toggle = code == SDLK_F11 || (code == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT));
    // Both the press and the release of a toggle key stop here, so Keyboard does not see them.
    // Auto-repeat is ignored, since holding F11 would otherwise flip the mode back and forth.
    if (toggle) {
        Input::SetLastDevice(InputDevice::Keyboard);
        if (down && !e.key.repeat) SetFullscreen(!fullscreen_);
        return;
    }
    Keyboard::Handle(e.key);
}

// Receives the window events of an input script from Run. Screen, focus and quit are replayed here
// as if the platform had sent them.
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

// The desktop shows it in the task bar and the window switcher; a game without it still plays.
void Application::SetIcon() {
    if (config_.iconPath.empty()) return;
    int w = 0, h = 0, channels = 0;
    // The last argument makes stb_image deliver four channels whatever the file holds, which the
    // 32 bits a pixel and the row length of w * 4 bytes below rely on.
    stbi_uc* pixels = stbi_load(config_.iconPath.string().c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        Log::Warning("No window icon: cannot read " + config_.iconPath.string() + " (" +
                     stbi_failure_reason() + ")");
        return;
    }
    // The surface borrows the pixel buffer instead of copying it, so the pixels may be freed only
    // after the surface is. SDL keeps its own copy of the icon.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface) {
        SDL_SetWindowIcon(window_, surface);
        SDL_FreeSurface(surface);
    }
    stbi_image_free(pixels);
}

void Application::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The filter sees the event first, but a quit goes on even when the filter claims it, so
        // an overlay cannot keep the window from closing.
        if (eventFilter_ && eventFilter_(&e) && e.type != SDL_QUIT) continue;
        if (gamepads_ && gamepads_->Handle(e)) continue;
        switch (e.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can also report a touch as mouse buttons. Those are skipped because the finger
            // events below already set the pressed state; the position is still updated through
            // the fallthrough.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                Input::SetPointerDown(e.type == SDL_MOUSEBUTTONDOWN);
            [[fallthrough]];
        case SDL_MOUSEMOTION: {
            // Moving the mouse does not make the pointer the last device used; pressing or
            // releasing a button does.
            if (e.type != SDL_MOUSEMOTION) Input::SetLastDevice(InputDevice::Pointer);
            int x = 0, y = 0;
            // The mouse is given in window units with y running down, and Input gets pixels with y
            // running up. In a 1280x720 window with a 2560x1440 drawable both scales are 2, so a
            // mouse at (100, 50) becomes (200, 1340).
            SDL_GetMouseState(&x, &y);
            int ww = 1, wh = 1;
            SDL_GetWindowSize(window_, &ww, &wh);
            float sx = static_cast<float>(Screen::Width()) / static_cast<float>(ww);
            float sy = static_cast<float>(Screen::Height()) / static_cast<float>(wh);
            Input::SetPointerPosition(
                {static_cast<float>(x) * sx, static_cast<float>(Screen::Height()) - y * sy});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            // Finger positions are fractions of the window with y running down. On a 1280x720
            // screen a touch at (0.5, 0.25) becomes (640, 540).
            Input::SetPointerPosition({e.tfinger.x * static_cast<float>(Screen::Width()),
                                       (1.f - e.tfinger.y) * static_cast<float>(Screen::Height())});
            if (e.type != SDL_FINGERMOTION) {
                Input::SetLastDevice(InputDevice::Pointer);
                Input::SetPointerDown(e.type == SDL_FINGERDOWN);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(e);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                if (recorder_) recorder_->Record(InputScript::FocusEvent(true));
                FocusChanged.Invoke(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // A pointer held when focus goes would otherwise stay held.
                Input::SetPointerDown(false);
                Input::LetGoOfHeldKeys();
                if (recorder_) recorder_->Record(InputScript::FocusEvent(false));
                FocusChanged.Invoke(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                PauseChanged.Invoke(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                PauseChanged.Invoke(false);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // Goes through the drawable size rather than the size in the event, which is in
                // window units.
                UpdateScreenSize();
                break;
            default:
                break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            PauseChanged.Invoke(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            PauseChanged.Invoke(false);
            break;
        default:
            break;
        }
    }
}

// Returns 1 when the window cannot be opened or the screenshot cannot be written, and 0 otherwise.
// An Open made earlier by the caller is not repeated.
int Application::Run() {
    if (!config_.headless && !window_ && !Open()) return 1;
    if (config_.headless && !config_.screenshotPath.empty())
        Log::Warning("No screenshot in a headless run: there is no window to capture");
    if (config_.printFrameStats) stats_ = std::make_unique<FrameStats>();

    // A recorded session steps the same fixed frames in the window as headless.
    const bool fixedFrames = config_.headless || recorder_;
    if (recorder_) {
        recorder_->SetFrame(Time::FrameCount());
        // Opens the recording with the actual screen size, so a headless replay starts with the
        // same layout.
        recorder_->Record(InputScript::ScreenEvent(Screen::Width(), Screen::Height()));
    }
    const auto start = Clock::now();
    auto last = start;
    bool shotTakenOnce = false;
    // With no earlier swap to measure from, the first swap of the run records no interval.
    lastSwap_.reset();
    lastSleep_ = 0.0;
    presentPending_ = false;
    // Between the update and the drawing of each frame: see PresentPending.
    if (window_)
        FrameLoop::AddHook(FramePhase::AfterLateUpdate, [] {
            // Looks the application up through current_ instead of capturing this, so a call after
            // the destructor has cleared it does nothing.
            if (current_) current_->PresentPending();
        });
    while (!quitRequested_) {
        const auto frameStart = Clock::now();
        if (recorder_) recorder_->SetFrame(Time::FrameCount());
        Input::BeginFrame();
        if (config_.inputScript)
            config_.inputScript->Apply(
                Time::FrameCount(), [this](const InputScript::Event& event) { OnScriptWindowEvent(event); });
        if (window_) PollEvents();
        // A quit from the script or the platform ends the run before this frame is stepped.
        if (quitRequested_) break;

        float delta;
        double realtime;
        if (fixedFrames) {
            // Fixed frames advance by the same delta however long they really took, and the real
            // time is built from the same steps, so neither depends on the machine's speed.
            delta = config_.headlessDelta;
            realtime = Time::RealtimeSinceStartup() + delta;
        } else {
            // Measured from frame start to frame start, so it includes the pacing sleep of the
            // previous frame. The first delta is close to zero because last begins as start.
            delta = static_cast<float>(Seconds(frameStart - last));
            realtime = Seconds(frameStart - start);
        }
        last = frameStart;

        // The renderer covers the whole window itself: no clear here.
        FrameLoop::Step(delta, realtime);

        const int64_t frame = Time::FrameCount() - 1;
        bool shotTaken = false;
        // With a condition set, it is asked after each step until the first shot has been taken.
        // Otherwise the frame number decides, and the default of -1 is raised to 0, which picks
        // the first frame.
        const bool shotDue = config_.screenshotWhen ? !shotTakenOnce && config_.screenshotWhen()
                                                    : frame == std::max<int64_t>(config_.screenshotFrame, 0);
        if (window_ && !config_.screenshotPath.empty() && shotDue) {
            shotTakenOnce = true;
            // Captured before the frame is swapped, since OpenGL leaves the back buffer undefined
            // after a swap.
            if (!WriteScreenshot(config_.screenshotPath, Screen::Width(), Screen::Height())) return 1;
            shotTaken = true;
        }
        // The frame is shown once the next frame's update has run (PresentPending): the drawing
        // it asked for runs meanwhile, on a software driver's own threads too, and during the
        // pacing sleep. When pacing, a fence tells when it is done, so the sleep counts only the
        // idle rest. Without vsync (switched off, or a virtual display), pace to the target by hand.
        const bool paced = window_ && config_.paced && targetFrameRate_ > 0 && SDL_GL_GetSwapInterval() == 0;
        const GLsync drawn = paced ? glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0) : nullptr;
        if (window_) {
            // Submits the drawing and the fence behind it. The wait below passes no flush flag, so
            // without this the fence might not signal and the wait would run to its timeout.
            glFlush();
            presentPending_ = true;
        }
        lastSleep_ = paced ? Pace([drawn](Clock::time_point deadline) {
            // The wait is bounded by the time left to the deadline. A deadline already past gives
            // a negative count, which must not reach the cast to an unsigned timeout.
            const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - Clock::now());
            if (drawn && left.count() > 0) glClientWaitSync(drawn, 0, static_cast<GLuint64>(left.count()));
        })
                           : 0.0;
        if (drawn) glDeleteSync(drawn);

        // A run made for a screenshot, with no frame or time limit, ends once it has the picture.
        if (shotTaken && config_.maxFrames < 0 && config_.maxSeconds < 0) break;
        // Checked after the step, so a limit of 0 still runs one frame.
        if (config_.maxFrames >= 0 && Time::FrameCount() >= config_.maxFrames) break;
        if (config_.maxSeconds >= 0 && Time::UnscaledTime() >= config_.maxSeconds) break;
    }
    PresentPending(); // the last frame drawn
    if (recorder_) {
        // Written whatever ended the loop. Replayed, the quit arrives before its frame is stepped,
        // so the replay covers the same number of frames.
        recorder_->SetFrame(Time::FrameCount());
        recorder_->Record(InputScript::QuitEvent());
    }
    Quitting.Invoke();
    if (stats_ && stats_->Count() > 0) std::printf("%s", stats_->Report().c_str());
    return 0;
}

// The value is kept even without a window, and Open applies it later. A negative count asks for
// adaptive sync, which drivers may refuse; plain vsync is then the fallback.
void Application::SetVSyncCount(int count) {
    vSyncCount_ = count;
    if (!current_ || !current_->window_) return;
    if (SDL_GL_SetSwapInterval(count) != 0 && count < 0) SDL_GL_SetSwapInterval(1);
}

void Application::SetScreenCanSleep(bool canSleep) {
    screenCanSleep_ = canSleep;
    if (!current_ || !current_->window_) return;
    if (canSleep)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

// Asks for SDL's exclusive full screen, which can change the display mode, where ApplyFullscreen
// uses the borderless desktop kind.
void Application::SetResolution(int width, int height, bool fullScreen) {
    if (!window_ || width <= 0 || height <= 0) return;
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN : 0);
    // Read back rather than taken from the arguments, because the pixel size can differ from the
    // requested window size.
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    Screen::SetSize(w, h);
}

// Runs from the AfterLateUpdate hook and once after the loop. Clearing the flag first means a
// drawn frame is swapped a single time, and calls with nothing drawn return at once.
void Application::PresentPending() {
    if (!presentPending_ || !window_) return;
    presentPending_ = false;
    SDL_GL_SwapWindow(window_);
    // A software GL driver finishes drawing inside the swap, so the frame is measured swap to swap.
    const auto swapped = Clock::now();
    if (lastSwap_) {
        // One pacing sleep lies between two swaps, and taking it off leaves the busy time. An
        // interval of 16 ms with a sleep of 10 ms counts as 6 ms busy.
        const double interval = Seconds(swapped - *lastSwap_);
        RecordFrame(static_cast<float>(interval * 1000.0),
                    static_cast<float>((interval - lastSleep_) * 1000.0));
    }
    lastSwap_ = swapped;
}

void Application::RecordFrame(float intervalMs, float busyMs) {
    lastBusyMs_ = busyMs;
    if (stats_) stats_->Add(intervalMs, busyMs);
}

// Returns just the sleep that follows the drawing wait, in seconds, so time spent waiting for the
// GPU still counts as busy.
double Application::Pace(const std::function<void(Clock::time_point)>& waitForDrawing) {
    if (targetFrameRate_ <= 0) return 0.0;
    // Deadlines a period apart, not a period after each frame, so sleeping late once does not
    // push every later frame back; a frame that ran past its deadline starts the count again.
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate_));
    const auto now = Clock::now();
    // At 50 frames a second the period is 20 ms. After a deadline at 100 ms the next is 120, and a
    // frame ready at 112 sleeps 8 ms; waking late at 123 still leaves the next at 140. A frame
    // ready at 125 has missed 120, so the count restarts from 125 without sleeping. The second
    // test keeps a wait from exceeding one period.
    deadline_ += period;
    if (deadline_ <= now || deadline_ > now + period) {
        deadline_ = now;
        return 0.0;
    }
    waitForDrawing(deadline_);
    const auto idleFrom = Clock::now();
    std::this_thread::sleep_until(deadline_);
    return Seconds(Clock::now() - idleFrom);
}

// A variable that is set but empty is treated like an unset one. With neither usable, the folder
// sits under the working directory. The path is only computed here, not created.
std::filesystem::path DefaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "tarvio-drift";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tarvio-drift";
    return std::filesystem::current_path() / "tarvio-data";
}

} // namespace Engine
