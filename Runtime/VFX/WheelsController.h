// Steers the car body's front wheels toward the direction of travel, within the steering limits
// of the drift visual settings, and snaps every wheel straight when the car respawns.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Vector3.h"
#include "Runtime/VFX/CarWheelType.h"

#include <utility>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Tarvio::VFX {

class DriftVisualSettingsSo;

class WheelsController : public Engine::Component {
public:
    void Initialize(DriftVisualSettingsSo* settings);
    // `moveDirection` is the car's direction of travel; called once per physics step.
    void UpdateOnCarMoved(Engine::Vector3 moveDirection);
    void RotateWheelsImmediateOnSpawn();
    // True when `forwardDir` lies inside the steering limit on the side asked for (the highest
    // angle with `checkMaxAngle`, else the lowest).
    bool CheckIsOutOfAvailableRotation(Engine::Vector3 forwardDir, bool checkMaxAngle) const;

    // The wheel objects, in the table's order.
    std::vector<Engine::GameObject*> Wheels() const;
    Engine::Vector3 FrontWheelsForwardDir() const { return frontWheelsForwardDir_; }

    struct Wiring {
        // Which object is which wheel.
        std::vector<std::pair<CarWheelType, Engine::GameObject*>> wheels;
    };
    Wiring wiring;

private:
    Engine::GameObject* Wheel(CarWheelType type) const;
    Engine::Vector3 BodyForwardTurnedBy(float degrees) const;

    DriftVisualSettingsSo* driftVisualSettings_ = nullptr;
    Engine::Vector3 frontWheelsForwardDir_{};
};

} // namespace Tarvio::VFX
