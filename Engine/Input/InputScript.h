// Scripted input for headless runs, tests and replays: one event a line ('#' starts a comment),
// applied at the start of the named frame (frames of the fixed 1/60 s headless step):
//   <frame> down [X Y]        the pointer goes down (at X Y pixels from the bottom left)
//   <frame> up [X Y]          the pointer goes up
//   <frame> key space|escape|backquote|pause
//   <frame> hold down|up      a key or pad button holds the screen, or lets go (no place on it)
//   <frame> move up|down|left|right|next|previous|press   a menu move (keys, pad)
//   <frame> device pointer|keyboard|pad   another kind of device took over
//   <frame> screen W H        the window took this size in pixels
//   <frame> focus out|in      the window lost or got the focus (a held pointer lets go)
//   <frame> quit              the session ended here
// The session recorder writes the same lines, so a recorded session replays exactly.
#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Math/Vector2.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class InputScript {
public:
    enum class Action {
        Down,
        Up,
        KeySpace,
        KeyEscape,
        KeyBackquote,
        KeyPause,
        Screen,
        Focus,
        Quit,
        Hold,
        Move,
        Device
    };
    struct Event {
        int64_t frame = 0;
        Action action = Action::Down;
        std::optional<Vector2> position;           // Down and Up
        int width = 0, height = 0;                 // Screen
        bool focused = false;                      // Focus
        bool held = false;                         // Hold
        MenuMove move = MenuMove::Press;           // Move
        InputDevice device = InputDevice::Pointer; // Device
    };

    static Event ScreenEvent(int width, int height) {
        Event e;
        e.action = Action::Screen, e.width = width, e.height = height;
        return e;
    }
    static Event FocusEvent(bool focused) {
        Event e;
        e.action = Action::Focus, e.focused = focused;
        return e;
    }
    static Event QuitEvent() {
        Event e;
        e.action = Action::Quit;
        return e;
    }

    // Far past any recorded session (a day of play is a few MB).
    static constexpr size_t MaxFileBytes = 64u << 20;

    // Throws std::runtime_error naming the file and line on a bad line.
    static InputScript Parse(const std::string& text, const std::string& fileName);
    // Throws std::runtime_error naming the file when it is not a regular file of at most
    // MaxFileBytes, or cannot be read.
    static InputScript LoadFile(const std::string& path);
    // The line for `event`, without the line break.
    static std::string Format(const Event& event);

    // Feeds Input with this frame's pointer and key events (keys pressed by the script are
    // released next frame) and hands the window's events (focus, screen, quit) to `onWindowEvent`,
    // as the window would raise them; a pointer held when focus goes is let go first.
    void Apply(int64_t frame, const std::function<void(const Event&)>& onWindowEvent = {});
    const std::vector<Event>& Events() const { return events_; }
    bool HasQuit() const;

private:
    std::vector<Event> events_;
    size_t next_ = 0;
    bool releaseSpace_ = false;
    bool releaseEscape_ = false;
    bool releaseBackquote_ = false;
    bool releasePause_ = false;
};

} // namespace Engine
