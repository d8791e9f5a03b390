// Keeps the level being played: each time the pre-game state starts loading the race scenes it
// unloads the previous location and requests the location of the current level number.
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/GameFlow/Channels/EnteredPreGameStateChannel.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsContainerSo.h"
#include "Runtime/GameFlow/Scenes/SceneLoadChannelSO.h"

namespace Tarvio::GameFlow {

class GameFlowLevelsManager : public Engine::Component {
public:
    // The description of the level being played; null before the first pre-game entry or once
    // the manager is gone.
    static GameFlowLevelSo* SendCurrentLevelInformation();

    void Awake() override;
    void OnDestroy() override;

    GameFlowLevelSo* CurrentLevelInformation() const { return currentLevelInformation_; }

    struct Wiring {
        GameFlowLevelsContainerSo* levelsContainer = nullptr;
        Channels::EnteredPreGameStateChannel* enteredPreGameStateChannel = nullptr;
        SceneLoadChannelSO* loadChannel = nullptr;
    };
    Wiring wiring;

private:
    void OnEnteredPreGameState();
    void UnloadPreviousLevel();
    void LoadCurrentLevel();

    GameFlowLevelSo* currentLevelInformation_ = nullptr;
    SceneLoadRequest loadedSceneData_;

    static inline GameFlowLevelsManager* s_current = nullptr;
};

} // namespace Tarvio::GameFlow
