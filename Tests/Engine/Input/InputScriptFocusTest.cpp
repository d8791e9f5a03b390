// Input scripts switch the window's focus out and in, as a player leaving the game would.
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputScript.h"
#include "Engine/Platform/Application.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The script hands focus lines to the window side; the application raises them as the window's
// own focus changes, at the script's frames.
TEST(InputScriptFocusTest, FocusLinesRaiseTheFocusNotificationAtTheirFrames) {
    struct Change {
        int64_t frame;
        bool focused;
        bool pointerHeld;
        bool operator==(const Change&) const = default;
    };
    std::vector<Change> changes;
    auto handler = Engine::Event<bool>::Handler::Bind(&changes, [&](bool has) {
        changes.push_back({Engine::Time::FrameCount(), has, Engine::Input::PointerHeld()});
    });
    Engine::Application::FocusChanged.Add(handler);
    std::vector<bool> heldByFrame;
    Engine::FrameLoop::ClearHooks();
    Engine::FrameLoop::AddHook(Engine::FramePhase::AfterUpdate,
                               [&] { heldByFrame.push_back(Engine::Input::PointerHeld()); });
    Engine::ApplicationConfig config;
    config.headless = true;
    config.maxFrames = 7;
    config.inputScript = Engine::InputScript::Parse("1 down\n3 focus out\n5 focus in\n", "f.txt");
    {
        Engine::Application app(config);
        EXPECT_EQ(app.Run(), 0);
    }
    Engine::Application::FocusChanged.Remove(handler);
    Engine::FrameLoop::ClearHooks();
    EXPECT_EQ(heldByFrame, (std::vector<bool>{false, true, true, false, false, false, false}));
    // A pointer held when focus goes is let go before the notification.
    EXPECT_EQ(changes, (std::vector<Change>{{3, false, false}, {5, true, false}}));
}

TEST(InputScriptFocusTest, AnUnknownFocusChangeNamesTheFileAndLine) {
    try {
        Engine::InputScript::Parse("2 focus sideways\n", "g.txt");
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("g.txt:1"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("sideways"), std::string::npos) << e.what();
    }
}

} // namespace
