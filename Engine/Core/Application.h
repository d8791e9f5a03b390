// The program around the frame loop: a window with an OpenGL 3.3 core context (or none when
// headless), platform events turned into input (mouse, touch, keys and game pads), focus and
// pause notifications, borderless full screen (F11, Alt+Enter), frame pacing, screenshots,
// frame statistics (swap to swap, with and without the pacing sleep) and the session recording.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/FrameStats.h"
#include "Engine/Input/InputScript.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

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
    // Without vsync, frames are paced to 60 a second by sleeping; false draws as fast as it can.
    bool paced = true;
    std::optional<InputScript> inputScript;
    bool fullscreen = false;
    // Where to record the session's input; the window then steps frames of headlessDelta, as
    // a headless run does, so the recording replays headless exactly.
    std::string recordPath;
    std::string recordHeader;
};

class Application {
public:
    explicit Application(ApplicationConfig config);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens the window (unless headless); false with an error logged when it cannot.
    bool Open();
    // Runs frames until quit or a limit; returns the process exit status.
    int Run();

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
    float LastBusyMs() const { return lastBusyMs_; }

    // The window and its OpenGL context; null when headless.
    SDL_Window* Window() const { return window_; }
    void* GlContext() const { return glContext_; }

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
    void SetIcon();
    void PollEvents();
    void HandleKey(const SDL_Event& event);
    void OnScriptWindowEvent(const InputScript::Event& event);
    void UpdateScreenSize();
    bool ApplyFullscreen(bool fullscreen);
    // Swaps the frame drawn last, if it is not shown yet, and records its interval.
    void PresentPending();
    void RecordFrame(float intervalMs, float busyMs);
    // Waits for the frame's drawing (`waitForDrawing`, given the deadline) and sleeps until the
    // next deadline at the target frame rate; returns the idle time after the drawing was done.
    double Pace(const std::function<void(std::chrono::steady_clock::time_point)>& waitForDrawing);

    ApplicationConfig config_;
    SDL_Window* window_ = nullptr;
    void* glContext_ = nullptr;
    std::unique_ptr<FrameStats> stats_;
    float lastBusyMs_ = 0.f;
    // The last buffer swap, and the pacing sleep after the frame it showed.
    std::optional<std::chrono::steady_clock::time_point> lastSwap_;
    double lastSleep_ = 0.0;
    bool presentPending_ = false;
    std::chrono::steady_clock::time_point deadline_{};
    std::unique_ptr<Gamepads> gamepads_;
    std::unique_ptr<SessionRecorder> recorder_;
    bool fullscreen_ = false;
    int windowedWidth_ = 0, windowedHeight_ = 0;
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
// ~/.local/share/tarvio-drift.
std::filesystem::path DefaultDataDirectory();

} // namespace Engine
