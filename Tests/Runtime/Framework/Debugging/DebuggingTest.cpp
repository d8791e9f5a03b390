// The debugging overlays: the corner double taps and their zones, and the overlays made only with
// logging on.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Save/SaveStore.h"
#include "Engine/Services/DebugConsole.h"
#include "Runtime/Framework/Core/CorvexCore.h"
#include "Runtime/Framework/Currency/GameCurrencyManager.h"
#include "Runtime/Framework/Debugging/DebuggingManager.h"
#include "Runtime/Framework/Debugging/DebuggingManagerBehaviour.h"
#include "Runtime/Framework/Input/InputManager.h"
#include "Runtime/Framework/PubSub/PubSubManager.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Tests/Support/EngineFixture.h"

#include <string>
#include <vector>

using namespace Corvex::Scripts::Systems;
using Engine::Services::DebugConsole;

namespace {

class DebuggingTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Screen::SetSize(1280, 720);
    }
    void TearDown() override {
        Engine::Screen::SetSize(1280, 720);
        EngineFixture::TearDown();
    }

    // Goes straight to CorvexCore, so the gesture tests do not depend on the logging setting that
    // InitializeDebuggers looks at.
    DebuggingManagerBehaviour* MakeBehaviour() {
        return CorvexCore::InitializeManagerBehaviour<DebuggingManagerBehaviour>();
    }

    // A tap released at `pixels` after `gapSeconds` of frames.
    void TapAt(Engine::Vector2 pixels, float gapSeconds) {
        Engine::Input::BeginFrame(); // no edge left over from the last tap
        // The half rounds to the nearest frame, so a product just under a whole number does not
        // lose one: 0.3 s gives 30 frames of 0.01 s.
        RunFrames(static_cast<int>(gapSeconds * 100.f + 0.5f), 0.01f);
        Engine::Input::BeginFrame();
        Engine::Input::SetPointerPosition(pixels);
        Engine::Input::SetPointerDown(true);
        // Press and release run in frames of zero length, so the time between two taps is the
        // requested gap and nothing more.
        RunFrames(1, 0.f);
        // Clears the press edge, so that the release is seen in a frame of its own.
        Engine::Input::BeginFrame();
        Engine::Input::SetPointerDown(false);
        RunFrames(1, 0.f);
    }
};

TEST_F(DebuggingTest, TwoTapsInTheTopRightCornerOpenTheConsoleOnlyWithin400Milliseconds) {
    MakeBehaviour();
    // The vertical axis points up: 710 of 720 is 10 px below the top edge.
    const Engine::Vector2 topRight{1270.f, 710.f};
    TapAt(topRight, 1.f);
    // Half a second is too late for a second tap, so this one counts as a new first tap; the next,
    // 0.3 s later, completes the pair.
    TapAt(topRight, 0.5f);
    EXPECT_FALSE(DebugConsole::IsOpen());
    TapAt(topRight, 0.3f);
    EXPECT_TRUE(DebugConsole::IsOpen());
}

TEST_F(DebuggingTest, EachCornerRunsItsOwnActionAndTheMiddleNone) {
    std::vector<std::string> ran;
    DebuggingManager::BottomRightCornerTrigger = [&] { ran.push_back("bottom right"); };
    DebuggingManager::BottomLeftCornerTrigger = [&] { ran.push_back("bottom left"); };
    MakeBehaviour();
    // The zones are squares of 128 px (a tenth of the width) at 1280x720.
    struct Case {
        Engine::Vector2 at;
        bool counter;
        bool console;
        const char* trigger;
    };
    const Case cases[] = {
        {{10.f, 710.f}, true, false, nullptr},          {{127.f, 593.f}, true, false, nullptr},
        {{10.f, 585.f}, false, false, nullptr}, // below the square: a height of 0.1 would take it
        {{1270.f, 10.f}, false, false, "bottom right"}, {{10.f, 10.f}, false, false, "bottom left"},
        {{640.f, 360.f}, false, false, nullptr},        {{640.f, 715.f}, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        DebugConsole::Close(); // each corner from a closed console without the counter
        DebugConsole::SetFrameRateCounterVisible(false);
        ran.clear();
        TapAt(c.at, 1.f);
        TapAt(c.at, 0.2f);
        EXPECT_EQ(DebugConsole::FrameRateCounterVisible(), c.counter);
        EXPECT_EQ(DebugConsole::IsOpen(), c.console);
        EXPECT_EQ(ran, c.trigger ? std::vector<std::string>{c.trigger} : std::vector<std::string>{});
    }
}

TEST_F(DebuggingTest, AMatchedCornerStartsTheNextGestureAfresh) {
    MakeBehaviour();
    const Engine::Vector2 topLeft{10.f, 710.f};
    TapAt(topLeft, 1.f);
    TapAt(topLeft, 0.2f);
    ASSERT_TRUE(DebugConsole::FrameRateCounterVisible());
    // A third quick tap is a first tap again, not a second one.
    TapAt(topLeft, 0.2f);
    EXPECT_TRUE(DebugConsole::FrameRateCounterVisible());
    // Completes a second pair, and the counter goes off again. Had the third tap been paired with
    // the second, it would have been hidden one tap earlier.
    TapAt(topLeft, 0.2f);
    EXPECT_FALSE(DebugConsole::FrameRateCounterVisible());
}

TEST_F(DebuggingTest, OnAPortraitScreenTheZonesAreStillSquares) {
    Engine::Screen::SetSize(720, 1280);
    MakeBehaviour();
    // 72 px square: 1280 - 72 = 1208 is the zone's lower edge.
    TapAt({700.f, 1212.f}, 1.f);
    TapAt({700.f, 1212.f}, 0.2f);
    EXPECT_TRUE(DebugConsole::IsOpen());
    // Closed by hand, so that the check at the end can tell whether the second pair opened it.
    DebugConsole::Close();
    TapAt({700.f, 1200.f}, 1.f);
    TapAt({700.f, 1200.f}, 0.2f);
    EXPECT_FALSE(DebugConsole::IsOpen());
}

TEST_F(DebuggingTest, TheGestureBehaviourIsMadeOnlyWithLoggingOn) {
    DebuggingManager::InitializeDebuggers(); // the shipped settings: logs on
    Engine::Transform* holder = CorvexCore::BehavioursHolder();
    bool found = false;
    // Looks for the behaviour by the name of its object among the holder's children, so renaming
    // that object breaks this test.
    for (int i = 0; i < holder->ChildCount(); ++i)
        found = found || holder->GetChild(i)->GetGameObject()->Name() == "Debugging Manager Behaviour";
    EXPECT_TRUE(found);
}

} // namespace
