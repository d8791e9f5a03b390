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

class ButtonTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = Canvas::Create("Canvas");
        group = RectTransform::Create("Group", canvas->GetRectTransform());
        group->StretchToParent();
        rect = RectTransform::Create("Button", group);
        rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
        rect->SetPivot({0.f, 0.f});
        rect->SetSizeDelta({200.f, 100.f});
        rect->GetGameObject()->AddComponent<Image>();
        button = rect->GetGameObject()->AddComponent<Button>();
        button->OnClick().Add({this, &ButtonTest::Clicked});
        button->onStateChanged.Add({this, &ButtonTest::StateChanged});
    }
    void Clicked() { ++clicks; }
    void StateChanged(ButtonState s) { states.push_back(s); }

    Canvas* canvas = nullptr;
    RectTransform* group = nullptr;
    RectTransform* rect = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    std::vector<ButtonState> states;
};

TEST_F(ButtonTest, PointerUpClicksOnlyWhenReleasedOverTheButton) {
    EventSystem::ProcessPointer({50.f, 50.f}, true, false);
    EXPECT_EQ(button->CurrentState(), ButtonState::Pressed);
    EXPECT_EQ(clicks, 0);
    EventSystem::ProcessPointer({500.f, 500.f}, false, false); // slides off
    EventSystem::ProcessPointer({500.f, 500.f}, false, true);
    EXPECT_EQ(clicks, 0);
    EventSystem::ProcessPointer({50.f, 50.f}, true, false);
    EventSystem::ProcessPointer({50.f, 50.f}, false, true);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->CurrentState(), ButtonState::Selected);
}

TEST_F(ButtonTest, PointerDownClicksOnThePress) {
    button->wiring.triggerType = TriggerType::PointerDown;
    EventSystem::ProcessPointer({50.f, 50.f}, true, false);
    EXPECT_EQ(clicks, 1);
    EventSystem::ProcessPointer({50.f, 50.f}, false, true);
    EXPECT_EQ(clicks, 1);
}

// Only the primary pointer clicks: a right or middle press and release over the button, with
// either trigger, never does; the left button then still clicks.
TEST_F(ButtonTest, ARightOrMiddleButtonNeverClicks) {
    for (TriggerType trigger : {TriggerType::PointerUp, TriggerType::PointerDown}) {
        button->wiring.triggerType = trigger;
        clicks = 0;
        for (PointerButton other : {PointerButton::Right, PointerButton::Middle}) {
            EventSystem::ProcessPointer({50.f, 50.f}, true, false, other);
            EventSystem::ProcessPointer({50.f, 50.f}, false, true, other);
        }
        EXPECT_EQ(clicks, 0) << "trigger " << static_cast<int>(trigger);
        EventSystem::ProcessPointer({50.f, 50.f}, true, false, PointerButton::Left);
        EventSystem::ProcessPointer({50.f, 50.f}, false, true, PointerButton::Left);
        EXPECT_EQ(clicks, 1) << "trigger " << static_cast<int>(trigger);
    }
}

TEST_F(ButtonTest, AGroupThatForbidsInteractionDisablesIt) {
    RunFrames(1);
    auto* g = group->GetGameObject()->AddComponent<CanvasGroup>();
    g->SetInteractable(false);
    EXPECT_EQ(button->CurrentState(), ButtonState::Disabled);
    EventSystem::ProcessPointer({50.f, 50.f}, true, false);
    EventSystem::ProcessPointer({50.f, 50.f}, false, true);
    EXPECT_EQ(clicks, 0);
    // A nearer group that ignores its parents lets it work again.
    auto* own = rect->GetGameObject()->AddComponent<CanvasGroup>();
    own->SetIgnoreParentGroups(true);
    EXPECT_NE(button->CurrentState(), ButtonState::Disabled);
    button->Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, StateChangesArePublishedOnce) {
    RunFrames(1);
    states.clear();
    button->SetInteractable(true); // unchanged: nothing published
    EXPECT_TRUE(states.empty());
    button->SetInteractable(false);
    button->SetInteractable(false);
    EXPECT_EQ(states, std::vector<ButtonState>{ButtonState::Disabled});
    button->Press();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, AnInactiveButtonDoesNotClick) {
    rect->GetGameObject()->SetActive(false);
    button->Press();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TheScaleAnimationShrinksWhilePressedAndComesBack) {
    auto* scale = rect->GetGameObject()->AddComponent<Tarvio::UI::Buttons::ButtonScaleAnimation>();
    scale->wiring.button = button;
    RunFrames(1);
    EventSystem::ProcessPointer({50.f, 50.f}, true, false);
    RunFrames(12); // 0.2 s: past the 0.15 s press
    EXPECT_NEAR(rect->GetTransform()->LocalScale().x, 0.9f, 1e-4f);
    EventSystem::ProcessPointer({50.f, 50.f}, false, true);
    RunFrames(12);
    EXPECT_NEAR(rect->GetTransform()->LocalScale().x, 1.f, 1e-4f);
    // Disabled mid-press, it is back at its own size at once.
    EventSystem::ProcessPointer({50.f, 50.f}, true, false);
    RunFrames(3);
    scale->SetEnabled(false);
    EXPECT_FLOAT_EQ(rect->GetTransform()->LocalScale().x, 1.f);
}

TEST_F(ButtonTest, AScaleAnimationWithoutAButtonWarnsAndSwitchesOff) {
    CaptureLog();
    auto* other =
        Engine::GameObject::Create("Loose")->AddComponent<Tarvio::UI::Buttons::ButtonScaleAnimation>();
    RunFrames(1);
    EXPECT_TRUE(LogContains("Button not assigned!"));
    EXPECT_FALSE(other->Enabled());
}

} // namespace
