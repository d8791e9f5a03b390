// The program around the frame loop: a window with an OpenGL 3.3 core context (or none when
// headless), platform events turned into input (mouse, touch, keys and game pads), focus and
// pause notifications, borderless full screen (F11, Alt+Enter), frame pacing, screenshots,
// frame statistics and the session recording.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Input/InputScript.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace Engine {

class Gamepads;
class SessionRecorder;

struct ApplicationConfig {
    std::string title = "Tarvio Drift";
    bool headless = false;
    int width = 1280;
    int height = 720;
    int64_t maxFrames = -1; // -1: until quit
    double maxSeconds = -1; // simulated seconds; -1: until quit
    float headlessDelta = 1.f / 60.f;
    std::string screenshotPath;
    int64_t screenshotFrame = -1;
    bool printFrameStats = false;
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
    const ApplicationConfig& Config() const { return config_; }
    bool Headless() const { return config_.headless; }

    // True when the window has focus (always in headless runs).
    static Event<bool> FocusChanged;
    // True when the game goes to the background.
    static Event<bool> PauseChanged;

    // Borderless full screen on the window's display; the interface follows the new size at
    // once. Nothing happens headless.
    void SetFullscreen(bool fullscreen);
    bool Fullscreen() const { return fullscreen_; }
    // True when the player switched to full screen, false when back to the window.
    static Event<bool> FullscreenChanged;

    // Frame times (ms) of the run so far, measured around the whole frame.
    const std::vector<float>& FrameTimes() const { return frameTimes_; }

private:
    void PollEvents();
    void HandleKey(const SDL_Event& event);
    void OnScriptWindowEvent(const InputScript::Event& event);
    void UpdateScreenSize();
    bool ApplyFullscreen(bool fullscreen);
    bool TakeScreenshot(const std::string& path);
    void PrintFrameStats() const;

    ApplicationConfig config_;
    SDL_Window* window_ = nullptr;
    void* glContext_ = nullptr;
    std::vector<float> frameTimes_;
    std::unique_ptr<Gamepads> gamepads_;
    std::unique_ptr<SessionRecorder> recorder_;
    bool fullscreen_ = false;
    int windowedWidth_ = 0, windowedHeight_ = 0;
    static inline Application* current_ = nullptr;
    static inline bool quitRequested_ = false;
};

// The folder for the save file and local service logs: XDG_DATA_HOME/tarvio-drift, or
// ~/.local/share/tarvio-drift.
std::filesystem::path DefaultDataDirectory();

} // namespace Engine
