/*
 * Each raise of the pre-game channel runs one level switch: the old location is sent off for
 * unloading, then the current level number is turned into a list index, a description and a load
 * request. That request is kept, because the next switch unloads by sending the same one again.
 */
#include "Runtime/GameFlow/Levels/GameFlowLevelsManager.h"

#include "Engine/Core/Log.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"

namespace Tarvio::GameFlow {

GameFlowLevelSo* GameFlowLevelsManager::SendCurrentLevelInformation() {
    return s_current ? s_current->currentLevelInformation_ : nullptr;
}

void GameFlowLevelsManager::Awake() {
    s_current = this;
    if (wiring.enteredPreGameStateChannel)
        wiring.enteredPreGameStateChannel->Register(this, &GameFlowLevelsManager::OnEnteredPreGameState);
}

void GameFlowLevelsManager::OnDestroy() {
    if (wiring.enteredPreGameStateChannel)
        wiring.enteredPreGameStateChannel->Unregister(this, &GameFlowLevelsManager::OnEnteredPreGameState);
    // Another manager may have taken the slot in its own Awake, so only the manager still recorded
    // clears it.
    if (s_current == this) s_current = nullptr;
}

void GameFlowLevelsManager::OnEnteredPreGameState() {
    UnloadPreviousLevel();
    LoadCurrentLevel();
}

void GameFlowLevelsManager::UnloadPreviousLevel() {
    // On the first entry no request has been kept yet, so nothing is unloaded.
    if (loadedSceneData_ && loadedSceneData_->Scene && loadedSceneData_->Scene->IsLoaded() &&
        wiring.loadChannel)
        wiring.loadChannel->Unload(loadedSceneData_);
}

void GameFlowLevelsManager::LoadCurrentLevel() {
    if (!wiring.levelsContainer) {
        Engine::Log::Error("The levels manager has no level list", this);
        return;
    }
    const int index = wiring.levelsContainer->GetLevelInformationIndex(GameDataManager::CurrentLevel());
    GameDataManager::SetCurrentRaceLevelIndex(index);
    currentLevelInformation_ = wiring.levelsContainer->GetLevelInformationByIndex(index);
    if (!currentLevelInformation_) return;
    // Made with the default setActive of false, so the loader does not make the location the
    // engine's active scene.
    loadedSceneData_ = SceneLoadData::For(currentLevelInformation_->raceLocation);
    if (wiring.loadChannel) wiring.loadChannel->Load(loadedSceneData_);
}

} // namespace Tarvio::GameFlow
