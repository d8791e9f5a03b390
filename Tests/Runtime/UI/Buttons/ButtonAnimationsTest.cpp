// A button's looks: the colour and the sprite of each state (None shows the normal one), the
// warnings of a look without a button or an image, the shine's positions and its sweep, stopped
// while the button is disabled, and the advertisement button following the ad's availability.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"
#include "Runtime/Services/Advertising/AdvertisingManager.h"
#include "Runtime/UI/Animations/UIShine.h"
#include "Runtime/UI/Buttons/AdsButton.h"
#include "Runtime/UI/Buttons/ButtonImageAnimations.h"
#include "Runtime/UI/Buttons/ButtonShineAnimation.h"
#include "Tests/Support/EngineFixture.h"

#include <memory>

using namespace Tarvio::UI::Buttons;
using Engine::UI::RectTransform;
using Zelvar::UI::Animations::UIShine;

namespace {

// Builds buttons on a canvas, moves them between states and checks what their companion components
// do to the image or the shine. MakeButtonObject gives the plain button, and the shine fixture
// derived from this one adds a moving child to it. Components that need settings are mostly added
// inside a ConstructionScope, so that they wake with the settings in place; those added outside
// one wake at once. Time passes only through RunFrames, so sweeps are checked at known frame
// counts.
class ButtonAnimationsTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas_ = Engine::UI::Canvas::Create("Canvas");
    }

    // A 200x80 button, centred, with an image unless asked otherwise.
    RectTransform* MakeButtonObject(bool withImage = true) {
        RectTransform* rect = RectTransform::Create("Button", canvas_->GetRectTransform());
        rect->SetSizeDelta({200.f, 80.f});
        if (withImage) rect->GetGameObject()->AddComponent<Engine::UI::Image>();
        rect->GetGameObject()->AddComponent<Button>();
        return rect;
    }

    Engine::UI::Canvas* canvas_ = nullptr;
};

// Pairs a state with the action that takes a refreshed button into it; the name only labels a
// failure.
struct StateCase {
    const char* name;
    std::function<void(Button*)> reach;
    ButtonState state;
};

// The order matters: the row index also picks the expected colour and sprite, so a row moved here
// has to move there too. The normal row does nothing, as a refreshed button is already in that
// state.
const StateCase States[] = {
    {"normal", [](Button*) {}, ButtonState::Normal},
    {"pressed", [](Button* b) { b->OnPointerDown({}); }, ButtonState::Pressed},
    {"selected", [](Button* b) { b->OnSelect(); }, ButtonState::Selected},
    {"disabled", [](Button* b) { b->SetInteractable(false); }, ButtonState::Disabled},
};

TEST_F(ButtonAnimationsTest, EachStateShowsItsColourAndItsSprite) {
    // A different argument for each state, 8 to 11, gives four sprites to tell apart.
    const auto spriteFor = [](int i) { return Engine::UI::Sprites::Circle(8 + i); };
    // Only the selected colour is assigned by the test. The white and the two greys are what the
    // colour animation uses when nothing is set, so this table also pins those defaults.
    const Engine::Color colours[] = {Engine::Color::White(),
                                     {0.71f, 0.71f, 0.71f, 1.f},
                                     {0.2f, 0.6f, 1.f, 1.f},
                                     {0.36f, 0.36f, 0.36f, 1.f}};
    for (int i = 0; i < 4; ++i) {
        const StateCase& c = States[i];
        SCOPED_TRACE(c.name);
        // Colour and sprite are tried on two separate buttons, so neither look can hide a fault in
        // the other.
        RectTransform* colourRect = MakeButtonObject();
        RectTransform* spriteRect = MakeButtonObject();
        ButtonColorAnimation* colour = nullptr;
        ButtonSpriteAnimation* sprite = nullptr;
        std::shared_ptr<const Engine::UI::Sprite> sprites[4];
        for (int s = 0; s < 4; ++s)
            sprites[s] = spriteFor(s);
        {
            // Closes before the first frame, so both animations wake with their states filled in.
            Engine::ConstructionScope scope;
            colour = colourRect->GetGameObject()->AddComponent<ButtonColorAnimation>();
            colour->states.selected = colours[2];
            sprite = spriteRect->GetGameObject()->AddComponent<ButtonSpriteAnimation>();
            sprite->states.normal = sprites[0];
            sprite->states.pressed = sprites[1];
            sprite->states.selected = sprites[2];
            sprite->states.disabled = sprites[3];
        }
        RunFrames(1);
        for (Button* b : {colourRect->GetComponent<Button>(), spriteRect->GetComponent<Button>()}) {
            // Settles the button in a known state first, so that the action starts from Normal.
            b->RefreshState();
            c.reach(b);
            EXPECT_EQ(b->CurrentState(), c.state);
        }
        EXPECT_EQ(colourRect->GetComponent<Engine::UI::Image>()->GetColor(), colours[i]);
        // Sprites are compared by pointer: the image must show the very object that was assigned,
        // not an equal one.
        EXPECT_EQ(spriteRect->GetComponent<Engine::UI::Image>()->GetSprite(), sprites[i]);
    }
}

TEST_F(ButtonAnimationsTest, BeforeTheFirstRefreshTheNormalLookShows) {
    Engine::UI::Image* image = nullptr;
    Button* button = nullptr;
    {
        Engine::ConstructionScope scope;
        RectTransform* rect = RectTransform::Create("Button", canvas_->GetRectTransform());
        image = rect->GetGameObject()->AddComponent<Engine::UI::Image>();
        // Red is neither the default nor the expected colour, so green can only have come from the
        // animation's normal state.
        image->SetColor(Engine::Color::Red());
        button = rect->GetGameObject()->AddComponent<Button>();
        // Switched off inside the scope, before the button can wake and refresh itself.
        button->SetEnabled(false); // never refreshed: its state stays None
        auto* colour = rect->GetGameObject()->AddComponent<ButtonColorAnimation>();
        colour->states.normal = Engine::Color::Green();
    }
    EXPECT_EQ(button->CurrentState(), ButtonState::None);
    EXPECT_EQ(image->GetColor(), Engine::Color::Green());
}

TEST_F(ButtonAnimationsTest, ALookWithoutAButtonOrAnImageWarnsAndSwitchesItselfOff) {
    CaptureLog();
    Engine::GameObject* bare = Engine::GameObject::Create("Bare");
    // No scope here: the component wakes within this call and finds no button. The image comes
    // afterwards, and the component stays off.
    auto* noButton = bare->AddComponent<ButtonColorAnimation>();
    bare->AddComponent<Engine::UI::Image>();
    EXPECT_FALSE(noButton->Enabled());
    RectTransform* rect = MakeButtonObject(false);
    auto* noImage = rect->GetGameObject()->AddComponent<ButtonSpriteAnimation>();
    EXPECT_FALSE(noImage->Enabled());
    EXPECT_TRUE(LogContains("Image not found!"));
    auto* other = Engine::GameObject::Create("Other");
    other->AddComponent<Engine::UI::Image>();
    other->AddComponent<ButtonSpriteAnimation>();
    EXPECT_TRUE(LogContains("Button not assigned!"));
}

// Places a shine under the button as its child, which is why the tests find the button through the
// shine's parent.
class ShineTest : public ButtonAnimationsTest {
protected:
    // A 40-wide shine inside a 200-wide button.
    UIShine* MakeShine(bool autoplay) {
        RectTransform* rect = MakeButtonObject();
        RectTransform* shineRect = RectTransform::Create("Shine", rect);
        shineRect->SetSizeDelta({40.f, 80.f});
        // The height of 7 is arbitrary but not zero, so a sweep that overwrote y would be noticed.
        shineRect->SetAnchoredPosition({0.f, 7.f});
        // Ends on return, so autoplay and the rectangle are both set before the shine wakes and
        // reads them.
        Engine::ConstructionScope scope;
        UIShine* shine = shineRect->GetGameObject()->AddComponent<UIShine>();
        shine->wiring.autoplay = autoplay;
        shine->wiring.shineRect = shineRect;
        return shine;
    }
    static float X(UIShine* shine) { return shine->wiring.shineRect->AnchoredPosition().x; }
};

TEST_F(ShineTest, PositionsRunFromJustLeftToJustRightOfTheParent) {
    UIShine* shine = MakeShine(false);
    // Half the parent plus half the shine is 100 + 20 = 120, the distance at which the shine is
    // just out of sight. The position is -120 + 240 * t, so 0.25 gives -60. Values outside 0 to 1
    // are held at the ends: -1 gives -120 and 3 gives 120.
    const std::pair<float, float> cases[] = {{0.f, -120.f},  {1.f, 120.f},   {0.5f, 0.f},
                                             {0.25f, -60.f}, {-1.f, -120.f}, {3.f, 120.f}};
    for (auto [t, x] : cases) {
        shine->SetPosition(t);
        EXPECT_FLOAT_EQ(X(shine), x) << t;
        EXPECT_FLOAT_EQ(shine->wiring.shineRect->AnchoredPosition().y, 7.f);
    }
}

TEST_F(ShineTest, ASweepStartsAfterItsDelayCrossesAndWaitsBeforeTheNext) {
    UIShine* shine = MakeShine(true);
    EXPECT_TRUE(shine->IsShining());
    EXPECT_FLOAT_EQ(X(shine), -120.f);
    // Frames are a sixtieth of a second here, and the counts below add up: 24, 60, 100, 160 and
    // 235 frames since the start.
    RunFrames(24); // 0.4 s: still in the start delay
    EXPECT_FLOAT_EQ(X(shine), -120.f);
    RunFrames(36); // 0.5 s into the sweep: the eased middle
    // Half of the sweep's time is also half of its way. The tolerance of 12 is a twentieth of the
    // 240 travelled and allows for a frame of drift.
    EXPECT_NEAR(X(shine), 0.f, 12.f);
    RunFrames(40); // sweep over, waiting
    EXPECT_FLOAT_EQ(X(shine), 120.f);
    RunFrames(60);
    EXPECT_FLOAT_EQ(X(shine), 120.f);
    RunFrames(75); // the next sweep has begun
    // Left of the middle again: after resting at 120 the shine has jumped back and is in the first
    // half of a new sweep.
    EXPECT_LT(X(shine), 0.f);
}

TEST_F(ShineTest, TheButtonsShineStopsWhileItIsDisabledAndRestartsWhenItIsNot) {
    // Autoplay is off, so any shining below was started by the button's animation.
    UIShine* shine = MakeShine(false);
    Button* button = shine->wiring.shineRect->ParentRect()->GetComponent<Button>();
    Zelvar::UI::Buttons::ButtonShineAnimation* animation = nullptr;
    {
        Engine::ConstructionScope scope;
        animation = button->GetGameObject()->AddComponent<Zelvar::UI::Buttons::ButtonShineAnimation>();
        animation->target.shine = shine;
    }
    // Publishes the button's state, which starts the shine without waiting for a frame.
    button->RefreshState();
    EXPECT_TRUE(shine->IsShining());
    RunFrames(60);
    // Makes sure the sweep has left its start; otherwise the check for the return to -120 would
    // prove nothing.
    ASSERT_GT(X(shine), -120.f);
    button->SetInteractable(false);
    EXPECT_FALSE(shine->IsShining());
    EXPECT_FLOAT_EQ(X(shine), -120.f);
    button->SetInteractable(true);
    EXPECT_TRUE(shine->IsShining());
}

TEST_F(ShineTest, TheAdsButtonFollowsTheRewardedAdvertisementEveryFrameShineIncluded) {
    using Corvex::Scripts::Systems::Advertising::AdvertisingManager;
    UIShine* shine = MakeShine(false);
    Button* button = shine->wiring.shineRect->ParentRect()->GetComponent<Button>();
    int clicks = 0;
    struct Counter {
        int* n;
        void On() { ++*n; }
    } counter{&clicks};
    // Counts real clicks, so the test sees whether a press gets through and not just which state
    // is shown.
    button->OnClick().Add({&counter, &Counter::On});
    {
        Engine::ConstructionScope scope;
        button->GetGameObject()->AddComponent<Zelvar::UI::Buttons::ButtonShineAnimation>()->target.shine =
            shine;
        button->GetGameObject()->AddComponent<Zelvar::UI::Buttons::AdsButton>();
    }
    // Goes through both changes, on and off, and repeats the first to show that the button
    // recovers.
    for (bool available : {false, true, false, true}) {
        SCOPED_TRACE(available);
        AdvertisingManager::SetIsRewardedAdAvailable(available);
        // The availability is followed frame by frame, so one frame must pass before the button
        // and its shine agree with it.
        RunFrames(1);
        EXPECT_EQ(button->CurrentState(), available ? ButtonState::Normal : ButtonState::Disabled);
        EXPECT_EQ(shine->IsShining(), available);
        const int before = clicks;
        // A press on the disabled button has to leave the count as it was.
        button->Press();
        EXPECT_EQ(clicks, before + (available ? 1 : 0));
    }
    // The availability belongs to the manager and not to this fixture, so it is put back for the
    // tests that follow.
    AdvertisingManager::SetIsRewardedAdAvailable(false);
}

} // namespace
