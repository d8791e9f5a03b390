// The race camera's operator: the target and one fly-in per scene, framing toward the point
// ahead on the race line, and the follow settings the controller sends.
#include "Runtime/Cars/Camera/CameraOperator.h"
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraBrain.h"
#include "Engine/Render/FramingTransposer.h"
#include "Engine/Render/VirtualCamera.h"
#include "Engine/Tween/TweenRunner.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Cars/Camera/CameraFramingSettingsSO.h"
#include "Runtime/Cars/Car.h"
#include "Runtime/Cars/Channels/CarChannelSO.h"
#include "Runtime/Cars/Channels/ChangeFollowSettingsSO.h"
#include "Runtime/Cars/Channels/SendCarMoveInformationChannel.h"
#include "Tests/Runtime/Cars/TestRoad.h"
#include "Tests/Support/EngineFixture.h"

using namespace Engine;
using namespace Tarvio;

namespace {

class StillCar : public Cars::Car {
public:
    void Initialize(Cars::CarStatsSO*, Cars::CarParts*, Levels::Path*, Levels::IRacePath*) override {}
    void Accelerate() override {}
    void Brake() override {}
    void Hold() override {}
    void Respawn() override {}
    float GetMovementSpeedPercent() override { return 0.f; }
    float GetMovementSpeed() override { return 0.f; }
};

class CameraOperatorTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        spawned = AssetDatabase::Create<Cars::Channels::CarChannelSO>("spawned");
        follow = AssetDatabase::Create<Cars::Channels::ChangeFollowSettingsSO>("follow");
        moves = AssetDatabase::Create<Cars::Channels::SendCarMoveInformationChannel>("moves");
        auto* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::MainCameraTag);
        cameraObject->AddComponent<Camera>();
        brain = cameraObject->AddComponent<CameraBrain>();
        auto* vcamObject = GameObject::Create("Gameplay Camera");
        vcamObject->GetTransform()->SetPosition({0.f, 30.f, -30.f});
        vcam = vcamObject->AddComponent<VirtualCamera>();
        framing = vcamObject->AddComponent<FramingTransposer>();
        ConstructionScope scope;
        auto* operatorObject = GameObject::Create("Camera Operator");
        op = operatorObject->AddComponent<Cars::CameraOperator>();
        op->wiring.gameplayCamera = vcam;
        op->wiring.cameraBrain = brain;
        op->wiring.pointOnDistance = GameObject::Create("Point", operatorObject->GetTransform());
        op->wiring.playerSpawned = spawned;
        op->wiring.changedFollowSettings = follow;
        op->wiring.carSpeedChannel = moves;
        startRace = AssetDatabase::Create<SOArchitecture::Channels::VoidChannelSO>("start race");
        settings = AssetDatabase::Create<Cars::CameraFramingSettingsSO>("framing");
        op->wiring.framing = settings;
        op->wiring.startRace = startRace;
    }
    Cars::Car* SpawnCar(Vector3 at) {
        auto* car = GameObject::Create("Car")->AddComponent<StillCar>();
        car->GetTransform()->SetPosition(at);
        spawned->Raise(Cars::CarSpawnInformation(car, static_cast<Levels::Path*>(nullptr)));
        return car;
    }
    Cars::Channels::CarChannelSO* spawned = nullptr;
    Cars::Channels::ChangeFollowSettingsSO* follow = nullptr;
    Cars::Channels::SendCarMoveInformationChannel* moves = nullptr;
    CameraBrain* brain = nullptr;
    VirtualCamera* vcam = nullptr;
    FramingTransposer* framing = nullptr;
    Cars::CameraOperator* op = nullptr;
    SOArchitecture::Channels::VoidChannelSO* startRace = nullptr;
    Cars::CameraFramingSettingsSO* settings = nullptr;
};

TEST_F(CameraOperatorTest, TheFirstSpawnFliesInAndLaterSpawnsOnlyRetarget) {
    Cars::Car* first = SpawnCar({10.f, 0.f, 0.f});
    EXPECT_EQ(vcam->Follow(), first->GetTransform());
    EXPECT_EQ(vcam->LookAt(), first->GetTransform());
    EXPECT_TRUE(op->AnimatedOnStart());
    // The fly-in starts at the car's forward plus up, as a point of the world, looking at the car.
    EXPECT_EQ(vcam->GetTransform()->Position(), (Vector3{0.f, 1.f, 1.f}));
    EXPECT_TRUE(TweenRunner::IsTweening(vcam->GetTransform()));

    Cars::Car* second = SpawnCar({-10.f, 0.f, 0.f});
    EXPECT_EQ(vcam->Follow(), second->GetTransform());
    EXPECT_EQ(op->Target(), second->GetGameObject());
    EXPECT_EQ(TweenRunner::ActiveCount(), 2); // still the first fly-in's two tweens
}

TEST_F(CameraOperatorTest, DisablingStopsTheFlyInWhereItIs) {
    SpawnCar({});
    RunFrames(10);
    op->SetEnabled(false);
    EXPECT_FALSE(TweenRunner::IsTweening(vcam->GetTransform()));
}

// A race started during the fly-in hands the camera's place to the framing at once and turns it
// to its own angle within the settle time; a start after the fly-in changes nothing.
TEST_F(CameraOperatorTest, ARaceStartedDuringTheFlyInCutsItShort) {
    const Quaternion ownAngle = Quaternion::Euler(42.f, 0.f, 0.f);
    vcam->GetTransform()->SetRotation(ownAngle);
    settings->skippedFlyInSettleTime = 0.3f;
    SpawnCar({0.f, 0.f, 20.f});
    RunFrames(10);
    ASSERT_EQ(TweenRunner::ActiveCount(), 2);
    startRace->Raise();
    // Only the turn is left; the framing places the camera.
    EXPECT_EQ(TweenRunner::ActiveCount(), 1);
    RunFrames(30);
    EXPECT_FALSE(TweenRunner::IsTweening(vcam->GetTransform()));
    EXPECT_LT(Vector3::Angle(vcam->GetTransform()->Forward(), ownAngle * Vector3::Forward()), 0.05f);

    const Vector3 settled = vcam->GetTransform()->Position();
    startRace->Raise();
    EXPECT_FALSE(TweenRunner::IsTweening(vcam->GetTransform()));
    EXPECT_EQ(vcam->GetTransform()->Position(), settled);
}

TEST_F(CameraOperatorTest, FramingShiftsTowardThePointAheadOnTheLine) {
    Testing::TestRoad road = Testing::BuildStraightRoad(1, 200.f);
    Cars::Car* car = SpawnCar({0.f, 0.f, 0.f});
    op->wiring.pointOnDistance->GetTransform()->SetPosition({0.f, 4.f, 0.f});
    // 50 units per second: the point 30 units ahead; 5 % of the way there per 0.02 s step.
    moves->Raise(Cars::CarMoveInformation(50.f, road.raceLine, 0.f));
    const Vector3 point = op->wiring.pointOnDistance->GetTransform()->Position();
    EXPECT_NEAR(point.z, 0.05f * 30.f, 0.05f);
    EXPECT_NEAR(point.y, 0.95f * 4.f, 1e-4f);
    EXPECT_NEAR(framing->trackedObjectOffset.z, 0.8f * point.z, 1e-4f);
    EXPECT_EQ(framing->trackedObjectOffset.y, 0.f);

    // Nothing ahead (the road ends on the last tile): the framing stays.
    const Vector3 kept = framing->trackedObjectOffset;
    moves->Raise(Cars::CarMoveInformation(50.f, road.tiles[0], 0.99f));
    EXPECT_EQ(framing->trackedObjectOffset, kept);
    // The car gone: ignored.
    Object::DestroyImmediate(car->GetGameObject());
    moves->Raise(Cars::CarMoveInformation(50.f, road.raceLine, 0.f));
    EXPECT_EQ(framing->trackedObjectOffset, kept);
}

TEST_F(CameraOperatorTest, FollowSettingsRetargetAndResetTheFraming) {
    Cars::Car* car = SpawnCar({5.f, 0.f, 5.f});
    framing->trackedObjectOffset = {1.f, 0.f, 2.f};
    follow->Raise(Cars::CameraFollowSettings(nullptr, 0));
    EXPECT_EQ(vcam->Follow(), nullptr);
    EXPECT_EQ(vcam->LookAt(), nullptr);
    EXPECT_EQ(brain->UpdateMethod(), CameraUpdateMethod::FixedUpdate);
    EXPECT_EQ(framing->trackedObjectOffset, (Vector3{1.f, 0.f, 2.f}));

    follow->Raise(Cars::CameraFollowSettings(car->GetGameObject(), 1));
    EXPECT_EQ(vcam->Follow(), car->GetTransform());
    EXPECT_EQ(brain->UpdateMethod(), CameraUpdateMethod::LateUpdate);
    EXPECT_EQ(framing->trackedObjectOffset, Vector3::Zero());
    EXPECT_EQ(op->wiring.pointOnDistance->GetTransform()->Position(), car->GetTransform()->Position());
}

TEST_F(CameraOperatorTest, LookAtOperatorFacesTheWayTheCameraFaces) {
    brain->SetUpdateMethod(CameraUpdateMethod::ManualUpdate);
    Camera::Main()->GetTransform()->SetRotation(Quaternion::Euler(0.f, 40.f, 0.f));
    auto* label = GameObject::Create("Label")->AddComponent<Cars::LookAtOperator>();
    RunFrames(1);
    EXPECT_NEAR(Vector3::Angle(label->GetTransform()->Forward(), Camera::Main()->GetTransform()->Forward()),
                0.f, 0.01f);
}

} // namespace
