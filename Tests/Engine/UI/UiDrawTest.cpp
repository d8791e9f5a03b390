// The interface drawn with OpenGL into an offscreen target: images land where their anchors
// put them, canvas-group alpha blends them over the scene, and labels put glyph pixels down.
// Skipped when this machine can make no GL context.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiSystem.h"
#include "Tests/Engine/Render/RenderFixture.h"

#include <epoxy/gl.h>

using namespace Engine;
using namespace Engine::UI;

namespace {

class UiDrawTest : public Testing::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped()) return;
        Screen::SetSize(target_.Width(), target_.Height()); // 160x90: an eighth of the reference
        canvas = Canvas::Create("Canvas");
    }
    void TearDown() override {
        RenderFixture::TearDown();
        Screen::SetSize(1280, 720);
    }
    RectTransform* Box(Vector2 anchor, Vector2 size, Color color) {
        auto* rt = RectTransform::Create("Box", canvas->GetRectTransform());
        rt->SetAnchors(anchor, anchor);
        rt->SetPivot(anchor);
        rt->SetSizeDelta(size);
        rt->GetGameObject()->AddComponent<Image>()->SetColor(color);
        return rt;
    }
    void DrawInterface() {
        target_.Bind();
        glViewport(0, 0, target_.Width(), target_.Height());
        glClearColor(0.f, 0.f, 1.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        UiSystem::Render();
        RenderTarget::Unbind();
    }
    Canvas* canvas = nullptr;
};

TEST_F(UiDrawTest, AnImageIsDrawnWhereItsAnchorsPutIt) {
    // 320x240 reference units in the bottom-left corner: 40x30 pixels here.
    Box({0.f, 0.f}, {320.f, 240.f}, Color::Red());
    DrawInterface();
    EXPECT_TRUE(Testing::Near(Pixel(5, 5), Color::Red()));
    EXPECT_TRUE(Testing::Near(Pixel(38, 28), Color::Red()));
    EXPECT_TRUE(Testing::Near(Pixel(42, 5), Color::Blue()));
    EXPECT_TRUE(Testing::Near(Pixel(5, 32), Color::Blue()));
    EXPECT_TRUE(Testing::Near(Pixel(150, 80), Color::Blue()));
}

TEST_F(UiDrawTest, LaterSiblingsDrawOverEarlierOnesAndGroupAlphaBlends) {
    Box({1.f, 1.f}, {400.f, 400.f}, Color::Green());
    RectTransform* top = Box({1.f, 1.f}, {200.f, 200.f}, Color::Red());
    DrawInterface();
    EXPECT_TRUE(Testing::Near(Pixel(155, 85), Color::Red()));
    EXPECT_TRUE(Testing::Near(Pixel(115, 55), Color::Green()));
    top->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    DrawInterface();
    EXPECT_TRUE(Testing::Near(Pixel(155, 85), {0.5f, 0.5f, 0.f, 1.f}, 0.05f));
}

TEST_F(UiDrawTest, ALabelPutsDownGlyphPixels) {
    auto* rt = RectTransform::Create("Label", canvas->GetRectTransform());
    rt->StretchToParent();
    Text* text = rt->GetGameObject()->AddComponent<Text>();
    text->SetFontSize(400.f); // 50 pixels here
    text->SetBold(true);
    text->SetText("III");
    DrawInterface();
    int white = 0;
    for (int x = 0; x < target_.Width(); ++x)
        if (Testing::Near(Pixel(x, 45), Color::White(), 0.1f)) ++white;
    EXPECT_GT(white, 10);
    EXPECT_TRUE(Testing::Near(Pixel(2, 2), Color::Blue()));
}

// Plain boxes and textured ones (a rounded sprite) drawn in turn: each takes its own program, and
// the switch back and forth keeps every colour and the rounded corner's cut.
TEST_F(UiDrawTest, PlainAndTexturedImagesInTurnKeepTheirLook) {
    Box({0.f, 0.f}, {320.f, 240.f}, Color::Red());
    RectTransform* rounded = Box({1.f, 0.f}, {320.f, 240.f}, Color::Green());
    rounded->GetGameObject()->GetComponent<Image>()->SetSprite(Sprites::RoundedRect(8));
    Box({0.f, 1.f}, {320.f, 240.f}, Color::Red());
    DrawInterface();
    EXPECT_TRUE(Testing::Near(Pixel(5, 5), Color::Red()));
    EXPECT_TRUE(Testing::Near(Pixel(140, 15), Color::Green()));
    EXPECT_TRUE(Testing::Near(Pixel(159, 0), Color::Blue(), 0.3f)); // cut off by the corner's round
    EXPECT_TRUE(Testing::Near(Pixel(5, 85), Color::Red()));
}

// A rounded panel's middle drawn untextured puts down the very pixels that filtering its white
// middle does, edges and corners included.
TEST_F(UiDrawTest, ASlicedPanelsPlainMiddleMatchesItsTexturedOne) {
    const auto rounded = Sprites::RoundedRect(6);
    auto textured = std::make_shared<Sprite>(*rounded);
    textured->whiteCentre = false;
    const Color tint{0.2f, 0.4f, 0.7f, 0.8f};
    const std::pair<Vector2, std::shared_ptr<const Sprite>> panels[] = {{{0.f, 0.f}, rounded},
                                                                        {{1.f, 0.f}, textured}};
    for (const auto& [anchor, sprite] : panels) {
        Image* image = Box(anchor, {560.f, 600.f}, tint)->GetGameObject()->GetComponent<Image>();
        image->SetSprite(sprite);
        image->SetType(ImageType::Sliced);
    }
    DrawInterface();
    // 70x75 pixels each, the left one at x 0, the right one at x 90.
    for (int y = 0; y < 75; ++y)
        for (int x = 0; x < 70; ++x) {
            const Color plain = Pixel(x, y), sampled = Pixel(90 + x, y);
            ASSERT_TRUE(plain.r == sampled.r && plain.g == sampled.g && plain.b == sampled.b)
                << x << "," << y;
        }
    EXPECT_FALSE(Testing::Near(Pixel(35, 37), Color::Blue()));
}

} // namespace
