/*
 * Keeps a running distance along the race line and reports its ratio to a race length measured
 * once, at construction. Moves add to the distance and going back subtracts from it, both measured
 * against the percent that the shared projector holds at that moment. A move therefore has to be
 * counted before the projector is brought to the new position, or start and end would coincide.
 */
#include "Runtime/Cars/Movement/DriftProgressCalculator.h"

#include "Engine/Spline/TrackProjector.h"
#include "Engine/Spline/TrackSpline.h"
#include "Runtime/Levels/IRacePath.h"

#include <algorithm>
#include <cmath>

namespace Tarvio::Cars {

DriftProgressCalculator::DriftProgressCalculator(SOArchitecture::BaseValueChannel<float>* sendPercentChannel,
                                                 Engine::TrackProjector* splineProjector,
                                                 Levels::IRacePath* startRacePath, int finishCrossesCount)
    : sendPercentChannel_(sendPercentChannel), splineProjector_(splineProjector),
      totalRaceLength_(CalculateRaceLength(startRacePath, finishCrossesCount)) {}

float DriftProgressCalculator::CalculateRaceLength(Levels::IRacePath* path, int finishCrossesCount) const {
    // A 400 m line with 3 laps gives 1200 m, so 300 m driven reads as 0.25.
    return CalculatePathLength(path) * static_cast<float>(finishCrossesCount);
}

float DriftProgressCalculator::CalculatePathLength(Levels::IRacePath* path) const {
    Engine::TrackSpline* spline = path ? path->GetSpline() : nullptr;
    return spline ? spline->CalculateLength(0.0, 1.0) : 0.f;
}

void DriftProgressCalculator::IncreasePathTraveled(Engine::Vector3 afterMovePosition,
                                                   Levels::IRacePath* followPath) {
    Engine::TrackSpline* projected = splineProjector_->Spline();
    Engine::TrackSpline* followed = followPath ? followPath->GetSpline() : nullptr;
    // Without both lines nothing is added and nothing is published.
    if (!projected || !followed) return;
    Engine::TrackSample nearest;
    // Projecting into a local sample leaves the projector's own percent to serve as the start of
    // the step.
    projected->Project(afterMovePosition, nearest, 0.0, 1.0);
    double to = nearest.percent;
    double from = splineProjector_->Percent();
    // A step across the seam of the closed line.
    if (std::fabs(from - to) >= 0.5) {
        if (from - to < 0.0)
            from = 1.0 - from;
        else
            to = 1.0 - to;
    }
    currentDistanceTraveled_ += followed->CalculateLength(from, to);
    Send();
}

void DriftProgressCalculator::DecreasePathTraveled(float newPercent, Levels::IRacePath* followPath) {
    Engine::TrackSpline* followed = followPath ? followPath->GetSpline() : nullptr;
    // With 500 m travelled, taking back 600 m leaves 0. Without a line the distance stays, but the
    // progress is still published.
    if (followed)
        currentDistanceTraveled_ = std::max(
            currentDistanceTraveled_ - followed->CalculateLength(newPercent, splineProjector_->Percent()),
            0.f);
    Send();
}

void DriftProgressCalculator::Send() const {
    if (sendPercentChannel_) sendPercentChannel_->Raise(CalculateCurrentProgress());
}

} // namespace Tarvio::Cars
