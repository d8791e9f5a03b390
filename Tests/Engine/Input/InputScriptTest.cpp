// Scripted input drives the pointer and keys at known frames; bad lines name the file and line.
#include "Engine/Input/InputScript.h"
#include "Engine/Input/Input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(InputScriptTest, AppliesEventsAtTheirFrames) {
    auto script =
        Engine::InputScript::Parse("# a tap and a hold\n2 down\n3 up\n5 key space\n6 down\n", "t.txt");
    struct Expect {
        bool held, pressed, released, space;
    };
    // One row per frame, starting at 0. The down at frame 2 gives held and pressed, the up at 3
    // gives released alone, and frame 4 is quiet. The last two rows show the press edge lasting
    // one frame: pressed at 6, merely held at 7.
    const Expect frames[] = {{false, false, false, false}, {false, false, false, false},
                             {true, true, false, false},   {false, false, true, false},
                             {false, false, false, false}, {false, false, false, true},
                             {true, true, false, false},   {true, false, false, false}};
    for (int f = 0; f < 8; ++f) {
        // BeginFrame has to come before Apply, because it clears the previous frame's edges; the
        // other way round it would wipe out the ones the script has just set.
        Engine::Input::BeginFrame();
        script.Apply(f);
        EXPECT_EQ(Engine::Input::PointerHeld(), frames[f].held) << "frame " << f;
        EXPECT_EQ(Engine::Input::PointerPressedThisFrame(), frames[f].pressed) << "frame " << f;
        EXPECT_EQ(Engine::Input::PointerReleasedThisFrame(), frames[f].released) << "frame " << f;
        EXPECT_EQ(Engine::Input::GetKeyDown(Engine::Key::Space), frames[f].space) << "frame " << f;
    }
}

TEST(InputScriptTest, ADownOrUpMayNameWhereAndTheBackquoteKeyIsPressedForOneFrame) {
    // Coordinates are optional after down and up, and may have fractions, as 1270.5 does.
    auto script = Engine::InputScript::Parse("0 down 40 700\n1 up 1270.5 10\n2 key backquote\n", "s.txt");
    script.Apply(0);
    EXPECT_TRUE(Engine::Input::PointerHeld());
    EXPECT_FLOAT_EQ(Engine::Input::PointerPosition().x, 40.f);
    EXPECT_FLOAT_EQ(Engine::Input::PointerPosition().y, 700.f);
    Engine::Input::BeginFrame();
    script.Apply(1);
    EXPECT_TRUE(Engine::Input::PointerReleasedThisFrame());
    EXPECT_FLOAT_EQ(Engine::Input::PointerPosition().x, 1270.5f);
    Engine::Input::BeginFrame();
    script.Apply(2);
    EXPECT_TRUE(Engine::Input::GetKeyDown(Engine::Key::Backquote));
    Engine::Input::BeginFrame();
    // The script has no event for frame 3, nor a line that lets the key go: a key event is a press
    // that ends by itself on the next frame.
    script.Apply(3);
    EXPECT_FALSE(Engine::Input::GetKey(Engine::Key::Backquote));
}

TEST(InputScriptTest, BadLinesNameTheFileAndLine) {
    // Pairs of script text and a part of the expected message. Line numbers count from 1, so the
    // bad second line of the first case is reported as s.txt:2. The value 1e99 is a well-formed
    // number but too large for a float, and is refused like a missing coordinate.
    const std::pair<const char*, const char*> cases[] = {
        {"1 down\nx down\n", "s.txt:2: 'x' is not a frame number"},
        {"3 jump\n", "s.txt:1: unknown event 'jump'"},
        {"3 key enter\n", "s.txt:1: unknown key 'enter'"},
        {"3 down now\n", "s.txt:1: unexpected 'now'"},
        {"-1 down\n", "s.txt:1: '-1' is not a frame number"},
        {"3 down 40\n", "s.txt:1: a position needs x and y"},
        {"3 up 40 high\n", "s.txt:1: a position needs x and y"},
        {"3 down 40 50 60\n", "s.txt:1: unexpected '60'"},
        {"3 key backquote 4 5\n", "s.txt:1: unexpected '4'"},
        {"3 down 10 1e99\n", "s.txt:1: a position needs x and y"},
        {"3 screen 0 720\n", "s.txt:1: a screen size"},
        {"3 screen 1280\n", "s.txt:1: a screen size"},
        {"3 focus maybe\n", "s.txt:1: unknown focus change 'maybe'"},
        {"3 quit now\n", "s.txt:1: unexpected 'now'"},
    };
    for (auto [text, expected] : cases) {
        try {
            Engine::InputScript::Parse(text, "s.txt");
            // ADD_FAILURE rather than FAIL, which would return from the test and leave the
            // remaining cases untried.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

// /dev/zero was read without end, a FIFO blocked and a folder was taken as an empty script.
TEST(InputScriptTest, OnlyARegularFileWithinTheSizeLimitIsLoadedAndTheRefusalSaysWhy) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder; the removal below clears what an earlier process with the same id may have left.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tarvio-script-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto fifo = dir / "script.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto huge = dir / "huge.txt";
    std::ofstream(huge) << "1 down\n";
    // One byte over the limit, the smallest size that must be refused: 67108864 is 64 * 1024 *
    // 1024, so this file is 67108865 bytes long.
    std::filesystem::resize_file(huge, Engine::InputScript::MaxFileBytes + 1); // sparse: no disk used
    const auto good = dir / "good.txt";
    std::ofstream(good) << "3 down\n9 up\n";
    const struct {
        std::string path;
        const char* why;
    } cases[] = {
        {"/dev/zero", "is a device, not a regular file"},
        {fifo.string(), "is a FIFO, not a regular file"},
        {dir.string(), "is a folder, not a regular file"},
        {huge.string(), "is larger than the limit of 67108864 bytes"},
        {(dir / "missing.txt").string(), "cannot be opened: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            Engine::InputScript::LoadFile(c.path);
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            // The whole message is compared, path first and then the reason, so a change of
            // wording in the loader has to be made here too.
            EXPECT_EQ(std::string(e.what()), c.path + ": " + c.why);
        }
    }
    // The counterpart to the refusals: an ordinary small file still loads, and its two lines give
    // two events.
    EXPECT_EQ(Engine::InputScript::LoadFile(good.string()).Events().size(), 2u);
    std::filesystem::remove_all(dir);
}

TEST(InputScriptTest, EveryEventReadsBackFromItsLine) {
    using Engine::InputScript;
    // Already written the way Format writes it, with no comments or extra spaces, since the result
    // is compared character by character. 0.1 and 719.9 have no exact binary form, so Format must
    // find the short decimal again, and the bare "14 down" must come back without a position.
    const std::string text = "0 screen 1280 720\n"
                             "12 down 640.25 359.75\n"
                             "13 up 0.1 719.9\n"
                             "14 down\n"
                             "20 key space\n"
                             "21 key backquote\n"
                             "21 key escape\n"
                             "22 key pause\n"
                             "30 focus out\n"
                             "31 focus in\n"
                             "99 quit\n";
    const InputScript script = InputScript::Parse(text, "r.txt");
    std::string again;
    for (const auto& event : script.Events())
        again += InputScript::Format(event) + "\n";
    EXPECT_EQ(again, text);
    EXPECT_TRUE(script.HasQuit());
    EXPECT_FALSE(InputScript::Parse("1 down\n", "r.txt").HasQuit());
}

TEST(InputScriptTest, PositionsAndWindowEventsApplyAtTheirFrames) {
    auto script = Engine::InputScript::Parse("1 screen 540 960\n2 down 100 200\n3 up 110 210\n"
                                             "4 key pause\n4 down\n5 focus out\n6 focus in\n7 quit\n",
                                             "w.txt");
    std::vector<std::string> window;
    // Receives the events meant for the window. They are kept as text, which makes both their
    // order and their frames easy to compare at the end.
    auto onWindow = [&](const Engine::InputScript::Event& e) {
        window.push_back(Engine::InputScript::Format(e));
    };
    // Frame 4 carries two events, a key and a down, and both must apply in the same call.
    for (int f = 0; f <= 7; ++f) {
        Engine::Input::BeginFrame();
        script.Apply(f, onWindow);
        if (f == 2) {
            EXPECT_TRUE(Engine::Input::PointerPressedThisFrame());
            EXPECT_EQ(Engine::Input::PointerPosition(), (Engine::Vector2{100.f, 200.f}));
        }
        if (f == 3) {
            EXPECT_TRUE(Engine::Input::PointerReleasedThisFrame());
            EXPECT_EQ(Engine::Input::PointerPosition(), (Engine::Vector2{110.f, 210.f}));
        }
        // Focus going lets a held pointer go, as the window does.
        EXPECT_EQ(Engine::Input::PointerHeld(), f == 2 || f == 4) << "frame " << f;
        EXPECT_EQ(Engine::Input::GetKeyDown(Engine::Key::Pause), f == 4) << "frame " << f;
    }
    // Four of the eight events arrive here: screen size, focus and quit. The pointer and key lines
    // went straight to Input and must not reach the callback.
    EXPECT_EQ(window, (std::vector<std::string>{"1 screen 540 960", "5 focus out", "6 focus in", "7 quit"}));
}

// The held state combines two sources, a hold key and the mouse button. It lasts while either is
// down, so letting go of the key while the mouse is pressed gives no release edge.
TEST(InputTest, KeyboardHoldCountsAsThePointer) {
    Engine::Input::BeginFrame();
    Engine::Input::SetHoldKeyDown('w', true);
    EXPECT_TRUE(Engine::Input::PointerHeld());
    EXPECT_TRUE(Engine::Input::PointerPressedThisFrame());
    Engine::Input::SetPointerDown(true);
    // Starts a new frame so that the press edge is gone and the check below sees just what letting
    // go of the key does.
    Engine::Input::BeginFrame();
    Engine::Input::SetHoldKeyDown('w', false);
    EXPECT_TRUE(Engine::Input::PointerHeld()) << "the mouse is still down";
    EXPECT_FALSE(Engine::Input::PointerReleasedThisFrame());
}

} // namespace
