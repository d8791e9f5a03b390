// The blob shadow drapes onto the ground below each vertex and vanishes over nothing.
#include "Runtime/VFX/ShadowProjector.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/MeshRenderer.h"
#include "Tests/Support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector3;

class ShadowProjectorTest : public Testing::EngineFixture {};

TEST_F(ShadowProjectorTest, VerticesDropOntoTheGroundAndFadeWithHeight) {
    // Ground top at y = 0, ending at x = 0.
    auto* ground = Engine::GameObject::Create("Ground");
    ground->GetTransform()->SetPosition({-5.f, -0.5f, 0.f});
    ground->AddComponent<Engine::BoxCollider>(Vector3{10.f, 1.f, 10.f});

    Engine::Mesh quad;
    quad.vertices = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    quad.triangles = {0, 1, 2, 0, 2, 3};
    auto* shadow = Engine::GameObject::Create("Shadow");
    shadow->GetTransform()->SetPosition({0.f, 2.f, 0.f});
    auto* renderer = shadow->AddComponent<Engine::MeshRenderer>(&quad, nullptr);
    auto* projector = shadow->AddComponent<Tarvio::VFX::ShadowProjector>();
    projector->wiring.fade = Engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f);
    RunFrames(1);

    const Engine::Mesh* mesh = renderer->GetMesh();
    ASSERT_EQ(mesh->colors.size(), 4u);
    // Over the ground: 2 m down of 5, shown at 0.6, lying 0.1 above it.
    EXPECT_NEAR(mesh->colors[0].a, 0.6f, 1e-3f);
    EXPECT_NEAR(mesh->vertices[0].y, -1.9f, 1e-3f);
    // Over nothing: invisible, left where it was.
    EXPECT_FLOAT_EQ(mesh->colors[2].a, 0.f);
    EXPECT_FLOAT_EQ(mesh->vertices[2].y, 0.f);
    EXPECT_EQ(quad.colors.size(), 0u); // the shared source mesh is untouched
}

TEST_F(ShadowProjectorTest, TheMeshsOwnSoftRimIsScaledByTheFade) {
    auto* ground = Engine::GameObject::Create("Ground");
    ground->GetTransform()->SetPosition({0.f, -0.5f, 0.f});
    ground->AddComponent<Engine::BoxCollider>(Vector3{10.f, 1.f, 10.f});
    Engine::Mesh quad;
    quad.vertices = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}};
    quad.colors = {{0, 0, 0, 0.5f}, {0, 0, 0, 0.f}, {0, 0, 0, 1.f}};
    quad.triangles = {0, 1, 2};
    auto* shadow = Engine::GameObject::Create("Shadow");
    shadow->GetTransform()->SetPosition({0.f, 2.f, 0.f});
    auto* renderer = shadow->AddComponent<Engine::MeshRenderer>(&quad, nullptr);
    shadow->AddComponent<Tarvio::VFX::ShadowProjector>()->wiring.fade =
        Engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f);
    RunFrames(1);
    const auto& colors = renderer->GetMesh()->colors;
    EXPECT_NEAR(colors[0].a, 0.3f, 1e-3f);
    EXPECT_FLOAT_EQ(colors[1].a, 0.f);
    EXPECT_NEAR(colors[2].a, 0.6f, 1e-3f);
}

} // namespace
