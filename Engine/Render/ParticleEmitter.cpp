/*
 * Spawns, moves and retires particles on the CPU, then turns the living ones into quads. Each
 * Update runs Simulate, which ages and moves the existing particles first, then emits new ones
 * from bursts and the steady rate, and last checks whether the stop action is due. Emission stops
 * at maxParticles, and what does not fit is dropped, not postponed. BuildMesh only reads this
 * state, so it can run for several cameras between steps.
 */
#include "Engine/Render/ParticleEmitter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/RenderList.h"

#include <cmath>

namespace Engine {

namespace {
// A unit direction within `angleDeg` of `axis`, uniform over the cap.
Vector3 DirectionInCone(RandomSource& rng, Vector3 axis, float angleDeg) {
    const float cosMax = Mathf::Cos(Mathf::Clamp(angleDeg, 0.f, 180.f) * Mathf::Deg2Rad);
    // Equal steps in the cosine cover equal areas of a sphere, so picking the cosine evenly avoids
    // crowding at the axis. With 60 degrees cosMax is 0.5, and a random 0.5 gives cosT 0.75.
    const float cosT = Mathf::Lerp(1.f, cosMax, rng.Value());
    const float sinT = Mathf::Sqrt(Mathf::Max(0.f, 1.f - cosT * cosT));
    const float phi = rng.Value() * 2.f * Mathf::Pi;
    // The helper must not be near parallel to the axis, or the cross product would shrink towards
    // zero and give no usable direction.
    const Vector3 helper = Mathf::Abs(axis.y) < 0.9f ? Vector3::Up() : Vector3::Right();
    const Vector3 a = Vector3::Cross(axis, helper).Normalized();
    const Vector3 b = Vector3::Cross(axis, a);
    return axis * cosT + a * (sinT * Mathf::Cos(phi)) + b * (sinT * Mathf::Sin(phi));
}

float Pick(RandomSource& rng, FloatRange r) {
    // An empty or reversed range gives min and draws no random number.
    return r.max > r.min ? rng.Range(r.min, r.max) : r.min;
}
} // namespace

void ParticleEmitter::Awake() {
    // Seeded from the game's source, so runs with the same seed look the same.
    random_.Seed(Random::Source().NextUInt());
    if (playOnAwake) Play();
}

void ParticleEmitter::Play() {
    playing_ = true;
    // Arms the stop action for this run; FinishIfDone disarms it. Particles still alive from an
    // earlier run stay.
    played_ = true;
    elapsed_ = 0.f;
    emitDebt_ = 0.f;
}

void ParticleEmitter::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i)
        EmitOne();
}

void ParticleEmitter::EmitOne() {
    const Transform* t = GetTransform();
    const Vector3 axis = simulationSpace == SimulationSpace::World ? t->Up() : Vector3::Up();
    const Vector3 dir = DirectionInCone(random_, axis, shapeAngle);
    Particle p;
    // Position and velocity share one direction, so particles move straight out from the centre.
    p.position = dir * (shapeRadius * random_.Value());
    if (simulationSpace == SimulationSpace::World) p.position += t->Position();
    p.velocity = dir * Pick(random_, startSpeed);
    // The floor keeps the division by lifetime in BuildMesh away from zero.
    p.lifetime = Mathf::Max(Pick(random_, startLifetime), 1e-3f);
    p.size = Pick(random_, startSize);
    p.rotation = Pick(random_, startRotation);
    p.angularVelocity = Pick(random_, angularVelocity);
    if (!startColors.empty())
        p.color = startColors[static_cast<size_t>(random_.Range(0, static_cast<int>(startColors.size())))];
    particles_.push_back(p);
}

void ParticleEmitter::Simulate(float deltaTime) {
    if (deltaTime <= 0.f) return;
    for (auto& p : particles_)
        p.age += deltaTime;
    // Removing the dead before emitting frees their places under maxParticles for this step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Clamped so a long step stops a particle instead of reversing it: drag 2 over 0.1 s keeps
    // 0.8, over 1 s keeps 0.
    const float keep = Mathf::Max(0.f, 1.f - drag * deltaTime);
    for (auto& p : particles_) {
        p.velocity = (p.velocity + gravity * deltaTime) * keep;
        p.position += p.velocity * deltaTime;
        p.rotation += p.angularVelocity * deltaTime;
    }

    if (playing_) {
        const float before = elapsed_;
        elapsed_ += deltaTime;
        // The window includes its start but not its end, so neighbouring steps never fire a burst
        // twice, and one at time 0 fires in the first step.
        for (const auto& burst : bursts)
            if (burst.time >= before && burst.time < elapsed_) Emit(burst.count);
        // Carries the fraction of a particle over to the next step: a rate of 10 over 0.25 s owes
        // 2.5, so 2 are emitted and 0.5 stays.
        emitDebt_ += rateOverTime * deltaTime;
        const int due = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(due);
        Emit(due);
        if (elapsed_ >= duration) {
            if (looping) {
                // Keep the overshoot so a loop's length does not drift with the frame rate.
                elapsed_ = duration > 0.f ? std::fmod(elapsed_, duration) : 0.f;
                // The next step's window starts at the wrapped time, so bursts before it must fire
                // now. With duration 1 and elapsed 1.1, the time wraps to 0.1 and a burst at 0.05
                // fires here.
                for (const auto& burst : bursts)
                    if (burst.time < elapsed_) Emit(burst.count);
            } else {
                playing_ = false;
            }
        }
    }
    // Also runs while not playing, since the last particle may die long after emission ended.
    FinishIfDone();
}

void ParticleEmitter::FinishIfDone() {
    if (!played_ || IsAlive() || stopAction == ParticleStopAction::None) return;
    // Cleared first, so the action happens once for each Play.
    played_ = false;
    if (stopAction == ParticleStopAction::Destroy)
        Object::Destroy(GetGameObject());
    else
        GetGameObject()->SetActive(false);
}

Vector3 ParticleEmitter::WorldPosition(const Particle& p) const {
    return simulationSpace == SimulationSpace::World ? p.position
                                                     : GetTransform()->TransformPoint(p.position);
}

void ParticleEmitter::BuildMesh(Mesh& out, Vector3 cameraRight, Vector3 cameraUp) const {
    out.Clear();
    out.vertices.reserve(particles_.size() * 4);
    out.colors.reserve(particles_.size() * 4);
    out.uvs.reserve(particles_.size() * 4);
    out.normals.reserve(particles_.size() * 4);
    out.triangles.reserve(particles_.size() * 6);
    const Vector3 facing = Vector3::Cross(cameraUp, cameraRight).Normalized(); // toward the camera
    for (const auto& p : particles_) {
        const float t = Mathf::Clamp01(p.age / p.lifetime);
        const float half = 0.5f * p.size * Mathf::Lerp(sizeOverLifetime.x, sizeOverLifetime.y, t);
        const float c = Mathf::Cos(p.rotation * Mathf::Deg2Rad), s = Mathf::Sin(p.rotation * Mathf::Deg2Rad);
        // Turns the camera's axes by the particle's rotation within the screen plane, so the quad
        // spins but still faces the camera.
        const Vector3 r = (cameraRight * c + cameraUp * s) * half;
        const Vector3 u = (cameraUp * c - cameraRight * s) * half;
        const Vector3 centre = WorldPosition(p);
        const Color color = p.color * colorOverLifetime.Evaluate(t);
        const auto base = static_cast<uint32_t>(out.vertices.size());
        out.vertices.insert(out.vertices.end(),
                            {centre - r - u, centre + r - u, centre - r + u, centre + r + u});
        out.uvs.insert(out.uvs.end(), {{0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}});
        for (int k = 0; k < 4; ++k) {
            out.colors.push_back(color);
            out.normals.push_back(facing);
        }
        // Corners run bottom left, bottom right, top left, top right; both triangles wind
        // clockwise as the camera sees them, which the renderer treats as the front.
        out.triangles.insert(out.triangles.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
    }
    out.MarkChanged();
}

void ParticleEmitter::Update() {
    Simulate(Time::DeltaTime());
}
void ParticleEmitter::OnEnable() {
    RenderList<ParticleEmitter>::Add(this);
}
void ParticleEmitter::OnDisable() {
    RenderList<ParticleEmitter>::Remove(this);
}
ParticleEmitter::~ParticleEmitter() {
    // Keeps a dangling pointer out of the list; does nothing if OnDisable already removed it.
    RenderList<ParticleEmitter>::Remove(this);
}

} // namespace Engine
