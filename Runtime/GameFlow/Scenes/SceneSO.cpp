#include "Runtime/GameFlow/Scenes/SceneSO.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/AssetReader.h"
#include "Engine/Core/SceneManager.h"
#include "Runtime/GameFlow/Scenes/SceneLoadChannelSO.h"

namespace Tarvio::GameFlow {

// Asks the engine by name instead of the loader's table, so a scene loaded by other means counts
// too.
bool SceneSO::IsLoaded() const {
    return Engine::SceneManager::IsSceneLoaded(sceneName);
}

void SceneSO::Load(const Engine::AssetReader& reader) {
    // Starts from the type already held, which is then the default offered to the read.
    int number = static_cast<int>(type);
    reader.Read("sceneType", number);
    // Checked as a plain number before the cast: 4 passes, 5 fails.
    if (number < static_cast<int>(SceneType::None) || number > static_cast<int>(SceneType::Location))
        reader.Fail("sceneType", "must be 0 (None) to 4 (Location)");
    type = static_cast<SceneType>(number);
    reader.ReadRequired("sceneName", sceneName);
    if (sceneName.empty()) reader.Fail("sceneName", "must not be empty");
}

TARVIO_REGISTER_ASSET(SceneSO);
TARVIO_REGISTER_ASSET(SceneLoadChannelSO);

} // namespace Tarvio::GameFlow
