// How drift combos score: the base rate, the multiplier's start and growth, how long a combo
// survives after a drift ends, and how the floating label follows.
#pragma once

#include "Engine/Core/Asset.h"

namespace Tarvio::Race {

class DriftPointsSettingsSo : public Engine::Asset {
public:
    float MinRegisteredDriftAngle() const { return minRegisteredDriftAngle; }
    float PointsPerSecondDefaultValue() const { return pointsPerSecondDefaultValue; }
    float MultiplierStartValue() const { return multiplierStartValue; }
    float BonusLossTime() const { return bonusLossTime; }
    float MultiplierGrowingSpeed() const { return multiplierGrowingSpeed; }
    float PointsPositionLerpSpeed() const { return pointsPositionLerpSpeed; }
    float PointsValueLerpSpeed() const { return pointsValueLerpSpeed; }

    void Load(const Engine::AssetReader& reader) override;

    float minRegisteredDriftAngle = 0.f;
    float pointsPerSecondDefaultValue = 100.f;
    float multiplierStartValue = 1.f;
    float bonusLossTime = 1.f;
    float multiplierGrowingSpeed = 1.f;
    float pointsPositionLerpSpeed = 0.f;
    float pointsValueLerpSpeed = 0.f;
};

} // namespace Tarvio::Race
