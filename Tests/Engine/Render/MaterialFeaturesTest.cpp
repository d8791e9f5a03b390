// Each set of material features draws with its own shader program: a texture, fog, vertex
// colours and light must each show exactly when the material asks for them, whichever programs
// were used before it in the frame. Also the 3D scene below full size: stretched over the
// target while the overlays stay sharp at full size.
#include "Engine/Render/Texture.h"
#include "Tests/Engine/Render/RenderFixture.h"

#include <gtest/gtest.h>

#include <epoxy/gl.h>

namespace {

using Engine::Color;

class MaterialFeaturesTest : public Testing::RenderFixture {
protected:
    void TearDown() override {
        Engine::Renderer::SetRenderScale(100);
        Engine::Renderer::SetDynamicRenderScale(false);
        RenderFixture::TearDown();
    }
    // A solid blue background, so neither fog nor sky adds its own gradient.
    void SolidCamera() {
        auto* camera = MakeCamera();
        camera->clearFlags = Engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::Blue();
    }
};

struct FeatureCase {
    const char* name;
    bool textured;
    bool fog;
    bool vertexColors;
    bool unlit;
    float distance; // of the quad from the camera
    Color expected;
};

// Fog runs from 10 to 30 units, so at 60 a fogged surface is wholly the background colour.
TEST_F(MaterialFeaturesTest, EachFeatureShowsOnlyWhenTheMaterialAsksForIt) {
    const Color half{0.5f, 0.5f, 0.5f, 1.f};
    const FeatureCase cases[] = {
        {"plain colour", false, false, false, true, 5.f, Color::White()},
        {"vertex colours", false, false, true, true, 5.f, Color::Red()},
        {"texture", true, false, false, true, 5.f, Color::Green()},
        {"texture over vertex colours", true, false, true, true, 5.f, Color::Black()},
        {"fog off far away", false, false, false, true, 60.f, Color::White()},
        {"fog on far away", false, true, false, true, 60.f, Color::Blue()},
        {"fog on near", true, true, true, true, 5.f, Color::Black()},
        {"light from behind", false, false, false, false, 5.f, half},
    };
    Engine::RenderSettings& rs = Engine::RenderSettings::Current();
    rs.fogStart = 10.f;
    rs.fogEnd = 30.f;
    // The sun shines along the view, onto the quad's back: only the ambient light is left.
    rs.defaultSunDirection = {0.f, 0.f, -1.f};
    rs.ambientSky = rs.ambientGround = half;
    const Engine::Texture* green = Engine::Textures::Add(
        Engine::Texture::Generate("Green", 4, 4, [](float, float) { return Color::Green(); }));
    SolidCamera();
    // Draw every case in one frame, side by side, so programs change between the draws.
    std::vector<std::unique_ptr<Engine::Material>> materials;
    std::vector<Engine::Mesh> quads;
    quads.reserve(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const FeatureCase& c = cases[i];
        auto m = std::make_unique<Engine::Material>(c.name);
        m->texture = c.textured ? green : nullptr;
        m->fog = c.fog;
        m->vertexColors = c.vertexColors;
        m->unlit = c.unlit;
        quads.push_back(Quad(c.distance * 0.1f, Color::Red()));
        // Spread along x at 1/10 of the distance apart, so each covers its own slot on screen.
        const float x = (static_cast<float>(i) - 3.5f) * 0.125f * c.distance;
        MakeRenderer(&quads.back(), m.get(), {x, 0.f, c.distance});
        materials.push_back(std::move(m));
    }
    std::string error;
    ASSERT_TRUE(target_.Create(640, 90, error)) << error;
    Draw();
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The quads' centres land 0.125 * distance / (distance * tan 30 * aspect) of the half-width apart.
        const float ndc = (static_cast<float>(i) - 3.5f) * 0.125f / (0.57735f * 640.f / 90.f);
        const int x = static_cast<int>((ndc * 0.5f + 0.5f) * 640.f);
        EXPECT_TRUE(Testing::Near(Pixel(x, 45), cases[i].expected, 0.05f))
            << cases[i].name << " at x " << x << ": " << Pixel(x, 45).r << " " << Pixel(x, 45).g << " "
            << Pixel(x, 45).b;
    }
}

// A render scale draws the scene into a smaller target: the picture keeps its place and
// size, while an overlay's single-pixel line stays one pixel wide.
TEST_F(MaterialFeaturesTest, SceneBelowFullSizeIsStretchedAndOverlaysStaySharp) {
    SolidCamera();
    Engine::Material red("Red");
    red.color = Color::Red();
    red.unlit = true;
    Engine::Mesh quad = Quad(2.f);
    MakeRenderer(&quad, &red, {0.f, 0.f, 5.f});
    const int line = Engine::Renderer::AddOverlayPass([] {
        glEnable(GL_SCISSOR_TEST);
        glScissor(41, 0, 1, 90);
        glClearColor(1.f, 1.f, 1.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    });
    for (int percent : {100, 70, 50}) {
        Engine::Renderer::SetRenderScale(percent);
        Draw();
        EXPECT_EQ(Engine::Renderer::Stats().sceneWidth, 160 * percent / 100) << percent;
        EXPECT_EQ(Engine::Renderer::Stats().sceneHeight, 90 * percent / 100) << percent;
        EXPECT_TRUE(Testing::Near(Pixel(80, 45), Color::Red())) << percent;
        EXPECT_TRUE(Testing::Near(Pixel(80, 45 + 12), Color::Red())) << percent;
        EXPECT_TRUE(Testing::Near(Pixel(80, 45 + 20), Color::Blue())) << percent;
        EXPECT_TRUE(Testing::Near(Pixel(2, 2), Color::Blue())) << percent;
        EXPECT_TRUE(Testing::Near(Pixel(41, 10), Color::White())) << percent;
        EXPECT_TRUE(Testing::Near(Pixel(40, 10), Color::Blue())) << percent;
        EXPECT_TRUE(Testing::Near(Pixel(42, 10), Color::Blue())) << percent;
    }
    Engine::Renderer::RemoveOverlayPass(line);
}

// A frame without a depth buffer of its own (a window opened for a render scale) still gets a
// depth-tested scene at 100 %: drawn into the scene target and stretched one to one.
TEST_F(MaterialFeaturesTest, FrameWithoutDepthStillHidesWhatIsBehind) {
    SolidCamera();
    Engine::Material red("Red"), green("Green");
    red.color = Color::Red();
    green.color = Color::Green();
    red.unlit = green.unlit = true;
    Engine::Mesh nearQuad = Quad(1.f), farQuad = Quad(6.f);
    // The near quad first, so only the depth test keeps the far one from painting over it.
    MakeRenderer(&nearQuad, &red, {0.f, 0.f, 5.f});
    MakeRenderer(&farQuad, &green, {0.f, 0.f, 8.f});
    std::string error;
    ASSERT_TRUE(target_.Create(160, 90, error, false)) << error;
    for (int percent : {100, 70}) {
        Engine::Renderer::SetRenderScale(percent);
        Draw();
        EXPECT_EQ(Engine::Renderer::Stats().sceneWidth, 160 * percent / 100) << percent;
        EXPECT_TRUE(Testing::Near(Pixel(80, 45), Color::Red())) << percent;
        EXPECT_TRUE(Testing::Near(Pixel(80, 45 + 20), Color::Green())) << percent;
        EXPECT_TRUE(Testing::Near(Pixel(2, 2), Color::Blue())) << percent;
    }
}

// Out-of-range scales are held to 50-100 %.
TEST_F(MaterialFeaturesTest, RenderScaleIsHeldBetweenHalfAndFull) {
    Engine::Renderer::SetRenderScale(20);
    EXPECT_EQ(Engine::Renderer::RenderScale(), 50);
    Engine::Renderer::SetRenderScale(150);
    EXPECT_EQ(Engine::Renderer::RenderScale(), 100);
}

} // namespace
