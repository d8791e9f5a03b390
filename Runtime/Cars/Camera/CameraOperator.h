// Drives the race's virtual camera for the player's car: takes the spawned car as its target,
// flies in once per scene, shifts the framing toward a point ahead on the race line (further
// ahead the faster the car goes) and follows the follow settings the controller sends. It pulls
// back a little at speed, and a race started during the fly-in cuts it short so the car is seen.
// On a narrow (portrait) screen it turns with the road, so the road ahead runs up the screen. A car
// followed again (put back on the road) is cut to: no glide, no catching up.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Weak.h"
#include "Engine/Math/Quaternion.h"
#include "Runtime/Cars/Camera/CameraFollowSettings.h"
#include "Runtime/Cars/CarMoveInformation.h"
#include "Runtime/Cars/CarSpawnInformation.h"

namespace Engine {
class CameraBrain;
class FramingTransposer;
class GameObject;
class VirtualCamera;
} // namespace Engine

namespace SOArchitecture::Channels {
class VoidChannelSO;
}

namespace Tarvio::Cars {

class CameraFramingSettingsSO;

namespace Channels {
class CarChannelSO;
class ChangeFollowSettingsSO;
class SendCarMoveInformationChannel;
} // namespace Channels

class CameraOperator : public Engine::Component {
public:
    struct Wiring {
        Engine::VirtualCamera* gameplayCamera = nullptr;
        Engine::CameraBrain* cameraBrain = nullptr;
        Engine::GameObject* pointOnDistance = nullptr;
        float cameraAnimationTime = 2.5f;
        Channels::CarChannelSO* playerSpawned = nullptr;
        Channels::ChangeFollowSettingsSO* changedFollowSettings = nullptr;
        Channels::SendCarMoveInformationChannel* carSpeedChannel = nullptr;
        float movementSpeedPredictionCoefficient = 0.6f;
        float pointFollowWeight = 0.8f;
        // The pull back at speed and the settling of a skipped fly-in; none: neither.
        Engine::Optional<CameraFramingSettingsSO*> framing = nullptr;
        // Raised when the race starts.
        SOArchitecture::Channels::VoidChannelSO* startRace = nullptr;
    };
    Wiring wiring;

    void OnPlayerSpawned(CarSpawnInformation info);
    void OnChangedFollowSettings(CameraFollowSettings settings);
    void OnGotPlayerCarSpeed(CarMoveInformation move);
    // Only the first call does anything.
    void AnimateCamera(Engine::GameObject* target);
    // Stops the fly-in where it is.
    void ToDefaultState();
    // A fly-in still playing settles quickly instead, so the car driving off stays in view.
    void OnRaceStarted();

    bool AnimatedOnStart() const { return animatedOnStart_; }
    Engine::GameObject* Target() const { return target_.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // On a narrow screen, turns the camera toward the road's heading at `ahead` (seen from the
    // car); elsewhere back to its own heading. Also picks the zone the car keeps to.
    void TurnWithRoad(Engine::Vector3 carPosition, Engine::Vector3 ahead, float deltaTime);
    // Puts the camera at once where it frames `car` at rest (a car put back on the road), with
    // nothing drawn between its old place and the new.
    void CutTo(const Engine::Transform& car);
    // The framing's shift toward the point ahead, held to a share of the view on each axis.
    Engine::Vector3 SizedLookAhead(const Engine::Transform& car, Engine::Vector3 shiftWorld) const;

    Engine::Weak<Engine::GameObject> target_;
    // The heading (degrees about up) the camera is turned to now.
    float yaw_ = 0.f;
    Engine::FramingTransposer* framingTransposer_ = nullptr;
    bool animatedOnStart_ = false;
    Engine::Quaternion flyInEndRotation_{};
};

// Keeps its object facing the way the main camera faces (labels, billboards).
class LookAtOperator : public Engine::Component {
public:
    void Awake() override;
    void Update() override;

private:
    Engine::Weak<Engine::Component> cam_;
};

} // namespace Tarvio::Cars
