/*
 * Blends each predicted path into points kept from the call before, so the drawn line glides
 * toward the prediction instead of jumping. The overload that takes a list copies the path, shapes
 * the copy, smooths the kept points toward it, then cuts, colours and draws them. Awake must run
 * first, because it fetches the settings both overloads depend on; Initialize then supplies the
 * car and the road follower. The kept points belong with the last target position, from which the
 * next movement is measured.
 */
#include "Runtime/Race/Prediction/TrajectoryPredictionController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/TrailRenderer.h"
#include "Runtime/Cars/Car.h"
#include "Runtime/Cars/Movement/CarRoadFollower.h"
#include "Runtime/Race/Prediction/TrajectoryLineShaping.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionAccuracyInformationSo.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionHelper.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionOutOfTrackSettingsSo.h"

namespace Tarvio::Race {

using Engine::Vector3;
namespace Shaping = TrajectoryLineShaping;

void TrajectoryPredictionController::Awake() {
    // Takes the object's real state before hiding it. The setter skips the call when the state
    // seems unchanged, so with the flag still at false a line authored as visible would stay on
    // screen.
    isActiveState_ = trajectoryLine && trajectoryLine->GetGameObject()->ActiveSelf();
    SetTrajectoryLineVisualState(false);
    accuracyInformation_ = TrajectoryPredictionHelper::TrajectoryPredictionAccuracyInformation();
    outOfTrackInformation_ = TrajectoryPredictionHelper::PredictionOutOfTrackSettingsSo();
    if (accuracyInformation_) {
        // The straight-line overload writes by index and needs the full size now. The kept points
        // only get capacity, as they start empty and grow through smoothing.
        trajectoryLinePositions_.resize(static_cast<size_t>(accuracyInformation_->AccuracyStepsCount()));
        cachedTrajectoryPositions_.reserve(trajectoryLinePositions_.size());
        if (trailRenderer) {
            trailRenderer->time = accuracyInformation_->PredictionTimePast();
            trailRenderer->minVertexDistance = accuracyInformation_->BackTrajectoryMinPositionsDistance();
        }
    }
    if (trailRenderer && trajectoryLine) trailRenderer->colorGradient = trajectoryLine->colorGradient;
    // Starts from the colour at the gradient's far end, the one for a road exit at or beyond the
    // longest distance, and fades from there.
    if (outOfTrackInformation_)
        cachedTrajectoryLineColour_ = outOfTrackInformation_->ColourGradient().Evaluate(1.f);
}

void TrajectoryPredictionController::Initialize(Cars::Car* car, Cars::CarRoadFollower* roadFollower) {
    playerCar_ = car;
    carRoadFollower_ = roadFollower;
    if (!car) return;
    const Vector3 carPosition = car->GetTransform()->Position();
    if (trailRenderer) {
        trailRenderer->GetTransform()->SetPosition(carPosition +
                                                   Vector3::Up() * VerticalTrajectoryLineTargetOffset);
        trailRenderer->GetTransform()->SetParent(car->GetTransform(), true);
    }
    // Without this the first movement would be measured from the world origin.
    cachedTargetPosition_ = carPosition;
}

void TrajectoryPredictionController::SetTrajectoryLineVisualState(bool active) {
    if (trajectoryLine && active != isActiveState_) trajectoryLine->GetGameObject()->SetActive(active);
    isActiveState_ = active;
}

// Draws a straight line at constant velocity, with no smoothing and no road cut; the kept points
// are left alone.
void TrajectoryPredictionController::CreateTrajectory(Vector3 direction, float speed) {
    Cars::Car* car = playerCar_.Get();
    const Vector3 velocity = direction * speed;
    // The limit is on the squared length, so a velocity under 0.00001 units per second hides the
    // line, whose points would all but coincide.
    if (!car || velocity.SqrMagnitude() < 1e-10f || !accuracyInformation_) {
        SetTrajectoryLineVisualState(false);
        return;
    }
    SetTrajectoryLineVisualState(true);
    const Vector3 start =
        car->GetTransform()->Position() + Vector3::Up() * VerticalTrajectoryLineTargetOffset;
    const float stepTime = accuracyInformation_->PredictionTimeFuture() /
                           static_cast<float>(accuracyInformation_->AccuracyStepsCount());
    // Point 0 is at the car and the last lies one step before the horizon: 1 second in 20 steps
    // gives 0 to 0.95 seconds.
    for (size_t i = 0; i < trajectoryLinePositions_.size(); ++i)
        trajectoryLinePositions_[i] = start + velocity * (stepTime * static_cast<float>(i));
    if (trajectoryLine) trajectoryLine->SetPositions(trajectoryLinePositions_);
}

void TrajectoryPredictionController::CreateTrajectory(const std::vector<Vector3>& positions,
                                                      Vector3 targetPosition) {
    SetTrajectoryLineVisualState(true);
    if (!accuracyInformation_) return;
    const float dt = Engine::Time::DeltaTime();
    Cars::Car* car = playerCar_.Get();

    // Works on a member copy, because shaping changes the points and the caller's list is const;
    // assign also reuses the memory from earlier calls.
    targetPositions_.assign(positions.begin(), positions.end());
    Shaping::Flatten(targetPositions_, VerticalTrajectoryLineTargetOffset);
    Shaping::LimitGaps(targetPositions_, accuracyInformation_->GetMaxBetweenPointsDistance());

    const float lerpSpeed = Engine::Mathf::Lerp(accuracyInformation_->TrajectoryMinLerpSpeed(),
                                                accuracyInformation_->TrajectoryMaxLerpSpeed(),
                                                car ? car->GetMovementSpeedPercent() : 0.f);
    Shaping::Smooth(cachedTrajectoryPositions_, targetPositions_, targetPosition - cachedTargetPosition_,
                    lerpSpeed * dt, accuracyInformation_->CutPositionsAddLerpSpeed() * dt);
    // Has to follow the smoothing, which needs the old position to work out how far the target
    // moved.
    cachedTargetPosition_ = targetPosition;
    // Nearly still, the trail behind would only be a spike at the car.
    if (trailRenderer) trailRenderer->emitting = car && car->GetMovementSpeed() >= MinTrailSpeed;

    // Right after a respawn the line is empty and grows back over the next steps: nothing to cut,
    // measure or colour yet.
    if (!cachedTrajectoryPositions_.empty() && carRoadFollower_)
        HandleFoundOutOfTrackPosition(CheckHasOutOfTrackPositions());

    if (trajectoryLine) {
        trajectoryLine->SetPositions(cachedTrajectoryPositions_);
        // Speed times step time is the distance driven, so the texture scrolls by ground covered
        // and stands still with the car.
        const float scroll =
            accuracyInformation_->LineOffsetMoveSpeed() * (car ? car->GetMovementSpeed() : 0.f) * dt;
        if (scroll != 0.f) trajectoryLine->GetMaterial().textureOffset.x += scroll;
    }
}

// Needs a road follower and at least one kept point; an empty line would give -1. The result is
// the last index of what remains: an exit at 7 leaves 8 points, a line wholly on the road keeps
// all. The cut shortens the kept line itself, so later calls grow it back from the new path.
int TrajectoryPredictionController::CheckHasOutOfTrackPositions() {
    int index = carRoadFollower_->FindClosestTrackOutPointIndex(
        cachedTrajectoryPositions_, accuracyInformation_ ? accuracyInformation_->RoadEdgeMargin() : 0.f);
    if (index < 0)
        index = static_cast<int>(cachedTrajectoryPositions_.size()) - 1;
    else
        cachedTrajectoryPositions_.resize(static_cast<size_t>(index) + 1);
    return index;
}

void TrajectoryPredictionController::HandleFoundOutOfTrackPosition(int index) {
    if (!outOfTrackInformation_) return;
    Cars::Car* car = playerCar_.Get();
    // If the car is gone, the last target position stands in as the start of the measurement.
    const Vector3 from = car ? car->GetTransform()->Position() : cachedTargetPosition_;
    const float distance = Shaping::PathLengthBefore(from, cachedTrajectoryPositions_, index);
    const Engine::Color wanted = outOfTrackInformation_->GetColorByDistance(distance);
    cachedTrajectoryLineColour_ =
        Engine::Color::Lerp(cachedTrajectoryLineColour_, wanted,
                            outOfTrackInformation_->ColorLerpSpeed() * Engine::Time::DeltaTime());
    if (trajectoryLine) trajectoryLine->GetMaterial().color = cachedTrajectoryLineColour_;
}

void TrajectoryPredictionController::ClearTrajectory() {
    // Emptying the kept points stops a line from the old place being dragged to the new one; the
    // next list starts from nothing.
    cachedTrajectoryPositions_.clear();
    if (trailRenderer) trailRenderer->Clear();
    if (Cars::Car* car = playerCar_.Get()) cachedTargetPosition_ = car->GetTransform()->Position();
}

} // namespace Tarvio::Race
