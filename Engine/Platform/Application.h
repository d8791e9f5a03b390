// The program around the frame loop: a window with its GL context (or none when headless),
// platform events turned into input (mouse, touch, keys and game pads), focus and pause
// notifications, full screen (F11, Alt+Enter), frame pacing, screenshots, frame statistics (swap
// to swap, with and without the pacing sleep) and the session recording.
//
// The platform module behind it: Window (the window and GL context), EventPump (events into
// Input), FramePacer (presenting and pacing), and the run policy (RunPolicy.cpp: one frame of
// the program around FrameLoop::Step). The desktop backend (Desktop/: SDL2 with an OpenGL 3.3
// core context through libepoxy) loops frames itself; the web backend (Web/: SDL2 on Emscripten,
// WebGL 2) runs a frame from each of the browser's animation frames.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/FrameStats.h"
#include "Engine/Input/InputScript.h"
#include "Engine/Platform/FramePacer.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace Engine {

class Gamepads;
class SessionRecorder;

struct ApplicationConfig {
    std::string title = "Tarvio Drift";
    std::filesystem::path iconPath; // a PNG; none when empty
    bool headless = false;
    int width = 1280;
    int height = 720;
    int64_t maxFrames = -1; // -1: until quit
    double maxSeconds = -1; // simulated seconds; -1: until quit
    float headlessDelta = 1.f / 60.f;
    std::string screenshotPath;
    int64_t screenshotFrame = -1;
    // When set, the screenshot is taken on the first frame this answers true, not by frame number.
    std::function<bool()> screenshotWhen;
    bool printFrameStats = false;
    // Whether the frame being run is race play: frame statistics report such frames apart from
    // loading and menus. None counts every frame that loads nothing as a menu frame.
    std::function<bool()> racing;
    // Without vsync, frames are paced to 60 a second by sleeping; false draws as fast as it can.
    bool paced = true;
    std::optional<InputScript> inputScript;
    bool fullscreen = false;
    // False opens the window without a depth buffer, for a scene drawn below full size.
    bool depthBuffer = true;
    // Where to record the session's input; the window then steps frames of headlessDelta, as
    // a headless run does, so the recording replays headless exactly.
    std::string recordPath;
    std::string recordHeader;
    // Frames of headlessDelta as fast as they run, drawing only the last of each display frame
    // (the autopilot in a browser, where the page cannot wait for a loop that never yields).
    bool fastFixedFrames = false;
};

namespace Platform {
class Window;
}

class Application {
public:
    explicit Application(ApplicationConfig config);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens the window (unless headless); false with an error logged when it cannot.
    bool Open();
    // Runs frames until quit or a limit, then `finish` with the exit status; returns what
    // `finish` returns (the status itself without one). On the web the browser calls each frame,
    // so Run never returns there: `finish` ends the program.
    int Run(std::function<int(int status)> finish = {});

    static Application* Current() { return current_; }
    static void Quit() { quitRequested_ = true; }
    static bool QuitRequested() { return quitRequested_; }
    // Ends the run like Quit, and the program then starts itself again the same way.
    static void RequestRestart() { restartRequested_ = quitRequested_ = true; }
    static bool RestartRequested() { return restartRequested_; }
    const ApplicationConfig& Config() const { return config_; }
    bool Headless() const { return config_.headless; }

    // True when the window has focus (always in headless runs).
    static Event<bool> FocusChanged;
    // True when the game goes to the background.
    static Event<bool> PauseChanged;
    // The run is ending (the window closed, a quit asked for, or a run's limit reached), while
    // the scenes still exist.
    static Event<> Quitting;

    // The frame timings of the run so far; only kept when frame statistics are asked for.
    const FrameStats* Stats() const { return stats_.get(); }
    // The busy part (ms) of the last whole frame: swap to swap without the pacing sleep. Zero
    // before the second frame.
    float LastBusyMs() const { return pacer_.LastBusyMs(); }

    // The window and its GL context; null when headless.
    SDL_Window* Window() const;
    void* GlContext() const;

    // Sees every platform event (an SDL_Event) before the game does; returning true keeps it
    // from the game (a debug overlay under the pointer). One filter; null removes it.
    static void SetEventFilter(std::function<bool(const void* sdlEvent)> filter) {
        eventFilter_ = std::move(filter);
    }

    // Frames a second the loop paces to when the display does not (vertical sync off); 0 or
    // less leaves frames unpaced.
    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    static int TargetFrameRate() { return targetFrameRate_; }
    // 0: vertical sync off; 1: on. Applied to the window at once, or when it opens.
    static void SetVSyncCount(int count);
    static int VSyncCount() { return vSyncCount_; }
    // False keeps the screen awake (no screen saver or display sleep) while the game runs.
    static void SetScreenCanSleep(bool canSleep);
    static bool ScreenCanSleep() { return screenCanSleep_; }
    // The window's new size in pixels, full screen or not (a lower render resolution).
    void SetResolution(int width, int height, bool fullScreen);

    // Borderless full screen on the window's display; the interface follows the new size at
    // once. Nothing happens headless.
    void SetFullscreen(bool fullscreen);
    bool Fullscreen() const { return fullscreen_; }
    // True when the player switched to full screen, false when back to the window.
    static Event<bool> FullscreenChanged;

private:
    friend class EventPump;

    void OnScriptWindowEvent(const InputScript::Event& event);
    void UpdateScreenSize();
    void OnFocus(bool focused);
    // The run policy (RunPolicy.cpp): before the first frame, one frame (false when the run is
    // over), and after the last.
    void BeginRun();
    bool RunFrame(bool draw);
    int EndRun(int status);
    // The backend's loop over RunFrame (Desktop/DesktopRun.cpp, Web/WebRun.cpp).
    int LoopFrames(std::function<int(int)> finish);

    ApplicationConfig config_;
    std::unique_ptr<Platform::Window> window_;
    std::unique_ptr<FrameStats> stats_;
    Platform::FramePacer pacer_;
    // What the frame being run is, for the frame statistics.
    FrameKind frameKind_ = FrameKind::Loading;
    std::unique_ptr<Gamepads> gamepads_;
    std::unique_ptr<SessionRecorder> recorder_;
    bool fullscreen_ = false;
    // The run's clock and what its frames have reached (RunPolicy.cpp).
    struct RunState {
        std::chrono::steady_clock::time_point start, last;
        bool fixedFrames = false;
        bool shotTakenOnce = false;
        int status = 0;
    } run_;
    static inline Application* current_ = nullptr;
    static inline bool quitRequested_ = false;
    static inline bool restartRequested_ = false;
    static inline std::function<bool(const void*)> eventFilter_;
    static inline int targetFrameRate_ = 60;
    // -1: adaptive where the driver has it, else on.
    static inline int vSyncCount_ = -1;
    static inline bool screenCanSleep_ = true;
};

// The folder for the save file and local service logs: XDG_DATA_HOME/tarvio-drift, or
// ~/.local/share/tarvio-drift; in a browser, the folder kept in the page's IndexedDB.
std::filesystem::path DefaultDataDirectory();

} // namespace Engine
