// The gameplay scene's race content: the car spawner with the player's car templates, the camera
// that follows it, the drift points with their floating label, the level timer, the ghost of the
// best run with its recorder, and the ground the car's shadow falls on. They share the channels named in
// RaceAssets.
#include "Scenes/Gameplay/GameplayScene.h"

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
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/Race/Channels/SendDriftPointsChannelSo.h"
#include "Runtime/Race/Channels/SendDriftProviderChannelSo.h"
#include "Runtime/Race/Channels/SendLevelEndTimeDataChannelSo.h"
#include "Runtime/Race/Channels/SendTimeInformationChannelSo.h"
#include "Runtime/Race/Drift/DriftPointsAnimationController.h"
#include "Runtime/Race/Drift/DriftPointsController.h"
#include "Runtime/Race/Drift/DriftPointsSettingsSo.h"
#include "Runtime/Race/Ghost/GhostCar.h"
#include "Runtime/Race/Ghost/GhostRecorder.h"
#include "Runtime/Race/RaceLevelGuard.h"
#include "Runtime/Race/Timing/TimerManager.h"
#include "Runtime/VFX/DriftVisualSettingsSo.h"
#include "Scenes/Cars/CarTemplates.h"
#include "Scenes/Gameplay/RaceAssets.h"
#include "Scenes/Gameplay/RaceTemplates.h"
#include "Scenes/SceneAssets.h"
#include "Scenes/UI/UiKit.h"

namespace Scenes {

namespace {

using Engine::AssetDatabase;
using Engine::GameObject;
using Engine::Vector3;
namespace A = RaceAssets;

template <class T> T* Asset(const char* name) {
    return AssetDatabase::TryLoad<T>(name);
}

void AddGround(Engine::Scene& scene) {
    auto* ground = GameObject::Create("Shadow Ground", &scene);
    ground->SetLayer(A::GroundLayer);
    ground->AddComponent<Engine::BoxCollider>(Vector3{6000.f, 1.f, 6000.f}, Vector3{0.f, -0.5f, 0.f});
}

void AddCamera(Engine::Scene& scene) {
    using namespace Tarvio::Cars;
    auto* cameraObject = GameObject::Create("Main Camera", &scene);
    cameraObject->SetTag(Engine::Camera::kMainCameraTag);
    auto* settings = AssetDatabase::Load<CameraFramingSettingsSO>(A::CameraFraming);
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->fieldOfView = settings->fieldOfView;
    camera->farClipPlane = 600.f;
    auto* brain = cameraObject->AddComponent<Engine::CameraBrain>();

    // Looking down the road from behind and above; the framing keeps this angle.
    auto* vcamObject = GameObject::Create("Gameplay Camera", &scene);
    vcamObject->GetTransform()->SetPositionAndRotation({0.f, 24.f, -26.f},
                                                       Engine::Quaternion::Euler(settings->pitch, 0.f, 0.f));
    auto* vcam = vcamObject->AddComponent<Engine::VirtualCamera>();
    settings->ApplyTo(*vcamObject->AddComponent<Engine::FramingTransposer>());

    auto* operatorObject = GameObject::Create("Camera Operator", &scene);
    auto* op = operatorObject->AddComponent<CameraOperator>();
    op->_gameplayCamera = vcam;
    op->cameraBrain = brain;
    op->pointOnDistance = GameObject::Create("Point On Distance", operatorObject->GetTransform());
    op->_playerSpawned = Asset<Channels::CarChannelSO>(A::PlayerSpawnedChannel);
    op->changedFollowSettings = Asset<Channels::ChangeFollowSettingsSO>(A::ChangeFollowSettingsChannel);
    op->carSpeedChannel = Asset<Channels::SendCarMoveInformationChannel>(A::CarMoveInformationChannel);
    op->wiring = {.framing = settings,
                  .startRace = Asset<SOArchitecture::Channels::VoidChannelSO>(Assets::StartRaceChannel)};
}

void AddSpawner(Engine::Scene& scene) {
    using namespace Tarvio::Cars;
    auto* spawner = GameObject::Create("Car Spawner", &scene)->AddComponent<CarSpawner>();
    spawner->_stats = Asset<CarStatsSO>(A::CarStats);
    spawner->_car = {CarTemplateNames::DriftCar};
    spawner->_controller = {CarTemplateNames::PlayerController};
    spawner->_defaultCarParts = {A::SportBodyTemplate};
    spawner->playerCarIdChanged =
        Asset<SOArchitecture::Channels::VoidChannelSO>(A::PlayerCarIdChangedChannel);
    spawner->_playerSpawned = Asset<Channels::CarChannelSO>(A::PlayerSpawnedChannel);
    spawner->GetGameObject()->AddComponent<Tarvio::Race::RaceLevelGuard>()->spawner = spawner;
}

void AddDriftPoints(Engine::Scene& scene) {
    using namespace Tarvio::Race;
    auto* root = GameObject::Create("Drift Points", &scene);
    auto* label = GameObject::Create("Drift Points Label", root->GetTransform())
                      ->AddComponent<DriftPointsAnimationController>();
    // The label's text floats over the race, under the screens.
    auto* canvas = Engine::UI::Canvas::Create("Drift Points Canvas", &scene);
    canvas->SetSortingOrder(-10);
    // A dark pill behind the label keeps it legible on snow and sand alike.
    auto* backingRect = Engine::UI::RectTransform::Create("Drift Points Backing", canvas->GetRectTransform());
    backingRect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    backingRect->SetSizeDelta({240.f, 64.f});
    Engine::UI::Image* backing = UiKit::RoundedBox(backingRect, {0.07f, 0.09f, 0.16f, 0.93f}, 32);
    backing->SetRaycastTarget(false);
    label->wiring = {.backing = backing, .screenZone = {0.14f, 0.08f, 0.86f, 0.74f}};
    auto* textRect = Engine::UI::RectTransform::Create("Drift Points Text", canvas->GetRectTransform());
    textRect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    textRect->SetSizeDelta({360.f, 80.f});
    auto* text = textRect->GetGameObject()->AddComponent<Engine::UI::Text>();
    text->SetFontSize(46.f);
    text->SetBold(true);
    text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    text->SetColor(Engine::Color{1.f, 0.84f, 0.16f, 1.f});
    label->pointsText = text;
    auto* controller = root->AddComponent<DriftPointsController>();
    controller->animationController = label;
    controller->driftVisualSettings = Asset<Tarvio::VFX::DriftVisualSettingsSo>(A::DriftVisualSettings);
    controller->driftPointsSettings = Asset<DriftPointsSettingsSo>(A::DriftPointsSettings);
    controller->sendDriftProviderChannel =
        Asset<Channels::SendDriftProviderChannelSo>(A::SendDriftProviderChannel);
    controller->sendDriftPointsChannel = Asset<Channels::SendDriftPointsChannelSo>(A::SendDriftPointsChannel);
    controller->leaveGameplayChannel =
        Asset<Tarvio::GameFlow::Channels::LeaveGameplayChannelSo>(Assets::LeaveGameplayChannel);
    controller->playerTouchAccelerationChannel =
        Asset<SOArchitecture::Channels::BoolChannel>(A::PlayerTouchAccelerationChannel);
    controller->displayUserDriftPointsChannel =
        Asset<SOArchitecture::Channels::IntChannelSO>(A::DisplayUserDriftPointsChannel);
}

Tarvio::Race::TimerManager* AddTimer(Engine::Scene& scene) {
    using namespace Tarvio::Race;
    auto* timer = GameObject::Create("Level Timer", &scene)->AddComponent<TimerManager>();
    timer->activeState = Asset<SOArchitecture::StateMachine::StateSO>(Assets::GameplayState);
    timer->leaveGameplayChannel =
        Asset<Tarvio::GameFlow::Channels::LeaveGameplayChannelSo>(Assets::LeaveGameplayChannel);
    timer->sendTimeInformationChannel =
        Asset<Channels::SendTimeInformationChannelSo>(A::SendTimeInformationChannel);
    timer->sendLevelEndTimeDataChannel =
        Asset<Channels::SendLevelEndTimeDataChannelSo>(A::SendLevelEndTimeDataChannel);
    return timer;
}

void AddGhost(Engine::Scene& scene, Tarvio::Race::TimerManager* timer) {
    using namespace Tarvio::Race::Ghost;
    auto* spawned = Asset<Tarvio::Cars::Channels::CarChannelSO>(A::PlayerSpawnedChannel);
    auto* recorder = GameObject::Create("Ghost Recorder", &scene)->AddComponent<GhostRecorder>();
    recorder->wiring = {.timer = timer,
                        .playerSpawned = spawned,
                        .leaveGameplay = Asset<Tarvio::GameFlow::Channels::LeaveGameplayChannelSo>(
                            Assets::LeaveGameplayChannel)};
    auto* ghost = GameObject::Create("Ghost Car", &scene)->AddComponent<GhostCar>();
    ghost->wiring = {
        .timer = timer, .playerSpawned = spawned, .material = Asset<Engine::Material>(A::GhostMaterial)};
}

} // namespace

void BuildGameplayContent(Engine::Scene& scene) {
    RegisterRaceTemplates();
    AddGround(scene);
    AddCamera(scene);
    AddDriftPoints(scene);
    AddGhost(scene, AddTimer(scene));
    AddSpawner(scene);
}

} // namespace Scenes
