/*
 * Turns script text into events ordered by frame, writes an event back as a line of the same
 * format, and feeds the events to Input as their frames come. Parse splits the text into words and
 * ParseEvent checks them, so a bad line throws before anything is played. Apply moves a cursor
 * forward through the sorted events, so a script plays once and its frames must be passed in
 * rising order. Parsing and formatting share the word tables, which keeps the two directions in
 * step.
 */
#include "Engine/Input/InputScript.h"

#include "Engine/Core/BoundedFile.h"
#include "Engine/Input/Input.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace Engine {

namespace {

// Whole-word numbers only: "12x" or "1e99" are refused, not read as 12 or infinity.
template <class T> std::optional<T> ReadNumber(const std::string& word) {
    std::istringstream in(word);
    T value{};
    // Reading must use up the whole word: "12" reaches the end, while "12x" stops at the x and is
    // refused. A number too large for T fails the extraction itself.
    if (!(in >> value) || !in.eof()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// The upper bound for each side in a screen line; ParseEvent accepts the bound itself.
constexpr int MaxScreenSide = 16384;

// The words of the menu moves and devices, in their enums' order.
constexpr const char* MoveWords[] = {"up", "down", "left", "right", "next", "previous", "press"};
// ParseEvent casts an index in these tables to the enum, and Format indexes them by the enum, so a
// changed order would alter what existing scripts mean. For example, "pad" at index 2 is
// InputDevice::Gamepad.
constexpr const char* DeviceWords[] = {"pointer", "keyboard", "pad"};

// The index of `word` in `words`, if it is there.
template <size_t N> std::optional<int> WordIndex(const char* const (&words)[N], const std::string& word) {
    for (size_t i = 0; i < N; ++i)
        if (word == words[i]) return static_cast<int>(i);
    // A missing argument arrives as an empty word, matches no entry and ends here too.
    return std::nullopt;
}

// A code no key has: the replayed hold stands for whichever key held.
constexpr int ReplayedHoldKey = -1;

// One line's words as its event; a fault throws, naming `where` (the file and the line).
InputScript::Event ParseEvent(const std::vector<std::string>& w, const std::string& where) {
    using Action = InputScript::Action;
    // Does not return, so the code after each check may dereference its optional.
    auto fail = [&](const std::string& why) { throw std::runtime_error(where + ": " + why); };
    InputScript::Event event;
    // The first word exists because Parse skips lines without words.
    const auto frame = ReadNumber<int64_t>(w[0]);
    if (!frame || *frame < 0) fail("'" + w[0] + "' is not a frame number");
    event.frame = *frame;
    const std::string verb = w.size() > 1 ? w[1] : "";
    // Counts the words the event has taken, starting with the frame and the verb. Each branch that
    // reads arguments raises it, and the check at the end relies on it.
    size_t used = 2;
    if (verb == "down" || verb == "up") {
        event.action = verb == "down" ? Action::Down : Action::Up;
        if (w.size() > 2) {
            const auto x = ReadNumber<float>(w[2]);
            if (!x) fail("unexpected '" + w[2] + "'");
            // A lone x, as in "10 down 5", leaves y empty and fails just as an unreadable y does.
            const auto y = w.size() > 3 ? ReadNumber<float>(w[3]) : std::nullopt;
            if (!y) fail("a position needs x and y");
            event.position = Vector2{*x, *y};
            used = 4;
        }
    } else if (verb == "key") {
        const std::string key = w.size() > 2 ? w[2] : "";
        if (key == "space")
            event.action = Action::KeySpace;
        else if (key == "escape")
            event.action = Action::KeyEscape;
        else if (key == "backquote")
            event.action = Action::KeyBackquote;
        else if (key == "pause")
            event.action = Action::KeyPause;
        else
            fail("unknown key '" + key + "' (space, escape, backquote or pause)");
        used = 3;
    } else if (verb == "screen") {
        event.action = Action::Screen;
        // Both sides are read only when both words are there, so "5 screen 800" gets the same
        // message as a size out of range.
        const auto width = w.size() > 3 ? ReadNumber<int>(w[2]) : std::nullopt;
        const auto height = w.size() > 3 ? ReadNumber<int>(w[3]) : std::nullopt;
        if (!width || !height || *width < 1 || *height < 1 || *width > MaxScreenSide ||
            *height > MaxScreenSide)
            fail("a screen size is two whole numbers of pixels from 1 to " + std::to_string(MaxScreenSide));
        event.width = *width;
        event.height = *height;
        used = 4;
    } else if (verb == "focus") {
        event.action = Action::Focus;
        const std::string state = w.size() > 2 ? w[2] : "";
        if (state != "out" && state != "in") fail("unknown focus change '" + state + "' (out or in)");
        event.focused = state == "in";
        used = 3;
    } else if (verb == "quit") {
        event.action = Action::Quit;
    } else if (verb == "hold") {
        event.action = Action::Hold;
        const std::string state = w.size() > 2 ? w[2] : "";
        if (state != "down" && state != "up") fail("unknown hold change '" + state + "' (down or up)");
        event.held = state == "down";
        used = 3;
    } else if (verb == "move") {
        event.action = Action::Move;
        const auto move = WordIndex(MoveWords, w.size() > 2 ? w[2] : "");
        if (!move)
            fail("unknown move '" + (w.size() > 2 ? w[2] : "") +
                 "' (up, down, left, right, next, previous or press)");
        event.move = static_cast<MenuMove>(*move);
        used = 3;
    } else if (verb == "device") {
        event.action = Action::Device;
        const auto device = WordIndex(DeviceWords, w.size() > 2 ? w[2] : "");
        if (!device) fail("unknown device '" + (w.size() > 2 ? w[2] : "") + "' (pointer, keyboard or pad)");
        event.device = static_cast<InputDevice>(*device);
        used = 3;
    } else {
        fail("unknown event '" + verb + "' (down, up, key, hold, move, device, screen, focus or quit)");
    }
    // Refuses leftover words and names the first: "5 down 10 20 30" has five words with four used,
    // so it fails on '30'.
    if (w.size() > used) fail("unexpected '" + w[used] + "'");
    return event;
}

} // namespace

InputScript InputScript::Parse(const std::string& text, const std::string& fileName) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        // The comment is cut before the line is split, so a '#' directly after a word ends that
        // word: "5 quit#end" reads as "5 quit".
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        // Blank and comment lines are skipped only after being counted, so the number in an error
        // matches the line in the file.
        if (w.empty()) continue;
        script.events_.push_back(ParseEvent(w, fileName + ":" + std::to_string(lineNumber)));
    }
    // The sort must be stable: a down and an up on the same frame have to stay in the order they
    // were written.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return script;
}

InputScript InputScript::LoadFile(const std::string& path) {
    // /dev/zero would be read without end, a FIFO would block and a folder read as an empty script.
    std::string why;
    const auto text = BoundedFile::Read(path, MaxFileBytes, why);
    if (!text) throw std::runtime_error(path + ": " + why);
    // The path serves as the file name, so a fault on the third line reads as the path followed by
    // ":3: " and the reason.
    return Parse(*text, path);
}

// The inverse of ParseEvent: a new action needs a case in both. A down or up without a position is
// written without one and reads back the same way.
std::string InputScript::Format(const Event& event) {
    std::string line = std::to_string(event.frame) + " ";
    char number[64];
    switch (event.action) {
    case Action::Down:
    case Action::Up:
        line += event.action == Action::Down ? "down" : "up";
        if (event.position) {
            // The shortest text that reads back as the same float.
            for (float v : {event.position->x, event.position->y}) {
                // to_chars adds no terminating null, so the length has to come from the returned
                // end pointer.
                const auto written = std::to_chars(number, number + sizeof number, v);
                line += ' ';
                line.append(std::string_view(number, static_cast<size_t>(written.ptr - number)));
            }
        }
        break;
    case Action::KeySpace:
        line += "key space";
        break;
    case Action::KeyEscape:
        line += "key escape";
        break;
    case Action::KeyBackquote:
        line += "key backquote";
        break;
    case Action::KeyPause:
        line += "key pause";
        break;
    case Action::Screen:
        line += "screen " + std::to_string(event.width) + " " + std::to_string(event.height);
        break;
    case Action::Focus:
        line += event.focused ? "focus in" : "focus out";
        break;
    case Action::Quit:
        line += "quit";
        break;
    case Action::Hold:
        line += event.held ? "hold down" : "hold up";
        break;
    case Action::Move:
        // The move must be one of those with a word; MenuMove::Count would index past the table.
        line += std::string("move ") + MoveWords[static_cast<int>(event.move)];
        break;
    case Action::Device:
        line += std::string("device ") + DeviceWords[static_cast<int>(event.device)];
        break;
    }
    return line;
}

// Looks through the whole script, whether or not Apply has already passed the quit.
bool InputScript::HasQuit() const {
    return std::any_of(events_.begin(), events_.end(),
                       [](const Event& e) { return e.action == Action::Quit; });
}

// Call it after Input::BeginFrame, which would otherwise clear the presses and moves fed in here
// before the game reads them.
void InputScript::Apply(int64_t frame, const std::function<void(const Event&)>& onWindowEvent) {
    // Last call's keys go up before new events are applied, because SetKey counts a press only on
    // a key that is up. Thus "key space" on frames 10 and 11 gives two presses.
    if (releaseSpace_) Input::SetKey(Key::Space, false), releaseSpace_ = false;
    if (releaseEscape_) Input::SetKey(Key::Escape, false), releaseEscape_ = false;
    if (releaseBackquote_) Input::SetKey(Key::Backquote, false), releaseBackquote_ = false;
    if (releasePause_) Input::SetKey(Key::Pause, false), releasePause_ = false;
    // Events of skipped frames are caught up rather than lost: if the call after frame 3 is for
    // frame 6, those of 4, 5 and 6 are applied now, in order.
    while (next_ < events_.size() && events_[next_].frame <= frame) {
        const Event& event = events_[next_++];
        switch (event.action) {
        case Action::Down:
        case Action::Up:
            // The position is set before the press so that the edge reports the new place. Without
            // one, the pointer stays where it was.
            if (event.position) Input::SetPointerPosition(*event.position);
            Input::SetPointerDown(event.action == Action::Down);
            break;
        case Action::KeySpace:
            Input::SetKey(Key::Space, true);
            releaseSpace_ = true;
            break;
        case Action::KeyEscape:
            Input::SetKey(Key::Escape, true);
            releaseEscape_ = true;
            break;
        case Action::KeyBackquote:
            Input::SetKey(Key::Backquote, true);
            releaseBackquote_ = true;
            break;
        case Action::KeyPause:
            Input::SetKey(Key::Pause, true);
            releasePause_ = true;
            break;
        case Action::Hold:
            // One code is enough, since Input reports a hold only when the first key or pad takes
            // hold and when the last lets go.
            Input::SetHoldKeyDown(ReplayedHoldKey, event.held);
            break;
        case Action::Move:
            Input::AddMenuMove(event.move);
            break;
        case Action::Device:
            Input::SetLastDevice(event.device);
            break;
        case Action::Focus:
            // As the window does: what is held when focus goes would otherwise stay held.
            if (!event.focused) Input::SetPointerDown(false), Input::LetGoOfHeldKeys();
            // Comes after the letting go, so the handler already finds the pointer and keys up.
            // Without a handler, that part still takes effect.
            if (onWindowEvent) onWindowEvent(event);
            break;
        case Action::Screen:
        // These leave Input untouched. A quit does not end the loop, so later events due by this
        // frame are still applied.
        case Action::Quit:
            if (onWindowEvent) onWindowEvent(event);
            break;
        }
    }
}

} // namespace Engine
