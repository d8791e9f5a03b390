/*
 * Registers two builders by name, one for the drift car and one for the player's controller. The
 * car builder adds the components to the root first, then hangs a road follower and a tagged
 * collider under it as children, and links them by pointer. Car and controller are not linked to
 * each other here; each is given channel assets by name instead.
 */
#include "Scenes/Cars/CarTemplates.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Spline/TrackProjector.h"
#include "Runtime/Architecture/Channels/BoolChannel.h"
#include "Runtime/Architecture/Channels/FloatChannelSO.h"
#include "Runtime/Architecture/Channels/IntChannelSO.h"
#include "Runtime/Architecture/StateMachine/StateSO.h"
#include "Runtime/Cars/Channels/ChangeFollowSettingsSO.h"
#include "Runtime/Cars/Channels/SendCarMoveInformationChannel.h"
#include "Runtime/Cars/Channels/SendDriftProviderChannelSo.h"
#include "Runtime/Cars/Control/CarInteractionController.h"
#include "Runtime/Cars/Control/CarPlayerController.h"
#include "Runtime/Cars/Drift/SplineDriftCar.h"
#include "Runtime/Cars/Movement/CarRoadFollower.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/Race/Prediction/DriftCarTrajectoryPredictionService.h"
#include "Scenes/Wire.h"

namespace Scenes {

namespace {
using namespace Tarvio;

void BuildDriftCar(Engine::GameObject& root) {
    auto* body = root.AddComponent<Engine::Rigidbody>();
    // A kinematic body without gravity is not moved by forces, so its position is left to the
    // car's own code. Interpolation smooths the drawn motion between physics steps.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    body->interpolation = Engine::RigidbodyInterpolation::Interpolate;
    auto* lineProjector = root.AddComponent<Engine::TrackProjector>();
    lineProjector->SetUpdateTiming(Engine::TrackTracer::UpdateTiming::PhysicsStep);
    auto* car = root.AddComponent<Cars::SplineDriftCar>();

    auto* followerObject = Engine::GameObject::Create("Road Follower", root.GetTransform());
    auto* roadProjector = followerObject->AddComponent<Engine::TrackProjector>();
    roadProjector->SetUpdateTiming(Engine::TrackTracer::UpdateTiming::PhysicsStep);
    // The projector lives on the child object but projects the car's root, so the road position it
    // finds is that of the car itself.
    roadProjector->SetProjectTarget(root.GetTransform());
    auto* roadFollower = followerObject->AddComponent<Cars::CarRoadFollower>();
    roadFollower->wiring.roadSplineProjector = roadProjector;

    // Assigning the whole struct resets the members not named here to their defaults, so the Wire
    // calls have to come after it.
    car->wiring = {.carRoadFollower = roadFollower,
                   .trajectoryPrediction = Race::DriftCarTrajectoryPredictionService::Factory()};
    Wire(car->wiring.leaveGameplayChannel, CarAssetNames::LeaveGameplay);
    Wire(car->wiring.sendSpeedChannel, CarAssetNames::MoveInformation);
    Wire(car->wiring.sendProgressChannel, CarAssetNames::RaceProgress);

    auto* colliderObject = Engine::GameObject::Create("Vehicle Collider", root.GetTransform());
    colliderObject->SetTag(VehicleColliderTag);
    // The centre is raised by half the height, 0.75 of 1.5, which puts the bottom of the box level
    // with the car's origin.
    colliderObject->AddComponent<Engine::BoxCollider>(Engine::Vector3{2.f, 1.5f, 4.f},
                                                      Engine::Vector3{0.f, 0.75f, 0.f});
    auto* crossings = colliderObject->AddComponent<Cars::CarInteractionController>();
    // Copies the channel pointer already wired into the car, so both use the same one; this has to
    // stay below the car's wiring.
    crossings->wiring = {.attachedCar = car, .leaveGameplayChannel = car->wiring.leaveGameplayChannel};
    Wire(crossings->wiring.crossedFinishLineChannel, CarAssetNames::CrossedFinishLine);
}

void BuildPlayerController(Engine::GameObject& root) {
    auto* controller = root.AddComponent<Cars::CarPlayerController>();
    // The test runs when a controller is built, not when the template is registered, so the
    // display may be registered after this one as long as it is there before the first build.
    if (Engine::Templates::Exists(CarTemplateNames::TrajectoryPrediction))
        controller->wiring.trajectoryPredictionPrefab = {CarTemplateNames::TrajectoryPrediction};
    Wire(controller->wiring.activeControlState, CarAssetNames::RaceState);
    Wire(controller->wiring.changeFollowSettingsChannel, CarAssetNames::ChangeFollowSettings);
    Wire(controller->wiring.sendDriftProviderChannel, CarAssetNames::SendDriftProvider);
    Wire(controller->wiring.playerTouchAccelerationChannel, CarAssetNames::PlayerTouchAcceleration);
}
} // namespace

void RegisterCarTemplates() {
    Engine::Templates::Register(CarTemplateNames::DriftCar, BuildDriftCar);
    Engine::Templates::Register(CarTemplateNames::PlayerController, BuildPlayerController);
}

} // namespace Scenes
