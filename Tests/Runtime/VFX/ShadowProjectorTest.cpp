// The blob shadow drapes onto the ground below each vertex and vanishes over nothing.
#include "Runtime/VFX/ShadowProjector.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/DrawnFrames.h"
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

// A shadow over a ground with a step in it, flown along `path` one placement a frame; frames
// listed in `undrawn` are not drawn. Returns the mesh after the last frame.
struct Flight {
    std::vector<Vector3> path;
    std::vector<bool> undrawn;
};

class ShadowFlight : public Testing::EngineFixture {
protected:
    Engine::Mesh Fly(const Flight& flight) {
        Testing::ResetEngine();
        auto* low = Engine::GameObject::Create("Low ground");
        low->GetTransform()->SetPosition({0.f, -0.5f, 0.f});
        low->AddComponent<Engine::BoxCollider>(Vector3{40.f, 1.f, 40.f});
        auto* step = Engine::GameObject::Create("Step");
        step->GetTransform()->SetPosition({5.f, 0.f, 0.f});
        step->AddComponent<Engine::BoxCollider>(Vector3{4.f, 1.f, 4.f});
        quad_.vertices = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
        quad_.colors = {{0, 0, 0, 1.f}, {0, 0, 0, 0.5f}, {0, 0, 0, 1.f}, {0, 0, 0, 0.25f}};
        quad_.triangles = {0, 1, 2, 0, 2, 3};
        auto* shadow = Engine::GameObject::Create("Shadow");
        auto* renderer = shadow->AddComponent<Engine::MeshRenderer>(&quad_, nullptr);
        shadow->AddComponent<Tarvio::VFX::ShadowProjector>();
        versions_.clear();
        for (size_t i = 0; i < flight.path.size(); ++i) {
            Engine::DrawnFrames::Set(!flight.undrawn[i]);
            shadow->GetTransform()->SetPosition(flight.path[i]);
            RunFrames(1);
            versions_.push_back(renderer->GetMesh()->Version());
        }
        return *renderer->GetMesh();
    }
    std::vector<uint64_t> versions_;

private:
    Engine::Mesh quad_;
};

TEST_F(ShadowFlight, UndrawnFramesDropNothingAndTheFirstDrawnOneMatchesAShadowThatNeverSkipped) {
    // Over the low ground, over the step's edge (two vertices on it), lower over the step, then
    // higher again; each flown drawn throughout and with the middle frames undrawn.
    const std::vector<Vector3> path = {
        {0.f, 2.f, 0.f}, {2.f, 2.f, 0.f}, {3.5f, 2.5f, 0.f}, {5.f, 1.5f, 0.5f}, {4.f, 3.f, -1.f}};
    const struct {
        const char* name;
        std::vector<bool> undrawn;
    } cases[] = {
        {"from the first frame", {true, true, true, true, false}},
        {"after a drawn start", {false, true, true, true, false}},
        {"one frame", {false, false, false, true, false}},
    };
    const Engine::Mesh drawn = Fly({path, std::vector<bool>(path.size(), false)});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Engine::Mesh resumed = Fly({path, c.undrawn});
        for (size_t i = 1; i < path.size(); ++i) {
            if (!c.undrawn[i]) continue;
            EXPECT_EQ(versions_[i], versions_[i - 1]) << "frame " << i << " dropped";
        }
        ASSERT_EQ(resumed.vertices.size(), drawn.vertices.size());
        for (size_t v = 0; v < drawn.vertices.size(); ++v) {
            EXPECT_EQ(resumed.vertices[v].x, drawn.vertices[v].x);
            EXPECT_EQ(resumed.vertices[v].y, drawn.vertices[v].y);
            EXPECT_EQ(resumed.vertices[v].z, drawn.vertices[v].z);
            EXPECT_EQ(resumed.colors[v].a, drawn.colors[v].a);
        }
    }
}

} // namespace
