// The program around the frame loop: a window with an OpenGL 3.3 core context (or none when
// headless), platform events turned into input, focus and pause notifications, frame pacing,
// screenshots and frame statistics.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Input/InputScript.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace Engine {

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
    bool printFrameStats = false;
    std::optional<InputScript> inputScript;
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
    // The run is ending (the window closed, a quit asked for, or a run's limit reached), while
    // the scenes still exist.
    static Event<> Quitting;

    // Frame times (ms) of the run so far, measured around the whole frame.
    const std::vector<float>& FrameTimes() const { return frameTimes_; }

private:
    void SetIcon();
    void PollEvents();
    bool TakeScreenshot(const std::string& path);
    void PrintFrameStats() const;

    ApplicationConfig config_;
    SDL_Window* window_ = nullptr;
    void* glContext_ = nullptr;
    std::vector<float> frameTimes_;
    static inline Application* current_ = nullptr;
    static inline bool quitRequested_ = false;
};

// The folder for the save file and local service logs: XDG_DATA_HOME/tarvio-drift, or
// ~/.local/share/tarvio-drift.
std::filesystem::path DefaultDataDirectory();

} // namespace Engine
