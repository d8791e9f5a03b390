// A level's location scene content: the road built from its level file.
#pragma once

#include <string>

namespace Engine {
class Scene;
}

namespace Scenes {

// `levelFile`: full path of the level file (Assets/Levels/level_NN.json).
void BuildLocationContent(Engine::Scene& scene, const std::string& levelFile);

} // namespace Scenes
