// The session recorder writes what the player did at the frame it happened, in the input
// script format: replaying the file feeds Input the same presses, releases and positions.
#include "Engine/Input/SessionRecorder.h"
#include "Engine/Input/Input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace {

using Engine::Input;
using Engine::InputScript;

struct Edge {
    int64_t frame;
    bool pressed, released, held, escape;
    Engine::Vector2 position;
    bool operator==(const Edge&) const = default;
};

// What a frame loop sees of the input each frame; `starting` runs before the frame's input begins
// (where the application tells the recorder the frame).
std::vector<Edge> Observe(int frames, const std::function<void(int64_t)>& feed,
                          const std::function<void(int64_t)>& starting = {}) {
    std::vector<Edge> seen;
    for (int64_t f = 0; f < frames; ++f) {
        if (starting) starting(f);
        Input::BeginFrame();
        feed(f);
        seen.push_back({f, Input::PointerPressedThisFrame(), Input::PointerReleasedThisFrame(),
                        Input::PointerHeld(), Input::GetKeyDown(Engine::Key::Escape),
                        Input::PointerPosition()});
    }
    return seen;
}

TEST(SessionRecorderTest, ARecordedSessionReplaysTheSameInput) {
    const auto path =
        std::filesystem::temp_directory_path() / ("tarvio-session-" + std::to_string(::getpid()));
    Input::Reset();
    std::vector<Edge> live;
    {
        Engine::SessionRecorder recorder(path.string(), "a test session\nsecond line");
        live = Observe(
            12,
            [&](int64_t f) {
                if (f == 2) Input::SetPointerPosition({300.5f, 20.f}), Input::SetPointerDown(true);
                if (f == 4) Input::SetHoldKeyDown(1, true); // still held: no new edge
                if (f == 5) Input::SetPointerDown(false);
                if (f == 6) Input::SetHoldKeyDown(1, false);
                if (f == 7)
                    Input::SetPointerPosition({10.f, 10.f}), Input::SetPointerDown(true),
                        Input::SetPointerDown(false); // a tap inside one frame
                if (f == 8) Input::SetKey(Engine::Key::Escape, true);
                if (f == 9) Input::SetKey(Engine::Key::Escape, false);
                if (f == 10) Input::InjectPointer(true, {50.f, 60.f}); // lands next frame
            },
            [&](int64_t f) { recorder.SetFrame(f); });
        recorder.SetFrame(12);
        recorder.Record(InputScript::QuitEvent());
    }
    Input::Reset();
    InputScript script = InputScript::LoadFile(path.string());
    EXPECT_TRUE(script.HasQuit());
    const std::vector<Edge> replayed = Observe(12, [&](int64_t f) { script.Apply(f); });
    EXPECT_EQ(replayed, live);
    // The held edges were seen at all: the recording is not empty of them.
    EXPECT_TRUE(live[2].pressed && live[6].released && live[7].pressed && live[7].released &&
                live[11].pressed);
    Input::Reset();
    std::filesystem::remove(path);
}

TEST(SessionRecorderTest, AFileThatCannotBeWrittenIsRefusedAtOnce) {
    EXPECT_THROW(Engine::SessionRecorder("/no/such/folder/session.txt", ""), std::runtime_error);
    // A refused recorder leaves no listener behind.
    Input::Reset();
    Input::SetPointerDown(true);
    Input::Reset();
}

} // namespace
