/*
 * Turns each predicted path into the line drawn ahead of the car, its warning colour and a mark
 * where the path leaves the road. Awake fetches the settings and Initialize ties the controller to
 * a car; without the accuracy settings no path is shaped. Each new path is shaped, blended into
 * the line kept from the call before, cut at the road's edge, measured and coloured, and then
 * handed to the renderer. The cut comes before the colouring because it sets the exit point that
 * the mark is placed on.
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

#include <algorithm>
#include <limits>

namespace Tarvio::Race {

using Engine::Vector3;
namespace Shaping = TrajectoryLineShaping;

void TrajectoryPredictionController::Awake() {
    // Taken from the object itself, so that the call below switches the line off if the scene left
    // it on; the setter compares with this flag, not with the object.
    isActiveState_ = trajectoryLine && trajectoryLine->GetGameObject()->ActiveSelf();
    SetTrajectoryLineVisualState(false);
    accuracyInformation_ = TrajectoryPredictionHelper::TrajectoryPredictionAccuracyInformation();
    outOfTrackInformation_ = TrajectoryPredictionHelper::PredictionOutOfTrackSettingsSo();
    if (accuracyInformation_) {
        // Sized in full because the straight-line overload writes by index. The smoothed line
        // below gets room but no points, since it grows from empty.
        trajectoryLinePositions_.resize(static_cast<size_t>(accuracyInformation_->AccuracyStepsCount()));
        cachedTrajectoryPositions_.reserve(trajectoryLinePositions_.size());
        if (trailRenderer) {
            trailRenderer->time = accuracyInformation_->PredictionTimePast();
            trailRenderer->minVertexDistance = accuracyInformation_->BackTrajectoryMinPositionsDistance();
        }
    }
    if (trailRenderer && trajectoryLine) trailRenderer->colorGradient = trajectoryLine->colorGradient;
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
    cachedTargetPosition_ = carPosition;
}

void TrajectoryPredictionController::SetTrajectoryLineVisualState(bool active) {
    if (trajectoryLine && active != isActiveState_) trajectoryLine->GetGameObject()->SetActive(active);
    isActiveState_ = active;
}

// Draws a straight line at constant velocity, with no road check or smoothing. With 20 steps over
// 1 second the points are 0.05 seconds apart, so at 20 units per second they lie 1 unit apart and
// the last is 19 units ahead. Without a car, settings or noticeable speed the line is hidden
// instead.
void TrajectoryPredictionController::CreateTrajectory(Vector3 direction, float speed) {
    Cars::Car* car = playerCar_.Get();
    const Vector3 velocity = direction * speed;
    if (!car || velocity.SqrMagnitude() < 1e-10f || !accuracyInformation_) {
        SetTrajectoryLineVisualState(false);
        return;
    }
    SetTrajectoryLineVisualState(true);
    const Vector3 start =
        car->GetTransform()->Position() + Vector3::Up() * VerticalTrajectoryLineTargetOffset;
    const float stepTime = accuracyInformation_->PredictionTimeFuture() /
                           static_cast<float>(accuracyInformation_->AccuracyStepsCount());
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

    targetPositions_.assign(positions.begin(), positions.end());
    // Flattening comes first so that the gaps are measured horizontally; a height difference would
    // otherwise use up part of the longest gap.
    Shaping::Flatten(targetPositions_, VerticalTrajectoryLineTargetOffset);
    Shaping::LimitGaps(targetPositions_, accuracyInformation_->GetMaxBetweenPointsDistance());

    // The faster the car, the quicker the line follows the new path. With speeds of 1 and 10 and
    // the car at half its speed range this gives 5.5, which at a step of 0.02 seconds closes 11%
    // of the remaining distance.
    const float lerpSpeed = Engine::Mathf::Lerp(accuracyInformation_->TrajectoryMinLerpSpeed(),
                                                accuracyInformation_->TrajectoryMaxLerpSpeed(),
                                                car ? car->GetMovementSpeedPercent() : 0.f);
    // The car's movement is the difference from the position stored by the previous call, so that
    // position may be replaced only after this.
    Shaping::Smooth(cachedTrajectoryPositions_, targetPositions_, targetPosition - cachedTargetPosition_,
                    lerpSpeed * dt, accuracyInformation_->CutPositionsAddLerpSpeed() * dt);
    cachedTargetPosition_ = targetPosition;
    // Nearly still, the trail behind would only be a spike at the car.
    if (trailRenderer) trailRenderer->emitting = car && car->GetMovementSpeed() >= MinTrailSpeed;

    // Right after a respawn the line is empty and grows back over the next steps: nothing to cut,
    // measure or colour yet.
    if (!cachedTrajectoryPositions_.empty() && carRoadFollower_) {
        const int cut = CheckHasOutOfTrackPositions();
        // With no cut the last index stands in, so the line is measured up to its last point but
        // one. The line may already be shorter or run on past the cut here, but the index stays
        // valid in both cases.
        HandleFoundOutOfTrackPosition(cut < 0 ? static_cast<int>(cachedTrajectoryPositions_.size()) - 1 : cut,
                                      cut >= 0);
    }

    if (trajectoryLine) {
        trajectoryLine->SetPositions(cachedTrajectoryPositions_);
        const float scroll =
            accuracyInformation_->LineOffsetMoveSpeed() * (car ? car->GetMovementSpeed() : 0.f) * dt;
        // Added to the offset rather than computed from the speed, so a change of speed alters the
        // pace of the scroll without making the texture jump.
        if (scroll != 0.f) trajectoryLine->GetMaterial().textureOffset.x += scroll;
    }
}

// Returns the index of the point where the line counts as leaving the road, margin included, or
// -1. It also shortens the drawn line and refreshes the exit point and cut length, which are
// emptied first so that none survive from an earlier path.
int TrajectoryPredictionController::CheckHasOutOfTrackPositions() {
    const int index = carRoadFollower_->FindClosestTrackOutPointIndex(
        cachedTrajectoryPositions_, accuracyInformation_ ? accuracyInformation_->RoadEdgeMargin() : 0.f);
    exitPoint_.reset();
    cutLength_.reset();
    if (index < 0) return -1;
    if (!outOfTrackInformation_ || !outOfTrackInformation_->WarnsByTime()) {
        cachedTrajectoryPositions_.resize(static_cast<size_t>(index) + 1);
        return index;
    }
    // The line is drawn on to where the path really leaves the road, a margin past the cut, and
    // marked there: near the edge the cut comes at the car itself, and the line must not vanish
    // while the crash is still ahead.
    const auto& line = cachedTrajectoryPositions_;
    Cars::Car* car = playerCar_.Get();
    const Vector3 carAt = car ? car->GetTransform()->Position() : cachedTargetPosition_;
    // The car is taken at the line's height, so its own height adds nothing to the length. Unlike
    // PathLengthBefore, the sum below includes the segment that ends at the cut point.
    float length = Vector3::Distance({carAt.x, line[0].y, carAt.z}, line[0]);
    for (int i = 1; i <= index; ++i)
        length += Vector3::Distance(line[static_cast<size_t>(i - 1)], line[static_cast<size_t>(i)]);
    cutLength_ = length;
    // Every point before the cut is on the road with the margin, so on it without one too.
    const int exit = carRoadFollower_->FindClosestTrackOutPointIndex(cachedTrajectoryPositions_, 0.f,
                                                                     static_cast<size_t>(index));
    // An exit of -1, where the path enters the margin but stays on the road, falls back to the
    // cut. The 1 keeps two points where there are two, so the mark has a segment to lie across: a
    // cut at 0 with no exit still keeps points 0 and 1.
    const size_t last = static_cast<size_t>(std::max({exit, index, 1}));
    if (last < line.size()) {
        exitPoint_ = line[last];
        cachedTrajectoryPositions_.resize(last + 1);
    } else {
        exitPoint_ = line.back();
    }
    return index;
}

void TrajectoryPredictionController::HandleFoundOutOfTrackPosition(int index, bool cut) {
    if (!outOfTrackInformation_) return;
    Cars::Car* car = playerCar_.Get();
    const Vector3 from = car ? car->GetTransform()->Position() : cachedTargetPosition_;
    const float distance = Shaping::PathLengthBefore(from, cachedTrajectoryPositions_, index);
    const float dt = Engine::Time::DeltaTime();
    Engine::Color wanted = outOfTrackInformation_->GetColorByDistance(distance);
    if (outOfTrackInformation_->WarnsByTime()) {
        const float speed = car ? car->GetMovementSpeed() : 0.f;
        // A distance of 30 at speed 20 gives 1.5 seconds. Speeds below 1 count as 1, which keeps a
        // standing car from dividing by zero, and no cut gives infinity, which is beyond any
        // finite lead time.
        UpdateWarning(cut ? distance / std::max(speed, 1.f) : std::numeric_limits<float>::infinity(), dt);
        wanted = outOfTrackInformation_->WarningColour(static_cast<int>(warning_));
        ShowExitMark(cut);
    }
    // The warning level switches in one go, but the colour eases toward it over several calls.
    cachedTrajectoryLineColour_ = Engine::Color::Lerp(cachedTrajectoryLineColour_, wanted,
                                                      outOfTrackInformation_->ColorLerpSpeed() * dt);
    if (trajectoryLine) trajectoryLine->GetMaterial().color = cachedTrajectoryLineColour_;
}

void TrajectoryPredictionController::UpdateWarning(float timeToExit, float dt) {
    const auto& s = *outOfTrackInformation_;
    timeToExit_ = timeToExit;
    // Red is tested first, so a time within both lead times gives Red.
    const Warning wanted = timeToExit <= s.redLeadTime      ? Warning::Red
                           : timeToExit <= s.orangeLeadTime ? Warning::Orange
                                                            : Warning::None;
    warningHeldFor_ += dt;
    if (wanted > warning_) {
        // A sharper warning shows at once.
        warning_ = wanted;
        warningHeldFor_ = 0.f;
        calmFor_ = 0.f;
        return;
    }
    // Easing off waits until the exit has stayed clearly further away than the warning's own
    // threshold for a while (a path that wavers around it, or loses its exit for a step or two,
    // does not blink), and the warning has shown for its minimum time.
    const float threshold = warning_ == Warning::Red ? s.redLeadTime : s.orangeLeadTime;
    // A single step back inside the threshold plus its hysteresis starts the calm time again. With
    // a threshold of 1 second and a hysteresis of 0.2, an exit 1.1 seconds away resets it and one
    // 1.3 seconds away adds to it.
    calmFor_ = wanted < warning_ && timeToExit > threshold + s.warningHysteresis ? calmFor_ + dt : 0.f;
    if (warningHeldFor_ < s.warningMinHoldTime || calmFor_ < s.warningMinHoldTime) return;
    // Eases by one level at a time, and both timers restart, so the next level down has to earn
    // its own hold and calm time.
    warning_ = static_cast<Warning>(static_cast<int>(warning_) - 1);
    warningHeldFor_ = 0.f;
    calmFor_ = 0.f;
}

bool TrajectoryPredictionController::ExitMarked() const {
    return exitMark && exitMark->GetGameObject()->ActiveSelf();
}

void TrajectoryPredictionController::ShowExitMark(bool shown) {
    if (!exitMark) return;
    // The exit point is optional and is read further down, so the mark needs one to be shown; it
    // is also hidden whenever the line is.
    shown = shown && exitPoint_ && isActiveState_;
    if (exitMark->GetGameObject()->ActiveSelf() != shown) exitMark->GetGameObject()->SetActive(shown);
    if (!shown) return;
    // Across the last stretch of the line, flat on the road.
    const auto& line = cachedTrajectoryPositions_;
    Vector3 along = line.size() >= 2 ? line.back() - line[line.size() - 2] : Vector3::Forward();
    along.y = 0.f;
    // Two points at the same place give no direction to turn into a width, so a fixed one is used.
    if (along.SqrMagnitude() < 1e-6f) along = Vector3::Forward();
    // Half the width to each side, so the mark is centred on the exit point.
    const Vector3 across = Vector3::Cross(Vector3::Up(), along.Normalized()) * (ExitMarkWidth * 0.5f);
    Vector3 at = *exitPoint_;
    // Slightly above the height the line is flattened to, so the two do not lie in the same plane.
    at.y = VerticalTrajectoryLineTargetOffset + 0.01f;
    exitMark->SetPositions({at - across, at + across});
    exitMark->GetMaterial().color = cachedTrajectoryLineColour_;
}

void TrajectoryPredictionController::ClearTrajectory() {
    warning_ = Warning::None;
    warningHeldFor_ = 0.f;
    calmFor_ = 0.f;
    exitPoint_.reset();
    cutLength_.reset();
    ShowExitMark(false);
    // With no points kept, the next path has nothing to be blended with, and the line grows again
    // from that path's first points.
    cachedTrajectoryPositions_.clear();
    if (trailRenderer) trailRenderer->Clear();
    if (Cars::Car* car = playerCar_.Get()) cachedTargetPosition_ = car->GetTransform()->Position();
}

} // namespace Tarvio::Race
