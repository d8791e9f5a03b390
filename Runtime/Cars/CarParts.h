// The chosen car body's looks and sounds (wheels, wheel trails, tyre smoke, engine and skid
// sounds), kept apart from the movement model so that any body can ride on it. The car model
// calls these when it is set up, after each move and turn, and when it dies or comes back.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Vector3.h"

namespace Tarvio::VFX {
class WheelsController;
class CarWheelsTrailController;
class CarSmokeController;
class DriftVisualSettingsSo;
} // namespace Tarvio::VFX

namespace Tarvio::Runtime::Systems::Audio {
class CarSoundsController;
}

namespace Tarvio::Cars {

class CarStatsSO;

class CarParts : public Engine::Component {
public:
    struct Wiring {
        // A body may lack any of them.
        Engine::Optional<VFX::WheelsController*> wheelsController = nullptr;
        Engine::Optional<VFX::CarWheelsTrailController*> wheelsTrailController = nullptr;
        Engine::Optional<VFX::CarSmokeController*> carSmokeController = nullptr;
        Engine::Optional<Runtime::Systems::Audio::CarSoundsController*> carSoundsController = nullptr;
        Engine::Optional<VFX::DriftVisualSettingsSo*> driftVisualSettings = nullptr;
    };
    Wiring wiring;

    void Initialize(CarStatsSO* carStats);
    void UpdatePartsOnCarMoved(Engine::Vector3 moveDirection, float movementSpeed);
    void UpdatePartsOnCarRotated(float relativePathRotationAngle);
    void ChangeCarPartsOnAliveStateChanged(bool isAliveNow);
};

} // namespace Tarvio::Cars
