// Scripted input for headless runs and tests: one event a line, "<frame> down", "<frame> up",
// "<frame> key space", "<frame> key escape", "<frame> key backquote", and "<frame> focus out" /
// "<frame> focus in" (the window losing and regaining focus, as when the player switches away)
// ('#' starts a comment). A down or up may name where, in pixels from the bottom left:
// "<frame> down 40 700". Applied at the start of the named frame, so a run can tap, hold and
// release at known frames and places.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class InputScript {
public:
    enum class Action { Down, Up, KeySpace, KeyEscape, KeyBackquote, FocusOut, FocusIn };
    struct Event {
        int64_t frame;
        Action action;
        bool positioned = false;
        float x = 0.f, y = 0.f;
    };

    // Throws std::runtime_error naming the file and line on a bad line.
    static InputScript Parse(const std::string& text, const std::string& fileName);
    static InputScript LoadFile(const std::string& path);

    // Feeds Input with this frame's events; keys pressed by the script are released next frame.
    void Apply(int64_t frame);
    const std::vector<Event>& Events() const { return events_; }

private:
    std::vector<Event> events_;
    size_t next_ = 0;
    bool releaseSpace_ = false;
    bool releaseEscape_ = false;
    bool releaseBackquote_ = false;
};

} // namespace Engine
