#include "Runtime/Cars/SplineFollower/SplineFollowerCar.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Spline/TrackFollower.h"
#include "Engine/Spline/TrackSpline.h"
#include "Runtime/Cars/CarStatsSO.h"
#include "Runtime/Cars/Channels/BreakCheckTraceChannelSO.h"
#include "Runtime/Cars/SplineFollower/SplineFollowerHelper.h"
#include "Runtime/Levels/Path.h"
#include "Runtime/Levels/Tile.h"

namespace Tarvio::Cars {

using Engine::Vector3;

void SplineFollowerCar::Awake() {
    _rigidbody = GetComponent<Engine::Rigidbody>();
    _splineFollower = GetComponent<Engine::TrackFollower>();
    if (_splineFollower) _splineFollower->onEndReached.Add({this, &SplineFollowerCar::OnSplineEndReached});
    if (traceBreakCheckLimiterChannel)
        traceBreakCheckLimiterChannel->Register(this, &SplineFollowerCar::OnSendNewTraceBreakCheckLimiter);
}

void SplineFollowerCar::Start() {
    if (_splineFollower) _splineFollower->SetFollowSpeed(0.f);
}

void SplineFollowerCar::OnDestroy() {
    if (_splineFollower) _splineFollower->onEndReached.Remove({this, &SplineFollowerCar::OnSplineEndReached});
    if (traceBreakCheckLimiterChannel)
        traceBreakCheckLimiterChannel->Unregister(this, &SplineFollowerCar::OnSendNewTraceBreakCheckLimiter);
}

void SplineFollowerCar::Initialize(CarStatsSO* stats, CarParts* parts, Levels::Path* path,
                                   Levels::IRacePath*) {
    _stats = stats;
    _parts = parts;
    _path = path;
    Respawn();
}

void SplineFollowerCar::Accelerate() {
    _acceleration = _stats->Acceleration();
    _wantedSpeed = _stats->MaxSpeed();
}

void SplineFollowerCar::Brake() {
    _acceleration = _stats->Brake();
    _wantedSpeed = 0.f;
}

void SplineFollowerCar::Hold() {
    _acceleration = 0.f;
    _wantedSpeed = 0.f;
    if (_splineFollower) _splineFollower->SetFollowSpeed(0.f);
}

float SplineFollowerCar::GetMovementSpeed() {
    return _splineFollower ? _splineFollower->FollowSpeed() : 0.f;
}

void SplineFollowerCar::FixedUpdate() {
    if (isBreakOutOffTrack || !_splineFollower) return;
    const float speed = _splineFollower->FollowSpeed();
    const float step = Engine::Mathf::Clamp(_wantedSpeed - speed, -1.f, 1.f);
    _splineFollower->SetFollowSpeed(speed + step * _acceleration * Engine::Time::DeltaTime());
    // The follower has carried the car for this step already (it comes first on the object).
    CheckBreakFollow();
}

void SplineFollowerCar::Respawn() {
    Levels::Path* path = _path.Get();
    Levels::Tile* start = path ? path->Start() : nullptr;
    if (!start || !start->Spline() || !_splineFollower || !_rigidbody) {
        Engine::Log::Error("SplineFollowerCar needs a path with a start tile, a follower and a body", this);
        return;
    }
    _currentTile = start;
    _splineFollower->SetSpline(start->Spline());
    _splineFollower->RebuildImmediate();

    _rigidbody->SetIsKinematic(true);
    _rigidbody->SetVelocity({});
    _rigidbody->SetAngularVelocity({});

    const Engine::TrackSample sample = start->Spline()->Evaluate(0.8);
    GetTransform()->SetPositionAndRotation(sample.position + sample.up * 2.f, sample.Rotation());
    // The follower carries the car from the same place.
    _splineFollower->SetPercent(0.8, false, false);

    _splineFollower->SetWrapMode(Engine::TrackFollower::WrapMode::Loop);
    _splineFollower->SetFollowSpeed(0.f);

    cachedPrevForwardDirection = GetTransform()->Forward();
    breakCheckType = BreakCheckType::Horizontal;
    isBreakOutOffTrack = false;

    _splineFollower->SetEnabled(true);
    OnChangedAliveState(true);
}

void SplineFollowerCar::OnSplineEndReached(double) {
    Levels::Tile* tile = _currentTile.Get();
    if (!tile) return;
    Levels::Tile* next = tile->NextTile();
    if (!next) {
        if (leaveGameplayChannel) leaveGameplayChannel->Raise();
        return;
    }
    if (tile->Spline() && next->Spline())
        SplineFollowerHelper::SwitchFollowingSpline(*_splineFollower, *tile->Spline(), *next->Spline(),
                                                    _splineFollower->Percent());
    _currentTile = next;
    // The last tile stops the follower at its end instead of looping.
    if (!next->NextTile()) _splineFollower->SetWrapMode(Engine::TrackFollower::WrapMode::Default);
}

void SplineFollowerCar::OnSendNewTraceBreakCheckLimiter(BreakCheckTraceElement element) {
    if (element.RaisedTile() && element.RaisedTile() == _currentTile.Get())
        breakCheckType = element.BreakCheckType();
}

void SplineFollowerCar::CheckBreakFollow() {
    const bool horizontal =
        breakCheckType == BreakCheckType::All || breakCheckType == BreakCheckType::Horizontal;
    const bool vertical = breakCheckType == BreakCheckType::All || breakCheckType == BreakCheckType::Vertical;
    if (horizontal && !CorrespondsHorizontal()) {
        HandleGoingOffTheTrack(BreakCheckType::Horizontal);
        return;
    }
    if (vertical && !CorrespondsVertical()) {
        HandleGoingOffTheTrack(BreakCheckType::Vertical);
        return;
    }
    cachedPrevForwardDirection = GetTransform()->Forward();
}

bool SplineFollowerCar::CorrespondsHorizontal() const {
    Vector3 previous = cachedPrevForwardDirection;
    Vector3 current = GetTransform()->Forward();
    previous.y = 0.f;
    current.y = 0.f;
    const float angle = Vector3::Angle(previous.Normalized(), current.Normalized());
    return angle < Engine::Time::FixedDeltaTime() * CriticalTurnPerSec;
}

bool SplineFollowerCar::CorrespondsVertical() const {
    return _splineFollower && _splineFollower->FollowSpeed() >= CriticalLowVerticalSpeed;
}

void SplineFollowerCar::HandleGoingOffTheTrack(BreakCheckType offReason) {
    const float speed = _splineFollower->FollowSpeed();
    const Vector3 followVelocity = _splineFollower->CurrentSample().forward * speed;
    _rigidbody->SetVelocity(followVelocity);
    if (offReason != BreakCheckType::Horizontal && offReason != BreakCheckType::Vertical) {
        Engine::Log::Warning("Wrong track off reason!", this);
        return;
    }
    const float push = offReason == BreakCheckType::Horizontal ? 20.f : 5.f;
    const Engine::Transform* t = GetTransform();
    _rigidbody->SetVelocity(t->Forward() * push + t->Up() * 10.f + followVelocity);
    _splineFollower->SetEnabled(false);
    _rigidbody->SetIsKinematic(false);
    isBreakOutOffTrack = true;
    OnChangedAliveState(false);
}

void BreakCheckTraceRaiseHelper::Awake() {
    if (!attachedTile) attachedTile = GetGameObject()->GetComponentInParent<Levels::Tile>();
}

void BreakCheckTraceRaiseHelper::Raise(BreakCheckType checkType) {
    Levels::Tile* tile = attachedTile.Get();
    if (!tile) {
        Engine::Log::Warning("check break was called with null tile", this);
        return;
    }
    if (breakCheckTraceChannel) breakCheckTraceChannel->Raise(BreakCheckTraceElement(checkType, tile));
}

} // namespace Tarvio::Cars
