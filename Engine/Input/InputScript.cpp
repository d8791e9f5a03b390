#include "Engine/Input/InputScript.h"

#include "Engine/Core/Application.h"
#include "Engine/Input/Input.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Engine {

namespace {
bool ParseCoordinate(const std::string& text, float& out) {
    try {
        size_t used = 0;
        out = std::stof(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (const std::logic_error&) {
        return false;
    }
}
} // namespace

InputScript InputScript::Parse(const std::string& text, const std::string& fileName) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string frameText, verb, key;
        if (!(words >> frameText)) continue;
        auto fail = [&](const std::string& why) {
            throw std::runtime_error(fileName + ":" + std::to_string(lineNumber) + ": " + why);
        };
        int64_t frame = 0;
        try {
            size_t used = 0;
            frame = std::stoll(frameText, &used);
            if (used != frameText.size() || frame < 0) fail("'" + frameText + "' is not a frame number");
        } catch (const std::logic_error&) {
            fail("'" + frameText + "' is not a frame number");
        }
        words >> verb;
        Action action{};
        if (verb == "down")
            action = Action::Down;
        else if (verb == "up")
            action = Action::Up;
        else if (verb == "key") {
            words >> key;
            if (key == "space")
                action = Action::KeySpace;
            else if (key == "escape")
                action = Action::KeyEscape;
            else if (key == "backquote")
                action = Action::KeyBackquote;
            else
                fail("unknown key '" + key + "' (space, escape or backquote)");
        } else if (verb == "focus") {
            words >> key;
            if (key == "out")
                action = Action::FocusOut;
            else if (key == "in")
                action = Action::FocusIn;
            else
                fail("unknown focus change '" + key + "' (out or in)");
        } else
            fail("unknown event '" + verb + "' (down, up, key or focus)");
        Event event{frame, action};
        std::string extra;
        if ((action == Action::Down || action == Action::Up) && words >> extra) {
            std::string yText;
            if (!ParseCoordinate(extra, event.x)) fail("unexpected '" + extra + "'");
            if (!(words >> yText) || !ParseCoordinate(yText, event.y)) fail("a position needs x and y");
            event.positioned = true;
        }
        if (words >> extra) fail("unexpected '" + extra + "'");
        script.events_.push_back(event);
    }
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return script;
}

InputScript InputScript::LoadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

void InputScript::Apply(int64_t frame) {
    if (releaseSpace_) Input::SetKey(Key::Space, false), releaseSpace_ = false;
    if (releaseEscape_) Input::SetKey(Key::Escape, false), releaseEscape_ = false;
    if (releaseBackquote_) Input::SetKey(Key::Backquote, false), releaseBackquote_ = false;
    while (next_ < events_.size() && events_[next_].frame <= frame) {
        if (events_[next_].positioned) Input::SetPointerPosition({events_[next_].x, events_[next_].y});
        switch (events_[next_].action) {
        case Action::Down:
            Input::SetPointerDown(true);
            break;
        case Action::Up:
            Input::SetPointerDown(false);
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
        case Action::FocusOut:
            // As the window does: a pointer held when focus goes would otherwise stay held.
            Input::SetPointerDown(false);
            Application::FocusChanged.Invoke(false);
            break;
        case Action::FocusIn:
            Application::FocusChanged.Invoke(true);
            break;
        }
        ++next_;
    }
}

} // namespace Engine
