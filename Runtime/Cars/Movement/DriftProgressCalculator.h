// Turns the distance the car has driven along the race line into the race progress, 0 to 1 over
// all the level's laps, and publishes it after every move and respawn.
#pragma once

#include "Engine/Math/Vector3.h"
#include "Runtime/Architecture/BaseValueChannel.h"

namespace Engine {
class TrackProjector;
}

namespace Tarvio::Levels {
class IRacePath;
}

namespace Tarvio::Cars {

class DriftProgressCalculator {
public:
    // `finishCrossesCount` is the level's number of laps.
    DriftProgressCalculator(SOArchitecture::BaseValueChannel<float>* sendPercentChannel,
                            Engine::TrackProjector* splineProjector, Levels::IRacePath* startRacePath,
                            int finishCrossesCount);

    // 0 while the race has no length (no line, or no laps).
    float CalculateCurrentProgress() const {
        return totalRaceLength_ > 0.f ? currentDistanceTraveled_ / totalRaceLength_ : 0.f;
    }
    float CurrentDistanceTraveled() const { return currentDistanceTraveled_; }
    float TotalRaceLength() const { return totalRaceLength_; }

    float CalculateRaceLength(Levels::IRacePath* path, int finishCrossesCount) const;
    float CalculatePathLength(Levels::IRacePath* path) const;
    // Adds the line's length from the projector's percent to the one nearest `afterMovePosition`.
    void IncreasePathTraveled(Engine::Vector3 afterMovePosition, Levels::IRacePath* followPath);
    // Takes back the line's length between `newPercent` and the projector's percent, never below 0.
    void DecreasePathTraveled(float newPercent, Levels::IRacePath* followPath);

private:
    void Send() const;

    SOArchitecture::BaseValueChannel<float>* sendPercentChannel_;
    Engine::TrackProjector* splineProjector_;
    float totalRaceLength_ = 0.f;
    float currentDistanceTraveled_ = 0.f;
};

} // namespace Tarvio::Cars
