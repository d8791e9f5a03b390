// The race's own objects in the gameplay scene (car, controller, camera, race rules).
#pragma once

namespace Engine {
class Scene;
}

namespace Scenes {

void BuildGameplayContent(Engine::Scene& scene);

} // namespace Scenes
