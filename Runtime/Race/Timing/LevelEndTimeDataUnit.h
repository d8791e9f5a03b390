// The race time and the best time at the end of a race; a negative best time means none yet.
#pragma once

namespace Tarvio::Race {

class LevelEndTimeDataUnit {
public:
    LevelEndTimeDataUnit() = default;
    LevelEndTimeDataUnit(float timeSinceLevelStart, float bestLevelTime)
        : timeSinceLevelStart_(timeSinceLevelStart), bestLevelTime_(bestLevelTime) {}

    float TimeSinceLevelStart() const { return timeSinceLevelStart_; }
    float BestLevelTime() const { return bestLevelTime_; }

private:
    float timeSinceLevelStart_ = 0.f;
    float bestLevelTime_ = 0.f;
};

} // namespace Tarvio::Race
