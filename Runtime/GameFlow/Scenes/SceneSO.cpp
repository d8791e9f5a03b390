#include "Runtime/GameFlow/Scenes/SceneSO.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/AssetReader.h"
#include "Engine/Core/SceneManager.h"
#include "Runtime/GameFlow/Scenes/SceneLoadChannelSO.h"

namespace Tarvio::GameFlow {

bool SceneSO::IsLoaded() const {
    return Engine::SceneManager::IsSceneLoaded(_sceneName);
}

void SceneSO::Load(const Engine::AssetReader& reader) {
    int type = static_cast<int>(_type);
    reader.Read("sceneType", type);
    if (type < static_cast<int>(SceneType::None) || type > static_cast<int>(SceneType::Location))
        reader.Fail("sceneType", "must be 0 (None) to 4 (Location)");
    _type = static_cast<SceneType>(type);
    reader.ReadRequired("sceneName", _sceneName);
    if (_sceneName.empty()) reader.Fail("sceneName", "must not be empty");
}

TARVIO_REGISTER_ASSET(SceneSO);
TARVIO_REGISTER_ASSET(SceneLoadChannelSO);

} // namespace Tarvio::GameFlow
