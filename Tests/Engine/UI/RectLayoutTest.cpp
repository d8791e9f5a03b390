// Anchored layout against the window: the canvas scales by its reference resolution, elements
// keep their anchors, pivots and anchored positions at any window size, and a Transform moved
// by a tween moves the anchored position with it.
#include "Tests/Engine/UI/UiFixture.h"

#include "Engine/Render/Camera.h"
#include "Engine/UI/UiFrame.h"
#include "Engine/UI/WorldAnchor.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class RectLayoutTest : public Testing::UiFixture {};

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
    EXPECT_NEAR(actual.width, expected.width, 1e-2f);
    EXPECT_NEAR(actual.height, expected.height, 1e-2f);
}

struct WindowCase {
    int width, height;
    float scale; // canvas units to pixels, matched halfway between width and height
};

class AnchorsAtWindowSize : public Testing::UiFixture, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(AnchorsAtWindowSize, ElementsFollowTheirAnchorsAndScale) {
    const WindowCase w = GetParam();
    Screen::SetSize(w.width, w.height);
    Canvas* canvas = MakeCanvas();
    EXPECT_NEAR(canvas->ScaleFactor(), w.scale, 1e-4f);
    RectTransform* root = canvas->GetRectTransform();

    // A timer box at the top centre, 20 units down; a button in the bottom-right corner; a bar
    // stretched across the bottom with 10-unit margins.
    RectTransform* timer = Element(root, "Timer", {0.5f, 1.f}, {300.f, 80.f}, {0.f, -20.f});
    RectTransform* corner = Element(root, "Corner", {1.f, 0.f}, {100.f, 50.f}, {-10.f, 10.f});
    RectTransform* bar = RectTransform::Create("Bar", root);
    bar->SetAnchors({0.f, 0.f}, {1.f, 0.f});
    bar->SetPivot({0.5f, 0.f});
    bar->SetOffsetMin({10.f, 10.f});
    bar->SetOffsetMax({-10.f, 40.f});

    const float W = static_cast<float>(w.width), H = static_cast<float>(w.height), s = w.scale;
    ExpectRect(timer->ScreenBounds(), {W / 2 - 150 * s, H - 100 * s, 300 * s, 80 * s});
    ExpectRect(corner->ScreenBounds(), {W - 110 * s, 10 * s, 100 * s, 50 * s});
    ExpectRect(bar->ScreenBounds(), {10 * s, 10 * s, W - 20 * s, 30 * s});
    EXPECT_TRUE(corner->ContainsScreenPoint({W - 60 * s, 35 * s}));
    EXPECT_FALSE(corner->ContainsScreenPoint({W - 5 * s, 35 * s}));
}

INSTANTIATE_TEST_SUITE_P(Windows, AnchorsAtWindowSize,
                         ::testing::Values(WindowCase{1280, 720, 1.f}, WindowCase{2560, 1440, 2.f},
                                           // Half as wide and twice as tall: the log blend gives 1.
                                           WindowCase{640, 1440, 1.f}));

TEST_F(RectLayoutTest, ChildRectsNestInsideParents) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = Element(canvas->GetRectTransform(), "Panel", {0.5f, 0.5f}, {400.f, 200.f});
    RectTransform* fill = RectTransform::Create("Fill", panel);
    fill->SetAnchors({0.f, 0.f}, {0.25f, 1.f});
    fill->SetPivot({0.f, 0.5f});
    fill->SetSizeDelta({0.f, -20.f});
    ExpectRect(fill->ScreenBounds(), {440.f, 270.f, 100.f, 180.f});
    // Scaling the panel about its pivot scales its children with it.
    panel->GetTransform()->SetLocalScale({2.f, 2.f, 1.f});
    ExpectRect(fill->ScreenBounds(), {240.f, 180.f, 200.f, 360.f});
}

TEST_F(RectLayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
    Canvas* canvas = MakeCanvas();
    RectTransform* box =
        Element(canvas->GetRectTransform(), "Box", {0.5f, 0.5f}, {100.f, 100.f}, {10.f, 0.f});
    UiFrame::Collect(); // writes the pivot's place into the Transform
    Transform* t = box->GetTransform();
    t->SetLocalPosition(t->LocalPosition() + Vector3{0.f, 30.f, 0.f});
    EXPECT_NEAR(box->AnchoredPosition().x, 10.f, 1e-4f);
    EXPECT_NEAR(box->AnchoredPosition().y, 30.f, 1e-4f);
    // Setting the anchored position wins over the moved Transform.
    box->SetAnchoredPosition({-50.f, 0.f});
    UiFrame::Collect();
    ExpectRect(box->ScreenBounds(), {540.f, 310.f, 100.f, 100.f});
}

TEST_F(RectLayoutTest, SizeWithCurrentAnchorsAccountsForTheStretch) {
    Canvas* canvas = MakeCanvas();
    RectTransform* strip = RectTransform::Create("Strip", canvas->GetRectTransform());
    strip->SetAnchors({0.f, 0.f}, {0.5f, 1.f});
    strip->SetSizeWithCurrentAnchors(Axis::Horizontal, 100.f);
    EXPECT_NEAR(strip->GetRect().width, 100.f, 1e-3f);
    EXPECT_NEAR(strip->SizeDelta().x, 100.f - 640.f, 1e-3f);
}

TEST_F(RectLayoutTest, SetScreenPositionPutsThePivotOnThePoint) {
    Screen::SetSize(2560, 1440);
    Canvas* canvas = MakeCanvas();
    RectTransform* panel =
        Element(canvas->GetRectTransform(), "Panel", {1.f, 1.f}, {400.f, 300.f}, {-20.f, -20.f});
    RectTransform* label = Element(panel, "Label", {0.f, 0.f}, {100.f, 40.f});
    label->SetPivot({0.5f, 0.5f});
    label->GetTransform()->SetLocalScale({0.5f, 0.5f, 1.f});
    label->SetScreenPosition({2000.f, 1000.f});
    const Rect bounds = label->ScreenBounds();
    EXPECT_NEAR(bounds.Center().x, 2000.f, 1e-2f);
    EXPECT_NEAR(bounds.Center().y, 1000.f, 1e-2f);
    EXPECT_NEAR(bounds.width, 100.f, 1e-2f); // 100 units x scale 0.5 x 2 pixels per unit
}

TEST_F(RectLayoutTest, AWorldAnchorFollowsItsTargetOnTheScreen) {
    auto* cameraObject = GameObject::Create("Camera");
    cameraObject->SetTag(Camera::MainCameraTag);
    cameraObject->AddComponent<Camera>();
    auto* target = GameObject::Create("Car")->GetTransform();
    target->SetPosition({0.f, 0.f, 10.f}); // straight ahead: the screen's centre

    Canvas* canvas = MakeCanvas();
    RectTransform* label = Element(canvas->GetRectTransform(), "Label", {0.f, 0.f}, {80.f, 40.f});
    label->SetPivot({0.5f, 0.f});
    auto* anchor = label->GetGameObject()->AddComponent<WorldAnchor>();
    anchor->SetTarget(target);
    UiFrame::Collect();
    EXPECT_NEAR(label->ScreenBounds().Center().x, 640.f, 0.5f);
    EXPECT_NEAR(label->ScreenBounds().y, 360.f, 0.5f);

    target->SetPosition({0.f, 0.f, -10.f}); // behind the camera: off the screen
    UiFrame::Collect();
    EXPECT_FALSE(label->ScreenBounds().Center().x >= 0.f && label->ScreenBounds().Center().x <= 1280.f);
    Object::Destroy(target->GetGameObject());
    RunFrames(1);
    UiFrame::Collect(); // a destroyed target reads as absent
    EXPECT_LT(label->ScreenBounds().XMax(), 0.f);
}

} // namespace
