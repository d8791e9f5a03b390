/*
 * Predicts where the car will go by running its movement calculation forward in small steps, and
 * hands the points to a display. The steps move the same spline projector that the car relies on,
 * so Predict saves its state first and restores it before returning. Steps are sized either by
 * time or by distance along the road, and both ways share one loop. The display, its accuracy
 * settings, the projector and the force calculator must all be present, or no trajectory is made.
 */
#include "Runtime/Race/Prediction/DriftCarTrajectoryPredictionService.h"

#include "Engine/Core/Object.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Spline/TrackProjector.h"
#include "Engine/Spline/TrackSpline.h"
#include "Runtime/Cars/Drift/ITrajectoryPrediction.h"
#include "Runtime/Cars/Movement/DriftCarForceCalculator.h"
#include "Runtime/Cars/Movement/RacePathCalculator.h"
#include "Runtime/Levels/IRacePath.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionAccuracyInformationSo.h"

namespace Tarvio::Race {

using Engine::Vector3;

// What a prediction disturbs on the projector and has to put back: its spline, its place on it and
// whether its triggers fire.
struct DriftCarTrajectoryPredictionService::SavedProjector {
    Engine::TrackSpline* spline;
    double percent;
    bool triggers;
};

void DriftCarTrajectoryPredictionService::SetTrajectoryPredictionController(
    ITrajectoryPrediction* controller, Cars::Car* car, Cars::CarRoadFollower* roadFollower) {
    trajectoryPrediction_ = controller;
    // The interface itself cannot tell whether the display still exists. If the display is also an
    // engine object, the weak handle can, and Display checks it before giving out the raw pointer.
    auto* object = dynamic_cast<Engine::Object*>(controller);
    trajectoryPredictionLife_ = Engine::Weak<Engine::Object>(object);
    displayIsObject_ = object != nullptr;
    if (!controller) return;
    controller->Initialize(car, roadFollower);
    trajectoryPredictionAccuracySettings_ = controller->TrajectoryPredictionAccuracySettings();
}

ITrajectoryPrediction* DriftCarTrajectoryPredictionService::Display() const {
    if (!trajectoryPrediction_) return nullptr;
    // A display that is not an engine object has no life token and lives as long as it was set.
    if (displayIsObject_ && !trajectoryPredictionLife_) return nullptr;
    return trajectoryPrediction_;
}

void DriftCarTrajectoryPredictionService::GenerateMovementTrajectory(Vector3 targetStartPos,
                                                                     Levels::IRacePath* currentPath,
                                                                     Vector3 startForwardDirection,
                                                                     Vector3 startForceDirection,
                                                                     float movementSpeed) {
    // When something is missing the call returns without touching the display, so a line drawn
    // earlier stays until ClearTrajectoryLine.
    ITrajectoryPrediction* display = Display();
    if (!display || !trajectoryPredictionAccuracySettings_ || !splineProjector_ || !carDriftForceCalculator_)
        return;
    std::vector<Vector3> positions =
        trajectoryPredictionAccuracySettings_->CheckByDistance()
            ? PredicateTrajectoryDistance(targetStartPos, currentPath, startForwardDirection,
                                          startForceDirection, movementSpeed)
            : PredicateTrajectoryTime(targetStartPos, currentPath, startForwardDirection, startForceDirection,
                                      movementSpeed);
    display->CreateTrajectory(positions, targetStartPos);
}

void DriftCarTrajectoryPredictionService::ClearTrajectoryLine() {
    if (ITrajectoryPrediction* display = Display()) display->ClearTrajectory();
}

DriftCarTrajectoryPredictionService::SavedProjector DriftCarTrajectoryPredictionService::SaveProjector() {
    SavedProjector saved{splineProjector_->Spline(), splineProjector_->Percent(),
                         splineProjector_->TriggersEnabled()};
    // The trial steps run over road the car has not reached yet, and must not fire the triggers
    // placed there.
    splineProjector_->SetTriggersEnabled(false);
    return saved;
}

void DriftCarTrajectoryPredictionService::RestoreProjector(const SavedProjector& saved) {
    // Re-evaluating the sample is all the car needs; rebuilding the spline's own samples every
    // step would cost far more and notify the spline's listeners for nothing.
    if (splineProjector_->Spline() != saved.spline) splineProjector_->SetSpline(saved.spline);
    // The percent only has meaning on the saved spline, so it is set after the switch. Triggers
    // come back last, so that this jump does not fire them.
    splineProjector_->SetPercent(saved.percent, false, false);
    splineProjector_->SetTriggersEnabled(saved.triggers);
}

void DriftCarTrajectoryPredictionService::TravelProjector(double fromPercent, float distance) {
    // The walk reads only the sample's place and direction; RestoreProjector evaluates it whole.
    // A negative distance travels backward.
    splineProjector_->ScrubAlong(fromPercent, distance, Engine::TrackDirection::Forward);
}

// Simulates one step: finds the look-ahead point, moves the position, appends it and advances the
// projector by the distance gained along the road. The projector must stand at prevPercent on
// entry. False means that the car hardly moved and the projector was left where it was.
bool DriftCarTrajectoryPredictionService::ApplySplinePredictionMove(
    float deltaTime, Vector3& forward, Vector3& force, Vector3& position, Levels::IRacePath* path,
    std::vector<Vector3>& positions, float speed, double prevPercent, float& moveDistanceAlongSpline,
    LookAhead& ahead, float nextSpeed, bool nextStep) {
    // The previous step may already have found this point while moving the projector. It is good
    // for one step only, so the flag is dropped right after use.
    if (!ahead.known)
        ahead.point = carDriftForceCalculator_->PathCalculator()->CalculateSplinePoint(
            path, splineProjector_->CurrentSample().percent,
            carDriftForceCalculator_->LookAheadDistance(speed));
    ahead.known = false;
    Vector3 inertial{};
    const Vector3 move = carDriftForceCalculator_->CalculateForceMovement(forward, force, inertial, position,
                                                                          speed, deltaTime, ahead.point);
    position += move;
    positions.push_back(position);
    moveDistanceAlongSpline = 0.f;
    // The limit is on the squared length, so it stands for a move of 0.00001 units. The point has
    // been appended by then and counts towards the total.
    if (move.SqrMagnitude() < 1e-10f) return false;
    // Only the part of the move along the road advances the projector: 1 unit at 60 degrees to the
    // road gives 0.5, a purely sideways slide 0 and a backward one a negative distance.
    const float along = Vector3::Dot(move, splineProjector_->CurrentSample().forward);
    moveDistanceAlongSpline = along;
    // The last step needs no further look-ahead, so it takes the plain travel, as does a step for
    // which the combined scrub gave up.
    if (!nextStep || !ScrubWithNextLookAhead(prevPercent, along, path, nextSpeed, ahead))
        TravelProjector(prevPercent, along);
    return true;
}

// Moves the projector and finds the next step's look-ahead point together. When it returns false,
// neither the projector nor `ahead` has been changed, and the caller relies on that to travel from
// the same start.
bool DriftCarTrajectoryPredictionService::ScrubWithNextLookAhead(double fromPercent, float distance,
                                                                 Levels::IRacePath* path, float nextSpeed,
                                                                 LookAhead& ahead) {
    Engine::TrackSpline* spline = splineProjector_->Spline();
    if (!spline) return false;
    const double to = Engine::ClampPercent(spline->Travel(fromPercent, distance));
    // Near the end the spline check moves the projector on, and the next look-ahead starts from there.
    if (!(1.0 - to > SplineEndTolerance)) return false;
    const Cars::RacePathCalculator& calculator = *carDriftForceCalculator_->PathCalculator();
    const auto found = calculator.FindAhead(path, to, carDriftForceCalculator_->LookAheadDistance(nextSpeed));
    // With both places on one spline, a single evaluation gives the projector's new place and the
    // look-ahead point. A look-ahead that runs onto another spline takes the slower way below.
    if (found && found->spline == spline) {
        Cars::RacePathCalculator::PointAhead point;
        Vector3 position, forward;
        if (!spline->EvaluateAlong(to, position, forward, found->percent, point.position, point.forward))
            return false;
        splineProjector_->ScrubTo(to, position, forward);
        ahead = {point, true};
        return true;
    }
    // The projector has to move first, because the look-ahead below is measured from its current
    // sample.
    splineProjector_->ScrubTo(to);
    ahead = {calculator.CalculateSplinePoint(path, splineProjector_->CurrentSample().percent,
                                             carDriftForceCalculator_->LookAheadDistance(nextSpeed)),
             true};
    return true;
}

// Returns the path to go on with: the same one while the projector is clear of the spline's end,
// otherwise the next one, with the projector moved onto it. Null means there is no road left, and
// the prediction stops there.
Levels::IRacePath* DriftCarTrajectoryPredictionService::CheckSplineIsAvailable(Levels::IRacePath* path) {
    if (!path) return nullptr;
    const double p = splineProjector_->Percent();
    if (1.0 - p > SplineEndTolerance) return path;
    Levels::IRacePath* next = path->SplineEndReached();
    if (!next || !next->GetSpline()) return nullptr;
    // Carried onto the next spline at the distance that was still ahead on this one.
    Engine::TrackSpline* from = path->GetSpline();
    const float ahead = from ? from->CalculateLength() * static_cast<float>(1.0 - p) : 0.f;
    splineProjector_->SetSpline(next->GetSpline());
    splineProjector_->SetPercent(splineProjector_->Travel(0.0, ahead, Engine::TrackDirection::Forward), false,
                                 false);
    return next;
}

float DriftCarTrajectoryPredictionService::SpeedAfterStep(float speed, float deltaTime) const {
    // With a change of 10 per second, a share of 0.5 and a step of 0.1 s, the speed moves by 0.5,
    // say from 20 to 20.5, and stops at the target without passing it. A share of 0 keeps the
    // speed constant.
    const float change =
        speedChangePerSecond_ * trajectoryPredictionAccuracySettings_->InputTrendShare() * deltaTime;
    return Engine::Mathf::MoveTowards(speed, trendTargetSpeed_, change);
}

template <class StepTime>
std::vector<Vector3> DriftCarTrajectoryPredictionService::Predict(
    Vector3 targetStartPos, Levels::IRacePath* currentPath, Vector3 startForwardDirection,
    Vector3 startForceDirection, float movementSpeed, StepTime stepTime, float centreStepDistance) {
    // The count includes the start point, so 20 steps mean at most 19 moves.
    const int steps = trajectoryPredictionAccuracySettings_->AccuracyStepsCount();
    std::vector<Vector3> positions;
    positions.reserve(static_cast<size_t>(steps));
    positions.push_back(targetStartPos);
    // From here to RestoreProjector the loops are left by break only. A return in between would
    // leave the projector displaced and its triggers off.
    const SavedProjector saved = SaveProjector();
    Vector3 forward = startForwardDirection, force = startForceDirection, position = targetStartPos;
    double prevPercent = saved.percent;
    Levels::IRacePath* path = currentPath;
    float speed = movementSpeed;
    LookAhead ahead;
    for (int i = 1; i < steps; ++i) {
        // Asked before the move, since the distance version reads the road direction at the
        // projector's current place. A time of 0 ends the simulation.
        const float deltaTime = stepTime(force, speed);
        if (deltaTime <= 0.f) break;
        float along = 0.f;
        // Worked out before the step, because the look-ahead distance depends on speed and the
        // step already looks ahead for the next one.
        const float nextSpeed = SpeedAfterStep(speed, deltaTime);
        const bool moved =
            ApplySplinePredictionMove(deltaTime, forward, force, position, path, positions, speed,
                                      prevPercent, along, ahead, nextSpeed, i + 1 < steps);
        // Checked even after a step without movement, so that the loop below starts from a valid
        // path or not at all. Close to the spline's end no look-ahead has been carried over, so
        // the next step finds its own on the new spline.
        path = CheckSplineIsAvailable(path);
        if (!path || !moved) break;
        // Read back from the projector, as a change of spline gives it a new percent.
        prevPercent = splineProjector_->Percent();
        speed = nextSpeed;
    }
    // Where the car's own motion stops advancing along the road, the line goes on along its centre.
    while (centreStepDistance > 0.f && path && static_cast<int>(positions.size()) < steps) {
        // If the car stalls after 12 of 20 points, up to 8 points along the centre follow. The
        // time version passes a distance of 0 and so never gets here.
        TravelProjector(prevPercent, centreStepDistance);
        path = CheckSplineIsAvailable(path);
        if (!path) break;
        positions.push_back(splineProjector_->CurrentSample().position);
        prevPercent = splineProjector_->Percent();
    }
    RestoreProjector(saved);
    return positions;
}

std::vector<Vector3> DriftCarTrajectoryPredictionService::PredicateTrajectoryTime(
    Vector3 targetStartPos, Levels::IRacePath* currentPath, Vector3 startForwardDirection,
    Vector3 startForceDirection, float movementSpeed) {
    // A future of 2 s over 20 steps gives 0.1 s a step.
    const float stepTime = trajectoryPredictionAccuracySettings_->PredictionTimeFuture() /
                           static_cast<float>(trajectoryPredictionAccuracySettings_->AccuracyStepsCount());
    return Predict(
        targetStartPos, currentPath, startForwardDirection, startForceDirection, movementSpeed,
        [stepTime](Vector3, float) { return stepTime; }, 0.f);
}

std::vector<Vector3> DriftCarTrajectoryPredictionService::PredicateTrajectoryDistance(
    Vector3 targetStartPos, Levels::IRacePath* currentPath, Vector3 startForwardDirection,
    Vector3 startForceDirection, float movementSpeed) {
    // 40 units over 20 steps give 2 units a step, which at 10 units per second along the road last
    // 0.2 s.
    const float stepDistance =
        trajectoryPredictionAccuracySettings_->PredictionDistanceFuture() /
        static_cast<float>(trajectoryPredictionAccuracySettings_->AccuracyStepsCount());
    // Each step lasts as long as the car takes to cover the step's distance along the road.
    auto stepTime = [this, stepDistance](Vector3 force, float speed) {
        // `force` serves as the direction of travel here: 20 units per second at 60 degrees to the
        // road count as 10. Sliding sideways or backward gives a time of 0, which avoids a
        // division by zero or a negative step and hands the rest of the line to the road's centre.
        const float speedAlong = Vector3::Dot(force * speed, splineProjector_->CurrentSample().forward);
        return speedAlong > 0.f ? stepDistance / speedAlong : 0.f;
    };
    return Predict(targetStartPos, currentPath, startForwardDirection, startForceDirection, movementSpeed,
                   stepTime, stepDistance);
}

} // namespace Tarvio::Race
