// The in-game debug console and the frame-rate counter. The console holds named actions (a
// button each) and named integer variables (a field each, whose handler hears the player's
// edits); the counter shows frames a second in the top-left corner. Both are drawn with Dear
// ImGui over the game once InstallOverlay has hooked them into the window; headless, the same
// console keeps its actions and variables without drawing. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine::Services {

class DebugConsole {
public:
    static void AddAction(const std::string& name, std::function<void()> action);
    // A variable starting at `value`; `onChanged` hears each edit made in the console.
    static void AddIntVariable(const std::string& name, int value, std::function<void(int)> onChanged);

    static std::vector<std::string> ActionNames();
    static std::vector<std::string> VariableNames();
    // Runs the action as its button would; false when there is none of that name.
    static bool RunAction(const std::string& name);
    static int IntVariable(const std::string& name);
    // Writes the value without telling the handler (a handler correcting an edit).
    static void SetIntVariable(const std::string& name, int value);
    // The player's edit: stores the value, then tells the handler.
    static void ChangeIntVariable(const std::string& name, int value);

    static void Open() { open_ = true; }
    static void Close() { open_ = false; }
    static void Toggle() { open_ = !open_; }
    static bool IsOpen() { return open_; }

    static void SetFrameRateCounterVisible(bool visible) { frameRateCounterVisible_ = visible; }
    static void ToggleFrameRateCounter() { frameRateCounterVisible_ = !frameRateCounterVisible_; }
    static bool FrameRateCounterVisible() { return frameRateCounterVisible_; }

    // Draws the console and the counter in the application's window from now on, and lets
    // them take the pointer and keys they are under. Nothing happens without a window.
    static void InstallOverlay();
    static bool OverlayInstalled();
    // Frees the overlay's GPU resources; call while the GL context still exists.
    static void ShutdownOverlay();

    // No actions, no variables, closed, counter hidden (tests).
    static void Reset();

private:
    struct Variable {
        std::string name;
        int value = 0;
        std::function<void(int)> onChanged;
    };
    struct Action {
        std::string name;
        std::function<void()> run;
    };
    friend class DebugConsoleOverlay;
    static Variable* Find(const std::string& name);

    static inline std::vector<Action> actions_;
    static inline std::vector<Variable> variables_;
    static inline bool open_ = false;
    static inline bool frameRateCounterVisible_ = false;
};

} // namespace Engine::Services
