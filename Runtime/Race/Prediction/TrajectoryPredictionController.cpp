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
    isActiveState = trajectoryLine && trajectoryLine->GetGameObject()->ActiveSelf();
    SetTrajectoryLineVisualState(false);
    accuracyInformation = TrajectoryPredictionHelper::TrajectoryPredictionAccuracyInformation();
    outOfTrackInformation = TrajectoryPredictionHelper::PredictionOutOfTrackSettingsSo();
    if (accuracyInformation) {
        trajectoryLinePositions.resize(static_cast<size_t>(accuracyInformation->AccuracyStepsCount()));
        cachedTrajectoryPositions.reserve(trajectoryLinePositions.size());
        if (trailRenderer) {
            trailRenderer->time = accuracyInformation->PredictionTimePast();
            trailRenderer->minVertexDistance = accuracyInformation->BackTrajectoryMinPositionsDistance();
        }
    }
    if (trailRenderer && trajectoryLine) trailRenderer->colorGradient = trajectoryLine->colorGradient;
    if (outOfTrackInformation)
        cachedTrajectoryLineColour = outOfTrackInformation->ColourGradient().Evaluate(1.f);
}

void TrajectoryPredictionController::Initialize(Cars::Car* car, Cars::CarRoadFollower* roadFollower) {
    playerCar = car;
    carRoadFollower = roadFollower;
    if (!car) return;
    const Vector3 carPosition = car->GetTransform()->Position();
    if (trailRenderer) {
        trailRenderer->GetTransform()->SetPosition(carPosition +
                                                   Vector3::Up() * VerticalTrajectoryLineTargetOffset);
        trailRenderer->GetTransform()->SetParent(car->GetTransform(), true);
    }
    cachedTargetPosition = carPosition;
}

void TrajectoryPredictionController::SetTrajectoryLineVisualState(bool active) {
    if (trajectoryLine && active != isActiveState) trajectoryLine->GetGameObject()->SetActive(active);
    isActiveState = active;
}

void TrajectoryPredictionController::CreateTrajectory(Vector3 direction, float speed) {
    Cars::Car* car = playerCar.Get();
    const Vector3 velocity = direction * speed;
    if (!car || velocity.SqrMagnitude() < 1e-10f || !accuracyInformation) {
        SetTrajectoryLineVisualState(false);
        return;
    }
    SetTrajectoryLineVisualState(true);
    const Vector3 start =
        car->GetTransform()->Position() + Vector3::Up() * VerticalTrajectoryLineTargetOffset;
    const float stepTime = accuracyInformation->PredictionTimeFuture() /
                           static_cast<float>(accuracyInformation->AccuracyStepsCount());
    for (size_t i = 0; i < trajectoryLinePositions.size(); ++i)
        trajectoryLinePositions[i] = start + velocity * (stepTime * static_cast<float>(i));
    if (trajectoryLine) trajectoryLine->SetPositions(trajectoryLinePositions);
}

void TrajectoryPredictionController::CreateTrajectory(const std::vector<Vector3>& positions,
                                                      Vector3 targetPosition) {
    SetTrajectoryLineVisualState(true);
    if (!accuracyInformation) return;
    const float dt = Engine::Time::DeltaTime();
    Cars::Car* car = playerCar.Get();

    targetPositions.assign(positions.begin(), positions.end());
    Shaping::Flatten(targetPositions, VerticalTrajectoryLineTargetOffset);
    Shaping::LimitGaps(targetPositions, accuracyInformation->GetMaxBetweenPointsDistance());

    const float lerpSpeed = Engine::Mathf::Lerp(accuracyInformation->TrajectoryMinLerpSpeed(),
                                                accuracyInformation->TrajectoryMaxLerpSpeed(),
                                                car ? car->GetMovementSpeedPercent() : 0.f);
    Shaping::Smooth(cachedTrajectoryPositions, targetPositions, targetPosition - cachedTargetPosition,
                    lerpSpeed * dt, accuracyInformation->CutPositionsAddLerpSpeed() * dt);
    cachedTargetPosition = targetPosition;
    // Nearly still, the trail behind would only be a spike at the car.
    if (trailRenderer) trailRenderer->emitting = car && car->GetMovementSpeed() >= MinTrailSpeed;

    // Right after a respawn the line is empty and grows back over the next steps: nothing to cut,
    // measure or colour yet.
    if (!cachedTrajectoryPositions.empty() && carRoadFollower)
        HandleFoundOutOfTrackPosition(CheckHasOutOfTrackPositions());

    if (trajectoryLine) {
        trajectoryLine->SetPositions(cachedTrajectoryPositions);
        const float scroll =
            accuracyInformation->LineOffsetMoveSpeed() * (car ? car->GetMovementSpeed() : 0.f) * dt;
        if (scroll != 0.f) trajectoryLine->GetMaterial().textureOffset.x += scroll;
    }
}

int TrajectoryPredictionController::CheckHasOutOfTrackPositions() {
    int index = carRoadFollower->FindClosestTrackOutPointIndex(
        cachedTrajectoryPositions, accuracyInformation ? accuracyInformation->RoadEdgeMargin() : 0.f);
    if (index < 0)
        index = static_cast<int>(cachedTrajectoryPositions.size()) - 1;
    else
        cachedTrajectoryPositions.resize(static_cast<size_t>(index) + 1);
    return index;
}

void TrajectoryPredictionController::HandleFoundOutOfTrackPosition(int index) {
    if (!outOfTrackInformation) return;
    Cars::Car* car = playerCar.Get();
    const Vector3 from = car ? car->GetTransform()->Position() : cachedTargetPosition;
    const float distance = Shaping::PathLengthBefore(from, cachedTrajectoryPositions, index);
    const Engine::Color wanted = outOfTrackInformation->GetColorByDistance(distance);
    cachedTrajectoryLineColour =
        Engine::Color::Lerp(cachedTrajectoryLineColour, wanted,
                            outOfTrackInformation->ColorLerpSpeed() * Engine::Time::DeltaTime());
    if (trajectoryLine) trajectoryLine->GetMaterial().color = cachedTrajectoryLineColour;
}

void TrajectoryPredictionController::ClearTrajectory() {
    cachedTrajectoryPositions.clear();
    if (trailRenderer) trailRenderer->Clear();
    if (Cars::Car* car = playerCar.Get()) cachedTargetPosition = car->GetTransform()->Position();
}

} // namespace Tarvio::Race
