/*
 * Drives the race camera through messages. The first spawned car starts a fly-in, and the race
 * start cuts it short. Each speed message then moves a point ahead of the car, turns the camera on
 * narrow screens, shifts the view towards the point and adjusts the distance. A change of follow
 * settings retargets the camera and jumps to the new target. While a tween runs on the camera's
 * transform, it owns the angle, so the turning and cutting code stands back. A second component
 * keeps its object facing the way the main camera does.
 */
#include "Runtime/Cars/Camera/CameraOperator.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraBrain.h"
#include "Engine/Render/FramingTransposer.h"
#include "Engine/Render/VirtualCamera.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/TweenRunner.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Cars/Camera/CameraFramingSettingsSO.h"
#include "Runtime/Cars/Car.h"
#include "Runtime/Cars/Channels/CarChannelSO.h"
#include "Runtime/Cars/Channels/ChangeFollowSettingsSO.h"
#include "Runtime/Cars/Channels/SendCarMoveInformationChannel.h"
#include "Runtime/Levels/SplineTileRaceServiceHelper.h"

#include <cmath>

namespace Tarvio::Cars {

using Engine::Vector3;

void CameraOperator::Awake() {
    framingTransposer_ = wiring.gameplayCamera->Framing();
}

void CameraOperator::OnEnable() {
    ListenWhileEnabled(wiring.playerSpawned, &CameraOperator::OnPlayerSpawned);
    ListenWhileEnabled(wiring.changedFollowSettings, &CameraOperator::OnChangedFollowSettings);
    ListenWhileEnabled(wiring.carSpeedChannel, &CameraOperator::OnGotPlayerCarSpeed);
    ListenWhileEnabled(wiring.startRace, &CameraOperator::OnRaceStarted);
}

// Stops a fly-in still under way, so no tween goes on moving the camera once the listeners are
// gone.
void CameraOperator::OnDisable() {
    ToDefaultState();
}

// Every spawn retargets the camera, but only the first one gets the fly-in.
void CameraOperator::OnPlayerSpawned(CarSpawnInformation info) {
    Car* car = info.GetCar();
    if (!car) return;
    target_ = car->GetGameObject();
    wiring.gameplayCamera->SetFollow(car->GetTransform());
    wiring.gameplayCamera->SetLookAt(car->GetTransform());
    AnimateCamera(car->GetGameObject());
}

void CameraOperator::AnimateCamera(Engine::GameObject* carObject) {
    if (animatedOnStart_ || !carObject) return;
    animatedOnStart_ = true;
    ToDefaultState();
    Engine::Transform& cam = *wiring.gameplayCamera->GetTransform();
    // The pose the camera has now is where the fly-in ends, so it must be read before the camera
    // is moved to the car. The end rotation is also kept as the angle a wide screen returns to.
    const Vector3 endPosition = cam.Position();
    const Engine::Quaternion endRotation = cam.Rotation();
    flyInEndRotation_ = endRotation;
    yaw_ = endRotation.EulerAngles().y;
    const Engine::Transform* car = carObject->GetTransform();
    // The car's forward direction plus up, taken as a point of the world.
    cam.SetPosition(car->Forward() + Vector3::Up());
    cam.LookAt(car->Position());
    // Equal time and easing bring position and angle to rest together.
    Engine::DOMove(cam, endPosition, wiring.cameraAnimationTime).SetEase(Engine::Ease::InOutCubic);
    Engine::DORotate(cam, endRotation, wiring.cameraAnimationTime).SetEase(Engine::Ease::InOutCubic);
}

// Once the tweens are gone, IsTweening turns false, which hands the angle back to TurnWithRoad and
// CutTo.
void CameraOperator::ToDefaultState() {
    Engine::TweenRunner::KillAll(wiring.gameplayCamera->GetTransform(), false);
}

void CameraOperator::OnRaceStarted() {
    Engine::Transform& cam = *wiring.gameplayCamera->GetTransform();
    if (!Engine::TweenRunner::IsTweening(&cam)) return;
    // The framing places the camera from here on; only the angle still has to reach its own.
    ToDefaultState();
    // With no framing asset or a settle time of zero, the angle snaps to its end at once.
    const float settle = wiring.framing ? wiring.framing->skippedFlyInSettleTime : 0.f;
    if (settle <= 0.f)
        cam.SetRotation(flyInEndRotation_);
    else
        Engine::DORotate(cam, flyInEndRotation_, settle).SetEase(Engine::Ease::OutCubic);
}

// The distance looked ahead grows with speed: a coefficient of 0.5 at speed 20 asks for the point
// 10 further along the path. With no such point, the camera keeps its last offset and angle.
void CameraOperator::OnGotPlayerCarSpeed(CarMoveInformation move) {
    Engine::GameObject* targetObject = target_.Get();
    if (!targetObject || !wiring.pointOnDistance) return;
    const auto ahead = Levels::SplineTileRaceServiceHelper::GetSplinePointOnDistance(
        wiring.movementSpeedPredictionCoefficient * move.MovementSpeed(), move.MovePath(), move.Percent());
    if (!ahead) return;
    Engine::Transform* point = wiring.pointOnDistance->GetTransform();
    const Vector3 flat{ahead->position.x, 0.f, ahead->position.z};
    // With a 0.02 s step the point covers 0.05 of the remaining gap per message, which smooths
    // jumps in the predicted position.
    point->SetPosition(Vector3::LerpUnclamped(point->Position(), flat,
                                              Engine::Mathf::Clamp01(Engine::Time::FixedDeltaTime() * 2.5f)));
    if (!framingTransposer_) return;
    const Engine::Transform& car = *targetObject->GetTransform();
    // Turn first: SizedLookAhead measures the shift along the camera's axes, so it needs this
    // step's angle.
    TurnWithRoad(car.Position(), ahead->position, Engine::Time::FixedDeltaTime());
    const Vector3 local =
        SizedLookAhead(car, (point->Position() - car.Position()) * wiring.pointFollowWeight);
    framingTransposer_->trackedObjectOffset = {local.x, 0.f, local.z};
    // A slight pull back as the car nears its top speed, eased like the point ahead.
    if (wiring.framing && wiring.framing->topSpeedPullBack > 0.f) {
        Car* model = targetObject->GetComponent<Car>();
        const float speed = model ? model->GetMovementSpeedPercent() : 0.f;
        // Squaring keeps the pull back small until high speed: with a share of 0.2, half speed
        // wants a scale of 1.05 and top speed 1.2. A target without a Car eases back to 1.
        const float wanted = 1.f + wiring.framing->topSpeedPullBack * speed * speed;
        framingTransposer_->distanceScale += (wanted - framingTransposer_->distanceScale) *
                                             Engine::Mathf::Clamp01(Engine::Time::FixedDeltaTime());
    }
}

// Expects framingTransposer_ to be set, which the caller checks. The soft zone is chosen before
// the tween test, so it is right during the fly-in as well.
void CameraOperator::TurnWithRoad(Vector3 carPosition, Vector3 ahead, float deltaTime) {
    if (!wiring.framing) return;
    Engine::Transform& cam = *wiring.gameplayCamera->GetTransform();
    const CameraFramingSettingsSO& settings = *wiring.framing;
    const bool narrow = settings.TurnsWithRoad(Engine::Screen::Aspect());
    framingTransposer_->softZone =
        narrow && settings.narrowSoftZone ? settings.narrowSoftZone : settings.softZone;
    // The fly-in and its settling turn the camera themselves.
    if (Engine::TweenRunner::IsTweening(&cam)) return;
    // A wide screen heads for its resting yaw. A narrow one takes the road's heading, where x 1
    // and z 1 give 45 degrees, but keeps its present yaw if the point is within one unit, too
    // close to give a steady direction.
    const float ownYaw = flyInEndRotation_.EulerAngles().y;
    float wanted = ownYaw;
    Vector3 heading = ahead - carPosition;
    heading.y = 0.f;
    if (narrow && heading.SqrMagnitude() > 1.f)
        wanted = std::atan2(heading.x, heading.z) * Engine::Mathf::Rad2Deg;
    else if (narrow)
        wanted = yaw_;
    // Back at rest on a wide screen, the rotation is no longer written.
    if (!narrow && std::abs(Engine::Mathf::DeltaAngle(yaw_, ownYaw)) < 0.01f) return;
    yaw_ = Engine::Mathf::LerpAngle(yaw_, wanted, Engine::DampingFactor(settings.roadTurnDamping, deltaTime));
    cam.SetRotation(Engine::Quaternion::Euler(settings.pitch, yaw_, 0.f));
}

// Limits the shift to a share of the visible half extents. With a 50 degree lens, an effective
// distance of 34 and an aspect of 0.5, the half height is about 15.9 and the half width 7.9, so
// shares of 0.6 and 0.35 allow about 9.5 up and 2.8 across.
Vector3 CameraOperator::SizedLookAhead(const Engine::Transform& car, Vector3 shiftWorld) const {
    if (wiring.framing && framingTransposer_) {
        const Engine::Transform& cam = *wiring.gameplayCamera->GetTransform();
        Vector3 right = cam.Right(), up = cam.Forward();
        right.y = 0.f;
        up.y = 0.f;
        // A camera looking straight down has no forward direction on the ground, so the shift then
        // passes unlimited.
        if (right.SqrMagnitude() > 1e-6f && up.SqrMagnitude() > 1e-6f) {
            right = right.Normalized();
            up = up.Normalized();
            // The view's half extents on the ground around the framed point.
            const float halfHeight =
                std::tan(framingTransposer_->fieldOfView * 0.5f * Engine::Mathf::Deg2Rad) *
                framingTransposer_->EffectiveDistance();
            const float halfWidth = halfHeight * framingTransposer_->aspect;
            const float across = Engine::Mathf::Clamp(Vector3::Dot(shiftWorld, right),
                                                      -halfWidth * wiring.framing->maxLookAheadAcross,
                                                      halfWidth * wiring.framing->maxLookAheadAcross);
            const float along = Engine::Mathf::Clamp(Vector3::Dot(shiftWorld, up),
                                                     -halfHeight * wiring.framing->maxLookAheadUp,
                                                     halfHeight * wiring.framing->maxLookAheadUp);
            // What lies off the ground plane (the point's height) is kept as it was.
            shiftWorld += right * (across - Vector3::Dot(shiftWorld, right)) +
                          up * (along - Vector3::Dot(shiftWorld, up));
        }
    }
    // The caller stores the result as an offset in the car's own axes.
    return car.InverseTransformDirection(shiftWorld);
}

// target_ is left alone, so speed messages still work from the last spawned car.
void CameraOperator::OnChangedFollowSettings(CameraFollowSettings settings) {
    Engine::GameObject* followed = settings.FollowTarget();
    Engine::Transform* followedTransform = followed ? followed->GetTransform() : nullptr;
    wiring.gameplayCamera->SetFollow(followedTransform);
    wiring.gameplayCamera->SetLookAt(followedTransform);
    // An unknown timing falls back to the frame update.
    const int method = settings.UpdateMethod();
    wiring.cameraBrain->SetUpdateMethod(method >= 0 && method <= 3
                                            ? static_cast<Engine::CameraUpdateMethod>(method)
                                            : Engine::CameraUpdateMethod::LateUpdate);
    if (followedTransform) {
        // Starts the look-ahead afresh at the target, so neither the eased point nor the old
        // offset carries over from where the car was before.
        wiring.pointOnDistance->GetTransform()->SetPosition(followedTransform->Position());
        if (framingTransposer_) framingTransposer_->trackedObjectOffset = Vector3::Zero();
        CutTo(*followedTransform);
    }
}

void CameraOperator::CutTo(const Engine::Transform& car) {
    if (!framingTransposer_) return;
    Engine::Transform& cam = *wiring.gameplayCamera->GetTransform();
    // The fly-in and its settling place the camera themselves.
    if (Engine::TweenRunner::IsTweening(&cam)) return;
    // A narrow screen already looks along the road the car now stands on, as it will once driving.
    if (wiring.framing && wiring.framing->TurnsWithRoad(Engine::Screen::Aspect())) {
        const Vector3 heading = car.Forward();
        if (heading.x * heading.x + heading.z * heading.z > 1e-6f) {
            // yaw_ must change along with the rotation, or the next TurnWithRoad would ease from
            // the old heading and swing the view away.
            yaw_ = std::atan2(heading.x, heading.z) * Engine::Mathf::Rad2Deg;
            cam.SetRotation(Engine::Quaternion::Euler(wiring.framing->pitch, yaw_, 0.f));
        }
    }
    cam.SetPosition(framingTransposer_->DesiredPosition(car));
    wiring.cameraBrain->Cut();
}

// The main camera is looked up once, so a later change of main camera is not followed.
void LookAtOperator::Awake() {
    cam_ = Engine::Camera::Main();
}

// Copies the camera's direction instead of aiming at its position, so the object keeps the same
// facing wherever it is on screen.
void LookAtOperator::Update() {
    if (Engine::Component* camera = cam_.Get()) GetTransform()->SetForward(camera->GetTransform()->Forward());
}

} // namespace Tarvio::Cars
