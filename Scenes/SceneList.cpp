#include "Scenes/SceneList.h"

#include "Engine/Core/SceneManager.h"

namespace Scenes {

void RegisterAll() {
    // The boot scene comes with the game flow; until then the first scene is empty.
    Engine::SceneManager::Register("Boot", [](Engine::Scene&) {});
}

const char* FirstScene() {
    return "Boot";
}

} // namespace Scenes
