// The geometry of lines, trails and particles: a line lies flat across its direction with the
// widths asked for, trail points age out after their time, and particles are emitted by rate and
// burst, capped, and die at the end of their lifetime.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/TrailRenderer.h"
#include "Tests/Support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector3;

class EffectsTest : public Testing::EngineFixture {};

TEST_F(EffectsTest, LineLiesFlatAcrossItsDirectionWithTaperedWidth) {
    auto* line = Engine::GameObject::Create("Line")->AddComponent<Engine::LineRenderer>();
    line->startWidth = 2.f;
    line->endWidth = 1.f;
    line->SetPositions({{0.f, 0.f, 0.f}, {0.f, 0.f, 5.f}, {0.f, 0.f, 10.f}});
    Engine::Mesh mesh;
    line->BuildMesh(mesh);
    ASSERT_EQ(mesh.VertexCount(), 6u);
    EXPECT_EQ(mesh.TriangleCount(), 4u);
    const float widths[] = {2.f, 1.5f, 1.f};
    for (int i = 0; i < 3; ++i) {
        const Vector3 a = mesh.vertices[i * 2], b = mesh.vertices[i * 2 + 1];
        EXPECT_NEAR(Vector3::Distance(a, b), widths[i], 1e-4f);
        EXPECT_NEAR(a.y, 0.f, 1e-5f);
        EXPECT_NEAR(a.z, b.z, 1e-5f); // across the line, not along it
    }
    // Stretch: u runs 0..1 over the whole line.
    EXPECT_FLOAT_EQ(mesh.uvs.front().x, 0.f);
    EXPECT_FLOAT_EQ(mesh.uvs.back().x, 1.f);

    line->SetPositionCount(1);
    line->BuildMesh(mesh);
    EXPECT_EQ(mesh.TriangleCount(), 0u);
}

TEST_F(EffectsTest, TrailPointsAgeOutAfterTheirTime) {
    auto* go = Engine::GameObject::Create("Wheel");
    auto* trail = go->AddComponent<Engine::TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.5f;
    for (int i = 0; i < 10; ++i) {
        go->GetTransform()->SetPosition({0.f, 0.f, i * 1.f});
        trail->Advance(0.1f);
    }
    // Ten points dropped 0.1 s apart; only those younger than 0.5 s remain.
    EXPECT_EQ(trail->PositionCount(), 5);
    EXPECT_FLOAT_EQ(trail->GetPosition(0).z, 5.f);
    // Standing still drops no new points, and the rest age out.
    trail->emitting = false;
    for (int i = 0; i < 6; ++i)
        trail->Advance(0.1f);
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(EffectsTest, TrailSpacesPointsByMinimumDistance) {
    auto* go = Engine::GameObject::Create("Wheel");
    auto* trail = go->AddComponent<Engine::TrailRenderer>();
    trail->time = 10.f;
    trail->minVertexDistance = 1.f;
    for (int i = 0; i <= 20; ++i) {
        go->GetTransform()->SetPosition({0.f, 0.f, i * 0.25f});
        trail->Advance(0.01f);
    }
    EXPECT_EQ(trail->PositionCount(), 6); // every fourth step of 0.25
    Engine::Mesh mesh;
    trail->BuildMesh(mesh);
    EXPECT_EQ(mesh.VertexCount(), 12u); // the last point sits on the object itself
}

// A jump past the teleport distance breaks the trail: nothing spans the gap, and the trail goes
// on from the new place. Steps up to the distance are ordinary travel.
TEST_F(EffectsTest, ATeleportBreaksTheTrailInsteadOfStreakingAcross) {
    struct Case {
        float jump;
        int pointsAfter;
    };
    for (Case c : {Case{7.9f, 6}, Case{30.f, 1}}) {
        auto* go = Engine::GameObject::Create("Wheel");
        auto* trail = go->AddComponent<Engine::TrailRenderer>();
        trail->time = 10.f;
        trail->teleportDistance = 8.f;
        for (int i = 0; i < 5; ++i) {
            go->GetTransform()->SetPosition({0.f, 0.f, static_cast<float>(i)});
            trail->Advance(0.01f);
        }
        go->GetTransform()->SetPosition({0.f, 0.f, 4.f + c.jump});
        trail->Advance(0.01f);
        EXPECT_EQ(trail->PositionCount(), c.pointsAfter) << c.jump;
        for (int i = 1; i < trail->PositionCount(); ++i)
            EXPECT_LE(Engine::Vector3::Distance(trail->GetPosition(i - 1), trail->GetPosition(i)), 8.f);
    }
}

TEST_F(EffectsTest, ParticlesFollowRateBurstsCapAndLifetime) {
    struct Case {
        float rate;
        int burst;
        int cap;
        float lifetime;
        float run;
        int expected;
    };
    const Case cases[] = {
        {10.f, 0, 500, 5.f, 1.f, 10},  // rate only
        {0.f, 25, 500, 5.f, 0.1f, 25}, // one burst at the start
        {0.f, 25, 8, 5.f, 0.1f, 8},    // capped
        {10.f, 0, 500, 0.45f, 1.f, 4}, // only the last 0.45 s are still alive
    };
    for (const Case& c : cases) {
        auto* emitter = Engine::GameObject::Create("Smoke")->AddComponent<Engine::ParticleEmitter>();
        emitter->playOnAwake = false;
        emitter->looping = true;
        emitter->duration = 10.f;
        emitter->rateOverTime = c.rate;
        emitter->maxParticles = c.cap;
        emitter->startLifetime = {c.lifetime, c.lifetime};
        if (c.burst) emitter->bursts = {{0.f, c.burst}};
        emitter->Play();
        const int steps = static_cast<int>(c.run / 0.05f + 0.5f);
        for (int i = 0; i < steps; ++i)
            emitter->Simulate(0.05f);
        EXPECT_NEAR(emitter->ParticleCount(), c.expected, 1) << c.rate << " " << c.burst << " " << c.cap;
    }
}

TEST_F(EffectsTest, LoopingEmitterRepeatsItsBursts) {
    auto* emitter = Engine::GameObject::Create("Confetti")->AddComponent<Engine::ParticleEmitter>();
    emitter->playOnAwake = false;
    emitter->looping = true;
    emitter->duration = 1.f;
    emitter->rateOverTime = 0.f;
    emitter->startLifetime = {100.f, 100.f};
    emitter->bursts = {{0.f, 5}};
    emitter->Play();
    for (int i = 0; i < 35; ++i)
        emitter->Simulate(0.1f); // 3.5 loops
    EXPECT_EQ(emitter->ParticleCount(), 20);
}

TEST_F(EffectsTest, StoppedEmitterWithDestroyActionGoesWhenItsLastParticleDies) {
    auto* go = Engine::GameObject::Create("Puff");
    auto* emitter = go->AddComponent<Engine::ParticleEmitter>();
    emitter->playOnAwake = false;
    emitter->rateOverTime = 0.f;
    emitter->duration = 0.2f;
    emitter->startLifetime = {0.5f, 0.5f};
    emitter->bursts = {{0.f, 3}};
    emitter->stopAction = Engine::ParticleStopAction::Destroy;
    emitter->Play();
    for (int i = 0; i < 5; ++i)
        emitter->Simulate(0.1f);
    EXPECT_FALSE(go->IsMarkedForDestroy());
    for (int i = 0; i < 2; ++i)
        emitter->Simulate(0.1f);
    EXPECT_TRUE(go->IsMarkedForDestroy());
}

} // namespace
