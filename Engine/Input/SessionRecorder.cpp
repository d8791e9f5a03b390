/*
 * Records Input's edges as script lines: the listener set in the constructor turns each edge into
 * an event, and Record stamps it with the current frame and writes it. SetFrame must therefore be
 * called before a frame's events arrive. Window events reach the file only through direct calls to
 * Record.
 */
#include "Engine/Input/SessionRecorder.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"

#include <sstream>
#include <stdexcept>

namespace Engine {

namespace {
InputScript::Action ActionOf(InputEdge edge) {
    switch (edge) {
    case InputEdge::PointerDown:
        return InputScript::Action::Down;
    case InputEdge::PointerUp:
        return InputScript::Action::Up;
    case InputEdge::KeySpace:
        return InputScript::Action::KeySpace;
    case InputEdge::KeyEscape:
        return InputScript::Action::KeyEscape;
    case InputEdge::KeyBackquote:
        return InputScript::Action::KeyBackquote;
    case InputEdge::KeyPause:
        return InputScript::Action::KeyPause;
    case InputEdge::HoldDown:
    case InputEdge::HoldUp:
        return InputScript::Action::Hold;
    case InputEdge::Move:
        return InputScript::Action::Move;
    case InputEdge::Device:
        return InputScript::Action::Device;
    }
    // Reached only by a value outside the enum.
    return InputScript::Action::Down;
}
} // namespace

SessionRecorder::SessionRecorder(const std::string& path, const std::string& header)
    : path_(path), out_(path, std::ios::trunc) {
    // Throws before the listener is set, so a failed open leaves Input as it was.
    if (!out_) throw std::runtime_error(path + ": cannot be written");
    std::istringstream lines(header);
    for (std::string line; std::getline(lines, line);)
        out_ << "# " << line << '\n';
    out_.flush();
    // Input has a single listener and this one captures the recorder's address, so only one
    // recorder can listen at a time. Input::Reset drops it too.
    Input::SetEdgeListener([this](InputEdge edge, Vector2 position, int detail) {
        InputScript::Event event;
        event.action = ActionOf(edge);
        if (edge == InputEdge::PointerDown || edge == InputEdge::PointerUp) event.position = position;
        event.held = edge == InputEdge::HoldDown;
        if (edge == InputEdge::Move) event.move = static_cast<MenuMove>(detail);
        if (edge == InputEdge::Device) event.device = static_cast<InputDevice>(detail);
        Record(event);
    });
}

SessionRecorder::~SessionRecorder() {
    Input::SetEdgeListener(nullptr);
}

void SessionRecorder::Record(InputScript::Event event) {
    // Overwrites whatever frame the caller's event carried.
    event.frame = frame_;
    out_ << InputScript::Format(event) << '\n';
    out_.flush();
    // The stream stays failed once a write fails, so the flag keeps the error to one message.
    if (!out_ && !failed_) {
        failed_ = true;
        Log::Error("The session recording '" + path_ + "' can no longer be written; later events are lost");
    }
}

} // namespace Engine
