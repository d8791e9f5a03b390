// The player's car: the drift car (body, race-line projector, road follower, finish collider),
// its player controller and the predicted-path display the controller creates.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/TrailRenderer.h"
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
#include "Runtime/Race/Prediction/TrajectoryPredictionController.h"
#include "Scenes/Gameplay/RaceAssets.h"
#include "Scenes/Gameplay/RaceTemplates.h"
#include "Scenes/SceneAssets.h"

namespace Scenes {

namespace {

using Engine::AssetDatabase;
using Engine::GameObject;
namespace A = RaceAssets;

// Uses TryLoad and passes its result on untested, so a missing asset shows up as a null field on
// the component rather than as a failure here.
template <class T> T* Asset(const char* name) {
    return AssetDatabase::TryLoad<T>(name);
}

// Puts the body, the race-line projector, the car, the collider and the finish-line interaction on
// the root, and the road follower with its own projector on a child. The pointers between them are
// set once both ends exist.
void BuildDriftCar(GameObject& root) {
    using namespace Tarvio;
    // The collider is added to this same object, so the tag and layer belong here; on a child they
    // would not mark the collider.
    root.SetTag("Vehicle Collider");
    root.SetLayer(A::VehicleLayer);
    auto* body = root.AddComponent<Engine::Rigidbody>();
    // Physics steps and drawn frames do not coincide, so the drawn position is blended between
    // steps to avoid visible stutter.
    body->interpolation = Engine::RigidbodyInterpolation::Interpolate;
    auto* projector = root.AddComponent<Engine::TrackProjector>();
    // Both projectors update with the physics step, so the race-line and road positions advance at
    // the same rate as the car's body.
    projector->SetUpdateTiming(Engine::TrackTracer::UpdateTiming::PhysicsStep);
    auto* car = root.AddComponent<Cars::SplineDriftCar>();
    // The finish line and the gates find the car by this collider.
    root.AddComponent<Engine::BoxCollider>(Engine::Vector3{1.9f, 1.3f, 4.2f},
                                           Engine::Vector3{0.f, 0.65f, 0.f});
    auto* interaction = root.AddComponent<Cars::CarInteractionController>();
    interaction->attachedCar = car;
    interaction->crossedFinishLineChannel =
        Asset<SOArchitecture::Channels::IntChannelSO>(A::CrossedFinishLineChannel);
    interaction->leaveGameplayChannel =
        Asset<GameFlow::Channels::LeaveGameplayChannelSo>(Assets::LeaveGameplayChannel);

    auto* followerObject = GameObject::Create("Road Follower", root.GetTransform());
    auto* roadProjector = followerObject->AddComponent<Engine::TrackProjector>();
    roadProjector->SetUpdateTiming(Engine::TrackTracer::UpdateTiming::PhysicsStep);
    // The projector is attached to the child, so it has to be told to project the car's root.
    roadProjector->SetProjectTarget(root.GetTransform());
    auto* roadFollower = followerObject->AddComponent<Cars::CarRoadFollower>();
    roadFollower->roadSplineProjector = roadProjector;

    car->carRoadFollower = roadFollower;
    // Reuses the pointer the interaction component was given above, so both work with one channel.
    // This line has to stay below that assignment.
    car->leaveGameplayChannel = interaction->leaveGameplayChannel;
    car->sendSpeedChannel =
        Asset<Cars::Channels::SendCarMoveInformationChannel>(A::CarMoveInformationChannel);
    car->sendProgressChannel = Asset<SOArchitecture::Channels::FloatChannelSO>(A::RaceProgressChannel);
}

void BuildPlayerController(GameObject& root) {
    using namespace Tarvio;
    auto* controller = root.AddComponent<Cars::CarPlayerController>();
    // Stores the template's name, not an object, so the display template can be registered after
    // this one. It needs to exist by the time the controller creates the display.
    controller->trajectoryPredictionPrefab = {A::PredictionDisplayTemplate};
    controller->activeControlState = Asset<SOArchitecture::StateMachine::StateSO>(Assets::GameplayState);
    controller->changeFollowSettingsChannel =
        Asset<Cars::Channels::ChangeFollowSettingsSO>(A::ChangeFollowSettingsChannel);
    controller->sendDriftProviderChannel =
        Asset<Race::Channels::SendDriftProviderChannelSo>(A::SendDriftProviderChannel);
    controller->playerTouchAccelerationChannel =
        Asset<SOArchitecture::Channels::BoolChannel>(A::PlayerTouchAccelerationChannel);
}

// Builds two renderers, one for the path ahead and one for the path already driven, each on its
// own child, and hands both to the controller. No line points are set here.
void BuildPredictionDisplay(GameObject& root) {
    auto* lineObject = GameObject::Create("Predicted Line", root.GetTransform());
    auto* line = lineObject->AddComponent<Engine::LineRenderer>();
    line->startWidth = 2.0f;
    line->endWidth = 1.1f;
    // Repeats the texture along the line instead of stretching it, so the pattern keeps its scale
    // as the path grows or shrinks.
    line->textureMode = Engine::LineTextureMode::Tile;
    // Colour and alpha have separate keys. White leaves the material's own colour untinted, while
    // alpha drops from 1 at the start to 0.55 at the end, about 0.775 halfway.
    line->colorGradient.SetKeys({{Engine::Color::White(), 0.f}, {Engine::Color::White(), 1.f}},
                                {{1.f, 0.f}, {0.55f, 1.f}});
    line->SetSharedMaterial(Asset<Engine::Material>("Materials/PredictedPath"));
    auto* trailObject = GameObject::Create("Past Trail", root.GetTransform());
    auto* trail = trailObject->AddComponent<Engine::TrailRenderer>();
    // Tapers from 0.9 to 0.1, so the trail thins out toward its oldest end.
    trail->startWidth = 0.9f;
    trail->endWidth = 0.1f;
    trail->SetSharedMaterial(Asset<Engine::Material>("Materials/WheelTrail"));
    auto* display = root.AddComponent<Tarvio::Race::TrajectoryPredictionController>();
    display->trajectoryLine = line;
    display->trailRenderer = trail;
}

// The first registration of a name wins; a later builder for the same name is dropped without
// notice. The builder is taken by value so that it can be moved into the registry.
void RegisterOnce(const char* name, Engine::Templates::Builder builder) {
    if (!Engine::Templates::Exists(name)) Engine::Templates::Register(name, std::move(builder));
}

} // namespace

// The order of these three does not matter, as registering stores a builder without creating an
// object.
void RegisterCarTemplates() {
    RegisterOnce(A::DriftCarTemplate, BuildDriftCar);
    RegisterOnce(A::PlayerControllerTemplate, BuildPlayerController);
    RegisterOnce(A::PredictionDisplayTemplate, BuildPredictionDisplay);
}

// Gathers the race's template registrations into one call, to be made before an object is created
// from those names. The car and body steps skip names that already exist, so a second call leaves
// their templates as they were.
void RegisterRaceTemplates() {
    RegisterCarTemplates();
    RegisterCarBodyTemplates();
    RegisterEffectTemplates();
    RegisterFinishTemplates();
}

} // namespace Scenes
