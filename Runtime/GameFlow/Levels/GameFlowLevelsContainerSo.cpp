/*
 * Turns level numbers, which count from 1, into list indexes, which count from 0, and looks up
 * descriptions by index.
 */
#include "Runtime/GameFlow/Levels/GameFlowLevelsContainerSo.h"

#include "Runtime/Framework/DebugExtensions.h"
#include "Runtime/GameFlow/Levels/SubtractiveRandom.h"

namespace Tarvio::GameFlow {

int GameFlowLevelsContainerSo::GetLevelInformationIndex(int levelIndex) const {
    const int index = levelIndex - 1;
    if (index < 0) {
        Corvex::Scripts::DebugExtensions::DebugMessage("Invalid level index!",
                                                       Corvex::Scripts::MessageType::Warning);
        return -1;
    }
    if (index < static_cast<int>(levels.size())) return index;
    // With 10 levels, number 10 gives index 9 above, while number 11 comes here with seed 10.
    return GetRandomLevelIndex(index);
}

GameFlowLevelSo* GameFlowLevelsContainerSo::GetLevelInformationByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(levels.size())) return nullptr;
    return levels[static_cast<size_t>(index)];
}

int GameFlowLevelsContainerSo::GetRandomLevelIndex(int seed) const {
    // A new generator for each call carries nothing over, so the pick depends only on the seed and
    // the list length; adding a level can change it.
    SubtractiveRandom random(seed);
    return random.Next(static_cast<int>(levels.size()));
}

bool GameFlowLevelsContainerSo::IsLevelRandom(int levelIndex) const {
    return static_cast<int>(levels.size()) < levelIndex;
}

} // namespace Tarvio::GameFlow
