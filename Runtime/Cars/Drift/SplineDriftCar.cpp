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
#include "Runtime/Levels/Tile.h"
#include "Runtime/Race/Drift/DriftInformation.h"
#include "Runtime/Race/Drift/IVehicleDriftProvider.h"
#include "Runtime/Race/Prediction/DriftCarTrajectoryPredictionService.h"

#include <limits>

namespace Tarvio::Cars {

using Engine::Quaternion;
using Engine::Vector3;
using Engine::Mathf::Clamp01;
using GameFlow::LeaveGameplayStatus;

SplineDriftCar::SplineDriftCar() = default;
SplineDriftCar::~SplineDriftCar() = default;

void SplineDriftCar::Awake() {
    _rigidbody = GetComponent<Engine::Rigidbody>();
    _splineProjector = GetComponent<Engine::TrackProjector>();
    if (_splineProjector) _splineProjector->onEndReached.Add({this, &SplineDriftCar::OnSplineEndReached});
    carPosition = GetTransform()->Position();
    carRotation = GetTransform()->Rotation();
}

void SplineDriftCar::OnDestroy() {
    if (_splineProjector) _splineProjector->onEndReached.Remove({this, &SplineDriftCar::OnSplineEndReached});
}

float SplineDriftCar::AccelerationDeltaTime() const {
    return Engine::Time::DeltaTime() * 100.f;
}

void SplineDriftCar::Initialize(CarStatsSO* stats, CarParts* parts, Levels::Path* path,
                                Levels::IRacePath* racePath) {
    _stats = stats;
    _parts = parts;
    _path = path;
    _startRacePath = racePath;
    Levels::Tile* start = path ? path->Start() : nullptr;
    _currentTile = start;
    if (carRoadFollower) carRoadFollower->Initialize(start);
    if (_parts) _parts->Initialize(stats);

    racePathCalculator = std::make_unique<RacePathCalculator>();
    carDriftForceCalculator =
        std::make_unique<DriftCarForceCalculator>(stats, _splineProjector, racePathCalculator.get());
    GameFlow::GameFlowLevelSo* level = GameFlow::GameFlowLevelsManager::SendCurrentLevelInformation();
    carDriftProgressCalculator = std::make_unique<DriftProgressCalculator>(
        sendProgressChannel, _splineProjector, _startRacePath.Get(), level ? level->FinishCrossesCount() : 1);
    trajectoryPredictionService = std::make_unique<Race::DriftCarTrajectoryPredictionService>(
        _splineProjector, carDriftForceCalculator.get());

    ResetSplineFollow(_startRacePath.Get());
    respawnPercent = 0.01f;
    Respawn();
}

void SplineDriftCar::Accelerate() {
    _acceleration = _stats->Acceleration() * AccelerationDeltaTime();
    _wantedSpeed = _stats->MaxSpeed();
}

void SplineDriftCar::Brake() {
    _acceleration = _stats->Brake() * AccelerationDeltaTime();
    _wantedSpeed = _stats->MinSpeed();
}

void SplineDriftCar::Hold() {
    _acceleration = 0.f;
    _wantedSpeed = 0.f;
    _movementSpeed = 0.f;
}

float SplineDriftCar::GetMovementSpeedPercent() {
    const float range = _stats->MaxSpeed() - _stats->MinSpeed();
    if (range == 0.f) return 0.f;
    return Clamp01((_movementSpeed - _stats->MinSpeed()) / range);
}

void SplineDriftCar::SetTrajectoryPrediction(Race::ITrajectoryPrediction* prediction) {
    if (!trajectoryPredictionService) {
        Corvex::Scripts::DebugExtensions::DebugMessage(
            "Trying to initilize trajectory prediction service before creating!",
            Corvex::Scripts::MessageType::Warning);
        return;
    }
    trajectoryPredictionService->SetTrajectoryPredictionController(prediction, this, carRoadFollower);
}

void SplineDriftCar::FixedUpdate() {
    // Nothing to drive on once the level is gone.
    Levels::IRacePath* path = splineFollowPath.Get();
    if (!isAliveCar || !path || !_splineProjector || !_splineProjector->Spline() || !_rigidbody) return;
    Move();
    trajectoryPredictionService->SetSpeedTrend(_acceleration, _wantedSpeed);
    trajectoryPredictionService->GenerateMovementTrajectory(carPosition, path, movementForwardDirection,
                                                            movementForceDirection, _movementSpeed);
    if (!IsCarInsideTrack()) {
        ApplyDeathState();
        return;
    }
    if (sendSpeedChannel)
        sendSpeedChannel->Raise(
            CarMoveInformation(_movementSpeed, path, static_cast<float>(_splineProjector->Percent())));
}

void SplineDriftCar::Move() {
    const float dt = Engine::Time::DeltaTime();
    // The body's placement at the start of the step (it may have been put somewhere directly).
    carPosition = _rigidbody->Position();
    carRotation = _rigidbody->Rotation();
    _rigidbody->SetVelocity({});
    _rigidbody->SetAngularVelocity({});
    _movementSpeed += Engine::Mathf::Clamp(_wantedSpeed - _movementSpeed, -1.f, 1.f) * _acceleration * dt;
    const Vector3 displacement = carDriftForceCalculator->CalculateForceMovement(
        movementForwardDirection, movementForceDirection, movementInertialDirection, carPosition,
        _movementSpeed, dt, splineFollowPath.Get());
    carDriftProgressCalculator->IncreasePathTraveled(carPosition + displacement, splineFollowPath.Get());
    carPosition += displacement;
    _rigidbody->MovePosition(carPosition);
    if (_parts) _parts->UpdatePartsOnCarMoved(movementForceDirection, _movementSpeed);
    RotateCar();
    if (displacement == Vector3::Zero()) ResetForces();
    respawnPercent = static_cast<float>(_splineProjector->Percent());
}

void SplineDriftCar::ResetForces() {
    movementForwardDirection = _splineProjector ? _splineProjector->CurrentSample().forward : Vector3::Zero();
    movementForceDirection = Vector3::Zero();
    movementInertialDirection = Vector3::Zero();
}

void SplineDriftCar::RotateCar() {
    const float dt = Engine::Time::DeltaTime();
    const Engine::TrackSample& p = _splineProjector->CurrentSample();
    targetLookSample =
        racePathCalculator->CalculateSplineSample(splineFollowPath.Get(), _splineProjector->Percent(),
                                                  _stats->SpeedDistanceLookCoefficient() * _movementSpeed);
    Vector3 aim = targetLookSample && _movementSpeed >= MinimumCriticalSpeedDrift
                      ? targetLookSample->position - carPosition
                      : p.forward;
    aim = Vector3::ClampMagnitude(aim, 1.f);
    const float k = Clamp01(_movementSpeed / _stats->MaxSpeed());
    const Vector3 blended = movementForceDirection + (aim - movementForceDirection) * k;
    // A blend across or against the line would turn the body round.
    const Vector3 target = Vector3::Dot(blended, p.forward) < 0.01f ? p.forward : blended;
    lookDir += (target - lookDir) * Clamp01(dt * 10.f);
    if (lookDir == Vector3::Zero()) return;

    const Quaternion wanted = Quaternion::LookRotation(lookDir, p.up);
    carRotation = Quaternion::Lerp(carRotation, wanted, dt * AngularSpeedRotationLimit);
    _rigidbody->MoveRotation(carRotation);

    const float angle = Vector3::Angle(carRotation * Vector3::Forward(), p.forward);
    if (_parts) _parts->UpdatePartsOnCarRotated(angle);
    if (carDriftProvider)
        carDriftProvider->RaiseDriftAngleInformationSending(Race::DriftInformation(angle, p.forward, p.up));
}

void SplineDriftCar::OnSplineEndReached(double) {
    Levels::IRacePath* path = splineFollowPath.Get();
    if (!path) return;
    Levels::IRacePath* next = path->SplineEndReached();
    if (!next) {
        if (leaveGameplayChannel) leaveGameplayChannel->Raise(LeaveGameplayStatus::Lose);
        return;
    }
    Engine::TrackSpline* from = path->GetSpline();
    Engine::TrackSpline* to = next->GetSpline();
    if (from && to)
        SplineFollowerHelper::SwitchFollowingSpline(*_splineProjector, *from, *to,
                                                    1.0 - _splineProjector->Percent());
    if (Levels::Tile* tile = _currentTile.Get(); tile && tile->NextTile()) _currentTile = tile->NextTile();
    splineFollowPath = next;
}

bool SplineDriftCar::IsCarInsideTrack() {
    if (!isAliveCar) return false;
    if (!carRoadFollower || carRoadFollower->IsTargetInsideTrack(carPosition)) return true;
    OnChangedAliveState(false);
    return false;
}

void SplineDriftCar::ApplyDeathState() {
    ChangeCarDeathState(true);
    _rigidbody->AddForce(movementForceDirection * (40.f * (_movementSpeed / _stats->MaxSpeed())),
                         Engine::ForceMode::VelocityChange);
    if (_parts) _parts->ChangeCarPartsOnAliveStateChanged(false);
    if (leaveGameplayChannel) leaveGameplayChannel->Raise(LeaveGameplayStatus::Lose);
}

void SplineDriftCar::ChangeCarDeathState(bool isDeadNow) {
    isAliveCar = !isDeadNow;
    if (_rigidbody) {
        _rigidbody->SetIsKinematic(!isDeadNow);
        _rigidbody->SetUseGravity(isDeadNow);
    }
}

void SplineDriftCar::ResetSplineFollow(Levels::IRacePath* path) {
    if (!path || !_splineProjector) return;
    splineFollowPath = path;
    _splineProjector->SetSpline(path->GetSpline());
    _splineProjector->RebuildImmediate();
}

Levels::Tile* SplineDriftCar::FindTileAt(Vector3 position) const {
    Levels::Path* path = _path.Get();
    Levels::Tile* start = path ? path->Start() : nullptr;
    if (!carRoadFollower || !start) return _currentTile.Get();
    const Vector3 ground{position.x, 0.f, position.z};
    Levels::Tile* nearest = nullptr;
    float nearestSqr = std::numeric_limits<float>::max();
    int walked = 0;
    // Bounded: a ring of tiles links back to its start.
    for (Levels::Tile* tile = start; tile && walked < 10000; tile = tile->NextTile(), ++walked) {
        if (walked > 0 && tile == start) break;
        if (!tile->Spline()) continue;
        const float sqr = (tile->Spline()->Project(ground).position - ground).SqrMagnitude();
        const float halfWidth = carRoadFollower->GetMeshWidthSettings(tile) * 0.5f;
        if (sqr < halfWidth * halfWidth) return tile;
        if (sqr < nearestSqr) {
            nearestSqr = sqr;
            nearest = tile;
        }
    }
    return nearest ? nearest : start;
}

void SplineDriftCar::Respawn() {
    Levels::IRacePath* followPath = splineFollowPath ? splineFollowPath.Get() : _startRacePath.Get();
    Engine::TrackSpline* line = followPath ? followPath->GetSpline() : nullptr;
    if (!line || !_splineProjector || !_rigidbody) return;
    const float newPercent = Engine::Mathf::Clamp(respawnPercent - RevivePercentDelta, 0.01f, 0.99f);
    const Engine::TrackSample sample = line->Evaluate(newPercent);
    // The road follower starts from the tile under the new place, so a car put back mid-road is
    // tested against the road it stands on.
    if (respawnPercent > 0.01f) _currentTile = FindTileAt(sample.position);

    if (carRoadFollower) carRoadFollower->CarRespawned(_currentTile.Get());
    ResetSplineFollow(followPath);
    _rigidbody->SetVelocity({});
    _rigidbody->SetAngularVelocity({});
    carDriftProgressCalculator->DecreasePathTraveled(newPercent, splineFollowPath.Get());
    GetTransform()->SetPositionAndRotation(sample.position, sample.Rotation());
    carPosition = sample.position;
    carRotation = sample.Rotation();
    // The projector stands where the car now is.
    _splineProjector->SetPercent(newPercent, false, false);
    _movementSpeed = 0.f;
    if (_parts) _parts->ChangeCarPartsOnAliveStateChanged(true);
    ResetForces();
    lookDir = Vector3::Zero();
    trajectoryPredictionService->ClearTrajectoryLine();
    if (!isAliveCar) OnChangedAliveState(true);
    ChangeCarDeathState(false);
}

} // namespace Tarvio::Cars
