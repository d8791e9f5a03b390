// Writes every input event of a session to a file in the input script format, at the frame it
// happened, so `--input-script` replays the session. Listens to Input's edges; the application
// tells it the frame and the window events. Each line is flushed as it is written, so a session
// that ends badly still leaves its events up to then.
#pragma once

#include "Engine/Input/InputScript.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace Engine {

class SessionRecorder {
public:
    // Opens (replacing) `path` and starts listening; throws std::runtime_error when it cannot be
    // written. `header` lines are written as comments first.
    SessionRecorder(const std::string& path, const std::string& header);
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    void SetFrame(int64_t frame) { frame_ = frame; }
    void Record(InputScript::Event event);

private:
    std::string path_;
    std::ofstream out_;
    int64_t frame_ = 0;
    bool failed_ = false;
};

} // namespace Engine
