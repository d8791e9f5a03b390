// The race clock as the HUD reads it every frame: time left and time since the race started.
// One instance per timer is refilled and raised again each frame.
#pragma once

namespace Tarvio::Race {

class LevelTimeDataUnit {
public:
    LevelTimeDataUnit() = default;
    LevelTimeDataUnit(float timeLeft, float timeSinceStartLevel)
        : TimeLeft(timeLeft), TimeSinceStartLevel(timeSinceStartLevel) {}

    void ResetData(float timeLeft, float timeSinceStartLevel) {
        TimeLeft = timeLeft;
        TimeSinceStartLevel = timeSinceStartLevel;
    }

    float TimeLeft = 0.f;
    float TimeSinceStartLevel = 0.f;
};

// What the result screens show: the race time and the best time (negative: none yet).
class LevelEndTimeDataUnit {
public:
    static constexpr float NoBestTime = -10.f;

    LevelEndTimeDataUnit(float timeSinceLevelStart, float bestLevelTime)
        : timeSinceLevelStart_(timeSinceLevelStart), bestLevelTime_(bestLevelTime) {}

    float TimeSinceLevelStart() const { return timeSinceLevelStart_; }
    float BestLevelTime() const { return bestLevelTime_; }
    bool HasBestTime() const { return bestLevelTime_ >= 0.f; }

private:
    float timeSinceLevelStart_;
    float bestLevelTime_;
};

} // namespace Tarvio::Race
