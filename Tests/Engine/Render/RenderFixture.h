// A clean engine with an offscreen OpenGL context and a render target: each test builds a small
// scene, draws one frame and reads pixels back. Tests skip when this machine can make no context.
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mesh.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/OffscreenContext.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/RenderTarget.h"
#include "Engine/Render/Renderer.h"
#include "Tests/Support/EngineFixture.h"

#include <memory>

namespace Testing {

// Gives each test suite one GL context and each test its own 160x90 target. A test places a camera
// and renderers through the Make helpers, calls Draw, then checks Pixel with Near or reads the
// renderer's statistics. The context and the skip reason are static and outlast a test object,
// while target_ belongs to one test. A derived SetUp calls this one first and then checks
// IsSkipped, because a skip returns from this function alone.
class RenderFixture : public EngineFixture {
protected:
    static void SetUpTestSuite() {
        std::string error;
        context_ = Engine::OffscreenContext::Create(error);
        if (!context_) skipReason_ = error;
    }
    static void TearDownTestSuite() {
        // Runs while the context still exists, so any GL calls the shutdown makes have one to act
        // on.
        Engine::Renderer::Shutdown();
        context_.reset();
    }

    void SetUp() override {
        if (!context_) GTEST_SKIP() << skipReason_;
        EngineFixture::SetUp();
        // The fade colour is held by the renderer, not the fixture, so a black fade left by one
        // test would cover the next test's picture.
        Engine::Renderer::SetFadeColor(Engine::Color::Clear());
        ASSERT_TRUE(Engine::Renderer::Initialize());
        std::string error;
        ASSERT_TRUE(target_.Create(160, 90, error)) << error;
    }
    void TearDown() override {
        // GoogleTest calls TearDown after a skipped SetUp too, and in that case
        // EngineFixture::SetUp never ran.
        if (!context_) return;
        EngineFixture::TearDown();
        target_.Release();
    }

    // A main camera at `position` looking along +z.
    Engine::Camera* MakeCamera(Engine::Vector3 position = {}) {
        auto* go = Engine::GameObject::Create("Camera");
        go->SetTag(Engine::Camera::MainCameraTag);
        go->GetTransform()->SetPosition(position);
        return go->AddComponent<Engine::Camera>();
    }

    // A quad `size` wide in the xy plane facing -z (towards a camera looking along +z).
    static Engine::Mesh Quad(float size, Engine::Color color = Engine::Color::White()) {
        Engine::Mesh m("Quad");
        const float h = size * 0.5f;
        m.vertices = {{-h, -h, 0.f}, {-h, h, 0.f}, {h, h, 0.f}, {h, -h, 0.f}};
        m.normals.assign(4, {0.f, 0.f, -1.f});
        m.colors.assign(4, color);
        m.uvs = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
        // Both triangles run clockwise seen from -z, the side the normals face: bottom left, top
        // left, top right, then bottom left, top right, bottom right.
        m.triangles = {0, 1, 2, 0, 2, 3};
        m.RecalculateBounds();
        m.MarkChanged();
        return m;
    }

    // The same quad cut into cells x cells.
    static Engine::Mesh Grid(float size, int cells, Engine::Color color = Engine::Color::White()) {
        Engine::Mesh m("Grid");
        const float step = size / static_cast<float>(cells);
        for (int j = 0; j <= cells; ++j)
            for (int i = 0; i <= cells; ++i) {
                m.vertices.push_back({-size * 0.5f + step * i, -size * 0.5f + step * j, 0.f});
                m.normals.push_back({0.f, 0.f, -1.f});
                m.colors.push_back(color);
            }
        // Vertices were pushed row by row, cells + 1 to a row, so with 12 cells corner (1, 1) is 1
        // * 13 + 1 = 14. cells must be at least 1, since the step divides by it.
        const auto at = [&](int i, int j) { return static_cast<uint32_t>(j * (cells + 1) + i); };
        for (int j = 0; j < cells; ++j)
            for (int i = 0; i < cells; ++i)
                m.triangles.insert(m.triangles.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j),
                                                       at(i + 1, j + 1), at(i + 1, j)});
        m.RecalculateBounds();
        m.MarkChanged();
        return m;
    }

    // Tests pass local meshes and materials by address and may edit them between draws, so both
    // must outlive the last Draw.
    Engine::MeshRenderer* MakeRenderer(const Engine::Mesh* mesh, Engine::Material* material,
                                       Engine::Vector3 at) {
        auto* go = Engine::GameObject::Create("Renderer");
        go->GetTransform()->SetPosition(at);
        return go->AddComponent<Engine::MeshRenderer>(mesh, material);
    }

    void Draw() {
        target_.Bind();
        Engine::Renderer::RenderFrame(target_.Width(), target_.Height());
        Engine::RenderTarget::Unbind();
    }
    Engine::Color Pixel(int x, int y) const { return target_.ReadPixel(x, y); }

    static inline std::unique_ptr<Engine::OffscreenContext> context_;
    static inline std::string skipReason_;
    Engine::RenderTarget target_;
};

// Channels within a tolerance of 8-bit rounding and dithering.
inline bool Near(Engine::Color a, Engine::Color b, float tolerance = 0.04f) {
    // Alpha is not compared. The default tolerance is about 10 steps of 255.
    return Engine::Mathf::Abs(a.r - b.r) <= tolerance && Engine::Mathf::Abs(a.g - b.g) <= tolerance &&
           Engine::Mathf::Abs(a.b - b.b) <= tolerance;
}

} // namespace Testing
