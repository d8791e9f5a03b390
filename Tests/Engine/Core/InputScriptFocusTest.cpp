// Input scripts switch the window's focus out and in, as a player leaving the game would.
#include "Engine/Core/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputScript.h"

#include <gtest/gtest.h>

namespace {

// A script is parsed from text and then applied one frame number at a time, and its lines act on
// the engine's shared input and focus state. The test therefore removes its handler and resets
// Input when done.
TEST(InputScriptFocusTest, FocusLinesRaiseTheFocusNotificationAtTheirFrames) {
    std::vector<bool> focus;
    auto handler = Engine::Event<bool>::Handler::Bind(&focus, [&](bool has) { focus.push_back(has); });
    Engine::Application::FocusChanged.Add(handler);
    auto script = Engine::InputScript::Parse("1 down\n3 focus out\n5 focus in\n", "f.txt");
    script.Apply(1);
    EXPECT_TRUE(Engine::Input::PointerHeld());
    // Frame 2 has no line in the script, so applying it must raise nothing.
    script.Apply(2);
    EXPECT_TRUE(focus.empty());
    script.Apply(3);
    EXPECT_EQ(focus, std::vector<bool>{false});
    EXPECT_FALSE(Engine::Input::PointerHeld()) << "a pointer held when focus goes is let go";
    script.Apply(5);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    // The handler writes to the local vector by reference, so it must not stay registered after
    // the test returns.
    Engine::Application::FocusChanged.Remove(handler);
    Engine::Input::Reset();
}

TEST(InputScriptFocusTest, AnUnknownFocusChangeNamesTheFileAndLine) {
    try {
        Engine::InputScript::Parse("2 focus sideways\n", "g.txt");
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        // Lines are counted from 1, so the mistake in the first line is reported as "g.txt:1".
        EXPECT_NE(std::string(e.what()).find("g.txt:1"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("sideways"), std::string::npos) << e.what();
    }
}

} // namespace
