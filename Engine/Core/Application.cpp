#include "Engine/Core/Application.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace Engine {

Event<bool> Application::FocusChanged;
Event<bool> Application::PauseChanged;
Event<> Application::Quitting;

namespace {
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

bool MapKey(SDL_Keycode code, Key& key) {
    switch (code) {
    case SDLK_SPACE:
        key = Key::Space;
        return true;
    case SDLK_ESCAPE:
        key = Key::Escape;
        return true;
    case SDLK_UP:
        key = Key::Up;
        return true;
    case SDLK_w:
        key = Key::W;
        return true;
    case SDLK_RETURN:
        key = Key::Return;
        return true;
    default:
        return false;
    }
}
} // namespace

Application::Application(ApplicationConfig config) : config_(std::move(config)) {
    current_ = this;
    quitRequested_ = false;
    Screen::SetSize(config_.width, config_.height);
}

Application::~Application() {
    if (glContext_) SDL_GL_DeleteContext(glContext_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_) SDL_Quit();
    if (current_ == this) current_ = nullptr;
}

bool Application::Open() {
    if (config_.headless) return true;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Cannot start the video system: ") + SDL_GetError());
        return false;
    }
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
        Log::Error(std::string("Cannot create an OpenGL 3.3 context: ") + SDL_GetError());
        return false;
    }
    // Adaptive vsync where the driver has it, plain vsync otherwise; frames are paced by hand if neither.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    Screen::SetSize(w, h);
    return true;
}

// The desktop shows it in the task bar and the window switcher; a game without it still plays.
void Application::SetIcon() {
    if (config_.iconPath.empty()) return;
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(config_.iconPath.string().c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        Log::Warning("No window icon: cannot read " + config_.iconPath.string() + " (" +
                     stbi_failure_reason() + ")");
        return;
    }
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
        switch (e.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                Input::SetPointerDown(e.type == SDL_MOUSEBUTTONDOWN);
            [[fallthrough]];
        case SDL_MOUSEMOTION: {
            int x = 0, y = 0;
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
            Input::SetPointerPosition({e.tfinger.x * static_cast<float>(Screen::Width()),
                                       (1.f - e.tfinger.y) * static_cast<float>(Screen::Height())});
            if (e.type != SDL_FINGERMOTION) Input::SetPointerDown(e.type == SDL_FINGERDOWN);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key;
            if (!e.key.repeat && MapKey(e.key.keysym.sym, key)) Input::SetKey(key, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                FocusChanged.Invoke(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // A pointer held when focus goes would otherwise stay held.
                Input::SetPointerDown(false);
                FocusChanged.Invoke(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                PauseChanged.Invoke(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                PauseChanged.Invoke(false);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: {
                int w = 0, h = 0;
                SDL_GL_GetDrawableSize(window_, &w, &h);
                Screen::SetSize(w, h);
                break;
            }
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

int Application::Run() {
    if (!config_.headless && !window_ && !Open()) return 1;
    if (config_.headless && !config_.screenshotPath.empty())
        Log::Warning("No screenshot in a headless run: there is no window to capture");

    const auto start = Clock::now();
    auto last = start;
    const double targetFrame = 1.0 / 60.0;
    while (!quitRequested_) {
        const auto frameStart = Clock::now();
        Input::BeginFrame();
        if (config_.inputScript) config_.inputScript->Apply(Time::FrameCount());
        if (window_) PollEvents();
        if (quitRequested_) break;

        float delta;
        double realtime;
        if (config_.headless) {
            delta = config_.headlessDelta;
            realtime = Time::RealtimeSinceStartup() + delta;
        } else {
            delta = static_cast<float>(Seconds(frameStart - last));
            realtime = Seconds(frameStart - start);
        }
        last = frameStart;

        if (window_) {
            glViewport(0, 0, Screen::Width(), Screen::Height());
            glClearColor(0.53f, 0.78f, 0.95f, 1.f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        FrameLoop::Step(delta, realtime);

        const int64_t frame = Time::FrameCount() - 1;
        bool shotTaken = false;
        if (window_ && !config_.screenshotPath.empty() &&
            frame == std::max<int64_t>(config_.screenshotFrame, 0)) {
            if (!TakeScreenshot(config_.screenshotPath)) return 1;
            shotTaken = true;
        }
        if (config_.printFrameStats)
            frameTimes_.push_back(static_cast<float>(Seconds(Clock::now() - frameStart) * 1000.0));
        if (window_) {
            SDL_GL_SwapWindow(window_);
            // Without vsync (a virtual display), pace to 60 frames a second by hand.
            double spent = Seconds(Clock::now() - frameStart);
            if (SDL_GL_GetSwapInterval() == 0 && spent < targetFrame)
                std::this_thread::sleep_for(std::chrono::duration<double>(targetFrame - spent));
        }

        if (shotTaken && config_.maxFrames < 0 && config_.maxSeconds < 0) break;
        if (config_.maxFrames >= 0 && Time::FrameCount() >= config_.maxFrames) break;
        if (config_.maxSeconds >= 0 && Time::UnscaledTime() >= config_.maxSeconds) break;
    }
    Quitting.Invoke();
    if (config_.printFrameStats) PrintFrameStats();
    return 0;
}

bool Application::TakeScreenshot(const std::string& path) {
    const int w = Screen::Width(), h = Screen::Height();
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL rows start at the bottom; image files start at the top.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4)) {
        Log::Error("Cannot write the screenshot " + path);
        return false;
    }
    Log::Info("Screenshot written to " + path);
    return true;
}

void Application::PrintFrameStats() const {
    if (frameTimes_.empty()) return;
    std::vector<float> sorted = frameTimes_;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double q) {
        return sorted[std::min(sorted.size() - 1, static_cast<size_t>(q * sorted.size()))];
    };
    std::printf("frame stats: %zu frames, work per frame median %.2f ms, p99 %.2f ms, max %.2f ms\n",
                sorted.size(), at(0.5), at(0.99), sorted.back());
}

std::filesystem::path DefaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "tarvio-drift";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tarvio-drift";
    return std::filesystem::current_path() / "tarvio-data";
}

} // namespace Engine
