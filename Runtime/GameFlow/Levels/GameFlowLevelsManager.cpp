/*
 * Swaps the race location on every pre-game entry: the location requested last is unloaded, then
 * the one for the current level number is looked up and requested. loadedSceneData_ links the two
 * steps across entries.
 */
#include "Runtime/GameFlow/Levels/GameFlowLevelsManager.h"

#include "Runtime/GameFlow/Data/GameDataManager.h"

namespace Tarvio::GameFlow {

GameFlowLevelSo* GameFlowLevelsManager::SendCurrentLevelInformation() {
    return current_ ? current_->currentLevelInformation_ : nullptr;
}

void GameFlowLevelsManager::Awake() {
    current_ = this;
    ListenWhileAlive(wiring.enteredPreGameStateChannel, &GameFlowLevelsManager::OnEnteredPreGameState);
}

void GameFlowLevelsManager::OnDestroy() {
    if (current_ == this) current_ = nullptr;
}

void GameFlowLevelsManager::OnEnteredPreGameState() {
    UnloadPreviousLevel();
    LoadCurrentLevel();
}

void GameFlowLevelsManager::UnloadPreviousLevel() {
    // On the first entry there is no earlier request, and a scene that isn't loaded needs no
    // unloading.
    if (loadedSceneData_ && loadedSceneData_->Scene && loadedSceneData_->Scene->IsLoaded())
        wiring.loadChannel->Unload(loadedSceneData_);
}

void GameFlowLevelsManager::LoadCurrentLevel() {
    const int index = wiring.levelsContainer->GetLevelInformationIndex(GameDataManager::CurrentLevel());
    GameDataManager::SetCurrentRaceLevelIndex(index);
    currentLevelInformation_ = wiring.levelsContainer->GetLevelInformationByIndex(index);
    // Level number 0, for instance, gives index -1 and no description, so nothing is requested and
    // the earlier request stays remembered.
    if (!currentLevelInformation_) return;
    loadedSceneData_ = SceneLoadData::For(currentLevelInformation_->raceLocation);
    wiring.loadChannel->Load(loadedSceneData_);
}

} // namespace Tarvio::GameFlow
