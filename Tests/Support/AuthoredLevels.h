// How many levels the game ships, read from the authored level list, for suites that run once
// per level. The engine is reset around the read, so a suite starts clean whatever it loads.
#pragma once

#include "Engine/Core/AssetDatabase.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsContainerSo.h"
#include "Tests/Support/EngineReset.h"

namespace Testing {

inline int AuthoredLevelCount() {
    ResetEngine();
    auto* levels =
        Engine::AssetDatabase::Load<Tarvio::GameFlow::GameFlowLevelsContainerSo>("GameFlow/Levels/Levels");
    const int count = static_cast<int>(levels->levels.size());
    ResetEngine();
    return count;
}

} // namespace Testing
