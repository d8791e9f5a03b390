// The race's effects: the tyre mark a wheel leaves, a puff of tyre smoke, and the confetti of
// the gates and the finish. Effects remove themselves once their particles are gone.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/TrailRenderer.h"
#include "Scenes/Gameplay/RaceAssets.h"
#include "Scenes/Gameplay/RaceTemplates.h"

namespace Scenes {

namespace {

using Engine::Color;
using Engine::GameObject;
namespace A = RaceAssets;

void BuildWheelTrail(GameObject& root) {
    auto* trail = root.AddComponent<Engine::TrailRenderer>();
    trail->startWidth = 0.34f;
    trail->endWidth = 0.3f;
    trail->minVertexDistance = 0.25f;
    // A respawn moves the car much further than a frame of travel ever does.
    trail->teleportDistance = 8.f;
    // The first list holds colours and the second alphas, both paired with a position along the
    // trail. The mark stays opaque up to 0.7 and then fades to nothing at 1, so at 0.85 it is
    // about half transparent.
    trail->colorGradient.SetKeys({{Color::White(), 0.f}, {Color::White(), 1.f}},
                                 {{1.f, 0.f}, {1.f, 0.7f}, {0.f, 1.f}});
    trail->SetSharedMaterial(Engine::AssetDatabase::TryLoad<Engine::Material>("Materials/WheelTrail"));
}

void BuildSmoke(GameObject& root) {
    auto* smoke = root.AddComponent<Engine::ParticleEmitter>();
    smoke->duration = 0.2f;
    // No steady stream: the burst of 5 at time 0 is the whole puff.
    smoke->rateOverTime = 0.f;
    smoke->bursts = {{0.f, 5}};
    smoke->startLifetime = {0.7f, 1.1f};
    smoke->startSpeed = {0.6f, 1.6f};
    smoke->startSize = {0.6f, 1.0f};
    smoke->sizeOverLifetime = {0.6f, 2.6f};
    smoke->startRotation = {0.f, 360.f};
    smoke->angularVelocity = {-40.f, 40.f};
    smoke->colorOverLifetime.SetKeys({{Color::White(), 0.f}}, {{0.7f, 0.f}, {0.f, 1.f}});
    // An upward pull, the reverse of the confetti's, makes the smoke rise while drag slows it.
    smoke->gravity = {0.f, 0.6f, 0.f};
    smoke->drag = 1.5f;
    smoke->shapeRadius = 0.2f;
    smoke->shapeAngle = 60.f;
    smoke->stopAction = Engine::ParticleStopAction::Destroy;
    smoke->SetSharedMaterial(Engine::AssetDatabase::TryLoad<Engine::Material>("Materials/Smoke"));
}

// Gate and finish share this builder and differ in count and speed alone. The given speed is the
// upper limit and 60% of it the lower, so 9 yields launch speeds from 5.4 to 9, and 14 from 8.4 to
// 14.
void BuildConfetti(GameObject& root, int count, float speed) {
    auto* confetti = root.AddComponent<Engine::ParticleEmitter>();
    confetti->duration = 0.3f;
    confetti->rateOverTime = 0.f;
    confetti->bursts = {{0.f, count}};
    confetti->startLifetime = {1.4f, 2.4f};
    confetti->startSpeed = {speed * 0.6f, speed};
    confetti->startSize = {0.18f, 0.32f};
    confetti->startRotation = {0.f, 360.f};
    confetti->angularVelocity = {-360.f, 360.f};
    confetti->startColors = {Color::FromHex(0xff4757), Color::FromHex(0xffc312), Color::FromHex(0x2ed573),
                             Color::FromHex(0x1e90ff), Color::FromHex(0xa55eea)};
    // White is the sole colour key, which leaves the hue to startColors; alpha holds until 0.8 of
    // the lifetime and then drops to 0.
    confetti->colorOverLifetime.SetKeys({{Color::White(), 0.f}}, {{1.f, 0.f}, {1.f, 0.8f}, {0.f, 1.f}});
    confetti->gravity = {0.f, -6.f, 0.f};
    confetti->drag = 0.8f;
    confetti->shapeAngle = 35.f;
    confetti->stopAction = Engine::ParticleStopAction::Destroy;
    confetti->SetSharedMaterial(Engine::AssetDatabase::TryLoad<Engine::Material>("Materials/Confetti"));
}

} // namespace

void RegisterEffectTemplates() {
    // This one name stands for the whole group: once it exists, none of the four is registered
    // again. Keep them together here, because another owner of that name would make this call skip
    // the rest.
    if (Engine::Templates::Exists(A::WheelTrailTemplate)) return;
    Engine::Templates::Register(A::WheelTrailTemplate, BuildWheelTrail);
    Engine::Templates::Register(A::CarSmokeTemplate, BuildSmoke);
    // A builder receives just the root, so the lambda supplies the count and speed.
    Engine::Templates::Register(A::GateConfettiTemplate,
                                [](GameObject& root) { BuildConfetti(root, 40, 9.f); });
    Engine::Templates::Register(A::FinishConfettiTemplate,
                                [](GameObject& root) { BuildConfetti(root, 90, 14.f); });
}

} // namespace Scenes
