// The boot scene: one object whose Boot component brings up the managers scene and asks for the
// interface and game-flow scenes (interface first, so its views listen before the first state),
// and a black cover over the frames until the interface's own cover is up.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Runtime/GameFlow/Scenes/Boot.h"
#include "Runtime/GameFlow/Scenes/BootCover.h"
#include "Scenes/SceneAssets.h"
#include "Scenes/SceneBuilders.h"
#include "Scenes/Wire.h"

namespace Scenes {

void BuildBootScene(Engine::Scene& scene) {
    using Engine::AssetDatabase;
    using Tarvio::GameFlow::SceneSO;
    auto* boot = Engine::GameObject::Create("Boot", &scene)->AddComponent<Tarvio::GameFlow::Boot>();
    WireRequired(boot->wiring.managersScene, Assets::ManagersScene);
    boot->wiring.scenesToLoad = {AssetDatabase::Load<SceneSO>(Assets::UIScene),
                                 AssetDatabase::Load<SceneSO>(Assets::GameFlowScene)};
    WireRequired(boot->wiring.loadChannel, Assets::SceneLoadChannel);
    Tarvio::GameFlow::BootCover::AddTo(*Engine::GameObject::Create("Boot Cover", &scene));
}

} // namespace Scenes
