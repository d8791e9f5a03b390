// The managers scene: the scene loader, the levels manager, the audio, the analytics sender and
// the car collection, alive for the whole run.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ScreenVisits.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsManager.h"
#include "Runtime/GameFlow/Scenes/SceneLoader.h"
#include "Runtime/Services/Analytics/AnalyticsSender.h"
#include "Scenes/Audio/AudioObjects.h"
#include "Scenes/Collection/CollectionManagers.h"
#include "Scenes/SceneAssets.h"
#include "Scenes/SceneBuilders.h"
#include "Scenes/SceneList.h"
#include "Scenes/Wire.h"

namespace Scenes {

void BuildManagersScene(Engine::Scene& scene) {
    using namespace Tarvio::GameFlow;
    auto* loader = Engine::GameObject::Create("Scene Loader", &scene)->AddComponent<SceneLoader>();
    WireRequired(loader->wiring.loadScene, Assets::SceneLoadChannel);
    loader->wiring.logLoads = Options().verbose;
    Engine::ScreenVisits::SetLogged(Options().verbose);

    auto* levels =
        Engine::GameObject::Create("Levels Manager", &scene)->AddComponent<GameFlowLevelsManager>();
    WireRequired(levels->wiring.levelsContainer, Assets::LevelList);
    WireRequired(levels->wiring.enteredPreGameStateChannel, Assets::EnteredPreGameStateChannel);
    levels->wiring.loadChannel = loader->wiring.loadScene;

    BuildAudioObjects(scene);

    // Made with the managers, so a quit left from the last run is sent before any other event.
    using Tarvio::Services::Analytics::AnalyticsSender;
    auto* analytics = Engine::GameObject::Create("Analytics Sender", &scene)->AddComponent<AnalyticsSender>();
    AnalyticsSender::Wiring& wiring = analytics->wiring;
    wiring.gameFlowLevelsContainer = levels->wiring.levelsContainer;
    WireRequired(wiring.levelEndTimeDataChannel, "Race/Channels/SendLevelEndTimeData");
    WireRequired(wiring.startRaceChannel, Assets::StartRaceChannel);
    WireRequired(wiring.leaveGameplayChannel, Assets::LeaveGameplayChannel);
    WireRequired(wiring.newCarUnlockedChannel, "Services/Channels/NewCarUnlocked");
    wiring.currentCarAnalyticsName = [] { return CurrentCarAnalyticsName(); };
    BuildCollectionManagers(scene);
}

} // namespace Scenes
