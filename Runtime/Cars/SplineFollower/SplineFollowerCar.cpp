/*
 * Carries the car by setting the speed of a TrackFollower, and hands it to the physics body when a
 * break check fails. Initialize ends in Respawn, which puts the car on the start tile. Accelerate,
 * Brake and Hold set a wanted speed and a rate; FixedUpdate eases the follow speed towards it,
 * then runs the checks. The follower's end event moves the car on to the next tile. After a
 * break-off FixedUpdate does nothing until Respawn.
 */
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
    rigidbody_ = GetComponent<Engine::Rigidbody>();
    splineFollower_ = GetComponent<Engine::TrackFollower>();
    if (splineFollower_)
        ListenWhileAlive(&splineFollower_->onEndReached, &SplineFollowerCar::OnSplineEndReached);
    ListenWhileAlive(wiring.traceBreakCheckLimiterChannel,
                     &SplineFollowerCar::OnSendNewTraceBreakCheckLimiter);
}

void SplineFollowerCar::Start() {
    if (splineFollower_) splineFollower_->SetFollowSpeed(0.f);
}

void SplineFollowerCar::Initialize(CarStatsSO* stats, CarParts* parts, Levels::Path* path,
                                   Levels::IRacePath*) {
    stats_ = stats;
    parts_ = parts;
    path_ = path;
    Respawn();
}

void SplineFollowerCar::Accelerate() {
    acceleration_ = stats_->Acceleration();
    wantedSpeed_ = stats_->MaxSpeed();
}

void SplineFollowerCar::Brake() {
    acceleration_ = stats_->Brake();
    wantedSpeed_ = 0.f;
}

// Stops the car at once, unlike Brake: with a zero rate FixedUpdate changes nothing, so the follow
// speed must be set here.
void SplineFollowerCar::Hold() {
    acceleration_ = 0.f;
    wantedSpeed_ = 0.f;
    if (splineFollower_) splineFollower_->SetFollowSpeed(0.f);
}

float SplineFollowerCar::GetMovementSpeed() {
    return splineFollower_ ? splineFollower_->FollowSpeed() : 0.f;
}

void SplineFollowerCar::FixedUpdate() {
    if (isBreakOutOffTrack_ || !splineFollower_) return;
    const float speed = splineFollower_->FollowSpeed();
    // The clamp gives the full rate while the gap is 1 or more and a shrinking one closer in, so
    // the speed settles on its target. With rate 10 and a 0.02 s step, a gap of 20 adds 0.2 and a
    // gap of 0.5 adds 0.1.
    const float step = Engine::Mathf::Clamp(wantedSpeed_ - speed, -1.f, 1.f);
    splineFollower_->SetFollowSpeed(speed + step * acceleration_ * Engine::Time::DeltaTime());
    // The follower has carried the car for this step already (it comes first on the object).
    CheckBreakFollow();
}

void SplineFollowerCar::Respawn() {
    Levels::Path* path = path_.Get();
    Levels::Tile* start = path ? path->Start() : nullptr;
    // Checked before anything is changed, so a failed respawn leaves the car as it was.
    if (!start || !start->Spline() || !splineFollower_ || !rigidbody_) {
        Engine::Log::Error("SplineFollowerCar needs a path with a start tile, a follower and a body", this);
        return;
    }
    currentTile_ = start;
    splineFollower_->SetSpline(start->Spline());
    splineFollower_->RebuildImmediate();

    rigidbody_->SetIsKinematic(true);
    rigidbody_->SetVelocity({});
    rigidbody_->SetAngularVelocity({});

    const Engine::TrackSample sample = start->Spline()->Evaluate(0.8);
    GetTransform()->SetPositionAndRotation(sample.position + sample.up * 2.f, sample.Rotation());
    // The follower carries the car from the same place.
    splineFollower_->SetPercent(0.8, false, false);

    // Needed after a run that reached the last tile, which leaves the follower in Default mode.
    splineFollower_->SetWrapMode(Engine::TrackFollower::WrapMode::Loop);
    splineFollower_->SetFollowSpeed(0.f);

    // Taken after the car is placed: the heading from before the respawn could pass for a sharp
    // turn in the next check.
    cachedPrevForwardDirection_ = GetTransform()->Forward();
    breakCheckType_ = BreakCheckType::Horizontal;
    isBreakOutOffTrack_ = false;

    splineFollower_->SetEnabled(true);
    OnChangedAliveState(true);
}

void SplineFollowerCar::OnSplineEndReached(double) {
    Levels::Tile* tile = currentTile_.Get();
    if (!tile) return;
    Levels::Tile* next = tile->NextTile();
    if (!next) {
        wiring.leaveGameplayChannel->Raise();
        return;
    }
    // The percent is a share of the old spline's length, turned into metres on the next: 0.02 of a
    // 50 m spline puts the car 1 m into the new one.
    if (tile->Spline() && next->Spline())
        SplineFollowerHelper::SwitchFollowingSpline(*splineFollower_, *tile->Spline(), *next->Spline(),
                                                    splineFollower_->Percent());
    // The break check type is not reset here; it carries over until the new tile announces its
    // own.
    currentTile_ = next;
    // The last tile stops the follower at its end instead of looping.
    if (!next->NextTile()) splineFollower_->SetWrapMode(Engine::TrackFollower::WrapMode::Default);
}

void SplineFollowerCar::OnSendNewTraceBreakCheckLimiter(BreakCheckTraceElement element) {
    if (element.RaisedTile() && element.RaisedTile() == currentTile_.Get())
        breakCheckType_ = element.BreakCheckType();
}

void SplineFollowerCar::CheckBreakFollow() {
    const bool horizontal =
        breakCheckType_ == BreakCheckType::All || breakCheckType_ == BreakCheckType::Horizontal;
    const bool vertical =
        breakCheckType_ == BreakCheckType::All || breakCheckType_ == BreakCheckType::Vertical;
    // Tested first, so a car that fails both checks leaves with the stronger horizontal push.
    if (horizontal && !CorrespondsHorizontal()) {
        HandleGoingOffTheTrack(BreakCheckType::Horizontal);
        return;
    }
    if (vertical && !CorrespondsVertical()) {
        HandleGoingOffTheTrack(BreakCheckType::Vertical);
        return;
    }
    // Stored even while the horizontal check is off, so that once switched on it compares with the
    // previous step and not with an old heading.
    cachedPrevForwardDirection_ = GetTransform()->Forward();
}

// Headings are flattened first, so a slope does not count as a turn. The limit covers one physics
// step: at 0.02 s it is 600 x 0.02 = 12 degrees, and a turn of exactly 12 already fails.
bool SplineFollowerCar::CorrespondsHorizontal() const {
    Vector3 previous = cachedPrevForwardDirection_;
    Vector3 current = GetTransform()->Forward();
    previous.y = 0.f;
    current.y = 0.f;
    const float angle = Vector3::Angle(previous.Normalized(), current.Normalized());
    return angle < Engine::Time::FixedDeltaTime() * CriticalTurnPerSec;
}

bool SplineFollowerCar::CorrespondsVertical() const {
    return splineFollower_ && splineFollower_->FollowSpeed() >= CriticalLowVerticalSpeed;
}

void SplineFollowerCar::HandleGoingOffTheTrack(BreakCheckType offReason) {
    const float speed = splineFollower_->FollowSpeed();
    const Vector3 followVelocity = splineFollower_->CurrentSample().forward * speed;
    rigidbody_->SetVelocity(followVelocity);
    if (offReason != BreakCheckType::Horizontal && offReason != BreakCheckType::Vertical) {
        Engine::Log::Warning("Wrong track off reason!", this);
        return;
    }
    // On a straight road at speed 25, a horizontal break gives 20 + 25 = 45 forward and a vertical
    // one 5 + 25 = 30, both with 10 upwards.
    const float push = offReason == BreakCheckType::Horizontal ? 20.f : 5.f;
    const Engine::Transform* t = GetTransform();
    rigidbody_->SetVelocity(t->Forward() * push + t->Up() * 10.f + followVelocity);
    // The follower has to let go, or it would keep carrying the car along the spline while physics
    // moves the body.
    splineFollower_->SetEnabled(false);
    rigidbody_->SetIsKinematic(false);
    isBreakOutOffTrack_ = true;
    OnChangedAliveState(false);
}

void BreakCheckTraceRaiseHelper::Awake() {
    if (!wiring.attachedTile) wiring.attachedTile = GetGameObject()->GetComponentInParent<Levels::Tile>();
}

void BreakCheckTraceRaiseHelper::Raise(BreakCheckType checkType) {
    Levels::Tile* tile = wiring.attachedTile.Get();
    // Cars match an announcement by its tile, so one without a tile would reach none of them.
    if (!tile) {
        Engine::Log::Warning("check break was called with null tile", this);
        return;
    }
    wiring.breakCheckTraceChannel->Raise(BreakCheckTraceElement(checkType, tile));
}

} // namespace Tarvio::Cars
