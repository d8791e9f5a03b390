// The gameplay scene: reloaded on every entry into pre-game; its race content comes from
// BuildGameplayContent.
#include "Scenes/Gameplay/GameplayScene.h"
#include "Scenes/SceneBuilders.h"

namespace Scenes {

void BuildGameplayScene(Engine::Scene& scene) {
    BuildGameplayContent(scene);
}

} // namespace Scenes
