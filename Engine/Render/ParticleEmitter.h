// Particles: tyre smoke puffs and finish confetti. An emitter sends particles out of its
// transform (a sphere of shapeRadius, in a cone of shapeAngle degrees around the object's up) at
// a rate per second and in bursts; each lives its own lifetime under gravity and drag, growing
// or shrinking (sizeOverLifetime) and changing colour (colorOverLifetime) as it ages. Simulated
// on scaled game time in Update, whether or not anything draws it; drawn as camera-facing quads.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Mesh.h"
#include "Engine/Core/Random.h"
#include "Engine/Math/Gradient.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Render/MaterialSlot.h"

#include <vector>

namespace Engine {

struct FloatRange {
    float min = 0.f;
    float max = 0.f;
};

struct ParticleBurst {
    float time = 0.f; // seconds after Play
    int count = 10;
};

enum class SimulationSpace { Local, World };
enum class ParticleStopAction { None, Disable, Destroy };

struct Particle {
    Vector3 position; // in the simulation space
    Vector3 velocity;
    float age = 0.f;
    float lifetime = 1.f;
    float size = 1.f;
    float rotation = 0.f; // degrees, in the screen plane
    float angularVelocity = 0.f;
    Color color = Color::White();
};

class ParticleEmitter : public Component {
public:
    float duration = 1.f;
    bool looping = false;
    bool playOnAwake = true;
    FloatRange startLifetime{1.f, 1.f};
    FloatRange startSpeed{1.f, 1.f};
    FloatRange startSize{0.5f, 0.5f};
    FloatRange startRotation{0.f, 0.f};
    FloatRange angularVelocity{0.f, 0.f};
    std::vector<Color> startColors{Color::White()}; // each particle picks one at random
    Gradient colorOverLifetime;                     // multiplies the start colour; no keys: white
    Vector2 sizeOverLifetime{1.f, 1.f};             // size multiplier at birth and at death
    Vector3 gravity{0.f, 0.f, 0.f};
    float drag = 0.f; // fraction of speed lost per second
    float rateOverTime = 10.f;
    std::vector<ParticleBurst> bursts;
    float shapeRadius = 0.f;
    float shapeAngle = 25.f;
    SimulationSpace simulationSpace = SimulationSpace::World;
    int maxParticles = 500;
    // What happens to the object once it has stopped and its last particle has died.
    ParticleStopAction stopAction = ParticleStopAction::None;

    void Play();
    // Stops emitting; living particles play out unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    // Playing or still showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }

    // Advances emission and every particle by `deltaTime` seconds.
    void Simulate(float deltaTime);
    // Camera-facing quads in world space (u, v over each quad).
    void BuildMesh(Mesh& out, Vector3 cameraRight, Vector3 cameraUp) const;
    Vector3 WorldPosition(const Particle& p) const;

    Material* SharedMaterial() const { return material_.Shared(); }
    void SetSharedMaterial(Material* material) { material_.SetShared(material); }
    Material& GetMaterial() { return material_.Instance(); }
    const Material* DrawnMaterial() const { return material_.Drawn(); }

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    ~ParticleEmitter() override;

private:
    void EmitOne();
    void FinishIfDone();

    std::vector<Particle> particles_;
    RandomSource random_;
    MaterialSlot material_;
    float elapsed_ = 0.f;
    float emitDebt_ = 0.f;
    bool playing_ = false;
    bool played_ = false;
};

} // namespace Engine
