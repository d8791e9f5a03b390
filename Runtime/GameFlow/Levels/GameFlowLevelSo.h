// A level description: where the race is driven, its time limit and how many finish crossings win
// it. GameFlowLoopLevelSo is the kind the game authors: a number of laps.
#pragma once

#include "Engine/Core/Asset.h"
#include "Runtime/GameFlow/Levels/LevelSO.h"

namespace Tarvio::GameFlow {

class GameFlowLevelSo : public Engine::Asset {
public:
    virtual int FinishCrossesCount() const = 0;

    // "raceLocation" (a LevelSO, required) and "maximumTimeToCompleteLevel" (seconds).
    void Load(const Engine::AssetReader& reader) override;

    LevelSO* raceLocation = nullptr;
    float maximumTimeToCompleteLevel = 0.f;

protected:
    GameFlowLevelSo() = default;
};

class GameFlowLoopLevelSo : public GameFlowLevelSo {
public:
    int FinishCrossesCount() const override { return loopsCount; }

    // As a level, and "loopsCount".
    void Load(const Engine::AssetReader& reader) override;

    int loopsCount = 1;
};

} // namespace Tarvio::GameFlow
