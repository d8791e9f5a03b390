// Drives the race's virtual camera for the player's car: takes the spawned car as its target,
// flies in once per scene, shifts the framing toward a point ahead on the race line (further
// ahead the faster the car goes) and follows the follow settings the controller sends.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Weak.h"
#include "Runtime/Cars/Camera/CameraFollowSettings.h"
#include "Runtime/Cars/CarMoveInformation.h"
#include "Runtime/Cars/CarSpawnInformation.h"

namespace Engine {
class CameraBrain;
class FramingTransposer;
class GameObject;
class VirtualCamera;
} // namespace Engine

namespace Tarvio::Cars {

namespace Channels {
class CarChannelSO;
class ChangeFollowSettingsSO;
class SendCarMoveInformationChannel;
} // namespace Channels

class CameraOperator : public Engine::Component {
public:
    // Authored.
    Engine::VirtualCamera* _gameplayCamera = nullptr;
    Engine::CameraBrain* cameraBrain = nullptr;
    Engine::GameObject* pointOnDistance = nullptr;
    float cameraAnimationTime = 2.5f;
    Channels::CarChannelSO* _playerSpawned = nullptr;
    Channels::ChangeFollowSettingsSO* changedFollowSettings = nullptr;
    Channels::SendCarMoveInformationChannel* carSpeedChannel = nullptr;
    float movementSpeedPredictionCoefficient = 0.6f;
    float pointFollowWeight = 0.8f;

    void OnPlayerSpawned(CarSpawnInformation info);
    void OnChangedFollowSettings(CameraFollowSettings settings);
    void OnGotPlayerCarSpeed(CarMoveInformation move);
    // Only the first call does anything.
    void AnimateCamera(Engine::GameObject* target);
    // Stops the fly-in where it is.
    void ToDefaultState();

    bool AnimatedOnStart() const { return animatedOnStart; }
    Engine::GameObject* Target() const { return target.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Weak<Engine::GameObject> target;
    Engine::FramingTransposer* framingTransposer = nullptr;
    bool animatedOnStart = false;
};

// Keeps its object facing the way the main camera faces (labels, billboards).
class LookAtOperator : public Engine::Component {
public:
    void Awake() override;
    void Update() override;

private:
    Engine::Weak<Engine::Component> cam;
};

} // namespace Tarvio::Cars
