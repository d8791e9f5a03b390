// An extra gate before the finish: throws confetti when the car passes it on the last laps.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Physics/Collider.h"
#include "Runtime/VFX/CustomVFXType.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Tarvio::Race {

class FinishVisualController;

class MiniFinishAnimationController : public Engine::Component {
public:
    static constexpr VFX::CustomVFXType MiniFinishVFXType = VFX::CustomVFXType::FinishMiniConfetti;

    void Initialize(FinishVisualController* visualController, Engine::ObjectTemplate prefab);
    void HandleInteractionDetected();

    struct Wiring {
        std::vector<Engine::Transform*> animationPoints;
        int deltaLoops = 0;
    };
    Wiring wiring;

private:
    Engine::ObjectTemplate vfxPrefab_;
    FinishVisualController* finishVisualController_ = nullptr;
};

// On the gate's trigger volume: reports cars passing through.
class MiniFinishPhysicsInteraction : public Engine::Component, public Engine::TriggerListener {
public:
    static constexpr const char* InteractionTag = "Vehicle Collider";

    void OnTriggerEnter(Engine::Collider& other) override;

    struct Wiring {
        MiniFinishAnimationController* miniFinishController = nullptr;
    };
    Wiring wiring;
};

} // namespace Tarvio::Race
