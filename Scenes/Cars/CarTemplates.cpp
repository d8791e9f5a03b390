#include "Scenes/Cars/CarTemplates.h"

#include "Engine/Core/AssetDatabase.h"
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
#include "Runtime/Cars/Control/CarInteractionController.h"
#include "Runtime/Cars/Control/CarPlayerController.h"
#include "Runtime/Cars/Drift/SplineDriftCar.h"
#include "Runtime/Cars/Movement/CarRoadFollower.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/Race/Channels/SendDriftProviderChannelSo.h"

namespace Scenes {

namespace {
using Engine::AssetDatabase;
using namespace Tarvio;

void BuildDriftCar(Engine::GameObject& root) {
    auto* body = root.AddComponent<Engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    body->interpolation = Engine::RigidbodyInterpolation::Interpolate;
    auto* lineProjector = root.AddComponent<Engine::TrackProjector>();
    lineProjector->SetUpdateTiming(Engine::TrackTracer::UpdateTiming::PhysicsStep);
    auto* car = root.AddComponent<Cars::SplineDriftCar>();

    auto* followerObject = Engine::GameObject::Create("Road Follower", root.GetTransform());
    auto* roadProjector = followerObject->AddComponent<Engine::TrackProjector>();
    roadProjector->SetUpdateTiming(Engine::TrackTracer::UpdateTiming::PhysicsStep);
    roadProjector->SetProjectTarget(root.GetTransform());
    auto* roadFollower = followerObject->AddComponent<Cars::CarRoadFollower>();
    roadFollower->roadSplineProjector = roadProjector;

    auto* leave =
        AssetDatabase::TryLoad<GameFlow::Channels::LeaveGameplayChannelSo>(CarAssetNames::LeaveGameplay);
    car->carRoadFollower = roadFollower;
    car->leaveGameplayChannel = leave;
    car->sendSpeedChannel =
        AssetDatabase::TryLoad<Cars::Channels::SendCarMoveInformationChannel>(CarAssetNames::MoveInformation);
    car->sendProgressChannel =
        AssetDatabase::TryLoad<SOArchitecture::Channels::FloatChannelSO>(CarAssetNames::RaceProgress);

    auto* colliderObject = Engine::GameObject::Create("Vehicle Collider", root.GetTransform());
    colliderObject->SetTag(VehicleColliderTag);
    colliderObject->AddComponent<Engine::BoxCollider>(Engine::Vector3{2.f, 1.5f, 4.f},
                                                      Engine::Vector3{0.f, 0.75f, 0.f});
    auto* crossings = colliderObject->AddComponent<Cars::CarInteractionController>();
    crossings->attachedCar = car;
    crossings->crossedFinishLineChannel =
        AssetDatabase::TryLoad<SOArchitecture::Channels::IntChannelSO>(CarAssetNames::CrossedFinishLine);
    crossings->leaveGameplayChannel = leave;
}

void BuildPlayerController(Engine::GameObject& root) {
    auto* controller = root.AddComponent<Cars::CarPlayerController>();
    if (Engine::Templates::Exists(CarTemplateNames::TrajectoryPrediction))
        controller->trajectoryPredictionPrefab = {CarTemplateNames::TrajectoryPrediction};
    controller->activeControlState =
        AssetDatabase::TryLoad<SOArchitecture::StateMachine::StateSO>(CarAssetNames::RaceState);
    controller->changeFollowSettingsChannel =
        AssetDatabase::TryLoad<Cars::Channels::ChangeFollowSettingsSO>(CarAssetNames::ChangeFollowSettings);
    controller->sendDriftProviderChannel =
        AssetDatabase::TryLoad<Race::Channels::SendDriftProviderChannelSo>(CarAssetNames::SendDriftProvider);
    controller->playerTouchAccelerationChannel =
        AssetDatabase::TryLoad<SOArchitecture::Channels::BoolChannel>(CarAssetNames::PlayerTouchAcceleration);
}
} // namespace

void RegisterCarTemplates() {
    Engine::Templates::Register(CarTemplateNames::DriftCar, BuildDriftCar);
    Engine::Templates::Register(CarTemplateNames::PlayerController, BuildPlayerController);
}

} // namespace Scenes
