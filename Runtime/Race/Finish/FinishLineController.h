// The finish line: counts its crossings once a fifth of the race is done, hands each counted
// crossing to the car (whose own lap count decides the win) and updates the arch's looks.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Physics/Collider.h"
#include "Runtime/Cars/Control/IFinishInteractable.h"

namespace SOArchitecture::Channels {
class FloatChannelSO;
}
namespace Tarvio::Cars {
class IVehicleInteractable;
}

namespace Tarvio::Race {

class FinishVisualController;

class FinishLineController : public Engine::Component, public IFinishInteractable {
public:
    static constexpr float MinInteractionProgressPercent = 0.2f;

    bool IsGotMinimalProgress() const { return currentProgressPercent_ >= MinInteractionProgressPercent; }
    void OnNewCarCrossedFinishLine(Cars::IVehicleInteractable* vehicle);

    int CurrentLoopNumber() const { return currentLoopNumber_; }
    int LoopsCount() const { return loopsCount_; }

    void OnEnable() override;
    void Start() override;

    struct Wiring {
        FinishVisualController* finishVisualController = nullptr;
        SOArchitecture::Channels::FloatChannelSO* sendProgressChannel = nullptr;
    };
    Wiring wiring;

private:
    void OnProgressChanged(float progress) { currentProgressPercent_ = progress; }

    int loopsCount_ = 1;
    int currentLoopNumber_ = 1;
    float currentProgressPercent_ = 0.f;
};

// On the finish line's trigger volume: reports the cars that cross it.
class FinishLinePhysicsInteraction : public Engine::Component, public Engine::TriggerListener {
public:
    static constexpr const char* InteractionTag = "Vehicle Collider";

    void OnTriggerEnter(Engine::Collider& other) override;

    struct Wiring {
        FinishLineController* finishLineController = nullptr;
    };
    Wiring wiring;
};

} // namespace Tarvio::Race
