// Builds the player's car before the gameplay scene's first frame: the movement model, the parts
// of the chosen car and the controller, on a randomly chosen path of the loaded level, then
// announces it. When the player picks another car it throws the car away and builds it again.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Weak.h"

namespace SOArchitecture::Channels {
class VoidChannelSO;
}

namespace Tarvio::Levels {
class LevelPathDataCell;
}

namespace Tarvio::Cars {

namespace Channels {
class CarChannelSO;
}

class Car;
class CarStatsSO;

class CarSpawner : public Engine::Component {
public:
    struct Wiring {
        CarStatsSO* stats = nullptr;
        Engine::ObjectTemplate car;
        Engine::ObjectTemplate controller;
        // The parts built when no car collection names the current car (a race scene on its own).
        Engine::ObjectTemplate defaultCarParts;
        SOArchitecture::Channels::VoidChannelSO* playerCarIdChanged = nullptr;
        Channels::CarChannelSO* playerSpawned = nullptr;
    };
    Wiring wiring;

    void SpawnCars();
    // Null (with an error logged) when a template does not give what it should.
    Car* SpawnCar(const Engine::ObjectTemplate& controllerPrefab, const Engine::ObjectTemplate& carPrefab,
                  const Engine::ObjectTemplate& partsPrefab, CarStatsSO* stats,
                  const Levels::LevelPathDataCell& pathCell);
    void RemovePlayerCar();
    void OnPlayerCarIdChanged();
    // The parts template of the player's current car.
    Engine::ObjectTemplate CurrentCarParts() const;

    Car* SpawnedPlayerCar() const { return spawnedPlayerCar_.Get(); }

    void Awake() override;
    void Start() override;

private:
    Engine::Weak<Car> spawnedPlayerCar_;
};

} // namespace Tarvio::Cars
