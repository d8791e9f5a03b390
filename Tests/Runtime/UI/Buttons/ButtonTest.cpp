// The game's button: its published state, when a click fires for each trigger, and the canvas
// groups that switch it off.
#include "Runtime/UI/Buttons/Button.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Runtime/UI/Buttons/ButtonScaleAnimation.h"
#include "Tests/Support/EngineFixture.h"

using namespace Engine::UI;
using Tarvio::UI::Buttons::Button;
using Tarvio::UI::Buttons::ButtonState;
using Tarvio::UI::Buttons::TriggerType;

namespace {

// Sends pointer input and direct calls to one button and counts the clicks and state changes it
// publishes. The button sits inside a group, so a test can forbid interaction from above as well
// as on the button itself. Most input goes through the EventSystem, which finds the button by
// position; Press skips that step and tests the button's own conditions. Both listeners are
// attached in SetUp, so tests that care about exact state changes clear the list first.
class ButtonTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas_ = Canvas::Create("Canvas");
        group_ = RectTransform::Create("Group", canvas_->GetRectTransform());
        group_->StretchToParent();
        rect_ = RectTransform::Create("Button", group_);
        // Anchors and pivot in the corner make the button cover 0 to 200 across and 0 to 100 up,
        // so {50, 50} hits it and {500, 500} misses.
        rect_->SetAnchors({0.f, 0.f}, {0.f, 0.f});
        rect_->SetPivot({0.f, 0.f});
        rect_->SetSizeDelta({200.f, 100.f});
        rect_->GetGameObject()->AddComponent<Image>();
        button_ = rect_->GetGameObject()->AddComponent<Button>();
        button_->OnClick().Add({this, &ButtonTest::Clicked});
        button_->onStateChanged.Add({this, &ButtonTest::StateChanged});
    }
    void Clicked() { ++clicks_; }
    void StateChanged(ButtonState s) { states_.push_back(s); }

    Canvas* canvas_ = nullptr;
    RectTransform* group_ = nullptr;
    RectTransform* rect_ = nullptr;
    Button* button_ = nullptr;
    int clicks_ = 0;
    // Each published state in order, including those from before the test's first step.
    std::vector<ButtonState> states_;
};

TEST_F(ButtonTest, PointerUpClicksOnlyWhenReleasedOverTheButton) {
    // The two flags are "went down" and "went up" in this step; with both false the pointer only
    // moves.
    EventSystem::ProcessPointer({50.f, 50.f}, true, false);
    EXPECT_EQ(button_->CurrentState(), ButtonState::Pressed);
    EXPECT_EQ(clicks_, 0);
    EventSystem::ProcessPointer({500.f, 500.f}, false, false); // slides off
    // The press began on the button, but the release is elsewhere and so does not count as a
    // click.
    EventSystem::ProcessPointer({500.f, 500.f}, false, true);
    EXPECT_EQ(clicks_, 0);
    EventSystem::ProcessPointer({50.f, 50.f}, true, false);
    EventSystem::ProcessPointer({50.f, 50.f}, false, true);
    EXPECT_EQ(clicks_, 1);
    // After a full click the button stays selected and does not return to Normal.
    EXPECT_EQ(button_->CurrentState(), ButtonState::Selected);
}

TEST_F(ButtonTest, PointerDownClicksOnThePress) {
    button_->wiring.triggerType = TriggerType::PointerDown;
    EventSystem::ProcessPointer({50.f, 50.f}, true, false);
    EXPECT_EQ(clicks_, 1);
    // The release must not add a second click to the one made on the press.
    EventSystem::ProcessPointer({50.f, 50.f}, false, true);
    EXPECT_EQ(clicks_, 1);
}

// Only the primary pointer clicks: a right or middle press and release over the button, with
// either trigger, never does; the left button then still clicks.
TEST_F(ButtonTest, ARightOrMiddleButtonNeverClicks) {
    for (TriggerType trigger : {TriggerType::PointerUp, TriggerType::PointerDown}) {
        button_->wiring.triggerType = trigger;
        // Starts each trigger from zero, so the final count of 1 belongs to the left button alone.
        clicks_ = 0;
        for (PointerButton other : {PointerButton::Right, PointerButton::Middle}) {
            EventSystem::ProcessPointer({50.f, 50.f}, true, false, other);
            EventSystem::ProcessPointer({50.f, 50.f}, false, true, other);
        }
        EXPECT_EQ(clicks_, 0) << "trigger " << static_cast<int>(trigger);
        EventSystem::ProcessPointer({50.f, 50.f}, true, false, PointerButton::Left);
        EventSystem::ProcessPointer({50.f, 50.f}, false, true, PointerButton::Left);
        EXPECT_EQ(clicks_, 1) << "trigger " << static_cast<int>(trigger);
    }
}

TEST_F(ButtonTest, AGroupThatForbidsInteractionDisablesIt) {
    RunFrames(1);
    auto* g = group_->GetGameObject()->AddComponent<CanvasGroup>();
    g->SetInteractable(false);
    // No frame has run since the group changed: the button must follow at once.
    EXPECT_EQ(button_->CurrentState(), ButtonState::Disabled);
    EventSystem::ProcessPointer({50.f, 50.f}, true, false);
    EventSystem::ProcessPointer({50.f, 50.f}, false, true);
    EXPECT_EQ(clicks_, 0);
    // A nearer group that ignores its parents lets it work again.
    auto* own = rect_->GetGameObject()->AddComponent<CanvasGroup>();
    // The outer group still forbids interaction; the button's own group cuts it off from that.
    own->SetIgnoreParentGroups(true);
    EXPECT_NE(button_->CurrentState(), ButtonState::Disabled);
    button_->Press();
    EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonTest, StateChangesArePublishedOnce) {
    RunFrames(1);
    // Drops what was published during setup and the first frame.
    states_.clear();
    button_->SetInteractable(true); // unchanged: nothing published
    EXPECT_TRUE(states_.empty());
    button_->SetInteractable(false);
    button_->SetInteractable(false);
    // Two calls but one entry, because the second changes nothing.
    EXPECT_EQ(states_, std::vector<ButtonState>{ButtonState::Disabled});
    button_->Press();
    EXPECT_EQ(clicks_, 0);
}

TEST_F(ButtonTest, AnInactiveButtonDoesNotClick) {
    // An inactive object must refuse even a direct Press, which needs no pointer to find it.
    rect_->GetGameObject()->SetActive(false);
    button_->Press();
    EXPECT_EQ(clicks_, 0);
}

TEST_F(ButtonTest, TheScaleAnimationShrinksWhilePressedAndComesBack) {
    auto* scale = rect_->GetGameObject()->AddComponent<Tarvio::UI::Buttons::ButtonScaleAnimation>();
    scale->wiring.button = button_;
    RunFrames(1);
    EventSystem::ProcessPointer({50.f, 50.f}, true, false);
    // Long enough for the shrink to end, so the scale rests at 0.9 and is not caught on the way.
    RunFrames(12); // 0.2 s: past the 0.15 s press
    EXPECT_NEAR(rect_->GetTransform()->LocalScale().x, 0.9f, 1e-4f);
    EventSystem::ProcessPointer({50.f, 50.f}, false, true);
    RunFrames(12);
    EXPECT_NEAR(rect_->GetTransform()->LocalScale().x, 1.f, 1e-4f);
    // Disabled mid-press, it is back at its own size at once.
    EventSystem::ProcessPointer({50.f, 50.f}, true, false);
    // 0.05 s, a third of the press: the scale is still moving, so exactly 1 afterwards means it
    // was restored and not merely left alone.
    RunFrames(3);
    scale->SetEnabled(false);
    EXPECT_FLOAT_EQ(rect_->GetTransform()->LocalScale().x, 1.f);
}

TEST_F(ButtonTest, AScaleAnimationWithoutAButtonWarnsAndSwitchesOff) {
    CaptureLog();
    // The object has no Button and none is wired, so the animation has nothing to follow.
    auto* other =
        Engine::GameObject::Create("Loose")->AddComponent<Tarvio::UI::Buttons::ButtonScaleAnimation>();
    RunFrames(1);
    EXPECT_TRUE(LogContains("Button not assigned!"));
    EXPECT_FALSE(other->Enabled());
}

} // namespace
