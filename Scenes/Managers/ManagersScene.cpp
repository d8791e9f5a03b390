// The managers scene: the scene loader, the levels manager, the audio, the analytics sender and
// the car collection, alive for the whole run.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsManager.h"
#include "Runtime/GameFlow/Scenes/SceneLoader.h"
#include "Runtime/Services/Analytics/AnalyticsSender.h"
#include "Scenes/Audio/AudioObjects.h"
#include "Scenes/Collection/CollectionManagers.h"
#include "Scenes/SceneAssets.h"
#include "Scenes/SceneBuilders.h"
#include "Scenes/SceneList.h"

namespace Scenes {

void BuildManagersScene(Engine::Scene& scene) {
    using Engine::AssetDatabase;
    using namespace Tarvio::GameFlow;
    auto* loadChannel = AssetDatabase::Load<SceneLoadChannelSO>(Assets::SceneLoadChannel);

    auto* loader = Engine::GameObject::Create("Scene Loader", &scene)->AddComponent<SceneLoader>();
    loader->_loadScene = loadChannel;
    loader->_logLoads = Options().verbose;

    auto* levels =
        Engine::GameObject::Create("Levels Manager", &scene)->AddComponent<GameFlowLevelsManager>();
    levels->levelsContainer = AssetDatabase::Load<GameFlowLevelsContainerSo>(Assets::LevelList);
    levels->enteredPreGameStateChannel =
        AssetDatabase::Load<Channels::EnteredPreGameStateChannel>(Assets::EnteredPreGameStateChannel);
    levels->_loadChannel = loadChannel;

    BuildAudioObjects(scene);

    // Made with the managers, so a quit left from the last run is sent before any other event.
    using Tarvio::Services::Analytics::AnalyticsSender;
    auto* analytics = Engine::GameObject::Create("Analytics Sender", &scene)->AddComponent<AnalyticsSender>();
    analytics->wiring = {
        .gameFlowLevelsContainer = levels->levelsContainer,
        .levelEndTimeDataChannel = AssetDatabase::Load<Tarvio::Race::Channels::SendLevelEndTimeDataChannelSo>(
            "Race/Channels/SendLevelEndTimeData"),
        .startRaceChannel =
            AssetDatabase::Load<SOArchitecture::Channels::VoidChannelSO>("GameFlow/Channels/StartRace"),
        .leaveGameplayChannel =
            AssetDatabase::Load<Channels::LeaveGameplayChannelSo>(Assets::LeaveGameplayChannel),
        .newCarUnlockedChannel =
            AssetDatabase::Load<SOArchitecture::Channels::VoidChannelSO>("Services/Channels/NewCarUnlocked"),
        .currentCarAnalyticsName = [] { return CurrentCarAnalyticsName(); },
    };
    BuildCollectionManagers(scene);
}

} // namespace Scenes
