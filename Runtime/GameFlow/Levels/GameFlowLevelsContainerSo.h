// The level list in playing order, and the mapping from a 1-based level number to a description:
// numbers within the list take their entry; past its end a seeded pick always gives the same one.
// Files: {"type": "GameFlowLevelsContainerSo", "levels": ["GameFlow/Levels/Level_01", ...]}.
#pragma once

#include "Engine/Core/Asset.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelSo.h"

#include <vector>

namespace Tarvio::GameFlow {

class GameFlowLevelsContainerSo : public Engine::Asset {
public:
    // Zero-based description index for level number `levelIndex`, or -1 (with a warning) below 1.
    int GetLevelInformationIndex(int levelIndex) const;
    // The description at `index`, or null outside the list.
    GameFlowLevelSo* GetLevelInformationByIndex(int index) const;
    // The first draw in [0, list length) of the subtractive generator seeded with `seed`.
    int GetRandomLevelIndex(int seed) const;
    // True when level number `levelIndex` lies past the authored list.
    bool IsLevelRandom(int levelIndex) const;

    // "levels": list of GameFlowLevelSo names, at least one.
    void Load(const Engine::AssetReader& reader) override;

    std::vector<GameFlowLevelSo*> levels;
};

} // namespace Tarvio::GameFlow
