#include "Runtime/Cars/Camera/CameraOperator.h"

#include "Engine/Core/GameObject.h"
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

namespace Tarvio::Cars {

using Engine::Vector3;

void CameraOperator::Awake() {
    if (_gameplayCamera) framingTransposer = _gameplayCamera->Framing();
}

void CameraOperator::OnEnable() {
    if (_playerSpawned) _playerSpawned->Register(this, &CameraOperator::OnPlayerSpawned);
    if (changedFollowSettings)
        changedFollowSettings->Register(this, &CameraOperator::OnChangedFollowSettings);
    if (carSpeedChannel) carSpeedChannel->Register(this, &CameraOperator::OnGotPlayerCarSpeed);
    if (wiring.startRace) wiring.startRace->Register(this, &CameraOperator::OnRaceStarted);
}

void CameraOperator::OnDisable() {
    ToDefaultState();
    if (_playerSpawned) _playerSpawned->Unregister(this, &CameraOperator::OnPlayerSpawned);
    if (changedFollowSettings)
        changedFollowSettings->Unregister(this, &CameraOperator::OnChangedFollowSettings);
    if (carSpeedChannel) carSpeedChannel->Unregister(this, &CameraOperator::OnGotPlayerCarSpeed);
    if (wiring.startRace) wiring.startRace->Unregister(this, &CameraOperator::OnRaceStarted);
}

void CameraOperator::OnPlayerSpawned(CarSpawnInformation info) {
    Car* car = info.GetCar();
    if (!car) return;
    target = car->GetGameObject();
    if (_gameplayCamera) {
        _gameplayCamera->SetFollow(car->GetTransform());
        _gameplayCamera->SetLookAt(car->GetTransform());
    }
    AnimateCamera(car->GetGameObject());
}

void CameraOperator::AnimateCamera(Engine::GameObject* carObject) {
    if (animatedOnStart || !_gameplayCamera || !carObject) return;
    animatedOnStart = true;
    ToDefaultState();
    Engine::Transform& cam = *_gameplayCamera->GetTransform();
    const Vector3 endPosition = cam.Position();
    const Engine::Quaternion endRotation = cam.Rotation();
    flyInEndRotation_ = endRotation;
    const Engine::Transform* car = carObject->GetTransform();
    // The car's forward direction plus up, taken as a point of the world.
    cam.SetPosition(car->Forward() + Vector3::Up());
    cam.LookAt(car->Position());
    Engine::DOMove(cam, endPosition, cameraAnimationTime).SetEase(Engine::Ease::InOutCubic);
    Engine::DORotate(cam, endRotation, cameraAnimationTime).SetEase(Engine::Ease::InOutCubic);
}

void CameraOperator::ToDefaultState() {
    if (_gameplayCamera) Engine::TweenRunner::KillAll(_gameplayCamera->GetTransform(), false);
}

void CameraOperator::OnRaceStarted() {
    if (!_gameplayCamera) return;
    Engine::Transform& cam = *_gameplayCamera->GetTransform();
    if (!Engine::TweenRunner::IsTweening(&cam)) return;
    // The framing places the camera from here on; only the angle still has to reach its own.
    ToDefaultState();
    const float settle = wiring.framing ? wiring.framing->skippedFlyInSettleTime : 0.f;
    if (settle <= 0.f)
        cam.SetRotation(flyInEndRotation_);
    else
        Engine::DORotate(cam, flyInEndRotation_, settle).SetEase(Engine::Ease::OutCubic);
}

void CameraOperator::OnGotPlayerCarSpeed(CarMoveInformation move) {
    Engine::GameObject* targetObject = target.Get();
    if (!targetObject || !pointOnDistance) return;
    const auto ahead = Levels::SplineTileRaceServiceHelper::GetSplinePointOnDistance(
        movementSpeedPredictionCoefficient * move.MovementSpeed(), move.MovePath(), move.Percent());
    if (!ahead) return;
    Engine::Transform* point = pointOnDistance->GetTransform();
    const Vector3 flat{ahead->position.x, 0.f, ahead->position.z};
    point->SetPosition(Vector3::LerpUnclamped(point->Position(), flat,
                                              Engine::Mathf::Clamp01(Engine::Time::FixedDeltaTime() * 2.5f)));
    const Vector3 local = targetObject->GetTransform()->InverseTransformPoint(point->Position());
    if (!framingTransposer) return;
    framingTransposer->trackedObjectOffset = {local.x * pointFollowWeight, 0.f, local.z * pointFollowWeight};
    // A slight pull back as the car nears its top speed, eased like the point ahead.
    if (wiring.framing && wiring.framing->topSpeedPullBack > 0.f) {
        Car* car = targetObject->GetComponent<Car>();
        const float speed = car ? car->GetMovementSpeedPercent() : 0.f;
        const float wanted = 1.f + wiring.framing->topSpeedPullBack * speed * speed;
        framingTransposer->distanceScale += (wanted - framingTransposer->distanceScale) *
                                            Engine::Mathf::Clamp01(Engine::Time::FixedDeltaTime());
    }
}

void CameraOperator::OnChangedFollowSettings(CameraFollowSettings settings) {
    Engine::GameObject* followed = settings.FollowTarget();
    Engine::Transform* followedTransform = followed ? followed->GetTransform() : nullptr;
    if (_gameplayCamera) {
        _gameplayCamera->SetFollow(followedTransform);
        _gameplayCamera->SetLookAt(followedTransform);
    }
    if (cameraBrain) {
        // An unknown timing falls back to the frame update.
        const int method = settings.UpdateMethod();
        cameraBrain->SetUpdateMethod(method >= 0 && method <= 3
                                         ? static_cast<Engine::CameraUpdateMethod>(method)
                                         : Engine::CameraUpdateMethod::LateUpdate);
    }
    if (followedTransform) {
        if (pointOnDistance) pointOnDistance->GetTransform()->SetPosition(followedTransform->Position());
        if (framingTransposer) framingTransposer->trackedObjectOffset = Vector3::Zero();
    }
}

void LookAtOperator::Awake() {
    cam = Engine::Camera::Main();
}

void LookAtOperator::Update() {
    if (Engine::Component* camera = cam.Get()) GetTransform()->SetForward(camera->GetTransform()->Forward());
}

} // namespace Tarvio::Cars
