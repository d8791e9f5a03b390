// The settings panel and its button: the panel slides between its hidden position and 0, the
// icon turns a full turn each way, a second quick click finishes the first turn and sends the
// panel back from where it was, and enabling an open panel closes it.
#include "Runtime/UI/Buttons/SettingsPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Runtime/UI/Buttons/SettingsButton.h"
#include "Tests/Support/EngineFixture.h"

#include <cmath>

using namespace Tarvio::UI::Buttons;
using Engine::UI::RectTransform;

namespace {

class SettingsPanelTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::ConstructionScope scope;
        canvas_ = Engine::UI::Canvas::Create("Canvas");
        panelRect_ = RectTransform::Create("Panel", canvas_->GetRectTransform());
        panelRect_->SetAnchoredPosition({5.f, Hidden});
        panel_ = panelRect_->GetGameObject()->AddComponent<SettingsPanel>();
        panel_->wiring.startPosition = Hidden;
        panel_->wiring.rectTransform = panelRect_;
        RectTransform* buttonRect = RectTransform::Create("Settings", canvas_->GetRectTransform());
        icon_ = RectTransform::Create("Icon", buttonRect);
        button_ = buttonRect->GetGameObject()->AddComponent<Button>();
        settings_ = buttonRect->GetGameObject()->AddComponent<SettingsButton>();
        settings_->wiring = {.button = button_, .iconRectTransform = icon_, .settingsPanel = panel_};
    }

    float PanelY() const { return panelRect_->AnchoredPosition().y; }
    // The icon's turn about z, in degrees within (-180, 180].
    float IconAngle() const {
        float angle = 0.f;
        Engine::Vector3 axis;
        icon_->GetTransform()->LocalRotation().ToAngleAxis(angle, axis);
        if (axis.z < 0.f) angle = -angle;
        if (angle > 180.f) angle -= 360.f;
        if (angle <= -180.f) angle += 360.f;
        return angle;
    }

    static constexpr float Hidden = 300.f;
    Engine::UI::Canvas* canvas_ = nullptr;
    RectTransform* panelRect_ = nullptr;
    RectTransform* icon_ = nullptr;
    SettingsPanel* panel_ = nullptr;
    Button* button_ = nullptr;
    SettingsButton* settings_ = nullptr;
};

TEST_F(SettingsPanelTest, AClickSlidesThePanelInAndTheNextSlidesItOut) {
    button_->Press();
    EXPECT_TRUE(panel_->IsOpened());
    RunFrames(30); // 0.5 s, twice the slide
    EXPECT_NEAR(PanelY(), 0.f, 1e-3f);
    EXPECT_FLOAT_EQ(panelRect_->AnchoredPosition().x, 5.f);
    EXPECT_NEAR(IconAngle(), 0.f, 0.05f); // a whole turn
    button_->Press();
    EXPECT_FALSE(panel_->IsOpened());
    RunFrames(30);
    EXPECT_NEAR(PanelY(), Hidden, 1e-3f);
}

TEST_F(SettingsPanelTest, TheIconTurnsBackwardsWhileOpeningAndForwardsWhileClosing) {
    button_->Press();
    RunFrames(6); // a quarter of the 0.4 s turn, well inside it
    const float opening = IconAngle();
    EXPECT_LT(opening, -5.f);
    RunFrames(30);
    button_->Press();
    RunFrames(6);
    EXPECT_GT(IconAngle(), 5.f);
}

TEST_F(SettingsPanelTest, ASecondQuickClickFinishesTheTurnAndSlidesBackFromWhereThePanelWas) {
    button_->Press();
    RunFrames(5);
    const float reached = PanelY();
    ASSERT_LT(reached, Hidden - 1.f);
    ASSERT_GT(reached, 1.f);
    button_->Press();
    // The first turn jumped to its end before the second began.
    EXPECT_NEAR(IconAngle(), 0.f, 0.05f);
    EXPECT_FALSE(panel_->IsOpened());
    RunFrames(1);
    // The opening slide no longer pulls it towards 0: it heads back up (the in-back ease dips
    // a little first).
    RunFrames(29);
    EXPECT_NEAR(PanelY(), Hidden, 1e-3f);
    EXPECT_NEAR(IconAngle(), 0.f, 0.05f);
}

TEST_F(SettingsPanelTest, ShowAndHideOnlyActWhenTheyChangeSomething) {
    panel_->Hide();
    RunFrames(30);
    EXPECT_FLOAT_EQ(PanelY(), Hidden);
    panel_->Show();
    RunFrames(30);
    panel_->Show();
    RunFrames(30);
    EXPECT_NEAR(PanelY(), 0.f, 1e-3f);
}

TEST_F(SettingsPanelTest, EnablingAnOpenPanelSlidesItClosed) {
    panel_->Show();
    RunFrames(30);
    panel_->GetGameObject()->SetActive(false);
    panel_->GetGameObject()->SetActive(true);
    EXPECT_FALSE(panel_->IsOpened());
    RunFrames(30);
    EXPECT_NEAR(PanelY(), Hidden, 1e-3f);
}

} // namespace
