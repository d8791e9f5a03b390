// A test fixture for tests that drive the engine. Every test starts from a clean program (the test
// main resets the state registry before each); this fixture resets it again when the test ends,
// so the scenes and their components go while the fixture's members they point at still exist.
#pragma once

// What a test drives the engine through comes with the fixture.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Tests/Support/EngineReset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Testing {

class EngineFixture : public ::testing::Test {
protected:
    void TearDown() override { ResetProgram(); }

    // Runs `count` frames of `delta` seconds each, on a clock that follows the frames.
    void RunFrames(int count, float delta = 1.f / 60.f) {
        for (int i = 0; i < count; ++i) {
            realtime_ += delta;
            Engine::FrameLoop::Step(delta, realtime_);
        }
    }

    // A tap at `at` (pixels): pressed for one frame, released, then `settleFrames` frames for what
    // the tap starts (fades, screen changes) to play out.
    void TapAt(Engine::Vector2 at, int settleFrames) {
        Engine::Input::SetPointerPosition(at);
        Engine::Input::BeginFrame();
        Engine::Input::SetPointerDown(true);
        RunFrames(1);
        Engine::Input::BeginFrame();
        Engine::Input::SetPointerDown(false);
        RunFrames(settleFrames);
    }

    // Collects log lines from here on.
    void CaptureLog() {
        Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view line) {
            logLines_.push_back({level, std::string(line)});
        });
    }
    bool LogContains(const std::string& text) const {
        for (auto& l : logLines_)
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }

    struct LogLine {
        Engine::LogLevel level;
        std::string text;
    };
    std::vector<LogLine> logLines_;
    double realtime_ = 0.0;
};

} // namespace Testing
