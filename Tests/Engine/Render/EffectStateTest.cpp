// Trails and particles keep their own state whether or not anything draws them: trail points are
// dropped by distance and age out, particles are born at their rate or in bursts and die at the
// end of their lifetime.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/TrailRenderer.h"
#include "Tests/Support/EngineFixture.h"

namespace {

using EffectStateTest = Testing::EngineFixture;

TEST_F(EffectStateTest, TrailPointsAreDroppedByDistanceAndAgeOut) {
    auto* go = Engine::GameObject::Create("Wheel");
    auto* trail = go->AddComponent<Engine::TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 1.f;
    RunFrames(1);
    // 0.25 units a frame: one point every four frames.
    for (int i = 0; i < 16; ++i) {
        go->GetTransform()->SetPosition({0.f, 0.f, 0.25f * static_cast<float>(i + 1)});
        RunFrames(1);
    }
    const int count = trail->PositionCount();
    EXPECT_GE(count, 4);
    EXPECT_LE(count, 6);
    for (int i = 1; i < count; ++i)
        EXPECT_GE(trail->GetAge(i - 1), trail->GetAge(i)) << "oldest first";

    trail->emitting = false;
    RunFrames(31); // past the half-second life of the newest point
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(EffectStateTest, ParticlesAreBornAtTheirRateAndDieAtTheEndOfTheirLife) {
    auto* emitter = Engine::GameObject::Create("Smoke")->AddComponent<Engine::ParticleEmitter>();
    emitter->looping = true;
    emitter->rateOverTime = 30.f;
    emitter->startLifetime = {0.5f, 0.5f};
    RunFrames(15); // a quarter second
    EXPECT_NEAR(emitter->ParticleCount(), 7, 2);
    RunFrames(45);
    EXPECT_NEAR(emitter->ParticleCount(), 15, 2) << "half a second of particles alive at once";

    emitter->Stop();
    RunFrames(32);
    EXPECT_EQ(emitter->ParticleCount(), 0);
    EXPECT_FALSE(emitter->IsAlive());
}

TEST_F(EffectStateTest, ABurstEmitsOnceAndDestroysItsObjectWhenDone) {
    auto* go = Engine::GameObject::Create("Confetti");
    auto* emitter = go->AddComponent<Engine::ParticleEmitter>();
    emitter->rateOverTime = 0.f;
    emitter->duration = 0.2f;
    emitter->bursts = {{0.f, 40}};
    emitter->startLifetime = {0.3f, 0.3f};
    emitter->stopAction = Engine::ParticleStopAction::Destroy;
    auto alive = std::weak_ptr<bool>(go->LifeToken());
    RunFrames(2);
    EXPECT_EQ(emitter->ParticleCount(), 40);
    RunFrames(40);
    auto token = alive.lock();
    EXPECT_TRUE(!token || !*token) << "the object goes once the burst has played out";
}

} // namespace
