// Sliders: the value is clamped into its range, the fill's anchors follow it, changes are
// announced once, and pressing along an interactable slider sets the value there.
#include "Engine/UI/Slider.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Tests/Engine/UI/UiFixture.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// Drives one slider through its setters and through simulated pointer presses, then reads back its
// value, the anchors of its fill and the announcements it made. SetUp builds a slider 400 wide
// with its left edge at x 100, gives it a stretched fill and subscribes Changed, which appends
// each announced value to announced_ in order.
class SliderTest : public Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        RectTransform* rt =
            Element(MakeCanvas()->GetRectTransform(), "Slider", {0.f, 0.f}, {400.f, 40.f}, {100.f, 100.f});
        AddImage(rt);
        fill_ = RectTransform::Create("Fill", rt);
        fill_->StretchToParent();
        slider_ = rt->GetGameObject()->AddComponent<Slider>();
        slider_->SetFillRect(fill_);
        // Subscribed after the rest of the setup, so announced_ holds only what a test itself
        // causes.
        slider_->OnValueChanged.Add({this, &SliderTest::Changed});
    }
    void Changed(float v) { announced_.push_back(v); }

    RectTransform* fill_ = nullptr;
    Slider* slider_ = nullptr;
    std::vector<float> announced_;
};

TEST_F(SliderTest, TheFillFollowsTheValueInItsRange) {
    slider_->SetMaxValue(4.f);
    slider_->SetValue(1.f);
    // 1 of 4 is a quarter, which is 100 of the slider's 400 pixels.
    EXPECT_FLOAT_EQ(fill_->AnchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(fill_->AnchorMin().x, 0.f);
    EXPECT_NEAR(fill_->ScreenBounds().width, 100.f, 1e-3f);
    slider_->SetValue(9.f);
    EXPECT_FLOAT_EQ(slider_->Value(), 4.f);
    slider_->SetValue(4.f); // unchanged: not announced again
    slider_->SetValueWithoutNotify(2.f);
    // The clamped 4 is announced, not the requested 9, and the silent 2 is missing although it
    // moves the fill to one half.
    EXPECT_EQ(announced_, (std::vector<float>{1.f, 4.f}));
    EXPECT_FLOAT_EQ(fill_->AnchorMax().x, 0.5f);
}

TEST_F(SliderTest, RightToLeftFillsFromTheRight) {
    slider_->SetDirection(SliderDirection::RightToLeft);
    slider_->SetValue(0.25f);
    // The filled quarter runs from 1 - 0.25 = 0.75 to the right edge.
    EXPECT_FLOAT_EQ(fill_->AnchorMin().x, 0.75f);
    EXPECT_FLOAT_EQ(fill_->AnchorMax().x, 1.f);
}

TEST_F(SliderTest, PressingSetsTheValueUnlessTheGroupForbids) {
    slider_->SetWholeNumbers(false);
    // (200 - 100) / 400 = 0.25.
    EventSystem::ProcessPointer({200.f, 120.f}, true, false); // a quarter along
    EXPECT_NEAR(slider_->Value(), 0.25f, 1e-4f);
    // Ends the first press, so the next one counts as new.
    EventSystem::ProcessPointer({200.f, 120.f}, false, true);
    slider_->GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    // Would give (400 - 100) / 400 = 0.75 if the press were accepted.
    EventSystem::ProcessPointer({400.f, 120.f}, true, false);
    EXPECT_NEAR(slider_->Value(), 0.25f, 1e-4f);
}

} // namespace
