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

// A car that stays where it is put and reports no speed, so the camera's movement in a test comes
// from the operator and the messages sent to it.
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

// Sets up a main camera with its brain, a virtual camera with framing, and the operator wired to
// both. Tests drive the operator through channels: a spawn gives it a target, a move shifts the
// framing, follow settings change the target and update method, and the race start cuts the fly-in
// short. What it did is read from the camera components and from the number of running tweens.
class CameraOperatorTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        spawned_ = AssetDatabase::Create<Cars::Channels::CarChannelSO>("spawned");
        follow_ = AssetDatabase::Create<Cars::Channels::ChangeFollowSettingsSO>("follow");
        moves_ = AssetDatabase::Create<Cars::Channels::SendCarMoveInformationChannel>("moves");
        auto* cameraObject = GameObject::Create("Main Camera");
        // The tag is what lets Camera::Main() find this camera in the look-at test.
        cameraObject->SetTag(Camera::MainCameraTag);
        cameraObject->AddComponent<Camera>();
        brain_ = cameraObject->AddComponent<CameraBrain>();
        auto* vcamObject = GameObject::Create("Gameplay Camera");
        vcamObject->GetTransform()->SetPosition({0.f, 30.f, -30.f});
        vcam_ = vcamObject->AddComponent<VirtualCamera>();
        framing_ = vcamObject->AddComponent<FramingTransposer>();
        // Opened only for the operator, whose channels and cameras have to be wired before it
        // wakes at the end of SetUp. The camera objects above are built outside the scope.
        ConstructionScope scope;
        auto* operatorObject = GameObject::Create("Camera Operator");
        op_ = operatorObject->AddComponent<Cars::CameraOperator>();
        op_->wiring.gameplayCamera = vcam_;
        op_->wiring.cameraBrain = brain_;
        // A child of the operator that marks the point the framing leans toward. Tests move it and
        // read it in world space.
        op_->wiring.pointOnDistance = GameObject::Create("Point", operatorObject->GetTransform());
        op_->wiring.playerSpawned = spawned_;
        op_->wiring.changedFollowSettings = follow_;
        op_->wiring.carSpeedChannel = moves_;
        startRace_ = AssetDatabase::Create<SOArchitecture::Channels::VoidChannelSO>("start race");
        settings_ = AssetDatabase::Create<Cars::CameraFramingSettingsSO>("framing");
        op_->wiring.framing = settings_;
        op_->wiring.startRace = startRace_;
    }
    // Goes through the same channel as a real spawn. The car is placed before the raise, so the
    // operator finds it at its final position. No path comes with it.
    Cars::Car* SpawnCar(Vector3 at) {
        auto* car = GameObject::Create("Car")->AddComponent<StillCar>();
        car->GetTransform()->SetPosition(at);
        spawned_->Raise(Cars::CarSpawnInformation(car, static_cast<Levels::Path*>(nullptr)));
        return car;
    }
    Cars::Channels::CarChannelSO* spawned_ = nullptr;
    Cars::Channels::ChangeFollowSettingsSO* follow_ = nullptr;
    Cars::Channels::SendCarMoveInformationChannel* moves_ = nullptr;
    CameraBrain* brain_ = nullptr;
    VirtualCamera* vcam_ = nullptr;
    FramingTransposer* framing_ = nullptr;
    Cars::CameraOperator* op_ = nullptr;
    SOArchitecture::Channels::VoidChannelSO* startRace_ = nullptr;
    Cars::CameraFramingSettingsSO* settings_ = nullptr;
};

TEST_F(CameraOperatorTest, TheFirstSpawnFliesInAndLaterSpawnsOnlyRetarget) {
    // The car stands at x = 10 to show that its position is not added to the start of the fly-in:
    // the expected point is (0, 1, 1), not (10, 1, 1).
    Cars::Car* first = SpawnCar({10.f, 0.f, 0.f});
    EXPECT_EQ(vcam_->Follow(), first->GetTransform());
    EXPECT_EQ(vcam_->LookAt(), first->GetTransform());
    EXPECT_TRUE(op_->AnimatedOnStart());
    // The fly-in starts at the car's forward plus up, as a point of the world, looking at the car.
    EXPECT_EQ(vcam_->GetTransform()->Position(), (Vector3{0.f, 1.f, 1.f}));
    EXPECT_TRUE(TweenRunner::IsTweening(vcam_->GetTransform()));

    // The target changes at once, but a second fly-in would bring tweens of its own and change the
    // count below.
    Cars::Car* second = SpawnCar({-10.f, 0.f, 0.f});
    EXPECT_EQ(vcam_->Follow(), second->GetTransform());
    EXPECT_EQ(op_->Target(), second->GetGameObject());
    EXPECT_EQ(TweenRunner::ActiveCount(), 2); // still the first fly-in's two tweens
}

TEST_F(CameraOperatorTest, DisablingStopsTheFlyInWhereItIs) {
    SpawnCar({});
    // Gets into the fly-in without finishing it, so there are still tweens to stop.
    RunFrames(10);
    op_->SetEnabled(false);
    EXPECT_FALSE(TweenRunner::IsTweening(vcam_->GetTransform()));
}

// A race started during the fly-in hands the camera's place to the framing at once and turns it
// to its own angle within the settle time; a start after the fly-in changes nothing.
TEST_F(CameraOperatorTest, ARaceStartedDuringTheFlyInCutsItShort) {
    // Set before the spawn, because the fly-in turns the camera. The operator has to return to the
    // angle the camera had before that.
    const Quaternion ownAngle = Quaternion::Euler(42.f, 0.f, 0.f);
    vcam_->GetTransform()->SetRotation(ownAngle);
    settings_->skippedFlyInSettleTime = 0.3f;
    SpawnCar({0.f, 0.f, 20.f});
    RunFrames(10);
    // Makes sure the fly-in is still running with both its move and its turn. Had it ended, the
    // raise below would test the other case.
    ASSERT_EQ(TweenRunner::ActiveCount(), 2);
    startRace_->Raise();
    // Only the turn is left; the framing places the camera.
    EXPECT_EQ(TweenRunner::ActiveCount(), 1);
    // The settle time of 0.3 s is 18 frames at 60 per second, so 30 frames finish the turn.
    RunFrames(30);
    EXPECT_FALSE(TweenRunner::IsTweening(vcam_->GetTransform()));
    EXPECT_LT(Vector3::Angle(vcam_->GetTransform()->Forward(), ownAngle * Vector3::Forward()), 0.05f);

    const Vector3 settled = vcam_->GetTransform()->Position();
    // The second start comes after the turn has ended. No frame runs before the checks, so any
    // movement would come from the raise itself.
    startRace_->Raise();
    EXPECT_FALSE(TweenRunner::IsTweening(vcam_->GetTransform()));
    EXPECT_EQ(vcam_->GetTransform()->Position(), settled);
}

TEST_F(CameraOperatorTest, FramingShiftsTowardThePointAheadOnTheLine) {
    Testing::TestRoad road = Testing::BuildStraightRoad(1, 200.f);
    Cars::Car* car = SpawnCar({0.f, 0.f, 0.f});
    // Lifted 4 above the line so that height is seen to close in as well: 5 % of the way down
    // leaves 3.8 after one step.
    op_->wiring.pointOnDistance->GetTransform()->SetPosition({0.f, 4.f, 0.f});
    // 50 units per second: the point 30 units ahead; 5 % of the way there per 0.02 s step.
    moves_->Raise(Cars::CarMoveInformation(50.f, road.raceLine, 0.f));
    const Vector3 point = op_->wiring.pointOnDistance->GetTransform()->Position();
    EXPECT_NEAR(point.z, 0.05f * 30.f, 0.05f);
    EXPECT_NEAR(point.y, 0.95f * 4.f, 1e-4f);
    EXPECT_NEAR(framing_->trackedObjectOffset.z, 0.8f * point.z, 1e-4f);
    EXPECT_EQ(framing_->trackedObjectOffset.y, 0.f);

    // Nothing ahead (the road ends on the last tile): the framing stays.
    const Vector3 kept = framing_->trackedObjectOffset;
    // At 0.99 of the last tile the point 30 units ahead is beyond the road, so there is no
    // position to move toward.
    moves_->Raise(Cars::CarMoveInformation(50.f, road.tiles[0], 0.99f));
    EXPECT_EQ(framing_->trackedObjectOffset, kept);
    // The car gone: ignored.
    Object::DestroyImmediate(car->GetGameObject());
    moves_->Raise(Cars::CarMoveInformation(50.f, road.raceLine, 0.f));
    EXPECT_EQ(framing_->trackedObjectOffset, kept);
}

TEST_F(CameraOperatorTest, FollowSettingsRetargetAndResetTheFraming) {
    Cars::Car* car = SpawnCar({5.f, 0.f, 5.f});
    // A nonzero offset makes the two cases differ: no target leaves it as it is, and a new target
    // clears it.
    framing_->trackedObjectOffset = {1.f, 0.f, 2.f};
    // The number picks the brain's update method: 0 gives FixedUpdate and 1, further down,
    // LateUpdate.
    follow_->Raise(Cars::CameraFollowSettings(nullptr, 0));
    EXPECT_EQ(vcam_->Follow(), nullptr);
    EXPECT_EQ(vcam_->LookAt(), nullptr);
    EXPECT_EQ(brain_->UpdateMethod(), CameraUpdateMethod::FixedUpdate);
    EXPECT_EQ(framing_->trackedObjectOffset, (Vector3{1.f, 0.f, 2.f}));

    follow_->Raise(Cars::CameraFollowSettings(car->GetGameObject(), 1));
    EXPECT_EQ(vcam_->Follow(), car->GetTransform());
    EXPECT_EQ(brain_->UpdateMethod(), CameraUpdateMethod::LateUpdate);
    EXPECT_EQ(framing_->trackedObjectOffset, Vector3::Zero());
    // The point returns to the car together with the offset, so the next move message starts its
    // approach from there and not from an old place.
    EXPECT_EQ(op_->wiring.pointOnDistance->GetTransform()->Position(), car->GetTransform()->Position());
}

TEST_F(CameraOperatorTest, LookAtOperatorFacesTheWayTheCameraFaces) {
    // Keeps the brain from moving the main camera during the frame, so the 40 degree turn set
    // below is still there when the label copies it.
    brain_->SetUpdateMethod(CameraUpdateMethod::ManualUpdate);
    Camera::Main()->GetTransform()->SetRotation(Quaternion::Euler(0.f, 40.f, 0.f));
    auto* label = GameObject::Create("Label")->AddComponent<Cars::LookAtOperator>();
    RunFrames(1);
    // Both look the same way: the label does not turn to face the camera's position, which would
    // give another direction.
    EXPECT_NEAR(Vector3::Angle(label->GetTransform()->Forward(), Camera::Main()->GetTransform()->Forward()),
                0.f, 0.01f);
}

} // namespace
