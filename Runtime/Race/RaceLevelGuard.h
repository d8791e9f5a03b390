// Parks the player's car once the level it drives on has been unloaded. Between races the level
// scene goes before the gameplay scene is rebuilt; a car left running would follow a road that
// no longer exists.
#pragma once

#include "Engine/Core/Component.h"

namespace Engine {
class Scene;
}
namespace Tarvio::Cars {
class CarSpawner;
}

namespace Tarvio::Race {

class RaceLevelGuard : public Engine::Component {
public:
    void Awake() override;

    struct Wiring {
        Cars::CarSpawner* spawner = nullptr;
    };
    Wiring wiring;

private:
    void OnSceneUnloaded(Engine::Scene* scene);
};

} // namespace Tarvio::Race
