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
        canvas = Engine::UI::Canvas::Create("Canvas");
        panelRect = RectTransform::Create("Panel", canvas->GetRectTransform());
        panelRect->SetAnchoredPosition({5.f, Hidden});
        panel = panelRect->GetGameObject()->AddComponent<SettingsPanel>();
        panel->wiring.startPosition = Hidden;
        panel->wiring.rectTransform = panelRect;
        RectTransform* buttonRect = RectTransform::Create("Settings", canvas->GetRectTransform());
        icon = RectTransform::Create("Icon", buttonRect);
        button = buttonRect->GetGameObject()->AddComponent<Button>();
        settings = buttonRect->GetGameObject()->AddComponent<SettingsButton>();
        settings->wiring = {.button = button, .iconRectTransform = icon, .settingsPanel = panel};
    }

    float PanelY() const { return panelRect->AnchoredPosition().y; }
    // The icon's turn about z, in degrees within (-180, 180].
    float IconAngle() const {
        float angle = 0.f;
        Engine::Vector3 axis;
        icon->GetTransform()->LocalRotation().ToAngleAxis(angle, axis);
        if (axis.z < 0.f) angle = -angle;
        if (angle > 180.f) angle -= 360.f;
        if (angle <= -180.f) angle += 360.f;
        return angle;
    }

    static constexpr float Hidden = 300.f;
    Engine::UI::Canvas* canvas = nullptr;
    RectTransform* panelRect = nullptr;
    RectTransform* icon = nullptr;
    SettingsPanel* panel = nullptr;
    Button* button = nullptr;
    SettingsButton* settings = nullptr;
};

TEST_F(SettingsPanelTest, AClickSlidesThePanelInAndTheNextSlidesItOut) {
    button->Press();
    EXPECT_TRUE(panel->IsOpened());
    RunFrames(30); // 0.5 s, twice the slide
    EXPECT_NEAR(PanelY(), 0.f, 1e-3f);
    EXPECT_FLOAT_EQ(panelRect->AnchoredPosition().x, 5.f);
    EXPECT_NEAR(IconAngle(), 0.f, 0.05f); // a whole turn
    button->Press();
    EXPECT_FALSE(panel->IsOpened());
    RunFrames(30);
    EXPECT_NEAR(PanelY(), Hidden, 1e-3f);
}

TEST_F(SettingsPanelTest, TheIconTurnsBackwardsWhileOpeningAndForwardsWhileClosing) {
    button->Press();
    RunFrames(6); // a quarter of the 0.4 s turn, well inside it
    const float opening = IconAngle();
    EXPECT_LT(opening, -5.f);
    RunFrames(30);
    button->Press();
    RunFrames(6);
    EXPECT_GT(IconAngle(), 5.f);
}

TEST_F(SettingsPanelTest, ASecondQuickClickFinishesTheTurnAndSlidesBackFromWhereThePanelWas) {
    button->Press();
    RunFrames(5);
    const float reached = PanelY();
    ASSERT_LT(reached, Hidden - 1.f);
    ASSERT_GT(reached, 1.f);
    button->Press();
    // The first turn jumped to its end before the second began.
    EXPECT_NEAR(IconAngle(), 0.f, 0.05f);
    EXPECT_FALSE(panel->IsOpened());
    RunFrames(1);
    // The opening slide no longer pulls it towards 0: it heads back up (the in-back ease dips
    // a little first).
    RunFrames(29);
    EXPECT_NEAR(PanelY(), Hidden, 1e-3f);
    EXPECT_NEAR(IconAngle(), 0.f, 0.05f);
}

TEST_F(SettingsPanelTest, ShowAndHideOnlyActWhenTheyChangeSomething) {
    panel->Hide();
    RunFrames(30);
    EXPECT_FLOAT_EQ(PanelY(), Hidden);
    panel->Show();
    RunFrames(30);
    panel->Show();
    RunFrames(30);
    EXPECT_NEAR(PanelY(), 0.f, 1e-3f);
}

TEST_F(SettingsPanelTest, EnablingAnOpenPanelSlidesItClosed) {
    panel->Show();
    RunFrames(30);
    panel->GetGameObject()->SetActive(false);
    panel->GetGameObject()->SetActive(true);
    EXPECT_FALSE(panel->IsOpened());
    RunFrames(30);
    EXPECT_NEAR(PanelY(), Hidden, 1e-3f);
}

} // namespace
