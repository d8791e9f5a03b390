// A full-screen dim at the bottom of the interface is folded into the 3D scene's drawing: only
// an untextured, one-coloured pair of triangles tiling a rectangle over the whole screen is taken,
// and the frame drawn that way matches the frame with the dim blended over the scene.
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/UiMesh.h"
#include "Engine/UI/UiSystem.h"
#include "Tests/Engine/Render/RenderFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace Engine;
using namespace Engine::UI;

namespace {

const Color kDim{0.1f, 0.2f, 0.4f, 0.45f};

struct CoverCase {
    const char* name;
    Rect rect;                // screen pixels of the first quad (the screen is 100 x 50)
    const UiTexture* texture; // nullptr: untextured
    bool secondColour;        // one corner in another colour
    bool splitOtherWay;       // the two triangles share the other diagonal
    bool drawnFirst;          // nothing else comes before it
    bool expected;
};

class LeadingCoverTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(LeadingCoverTest, OnlyAWholeScreenPlainQuadOfOneColourIsACover) {
    const CoverCase& c = GetParam();
    UiMesh mesh;
    const Vector2 small[4] = {{10.f, 10.f}, {10.f, 20.f}, {20.f, 20.f}, {20.f, 10.f}};
    if (!c.drawnFirst) mesh.AddQuad(small, {0.f, 0.f, 1.f, 1.f}, Color::Red());
    mesh.SetTexture(c.texture);
    const Rect& r = c.rect;
    const Vector2 corners[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    if (c.splitOtherWay) {
        TriangleList list;
        list.AddTriangle(corners[0], corners[1], corners[3], {}, {}, {});
        list.AddTriangle(corners[1], corners[2], corners[3], {}, {}, {});
        mesh.AddTriangles(list, Affine2{}, kDim);
    } else {
        mesh.AddQuad(corners, {0.f, 0.f, 1.f, 1.f}, kDim);
    }
    // What comes after the cover, in another colour, is not part of it.
    if (c.secondColour) mesh.AddQuad(small, {0.f, 0.f, 1.f, 1.f}, Color::Red());
    Color found;
    ASSERT_EQ(mesh.LeadingCover(100.f, 50.f, found), c.expected);
    if (c.expected) {
        EXPECT_NEAR(found.r, kDim.r, 0.5f / 255.f);
        EXPECT_NEAR(found.a, kDim.a, 0.5f / 255.f);
    }
}

const UiTexture* WhiteTexture() {
    return Sprites::White()->texture.get();
}
const UiTexture* RoundedTexture() {
    static const auto rounded = Sprites::RoundedRect(4);
    return rounded->texture.get();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeadingCoverTest,
    ::testing::Values(
        CoverCase{"exact", {0.f, 0.f, 100.f, 50.f}, nullptr, false, false, true, true},
        CoverCase{"past_the_edges", {-5.f, -5.f, 120.f, 70.f}, nullptr, false, false, true, true},
        CoverCase{"white_sprite", {0.f, 0.f, 100.f, 50.f}, WhiteTexture(), false, false, true, true},
        CoverCase{"other_diagonal", {0.f, 0.f, 100.f, 50.f}, nullptr, false, true, true, true},
        CoverCase{"followed_by_more", {0.f, 0.f, 100.f, 50.f}, nullptr, true, false, true, true},
        CoverCase{"one_pixel_short", {0.f, 0.f, 99.f, 50.f}, nullptr, false, false, true, false},
        CoverCase{"textured", {0.f, 0.f, 100.f, 50.f}, RoundedTexture(), false, false, true, false},
        CoverCase{"not_first", {0.f, 0.f, 100.f, 50.f}, nullptr, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeadingCover, TrianglesThatDoNotTileTheScreenAreNoCover) {
    const Vector2 a{0.f, 0.f}, b{0.f, 50.f}, c{100.f, 50.f}, d{100.f, 0.f};
    const std::pair<std::array<Vector2, 6>, const char*> cases[] = {
        {{a, b, c, a, b, c}, "the same half twice"},
        {{a, b, c, b, c, d}, "halves of two different diagonals"},
        {{a, b, c, a, c, Vector2{50.f, 0.f}}, "a vertex off the corners"},
    };
    for (const auto& [points, name] : cases) {
        TriangleList list;
        list.AddTriangle(points[0], points[1], points[2], {}, {}, {});
        list.AddTriangle(points[3], points[4], points[5], {}, {}, {});
        UiMesh mesh;
        mesh.AddTriangles(list, Affine2{}, kDim);
        Color found;
        EXPECT_FALSE(mesh.LeadingCover(100.f, 50.f, found)) << name;
    }
    UiMesh oneColourPerCorner;
    const Vector2 corners[4] = {a, b, c, d};
    oneColourPerCorner.AddQuad(corners, {0.f, 0.f, 1.f, 1.f}, kDim);
    UiMesh mixed;
    TriangleList first, second;
    first.AddTriangle(a, b, c, {}, {}, {});
    second.AddTriangle(a, c, d, {}, {}, {});
    mixed.AddTriangles(first, Affine2{}, kDim);
    mixed.AddTriangles(second, Affine2{}, Color{0.1f, 0.2f, 0.4f, 0.5f});
    Color found;
    EXPECT_TRUE(oneColourPerCorner.LeadingCover(100.f, 50.f, found));
    EXPECT_FALSE(mixed.LeadingCover(100.f, 50.f, found)) << "two colours";
}

// The whole frame through the renderer, the interface built before the scene as the game does.
class SceneCoverDrawTest : public Testing::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped()) return;
        Screen::SetSize(target_.Width(), target_.Height());
        UiSystem::Reset();
        prepass_ = Renderer::AddScenePrepass([] { UiSystem::Prepare(); });
        overlay_ = Renderer::AddOverlayPass([] { UiSystem::Render(); });
    }
    void TearDown() override {
        if (!IsSkipped()) {
            Renderer::RemoveScenePrepass(prepass_);
            Renderer::RemoveOverlayPass(overlay_);
            UiSystem::Reset();
        }
        RenderFixture::TearDown();
        Screen::SetSize(1280, 720);
    }
    std::vector<uint8_t> DrawPixels() {
        Draw();
        return target_.ReadPixels();
    }
    int prepass_ = -1, overlay_ = -1;
};

TEST_F(SceneCoverDrawTest, AFoldedDimLooksLikeTheBlendedOne) {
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

    Canvas* canvas = Canvas::Create("Canvas");
    auto* dim = RectTransform::Create("Dim", canvas->GetRectTransform());
    dim->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    dim->SetSizeDelta({0.f, 0.f});
    dim->GetGameObject()->AddComponent<Image>()->SetColor(kDim);
    auto* box = RectTransform::Create("Box", canvas->GetRectTransform());
    box->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    box->SetSizeDelta({200.f, 200.f});
    box->GetGameObject()->AddComponent<Image>()->SetColor({1.f, 0.5f, 0.f, 0.8f});

    const std::vector<uint8_t> folded = DrawPixels();
    ASSERT_TRUE(Renderer::Stats().sceneCovered);
    // 16 reference units narrower (a pixel short of each side here): blended as before.
    dim->SetSizeDelta({-16.f, 0.f});
    const std::vector<uint8_t> blended = DrawPixels();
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
    const std::vector<uint8_t> plain = DrawPixels();
    EXPECT_FALSE(Renderer::Stats().sceneCovered);
    dim->GetGameObject()->SetActive(true);
    dim->SetSizeDelta({0.f, 0.f});
    const std::vector<uint8_t> covered = DrawPixels();
    ASSERT_TRUE(Renderer::Stats().sceneCovered);
    const int x = 49, y = 29; // inside the bright quad, outside the box
    ASSERT_EQ(plain[at(x, y, 0)], 255);
    const float dimColour[3] = {kDim.r, kDim.g, kDim.b};
    for (int k = 0; k < 3; ++k) {
        const float expected = plain[at(x, y, k)] * (1.f - kDim.a) + 255.f * dimColour[k] * kDim.a;
        EXPECT_NEAR(covered[at(x, y, k)], expected, 2.f) << "channel " << k;
    }
}

} // namespace
