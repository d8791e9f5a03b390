// What the renderer puts on screen: a quad where the camera sees it and sky elsewhere, the
// aspect at two target sizes, fog, per-vertex alpha, overlays and the fade over everything,
// and static and instanced batching that keep draw calls few without moving anything.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/Screen.h"
#include "Engine/EngineSystems.h"
#include "Engine/Render/Models.h"
#include "Engine/Render/Texture.h"
#include "Tests/Engine/Render/RenderFixture.h"

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cstdlib>

namespace {

using Engine::Color;
using Engine::Vector3;

class RendererTest : public Testing::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped()) return;
        red_.color = Color::Red();
        red_.unlit = true;
    }
    Engine::Material red_{"Red"};
};

TEST_F(RendererTest, RedQuadIsDrawnWhereTheCameraSeesItAndSkyElsewhere) {
    MakeCamera();
    Engine::Mesh quad = Quad(2.f);
    MakeRenderer(&quad, &red_, {0.f, 0.f, 5.f});
    Draw();
    // The quad spans 2 units at distance 5 under a 60 degree view: about 0.35 of the height.
    EXPECT_TRUE(Testing::Near(Pixel(80, 45), Color::Red()));
    EXPECT_TRUE(Testing::Near(Pixel(80, 45 + 12), Color::Red()));
    const Color corner = Pixel(2, 88);
    EXPECT_FALSE(Testing::Near(corner, Color::Red()));
    EXPECT_GT(corner.b, corner.r); // sky blue
    EXPECT_FALSE(Testing::Near(Pixel(80, 45 + 20), Color::Red()));
}

TEST_F(RendererTest, QuadMovedRightAppearsRightOfCentre) {
    MakeCamera();
    Engine::Mesh quad = Quad(1.f);
    MakeRenderer(&quad, &red_, {1.5f, 0.f, 5.f});
    Draw();
    EXPECT_FALSE(Testing::Near(Pixel(80, 45), Color::Red()));
    EXPECT_TRUE(Testing::Near(Pixel(80 + 24, 45), Color::Red()));
}

// A square stays square when the target's shape changes.
TEST_F(RendererTest, AspectFollowsTheTargetSize) {
    MakeCamera();
    Engine::Mesh quad = Quad(2.f);
    MakeRenderer(&quad, &red_, {0.f, 0.f, 5.f});
    for (auto [w, h] : {std::pair{200, 100}, std::pair{100, 200}}) {
        std::string error;
        ASSERT_TRUE(target_.Create(w, h, error)) << error;
        Draw();
        int across = 0, down = 0;
        for (int x = 0; x < w; ++x)
            across += Testing::Near(Pixel(x, h / 2), Color::Red()) ? 1 : 0;
        for (int y = 0; y < h; ++y)
            down += Testing::Near(Pixel(w / 2, y), Color::Red()) ? 1 : 0;
        EXPECT_GT(across, 5) << w << "x" << h;
        EXPECT_NEAR(across, down, 2) << w << "x" << h;
    }
}

TEST_F(RendererTest, FarGeometryFadesIntoTheSky) {
    Engine::RenderSettings::Current().fogStart = 10.f;
    Engine::RenderSettings::Current().fogEnd = 40.f;
    MakeCamera();
    // The fog takes the sky colour per vertex, so the far wall is cut into cells as scenery is.
    Engine::Mesh nearQuad = Quad(1.f), farQuad = Grid(30.f, 12);
    MakeRenderer(&nearQuad, &red_, {-1.f, 0.f, 5.f});
    MakeRenderer(&farQuad, &red_, {15.f, 0.f, 100.f});
    Draw();
    EXPECT_TRUE(Testing::Near(Pixel(80 - 16, 45), Color::Red()));
    // The far quad covers x 80..103 on screen; beside it on the same row is plain sky.
    const Color far = Pixel(92, 45);
    EXPECT_FALSE(Testing::Near(far, Color::Red(), 0.3f));
    EXPECT_TRUE(Testing::Near(far, Pixel(130, 45), 0.06f));
}

TEST_F(RendererTest, VertexAlphaBlendsOverTheScene) {
    auto* camera = MakeCamera();
    camera->clearFlags = Engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Blue();
    Engine::Mesh quad = Quad(2.f, Color{1.f, 1.f, 1.f, 0.5f});
    Engine::Material shadow("Shadow");
    shadow.color = Color::White();
    shadow.unlit = true;
    shadow.transparent = true;
    shadow.fog = false;
    MakeRenderer(&quad, &shadow, {0.f, 0.f, 5.f});
    Draw();
    EXPECT_TRUE(Testing::Near(Pixel(80, 45), Color{0.5f, 0.5f, 1.f, 1.f}, 0.05f));
    EXPECT_TRUE(Testing::Near(Pixel(2, 2), Color::Blue()));
}

TEST_F(RendererTest, OverlaysDrawAfterTheSceneAndTheFadeCoversAll) {
    MakeCamera();
    Engine::Mesh quad = Quad(2.f);
    MakeRenderer(&quad, &red_, {0.f, 0.f, 5.f});
    std::vector<int> order;
    const int green = Engine::Renderer::AddOverlayPass(
        [&] {
            order.push_back(2);
            glEnable(GL_SCISSOR_TEST);
            glScissor(70, 35, 20, 20);
            glClearColor(0.f, 1.f, 0.f, 1.f);
            glClear(GL_COLOR_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
        },
        10);
    const int first = Engine::Renderer::AddOverlayPass([&] { order.push_back(1); }, -5);
    Draw();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(Testing::Near(Pixel(80, 45), Color::Green()));
    EXPECT_TRUE(Testing::Near(Pixel(80, 45 + 12), Color::Red()));

    Engine::Renderer::SetFadeColor(Color::Black());
    Draw();
    EXPECT_TRUE(Testing::Near(Pixel(80, 45), Color::Black()));
    EXPECT_TRUE(Testing::Near(Pixel(2, 2), Color::Black()));

    Engine::Renderer::RemoveOverlayPass(green);
    Engine::Renderer::RemoveOverlayPass(first);
    Engine::Renderer::SetFadeColor(Color{0.f, 0.f, 0.f, 0.f});
    order.clear();
    Draw();
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(Testing::Near(Pixel(80, 45), Color::Red()));
}

TEST_F(RendererTest, StaticPropsSharingAMaterialDrawAsOneBatchInPlace) {
    MakeCamera({5.f, 5.f, -10.f});
    Engine::Mesh quad = Quad(0.5f);
    for (int i = 0; i < 100; ++i)
        MakeRenderer(&quad, &red_,
                     {static_cast<float>(i % 10) + 0.5f, static_cast<float>(i / 10) + 0.5f, 10.f})
            ->SetStatic(true);
    Draw();
    EXPECT_EQ(Engine::Renderer::Stats().staticBatches, 1);
    EXPECT_EQ(Engine::Renderer::Stats().renderersDrawn, 100);
    EXPECT_LE(Engine::Renderer::Stats().drawCalls, 2); // the sky and the batch
    // 100 quads of about 2x2 pixels, all within the grid's 39-pixel square around the centre.
    const auto pixels = target_.ReadPixels();
    int red = 0, outside = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 160; ++x) {
            const uint8_t* p = &pixels[(static_cast<size_t>(y) * 160 + x) * 4];
            if (p[0] < 200 || p[1] > 60 || p[2] > 60) continue;
            ++red;
            if (std::abs(x - 80) > 22 || std::abs(y - 45) > 22) ++outside;
        }
    EXPECT_GT(red, 200);
    EXPECT_LT(red, 700);
    EXPECT_EQ(outside, 0);
}

TEST_F(RendererTest, MovingRenderersSharingMeshAndMaterialDrawInstanced) {
    MakeCamera({0.f, 0.f, -10.f});
    Engine::Mesh quad = Quad(0.5f);
    std::vector<Engine::MeshRenderer*> renderers;
    for (int i = 0; i < 20; ++i)
        renderers.push_back(MakeRenderer(&quad, &red_, {static_cast<float>(i) - 10.f, 0.f, 10.f}));
    Draw();
    EXPECT_EQ(Engine::Renderer::Stats().instancedDraws, 1);
    EXPECT_EQ(Engine::Renderer::Stats().renderersDrawn, 20);
    // Moving one shows the next frame: none is baked.
    for (auto* r : renderers)
        r->GetTransform()->SetPosition({100.f, 0.f, 10.f});
    renderers[0]->GetTransform()->SetPosition({0.f, 0.f, 10.f});
    Draw();
    EXPECT_EQ(Engine::Renderer::Stats().renderersDrawn, 1);
    EXPECT_TRUE(Testing::Near(Pixel(80, 45), Color::Red()));
}

TEST_F(RendererTest, StaticMeshEditedInPlaceIsRebatched) {
    MakeCamera();
    Engine::Mesh quad = Quad(2.f);
    MakeRenderer(&quad, &red_, {0.f, 0.f, 5.f})->SetStatic(true);
    Draw();
    EXPECT_TRUE(Testing::Near(Pixel(80, 45), Color::Red()));
    for (auto& v : quad.vertices)
        v.x += 3.f;
    quad.MarkChanged();
    Draw();
    EXPECT_FALSE(Testing::Near(Pixel(80, 45), Color::Red()));
}

} // namespace

namespace {

class RendererContentTest : public Testing::RenderFixture {};

// Past the fog's end a mesh would be drawn in the exact sky colour behind it, so it is skipped.
TEST_F(RendererContentTest, GeometryWhollyPastTheFogIsNotDrawn) {
    Engine::RenderSettings::Current().fogEnd = 50.f;
    MakeCamera();
    Engine::Mesh quad = Quad(2.f);
    Engine::Material plain("Plain");
    MakeRenderer(&quad, &plain, {0.f, 0.f, 20.f});
    MakeRenderer(&quad, &plain, {0.f, 0.f, 80.f});
    Draw();
    EXPECT_EQ(Engine::Renderer::Stats().renderersDrawn, 1);
    Engine::RenderSettings::Current().fog = false;
    Draw();
    EXPECT_EQ(Engine::Renderer::Stats().renderersDrawn, 2);
}

// A generated mesh with indices past its vertices draws its sound triangles and nothing else.
TEST_F(RendererContentTest, TrianglesWithIndicesPastTheVerticesAreDropped) {
    MakeCamera();
    Engine::Mesh quad = Quad(2.f);
    quad.triangles.insert(quad.triangles.end(), {0, 7, 9});
    quad.MarkChanged();
    Engine::Material red("Red");
    red.color = Color::Red();
    red.unlit = true;
    MakeRenderer(&quad, &red, {0.f, 0.f, 5.f});
    Draw();
    EXPECT_EQ(Engine::Renderer::Stats().triangles, 2);
    EXPECT_TRUE(Testing::Near(Pixel(80, 45), Color::Red()));
}

} // namespace

namespace {

class BlobShadowTest : public Testing::RenderFixture {
protected:
};

// The game's shadow model with its material, seen from straight above on a white ground: dark in
// the middle, fading out before the grid's edge.
TEST_F(BlobShadowTest, ShadowIsDarkInTheMiddleAndSoftAtTheRim) {
    auto* camera = MakeCamera({0.f, 6.f, 0.f});
    camera->GetTransform()->SetRotation(Engine::Quaternion::Euler(90.f, 0.f, 0.f));
    camera->clearFlags = Engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::White();
    auto* material = Engine::AssetDatabase::Load<Engine::Material>("Materials/BlobShadow");
    ASSERT_NE(material->texture, nullptr);
    MakeRenderer(Engine::Models::GetMesh("shadow_blob"), material, {});
    Draw();
    const Color middle = Pixel(80, 45);
    EXPECT_LT(middle.r, 0.6f);
    // The grid is 2.9 wide: at x = 1.42 (its edge) the texture has faded out.
    const Vector3 edge = camera->WorldToScreenPoint({1.42f, 0.f, 0.f}, 160, 90);
    EXPECT_GT(Pixel(static_cast<int>(edge.x), static_cast<int>(edge.y)).r, 0.95f);
    const Vector3 half = camera->WorldToScreenPoint({1.15f, 0.f, 0.f}, 160, 90);
    const Color between = Pixel(static_cast<int>(half.x), static_cast<int>(half.y));
    EXPECT_GT(between.r, middle.r);
    EXPECT_LT(between.r, 0.97f);
}

} // namespace

namespace {

class RendererHookTest : public Testing::RenderFixture {
protected:
    void TearDown() override {
        Engine::Screen::SetSize(1280, 720);
        Engine::Renderer::SetFadeColor(Color::Clear());
        RenderFixture::TearDown();
    }
};

// The engine's systems with graphics draw each frame at the screen's size, the fade last.
TEST_F(RendererHookTest, FrameLoopDrawsTheSceneAtTheScreenSizeWithTheFadeOnTop) {
    Engine::InstallSystems({.graphics = true});
    Engine::Screen::SetSize(target_.Width(), target_.Height());
    MakeCamera();
    Engine::Mesh quad = Quad(2.f);
    Engine::Material red("Red");
    red.color = Color::Red();
    red.unlit = true;
    MakeRenderer(&quad, &red, {0.f, 0.f, 5.f});
    target_.Bind();
    RunFrames(1);
    EXPECT_TRUE(Testing::Near(Pixel(80, 45), Color::Red()));
    EXPECT_FALSE(Testing::Near(Pixel(2, 2), Color::Red()));

    Engine::Renderer::SetFadeColor({0.f, 0.f, 0.f, 0.5f});
    RunFrames(1);
    EXPECT_TRUE(Testing::Near(Pixel(80, 45), Color{0.5f, 0.f, 0.f, 1.f}, 0.05f));
    Engine::RenderTarget::Unbind();
}

} // namespace

namespace {

class OverlayPassTest : public Testing::RenderFixture {};

// A pass that removes itself (an interface torn down while drawing) runs once and is gone.
TEST_F(OverlayPassTest, PassMayRemoveItselfWhileRunning) {
    MakeCamera();
    int runs = 0;
    int id = -1;
    id = Engine::Renderer::AddOverlayPass([&] {
        ++runs;
        Engine::Renderer::RemoveOverlayPass(id);
    });
    Draw();
    Draw();
    EXPECT_EQ(runs, 1);
}

} // namespace
