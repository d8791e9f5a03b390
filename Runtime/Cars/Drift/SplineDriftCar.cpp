#include "Runtime/Cars/Drift/SplineDriftCar.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Spline/TrackProjector.h"
#include "Engine/Spline/TrackSpline.h"
#include "Runtime/Cars/CarParts.h"
#include "Runtime/Cars/CarStatsSO.h"
#include "Runtime/Cars/Channels/SendCarMoveInformationChannel.h"
#include "Runtime/Cars/Drift/DriftInformation.h"
#include "Runtime/Cars/Drift/IVehicleDriftProvider.h"
#include "Runtime/Cars/Movement/CarRoadFollower.h"
#include "Runtime/Cars/Movement/DriftCarForceCalculator.h"
#include "Runtime/Cars/Movement/DriftProgressCalculator.h"
#include "Runtime/Cars/Movement/RacePathCalculator.h"
#include "Runtime/Cars/SplineFollower/SplineFollowerHelper.h"
#include "Runtime/Framework/DebugExtensions.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelSo.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsManager.h"
#include "Runtime/Levels/IRacePath.h"
#include "Runtime/Levels/Path.h"
#include "Runtime/Levels/RaceLinePath.h"
#include "Runtime/Levels/Tile.h"

#include <limits>

namespace Tarvio::Cars {

using Engine::Quaternion;
using Engine::Vector3;
using Engine::Mathf::Clamp01;
using GameFlow::LeaveGameplayStatus;

namespace {
// The controller's acceleration is given per hundredth of a second of a frame at 60 frames a
// second. Scaling it by the frame actually drawn made the car speed up twice as hard at 30 frames a
// second and at less than half the rate at 144, so the same race drove (and scored) differently
// on every display; the physics step already applies it per second.
constexpr float AccelerationDeltaTimeScale = 100.f;
constexpr float AccelerationReferenceFrame = 1.f / 60.f;
// A gap to the wanted speed this wide or wider changes the speed at the full acceleration;
// a narrower one proportionally slower.
constexpr float FullAccelerationSpeedGap = 1.f;
// The aim toward the look-ahead point counts as a direction, at most this long.
constexpr float MaxAimLength = 1.f;
// A blend whose share along the race line is below this points across or against it.
constexpr float MinBlendAlongLine = 0.01f;
// How fast the body's look direction closes on its target, per second.
constexpr float LookDirFollowRate = 10.f;
// The off-road push at top speed (velocity change, world units per second).
constexpr float DeathPushSpeed = 40.f;
// The respawn stays inside the race line, never wrapping across its start (the low end is
// where the car starts, RaceLinePath::StartPercent).
constexpr float MaxRespawnPercent = 0.99f;
// Bounds the tile walk even on a path whose links never come back to its start.
constexpr int MaxTilesWalked = 10000;
} // namespace

SplineDriftCar::SplineDriftCar() = default;
SplineDriftCar::~SplineDriftCar() = default;

void SplineDriftCar::Awake() {
    rigidbody_ = GetComponent<Engine::Rigidbody>();
    splineProjector_ = GetComponent<Engine::TrackProjector>();
    if (splineProjector_)
        ListenWhileAlive(&splineProjector_->onEndReached, &SplineDriftCar::OnSplineEndReached);
    carPosition_ = GetTransform()->Position();
    carRotation_ = GetTransform()->Rotation();
}

float SplineDriftCar::AccelerationDeltaTime() const {
    // Time stopped (an advertisement open) still stops the change, as the frame's own delta did.
    return Engine::Time::TimeScale() > 0.f ? AccelerationReferenceFrame * AccelerationDeltaTimeScale : 0.f;
}

void SplineDriftCar::Initialize(CarStatsSO* stats, CarParts* parts, Levels::Path* path,
                                Levels::IRacePath* racePath) {
    stats_ = stats;
    parts_ = parts;
    path_ = path;
    startRacePath_ = racePath;
    Levels::Tile* start = path ? path->Start() : nullptr;
    currentTile_ = start;
    wiring.carRoadFollower->Initialize(start);
    if (parts_) parts_->Initialize(stats);

    racePathCalculator_ = std::make_unique<RacePathCalculator>();
    carDriftForceCalculator_ =
        std::make_unique<DriftCarForceCalculator>(stats, splineProjector_, racePathCalculator_.get());
    GameFlow::GameFlowLevelSo* level = GameFlow::GameFlowLevelsManager::SendCurrentLevelInformation();
    carDriftProgressCalculator_ = std::make_unique<DriftProgressCalculator>(
        wiring.sendProgressChannel, splineProjector_, startRacePath_.Get(),
        level ? level->FinishCrossesCount() : 1);
    trajectoryPredictionService_ =
        wiring.trajectoryPrediction
            ? wiring.trajectoryPrediction(splineProjector_, carDriftForceCalculator_.get())
            : nullptr;

    ResetSplineFollow(startRacePath_.Get());
    respawnPercent_ = Levels::RaceLinePath::StartPercent;
    Respawn();
}

// Sets only the target and the rate; the speed itself changes in Move, at the next physics step.
void SplineDriftCar::Accelerate() {
    acceleration_ = stats_->Acceleration() * AccelerationDeltaTime();
    wantedSpeed_ = stats_->MaxSpeed();
}

void SplineDriftCar::Brake() {
    acceleration_ = stats_->Brake() * AccelerationDeltaTime();
    wantedSpeed_ = stats_->MinSpeed();
}

// The current speed must be cleared as well, because with a zero rate Move would keep whatever
// speed the car had.
void SplineDriftCar::Hold() {
    acceleration_ = 0.f;
    wantedSpeed_ = 0.f;
    movementSpeed_ = 0.f;
}

// With speeds from 20 to 200, a speed of 110 gives 0.5. A car below the minimum, as after a
// respawn, clamps to 0, and an empty range returns 0 before it can divide.
float SplineDriftCar::GetMovementSpeedPercent() {
    const float range = stats_->MaxSpeed() - stats_->MinSpeed();
    if (range == 0.f) return 0.f;
    return Clamp01((movementSpeed_ - stats_->MinSpeed()) / range);
}

void SplineDriftCar::SetTrajectoryPrediction(Race::ITrajectoryPrediction* prediction) {
    if (!trajectoryPredictionService_) {
        // Initialized without a prediction wired: the car drives, the path ahead stays undrawn.
        Corvex::Scripts::DebugExtensions::DebugMessage(
            carDriftForceCalculator_
                ? "This drift car has no trajectory prediction wired: nothing is drawn ahead."
                : "Trying to initilize trajectory prediction service before creating!",
            Corvex::Scripts::MessageType::Warning);
        return;
    }
    trajectoryPredictionService_->SetTrajectoryPredictionController(prediction, this, wiring.carRoadFollower);
}

void SplineDriftCar::FixedUpdate() {
    // Nothing to drive on once the level is gone.
    Levels::IRacePath* path = splineFollowPath_.Get();
    if (!isAliveCar_ || !path || !splineProjector_ || !splineProjector_->Spline() || !rigidbody_) return;
    Move();
    if (trajectoryPredictionService_) {
        trajectoryPredictionService_->SetSpeedTrend(acceleration_, wantedSpeed_);
        trajectoryPredictionService_->GenerateMovementTrajectory(
            carPosition_, path, movementForwardDirection_, movementForceDirection_, movementSpeed_);
    }
    if (!IsCarInsideTrack()) {
        ApplyDeathState();
        return;
    }
    wiring.sendSpeedChannel->Raise(
        CarMoveInformation(movementSpeed_, path, static_cast<float>(splineProjector_->Percent())));
}

void SplineDriftCar::Move() {
    const float dt = Engine::Time::DeltaTime();
    // The body's placement at the start of the step (it may have been put somewhere directly).
    carPosition_ = rigidbody_->Position();
    carRotation_ = rigidbody_->Rotation();
    // Clears what physics left on the body, so that the displacement computed below is what moves
    // it.
    rigidbody_->SetVelocity({});
    rigidbody_->SetAngularVelocity({});
    // With a rate of 20 and a step of 0.02 s, a gap of 50 is cut to 1 and adds 0.4 to the speed,
    // while a gap of 0.5 adds 0.2.
    movementSpeed_ += Engine::Mathf::Clamp(wantedSpeed_ - movementSpeed_, -FullAccelerationSpeedGap,
                                           FullAccelerationSpeedGap) *
                      acceleration_ * dt;
    const Vector3 displacement = carDriftForceCalculator_->CalculateForceMovement(
        movementForwardDirection_, movementForceDirection_, movementInertialDirection_, carPosition_,
        movementSpeed_, dt, splineFollowPath_.Get());
    carDriftProgressCalculator_->IncreasePathTraveled(carPosition_ + displacement, splineFollowPath_.Get());
    carPosition_ += displacement;
    rigidbody_->MovePosition(carPosition_);
    if (parts_) parts_->UpdatePartsOnCarMoved(movementForceDirection_, movementSpeed_);
    RotateCar();
    // A car that did not move drops its old force and inertia, so they cannot steer it when it
    // starts again.
    if (displacement == Vector3::Zero()) ResetForces();
    // Remembered so that a later Respawn can start from the last place the car drove.
    respawnPercent_ = static_cast<float>(splineProjector_->Percent());
}

void SplineDriftCar::ResetForces() {
    movementForwardDirection_ =
        splineProjector_ ? splineProjector_->CurrentSample().forward : Vector3::Zero();
    movementForceDirection_ = Vector3::Zero();
    movementInertialDirection_ = Vector3::Zero();
}

void SplineDriftCar::RotateCar() {
    const float dt = Engine::Time::DeltaTime();
    const Engine::TrackSample& p = splineProjector_->CurrentSample();
    // The look-ahead grows with speed: a coefficient of 0.1 at speed 150 asks for a point 15
    // ahead.
    targetLookSample_ =
        racePathCalculator_->CalculateSplinePoint(splineFollowPath_.Get(), splineProjector_->Percent(),
                                                  stats_->SpeedDistanceLookCoefficient() * movementSpeed_);
    // Below the critical drift speed, or when no point ahead is found, the car aims along the
    // road.
    Vector3 aim = targetLookSample_ && movementSpeed_ >= MinimumCriticalSpeedDrift
                      ? targetLookSample_->position - carPosition_
                      : p.forward;
    // A point nearer than the limit keeps its shorter length and so pulls less: one 0.4 away gives
    // an aim of length 0.4.
    aim = Vector3::ClampMagnitude(aim, MaxAimLength);
    // At speed 50 of 200 this is 0.25, so the blend is three quarters force direction and one
    // quarter aim; at top speed the aim alone counts.
    const float k = Clamp01(movementSpeed_ / stats_->MaxSpeed());
    const Vector3 blended = movementForceDirection_ + (aim - movementForceDirection_) * k;
    // A blend across or against the line would turn the body round.
    const Vector3 target = Vector3::Dot(blended, p.forward) < MinBlendAlongLine ? p.forward : blended;
    // A step of 0.02 s closes a fifth of the remaining gap. The clamp stops steps longer than 0.1
    // s from overshooting the target.
    lookDir_ += (target - lookDir_) * Clamp01(dt * LookDirFollowRate);
    // A zero vector gives no rotation to look along; this also skips the parts update and the
    // drift report for the step.
    if (lookDir_ == Vector3::Zero()) return;

    const Quaternion wanted = Quaternion::LookRotation(lookDir_, p.up);
    carRotation_ = Quaternion::Lerp(carRotation_, wanted, dt * AngularSpeedRotationLimit);
    rigidbody_->MoveRotation(carRotation_);

    // Measured on the smoothed rotation the body was given, not on the wanted one, so parts and
    // drift observers get the angle the car really shows.
    const float angle = Vector3::Angle(carRotation_ * Vector3::Forward(), p.forward);
    if (parts_) parts_->UpdatePartsOnCarRotated(angle);
    if (carDriftProvider_)
        carDriftProvider_->RaiseDriftAngleInformationSending(Race::DriftInformation(angle, p.forward, p.up));
}

void SplineDriftCar::OnSplineEndReached(double) {
    Levels::IRacePath* path = splineFollowPath_.Get();
    if (!path) return;
    Levels::IRacePath* next = path->SplineEndReached();
    if (!next) {
        wiring.leaveGameplayChannel->Raise(LeaveGameplayStatus::Lose);
        return;
    }
    Engine::TrackSpline* from = path->GetSpline();
    Engine::TrackSpline* to = next->GetSpline();
    if (from && to)
        SplineFollowerHelper::SwitchFollowingSpline(*splineProjector_, *from, *to,
                                                    1.0 - splineProjector_->Percent());
    if (Levels::Tile* tile = currentTile_.Get(); tile && tile->NextTile()) currentTile_ = tile->NextTile();
    splineFollowPath_ = next;
}

// More than a query: leaving the road also announces the death to the alive-state handlers, and
// FixedUpdate then applies it. A car without a road follower always counts as inside.
bool SplineDriftCar::IsCarInsideTrack() {
    if (!isAliveCar_) return false;
    if (!wiring.carRoadFollower || wiring.carRoadFollower->IsTargetInsideTrack(carPosition_)) return true;
    OnChangedAliveState(false);
    return false;
}

void SplineDriftCar::ApplyDeathState() {
    ChangeCarDeathState(true);
    rigidbody_->AddForce(movementForceDirection_ * (DeathPushSpeed * (movementSpeed_ / stats_->MaxSpeed())),
                         Engine::ForceMode::VelocityChange);
    if (parts_) parts_->ChangeCarPartsOnAliveStateChanged(false);
    wiring.leaveGameplayChannel->Raise(LeaveGameplayStatus::Lose);
}

// A living car is kinematic and weightless, moved by Move alone; a dead one is left to gravity and
// collisions.
void SplineDriftCar::ChangeCarDeathState(bool isDeadNow) {
    isAliveCar_ = !isDeadNow;
    if (rigidbody_) {
        rigidbody_->SetIsKinematic(!isDeadNow);
        rigidbody_->SetUseGravity(isDeadNow);
    }
}

void SplineDriftCar::ResetSplineFollow(Levels::IRacePath* path) {
    // Without a path the line already followed stays in place.
    if (!path || !splineProjector_) return;
    splineFollowPath_ = path;
    splineProjector_->SetSpline(path->GetSpline());
    splineProjector_->RebuildImmediate();
}

Levels::Tile* SplineDriftCar::FindTileAt(Vector3 position) const {
    Levels::Path* path = path_.Get();
    Levels::Tile* start = path ? path->Start() : nullptr;
    if (!wiring.carRoadFollower || !start) return currentTile_.Get();
    const Vector3 ground{position.x, 0.f, position.z};
    Levels::Tile* nearest = nullptr;
    float nearestSqr = std::numeric_limits<float>::max();
    int walked = 0;
    // Bounded: a ring of tiles links back to its start.
    for (Levels::Tile* tile = start; tile && walked < MaxTilesWalked; tile = tile->NextTile(), ++walked) {
        if (walked > 0 && tile == start) break;
        if (!tile->Spline()) continue;
        const Engine::TrackSample nearestOnTile = tile->Spline()->Project(ground);
        const float sqr = (nearestOnTile.position - ground).SqrMagnitude();
        const float halfWidth = wiring.carRoadFollower->GetMeshWidthSettings(tile) * 0.5f;
        // A place just past a tile's end projects onto that end: the road follower started there
        // would wait for an end it has already reached, and the car would leave its tiles behind
        // (and the road, to the test) a few tiles on. The tile it lies along is the next one.
        if (sqr < halfWidth * halfWidth && nearestOnTile.percent < 1.0) return tile;
        if (sqr < nearestSqr) {
            nearestSqr = sqr;
            nearest = tile;
        }
    }
    return nearest ? nearest : start;
}

void SplineDriftCar::Respawn() {
    Levels::IRacePath* followPath = splineFollowPath_ ? splineFollowPath_.Get() : startRacePath_.Get();
    Engine::TrackSpline* line = followPath ? followPath->GetSpline() : nullptr;
    if (!line || !splineProjector_ || !rigidbody_) return;
    const float newPercent = Engine::Mathf::Clamp(respawnPercent_ - RevivePercentDelta,
                                                  Levels::RaceLinePath::StartPercent, MaxRespawnPercent);
    const Engine::TrackSample sample = line->Evaluate(newPercent);
    // The road follower starts from the tile under the new place, so a car put back mid-road is
    // tested against the road it stands on.
    if (respawnPercent_ > Levels::RaceLinePath::StartPercent) currentTile_ = FindTileAt(sample.position);

    wiring.carRoadFollower->CarRespawned(currentTile_.Get());
    ResetSplineFollow(followPath);
    rigidbody_->SetVelocity({});
    rigidbody_->SetAngularVelocity({});
    carDriftProgressCalculator_->DecreasePathTraveled(newPercent, splineFollowPath_.Get());
    GetTransform()->SetPositionAndRotation(sample.position, sample.Rotation());
    carPosition_ = sample.position;
    carRotation_ = sample.Rotation();
    // The projector stands where the car now is.
    splineProjector_->SetPercent(newPercent, false, false);
    movementSpeed_ = 0.f;
    if (parts_) parts_->ChangeCarPartsOnAliveStateChanged(true);
    ResetForces();
    lookDir_ = Vector3::Zero();
    if (trajectoryPredictionService_) trajectoryPredictionService_->ClearTrajectoryLine();
    if (!isAliveCar_) OnChangedAliveState(true);
    ChangeCarDeathState(false);
}

} // namespace Tarvio::Cars
