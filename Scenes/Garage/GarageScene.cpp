// The garage scene, loaded while the garage state is current; the car showroom comes later.
#include "Engine/Core/GameObject.h"
#include "Scenes/SceneBuilders.h"

namespace Scenes {

void BuildGarageScene(Engine::Scene& scene) {
    Engine::GameObject::Create("Garage", &scene);
}

} // namespace Scenes
