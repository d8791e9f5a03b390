// The session recorder writes what the player did at the frame it happened, in the input
// script format: replaying the file feeds Input the same presses, releases and positions.
#include "Engine/Input/SessionRecorder.h"
#include "Engine/Input/Input.h"
#include "Tests/Support/EngineReset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <unistd.h>

namespace {

using Engine::Input;
using Engine::InputScript;

struct Edge {
    int64_t frame;
    bool pressed, released, held, escape;
    Engine::Vector2 position;
    bool screenPressed; // the pointer itself, which presses what is under it
    int moves;          // the menu moves, one bit each
    Engine::InputDevice device;
    bool operator==(const Edge&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Edge& e) {
        return out << "frame " << e.frame << (e.pressed ? " pressed" : "") << (e.released ? " released" : "")
                   << (e.held ? " held" : "") << (e.escape ? " escape" : "") << " at " << e.position.x << ","
                   << e.position.y << (e.screenPressed ? " screen-pressed" : "") << " moves " << e.moves
                   << " device " << static_cast<int>(e.device);
    }
};

int Moves() {
    int bits = 0;
    for (int m = 0; m < static_cast<int>(Engine::MenuMove::Count); ++m)
        if (Input::MenuMoved(static_cast<Engine::MenuMove>(m))) bits |= 1 << m;
    return bits;
}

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
                        Input::PointerPosition(), Input::ScreenPointerPressedThisFrame(), Moves(),
                        Input::LastDevice()});
    }
    return seen;
}

TEST(SessionRecorderTest, ARecordedSessionReplaysTheSameInput) {
    const auto path =
        std::filesystem::temp_directory_path() / ("tarvio-session-" + std::to_string(::getpid()));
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
    Testing::ResetEngine(); // the replay starts from fresh input
    InputScript script = InputScript::LoadFile(path.string());
    EXPECT_TRUE(script.HasQuit());
    const std::vector<Edge> replayed = Observe(12, [&](int64_t f) { script.Apply(f); });
    EXPECT_EQ(replayed, live);
    // The held edges were seen at all: the recording is not empty of them.
    EXPECT_TRUE(live[2].pressed && live[6].released && live[7].pressed && live[7].released &&
                live[11].pressed);
    std::filesystem::remove(path);
}

TEST(SessionRecorderTest, AFileThatCannotBeWrittenIsRefusedAtOnce) {
    EXPECT_THROW(Engine::SessionRecorder("/no/such/folder/session.txt", ""), std::runtime_error);
    // A refused recorder leaves no listener behind.
    Input::SetPointerDown(true);
}

// Keys and pads: a hold that presses nothing under the pointer, menu moves, and the device in
// use, replayed as they were (a replay that pressed under the pointer would open what it rests on).
TEST(SessionRecorderTest, AKeyboardAndPadSessionReplaysItsHoldsMovesAndDevice) {
    const auto path =
        std::filesystem::temp_directory_path() / ("tarvio-session-keys-" + std::to_string(::getpid()));
    std::vector<Edge> live;
    {
        Engine::SessionRecorder recorder(path.string(), "keys");
        live = Observe(
            10,
            [&](int64_t f) {
                if (f == 1) Input::SetLastDevice(Engine::InputDevice::Keyboard);
                if (f == 2) Input::SetHoldKeyDown('w', true), Input::AddMenuMove(Engine::MenuMove::Down);
                if (f == 3)
                    Input::AddMenuMove(Engine::MenuMove::Next), Input::AddMenuMove(Engine::MenuMove::Press);
                if (f == 4) Input::SetHoldKeyDown('w', false);
                if (f == 5) Input::SetLastDevice(Engine::InputDevice::Gamepad), Input::SetPadHeld(true);
                if (f == 6) // the mouse while the pad holds
                    Input::SetPointerPosition({1250.f, 700.f}), Input::SetPointerDown(true);
                if (f == 7) Input::SetPadHeld(false);
                if (f == 8) Input::SetPointerDown(false), Input::SetLastDevice(Engine::InputDevice::Pointer);
            },
            [&](int64_t f) { recorder.SetFrame(f); });
    }
    Testing::ResetEngine(); // the replay starts from fresh input
    InputScript script = InputScript::LoadFile(path.string());
    const std::vector<Edge> replayed = Observe(10, [&](int64_t f) { script.Apply(f); });
    EXPECT_EQ(replayed, live);
    EXPECT_TRUE(live[2].held && !live[2].screenPressed) << "the key held, pressing nothing";
    EXPECT_TRUE(live[6].screenPressed && !live[6].pressed) << "the mouse pressed while held";
    EXPECT_EQ(live[3].moves, (1 << static_cast<int>(Engine::MenuMove::Next)) |
                                 (1 << static_cast<int>(Engine::MenuMove::Press)));
    std::filesystem::remove(path);
}

} // namespace
