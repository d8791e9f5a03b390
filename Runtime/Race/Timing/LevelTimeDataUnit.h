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

} // namespace Tarvio::Race
