// Switches a scene object on while a named scene is the active one (for example an interface part
// that belongs to the gameplay scene), optionally waiting for the scene unload that follows the
// switch so the object does not show over the scene that is going away.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Weak.h"

#include <string>

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace Tarvio::GameFlow {

class SwitchActiveSceneOperatorListener : public Engine::Component {
public:
    void Awake() override;

    struct Wiring {
        Engine::Weak<Engine::GameObject> operatorObject;
        std::string activeScene;
        // A change away from this scene is ignored.
        std::string blockScene;
        bool activeByDefault = false;
        bool waitForUnload = true;
    };
    Wiring wiring;

    // Set while the switch waits for a scene to unload.
    bool WaitingForUnloadScene() const { return waitingForUnloadScene_; }

private:
    void OnActiveSceneChanged(Engine::Scene* from, Engine::Scene* to);
    void OnSceneUnloaded(Engine::Scene* scene);
    void SwitchOperator(bool on);

    bool waitingForUnloadScene_ = false;
};

} // namespace Tarvio::GameFlow
