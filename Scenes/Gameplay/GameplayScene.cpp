// The gameplay scene, reloaded on every entry into pre-game: the car spawner with the player's car templates,
// the camera that follows it, the drift points with their floating label, the level timer, the ghost of the
// best run with its recorder, and the ground the car's shadow falls on. They share the channels named in
// RaceAssets.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraBrain.h"
#include "Engine/Render/FramingTransposer.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/VirtualCamera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Runtime/Architecture/Channels/BoolChannel.h"
#include "Runtime/Architecture/Channels/IntChannelSO.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Architecture/StateMachine/StateSO.h"
#include "Runtime/Cars/Camera/CameraFramingSettingsSO.h"
#include "Runtime/Cars/Camera/CameraOperator.h"
#include "Runtime/Cars/CarSpawner.h"
#include "Runtime/Cars/CarStatsSO.h"
#include "Runtime/Cars/Channels/CarChannelSO.h"
#include "Runtime/Cars/Channels/ChangeFollowSettingsSO.h"
#include "Runtime/Cars/Channels/SendCarMoveInformationChannel.h"
#include "Runtime/Cars/Channels/SendDriftProviderChannelSo.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/Race/Channels/SendDriftPointsChannelSo.h"
#include "Runtime/Race/Channels/SendLevelEndTimeDataChannelSo.h"
#include "Runtime/Race/Channels/SendTimeInformationChannelSo.h"
#include "Runtime/Race/Drift/DriftPointsAnimationController.h"
#include "Runtime/Race/Drift/DriftPointsController.h"
#include "Runtime/Race/Drift/DriftPointsSettingsSo.h"
#include "Runtime/Race/GameplayLayoutSo.h"
#include "Runtime/Race/Ghost/GhostCar.h"
#include "Runtime/Race/Ghost/GhostRecorder.h"
#include "Runtime/Race/RaceLevelGuard.h"
#include "Runtime/Race/Timing/TimerManager.h"
#include "Runtime/VFX/DriftVisualSettingsSo.h"
#include "Scenes/Cars/CarTemplates.h"
#include "Scenes/Gameplay/RaceAssets.h"
#include "Scenes/SceneAssets.h"
#include "Scenes/SceneBuilders.h"
#include "Scenes/UI/UiKit.h"
#include "Scenes/Wire.h"

namespace Scenes {

namespace {

using Engine::GameObject;
namespace A = RaceAssets;

// Builds the objects of the gameplay scene, one group to each Add function, with
// BuildGameplayScene fixing their order. Sizes, colours and camera values come from the layout and
// framing assets, so the code mostly creates objects and hands them pointers and channels. Direct
// pointers join parts built together, such as the timer and the ghost, while channels join the
// rest: the spawner, the camera operator, the ghost recorder and the ghost car are all wired to
// PlayerSpawned. The ground is a bare collider that nothing here draws.
void AddGround(Engine::Scene& scene, const Tarvio::Race::GameplayLayoutSo& layout) {
    auto* ground = GameObject::Create("Shadow Ground", &scene);
    // Must match the layer in the shadow's ray mask. On another layer the rays would pass the box
    // by, and shadow vertices with nothing else below them would vanish.
    ground->SetLayer(A::GroundLayer);
    ground->AddComponent<Engine::BoxCollider>(layout.shadowGroundSize, layout.shadowGroundCenter);
}

// One framing asset serves the whole rig: the lens values go to the real camera, the start pose
// and transposer values to the virtual camera, and the asset itself to the operator. It is read
// straight away, so it must exist.
void AddCamera(Engine::Scene& scene) {
    using namespace Tarvio::Cars;
    auto* cameraObject = GameObject::Create("Main Camera", &scene);
    cameraObject->SetTag(Engine::Camera::MainCameraTag);
    auto* settings = Engine::AssetDatabase::Load<CameraFramingSettingsSO>(A::CameraFraming);
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->fieldOfView = settings->fieldOfView;
    camera->farClipPlane = settings->farClipPlane;
    auto* brain = cameraObject->AddComponent<Engine::CameraBrain>();

    // Looking down the road from behind and above; the framing keeps this angle.
    auto* vcamObject = GameObject::Create("Gameplay Camera", &scene);
    // Only the pitch turns the camera; yaw and roll stay at 0, so it starts out facing along the z
    // axis, tilted by that angle.
    vcamObject->GetTransform()->SetPositionAndRotation(settings->startPosition,
                                                       Engine::Quaternion::Euler(settings->pitch, 0.f, 0.f));
    auto* vcam = vcamObject->AddComponent<Engine::VirtualCamera>();
    settings->ApplyTo(*vcamObject->AddComponent<Engine::FramingTransposer>());

    auto* operatorObject = GameObject::Create("Camera Operator", &scene);
    auto* op = operatorObject->AddComponent<CameraOperator>();
    // Replaces the whole wiring, putting fields not listed here back to their defaults, so the
    // Wire calls have to follow it.
    op->wiring = {.gameplayCamera = vcam,
                  .cameraBrain = brain,
                  .pointOnDistance = GameObject::Create("Point On Distance", operatorObject->GetTransform()),
                  .framing = settings};
    Wire(op->wiring.playerSpawned, A::PlayerSpawnedChannel);
    Wire(op->wiring.changedFollowSettings, A::ChangeFollowSettingsChannel);
    Wire(op->wiring.carSpeedChannel, A::CarMoveInformationChannel);
    Wire(op->wiring.startRace, Assets::StartRaceChannel);
}

// The spawner gets templates by name, not finished objects. Its default body is the sport one,
// under the same constant that RegisterCarBodyTemplates registers.
void AddSpawner(Engine::Scene& scene) {
    using namespace Tarvio::Cars;
    auto* spawner = GameObject::Create("Car Spawner", &scene)->AddComponent<CarSpawner>();
    spawner->wiring = {.car = {CarTemplateNames::DriftCar},
                       .controller = {CarTemplateNames::PlayerController},
                       .defaultCarParts = {A::SportBodyTemplate}};
    Wire(spawner->wiring.stats, A::CarStats);
    Wire(spawner->wiring.playerCarIdChanged, A::PlayerCarIdChangedChannel);
    Wire(spawner->wiring.playerSpawned, A::PlayerSpawnedChannel);
    // The guard sits on the spawner's own object, so the pointer it holds lives as long as the
    // guard does.
    spawner->GetGameObject()->AddComponent<Tarvio::Race::RaceLevelGuard>()->wiring.spawner = spawner;
}

// Makes two separate trees: the controllers under Drift Points, and the backing and text under a
// canvas of their own. The label component holds pointers across to the canvas side, and the
// points controller holds the label.
void AddDriftPoints(Engine::Scene& scene, const Tarvio::Race::GameplayLayoutSo::DriftPointsLabel& look) {
    using namespace Tarvio::Race;
    auto* root = GameObject::Create("Drift Points", &scene);
    auto* label = GameObject::Create("Drift Points Label", root->GetTransform())
                      ->AddComponent<DriftPointsAnimationController>();
    // The label's text floats over the race, under the screens.
    auto* canvas = Engine::UI::Canvas::Create("Drift Points Canvas", &scene);
    canvas->SetSortingOrder(look.canvasSortingOrder);
    // A dark pill behind the label keeps it legible on snow and sand alike.
    auto* backingRect = Engine::UI::RectTransform::Create("Drift Points Backing", canvas->GetRectTransform());
    // With both anchors on the same corner the rectangle does not stretch with the canvas, and the
    // size delta is its full size.
    backingRect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    backingRect->SetSizeDelta(look.backingSize);
    Engine::UI::Image* backing = UiKit::RoundedBox(backingRect, look.backingColor, look.backingCornerRadius);
    // Keeps the pill from taking touches meant for what lies beneath it.
    backing->SetRaycastTarget(false);
    // Created after the backing under the same parent. Neither gets a sorting order of its own, so
    // keep this order to have the text over the pill.
    auto* textRect = Engine::UI::RectTransform::Create("Drift Points Text", canvas->GetRectTransform());
    textRect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    textRect->SetSizeDelta(look.textSize);
    auto* text = textRect->GetGameObject()->AddComponent<Engine::UI::Text>();
    text->SetFontSize(look.fontSize);
    text->SetBold(true);
    text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    text->SetColor(look.textColor);
    // Waits until the text and the backing both exist, because their pointers are copied here.
    label->wiring = {.pointsText = text, .backing = backing, .screenZone = look.screenZone};
    auto* controller = root->AddComponent<DriftPointsController>();
    controller->wiring.animationController = label;
    Wire(controller->wiring.driftVisualSettings, A::DriftVisualSettings);
    Wire(controller->wiring.driftPointsSettings, A::DriftPointsSettings);
    Wire(controller->wiring.sendDriftProviderChannel, A::SendDriftProviderChannel);
    Wire(controller->wiring.sendDriftPointsChannel, A::SendDriftPointsChannel);
    // The level timer and the ghost recorder are wired to this channel too, so a change to what it
    // carries touches all three.
    Wire(controller->wiring.leaveGameplayChannel, Assets::LeaveGameplayChannel);
    Wire(controller->wiring.playerTouchAccelerationChannel, A::PlayerTouchAccelerationChannel);
    Wire(controller->wiring.displayUserDriftPointsChannel, A::DisplayUserDriftPointsChannel);
}

// Hands the timer back so that the ghost recorder and the ghost car can share it, and replay is
// measured on the same clock as recording.
Tarvio::Race::TimerManager* AddTimer(Engine::Scene& scene) {
    using namespace Tarvio::Race;
    auto* timer = GameObject::Create("Level Timer", &scene)->AddComponent<TimerManager>();
    Wire(timer->wiring.activeState, Assets::GameplayState);
    Wire(timer->wiring.leaveGameplayChannel, Assets::LeaveGameplayChannel);
    Wire(timer->wiring.sendTimeInformationChannel, A::SendTimeInformationChannel);
    Wire(timer->wiring.sendLevelEndTimeDataChannel, A::SendLevelEndTimeDataChannel);
    return timer;
}

// Both components keep the timer pointer, so the timer has to belong to the same scene and not be
// removed before them.
void AddGhost(Engine::Scene& scene, Tarvio::Race::TimerManager* timer) {
    using namespace Tarvio::Race::Ghost;
    auto* recorder = GameObject::Create("Ghost Recorder", &scene)->AddComponent<GhostRecorder>();
    recorder->wiring.timer = timer;
    Wire(recorder->wiring.playerSpawned, A::PlayerSpawnedChannel);
    Wire(recorder->wiring.leaveGameplay, Assets::LeaveGameplayChannel);
    auto* ghost = GameObject::Create("Ghost Car", &scene)->AddComponent<GhostCar>();
    // Takes the channel from the recorder, which must therefore be wired first. The material is
    // wired afterwards because this assignment replaces the whole wiring.
    ghost->wiring = {.timer = timer, .playerSpawned = recorder->wiring.playerSpawned};
    Wire(ghost->wiring.material, A::GhostMaterial);
}

} // namespace

void BuildGameplayScene(Engine::Scene& scene) {
    // The layout must exist, since the ground and the drift label read it at once.
    const auto* layout = Engine::AssetDatabase::Load<Tarvio::Race::GameplayLayoutSo>(A::GameplayLayout);
    AddGround(scene, *layout);
    AddCamera(scene);
    AddDriftPoints(scene, layout->driftPointsLabel);
    // The timer is built as the argument, so it exists before any of the ghost's objects are made.
    AddGhost(scene, AddTimer(scene));
    // Last, so that the camera operator, the recorder and the ghost, which share its PlayerSpawned
    // channel, are already in the scene when the spawner is added.
    AddSpawner(scene);
}

} // namespace Scenes
