// The gameplay scene's race content; the scene itself is built by GameplaySceneBuilder.
#include "Scenes/Gameplay/GameplayScene.h"

namespace Scenes {

void BuildGameplayContent(Engine::Scene&) {}

} // namespace Scenes
