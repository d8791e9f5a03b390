#include "Runtime/GameFlow/Levels/GameFlowLevelsManager.h"

#include "Engine/Core/Log.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"

namespace Tarvio::GameFlow {

GameFlowLevelSo* GameFlowLevelsManager::SendCurrentLevelInformation() {
    return current_ ? current_->currentLevelInformation : nullptr;
}

void GameFlowLevelsManager::Awake() {
    current_ = this;
    if (enteredPreGameStateChannel)
        enteredPreGameStateChannel->Register(this, &GameFlowLevelsManager::OnEnteredPreGameState);
}

void GameFlowLevelsManager::OnDestroy() {
    if (enteredPreGameStateChannel)
        enteredPreGameStateChannel->Unregister(this, &GameFlowLevelsManager::OnEnteredPreGameState);
    if (current_ == this) current_ = nullptr;
}

void GameFlowLevelsManager::OnEnteredPreGameState() {
    UnloadPreviousLevel();
    LoadCurrentLevel();
}

void GameFlowLevelsManager::UnloadPreviousLevel() {
    if (loadedSceneData && loadedSceneData->Scene && loadedSceneData->Scene->IsLoaded() && _loadChannel)
        _loadChannel->Unload(loadedSceneData);
}

void GameFlowLevelsManager::LoadCurrentLevel() {
    if (!levelsContainer) {
        Engine::Log::Error("The levels manager has no level list", this);
        return;
    }
    const int index = levelsContainer->GetLevelInformationIndex(GameDataManager::CurrentLevel());
    GameDataManager::SetCurrentRaceLevelIndex(index);
    currentLevelInformation = levelsContainer->GetLevelInformationByIndex(index);
    if (!currentLevelInformation) return;
    loadedSceneData = SceneLoadData::For(currentLevelInformation->raceLocation);
    if (_loadChannel) _loadChannel->Load(loadedSceneData);
}

} // namespace Tarvio::GameFlow
