// The game's music player, the effects switch and the background pause, built into the managers
// scene so they live for the whole run.
#pragma once

namespace Engine {
class Scene;
}

namespace Scenes {

void BuildAudioObjects(Engine::Scene& scene);

} // namespace Scenes
