// The interface drawn with OpenGL into an offscreen target: images land where their anchors
// put them, canvas-group alpha blends them over the scene, labels put glyph pixels down, and a
// full-screen dim folded into the scene looks as blended.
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
        canvas_ = Canvas::Create("Canvas");
    }
    void TearDown() override {
        RenderFixture::TearDown();
        Screen::SetSize(1280, 720);
    }
    RectTransform* Box(Vector2 anchor, Vector2 size, Color color) {
        auto* rt = RectTransform::Create("Box", canvas_->GetRectTransform());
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
    Canvas* canvas_ = nullptr;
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
    auto* rt = RectTransform::Create("Label", canvas_->GetRectTransform());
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

// The interface built before the scene, as a window's frame does it: a full-screen dim becomes
// the scene's cover, and the frame looks as it does with the dim blended over the scene.
TEST_F(UiDrawTest, AFoldedDimLooksLikeTheBlendedOne) {
    const int prepass = Renderer::AddScenePrepass([] { UiSystem::Prepare(); });
    const int overlay = Renderer::AddOverlayPass([] { UiSystem::Render(); });
    const auto drawPixels = [this] {
        Draw();
        return target_.ReadPixels();
    };
    const Color dimColor{0.1f, 0.2f, 0.4f, 0.45f};
    MakeCamera(); // the sky behind everything
    Mesh solid = Quad(2.f);
    Material solidMaterial("Solid");
    solidMaterial.color = {0.9f, 0.6f, 0.3f, 1.f};
    solidMaterial.unlit = true;
    MakeRenderer(&solid, &solidMaterial, {-0.8f, 0.f, 5.f});
    Mesh glass = Quad(2.f, Color{1.f, 1.f, 1.f, 0.5f});
    Material glassMaterial("Glass");
    glassMaterial.color = {0.2f, 0.9f, 0.3f, 1.f};
    glassMaterial.transparent = true;
    MakeRenderer(&glass, &glassMaterial, {0.6f, 0.2f, 4.f});
    // Brighter than white: the framebuffer keeps it clamped, and so must the cover.
    Mesh bright = Quad(1.f);
    Material brightMaterial("Bright");
    brightMaterial.color = {1.8f, 1.3f, 0.6f, 1.f};
    brightMaterial.unlit = true;
    MeshRenderer* brightRenderer = MakeRenderer(&bright, &brightMaterial, {-2.f, -1.f, 5.f});
    brightRenderer->GetGameObject()->SetActive(false);

    auto* dim = RectTransform::Create("Dim", canvas_->GetRectTransform());
    dim->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    dim->SetSizeDelta({0.f, 0.f});
    dim->GetGameObject()->AddComponent<Image>()->SetColor(dimColor);
    auto* box = RectTransform::Create("Box", canvas_->GetRectTransform());
    box->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    box->SetSizeDelta({200.f, 200.f});
    box->GetGameObject()->AddComponent<Image>()->SetColor({1.f, 0.5f, 0.f, 0.8f});

    const std::vector<uint8_t> folded = drawPixels();
    ASSERT_TRUE(Renderer::Stats().sceneCovered);
    // 16 reference units narrower (a pixel short of each side here): blended as before.
    dim->SetSizeDelta({-16.f, 0.f});
    const std::vector<uint8_t> blended = drawPixels();
    ASSERT_FALSE(Renderer::Stats().sceneCovered);

    const int width = target_.Width();
    const auto at = [width](int x, int y, int k) { return (static_cast<size_t>(y) * width + x) * 4 + k; };
    int largest = 0;
    for (int y = 0; y < target_.Height(); ++y)
        for (int x = 2; x < width - 2; ++x)
            for (int k = 0; k < 3; ++k)
                largest = std::max(largest, std::abs(folded[at(x, y, k)] - blended[at(x, y, k)]));
    // The blend rounds to 8 bits once more than the fold does.
    EXPECT_LE(largest, 2);

    // The bright quad under the cover: its clamped colour (as drawn without any dim) covered.
    brightRenderer->GetGameObject()->SetActive(true);
    dim->GetGameObject()->SetActive(false);
    const std::vector<uint8_t> plain = drawPixels();
    EXPECT_FALSE(Renderer::Stats().sceneCovered);
    dim->GetGameObject()->SetActive(true);
    dim->SetSizeDelta({0.f, 0.f});
    const std::vector<uint8_t> covered = drawPixels();
    ASSERT_TRUE(Renderer::Stats().sceneCovered);
    const int x = 49, y = 29; // inside the bright quad, outside the box
    ASSERT_EQ(plain[at(x, y, 0)], 255);
    const float dimColour[3] = {dimColor.r, dimColor.g, dimColor.b};
    for (int k = 0; k < 3; ++k) {
        const float expected = plain[at(x, y, k)] * (1.f - dimColor.a) + 255.f * dimColour[k] * dimColor.a;
        EXPECT_NEAR(covered[at(x, y, k)], expected, 2.f) << "channel " << k;
    }
    Renderer::RemoveScenePrepass(prepass);
    Renderer::RemoveOverlayPass(overlay);
}

} // namespace
