// The boot scene: one object whose Boot component brings up the managers scene and asks for the
// interface and game-flow scenes (interface first, so its views listen before the first state).
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Runtime/GameFlow/Scenes/Boot.h"
#include "Scenes/SceneAssets.h"
#include "Scenes/SceneBuilders.h"

namespace Scenes {

void BuildBootScene(Engine::Scene& scene) {
    using Engine::AssetDatabase;
    using Tarvio::GameFlow::SceneSO;
    auto* boot = Engine::GameObject::Create("Boot", &scene)->AddComponent<Tarvio::GameFlow::Boot>();
    boot->_managersScene = AssetDatabase::Load<SceneSO>(Assets::ManagersScene);
    boot->_scenesToLoad = {AssetDatabase::Load<SceneSO>(Assets::UIScene),
                           AssetDatabase::Load<SceneSO>(Assets::GameFlowScene)};
    boot->_loadChannel = AssetDatabase::Load<Tarvio::GameFlow::SceneLoadChannelSO>(Assets::SceneLoadChannel);
}

} // namespace Scenes
