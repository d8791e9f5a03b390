// The translucent ghost car: drives the stored best run of the level beside the player's car,
// from the race start on the race clock, interpolated between the samples. It takes the
// player's body and wheels as its shape, draws them with the ghost material, and stays hidden
// when the ghost switch is off, when the level has no stored run and once the run is over.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Weak.h"
#include "Runtime/Cars/CarSpawnInformation.h"
#include "Runtime/Race/Ghost/GhostRun.h"

#include <optional>
#include <vector>

namespace Engine {
class GameObject;
class Material;
class Transform;
} // namespace Engine
namespace Tarvio::Cars::Channels {
class CarChannelSO;
}
namespace Tarvio::Race {
class TimerManager;
}

namespace Tarvio::Race::Ghost {

class GhostCar : public Engine::Component {
public:
    struct Wiring {
        TimerManager* timer = nullptr;
        Cars::Channels::CarChannelSO* playerSpawned = nullptr;
        Engine::Material* material = nullptr;
    };
    Wiring wiring;

    void Awake() override;
    void LateUpdate() override;

    bool Shown() const { return shown_; }

private:
    void OnPlayerSpawned(Cars::CarSpawnInformation information);
    void BuildShape(const Engine::GameObject& car);
    void Show(bool shown);

    Engine::Weak<Engine::GameObject> shape_;
    std::vector<Engine::Transform*> frontWheels_;
    std::optional<GhostRun> run_;
    bool loaded_ = false;
    bool shown_ = false;
};

} // namespace Tarvio::Race::Ghost
