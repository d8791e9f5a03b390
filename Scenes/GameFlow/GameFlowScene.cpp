// The game-flow scene: the state machine runner with the game states graph (pre-game first).
#include "Engine/Core/GameObject.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Scenes/SceneAssets.h"
#include "Scenes/SceneBuilders.h"
#include "Scenes/SceneList.h"
#include "Scenes/Wire.h"

namespace Scenes {

void BuildGameFlowScene(Engine::Scene& scene) {
    using namespace SOArchitecture::StateMachine;
    auto* runner = Engine::GameObject::Create("Game Flow", &scene)->AddComponent<StateMachineRunner>();
    WireRequired(runner->_graph, Assets::GameStatesGraph);
    runner->_logTransitions = Options().verbose;
}

} // namespace Scenes
