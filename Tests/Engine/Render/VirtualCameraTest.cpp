// The virtual camera's framing and aim, and the camera brain placing the real camera with each
// update timing.
#include "Engine/Render/VirtualCamera.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraBrain.h"
#include "Engine/Render/FramingTransposer.h"
#include "Tests/Support/EngineFixture.h"

#include <cmath>

using namespace Engine;

namespace {

class VirtualCameraTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* camObject = GameObject::Create("Main Camera");
        camObject->SetTag(Camera::MainCameraTag);
        camObject->AddComponent<Camera>();
        brain_ = camObject->AddComponent<CameraBrain>();
        auto* vcamObject = GameObject::Create("vcam");
        // Looking down the z axis from above, tilted 45 degrees.
        vcamObject->GetTransform()->SetRotation(Quaternion::Euler(45.f, 0.f, 0.f));
        vcam_ = vcamObject->AddComponent<VirtualCamera>();
        framing_ = vcamObject->AddComponent<FramingTransposer>();
        framing_->damping = Vector3::Zero();
        target_ = GameObject::Create("car")->GetTransform();
        vcam_->SetFollow(target_);
    }
    Vector3 MainCameraPosition() const { return Camera::Main()->GetTransform()->Position(); }

    CameraBrain* brain_ = nullptr;
    VirtualCamera* vcam_ = nullptr;
    FramingTransposer* framing_ = nullptr;
    Transform* target_ = nullptr;
};

TEST_F(VirtualCameraTest, FramingKeepsTheOffsetTargetInFrontAtTheDistance) {
    target_->SetPosition({10.f, 0.f, 0.f});
    target_->SetRotation(Quaternion::Euler(0.f, 90.f, 0.f)); // local +z is world +x
    framing_->trackedObjectOffset = {0.f, 0.f, 5.f};
    framing_->cameraDistance = 20.f;
    RunFrames(1);
    const Vector3 framed{15.f, 0.f, 0.f};
    const Vector3 cam = MainCameraPosition();
    EXPECT_NEAR(Vector3::Distance(cam, framed), 20.f, 1e-3f);
    EXPECT_NEAR(Vector3::Angle(framed - cam, vcam_->GetTransform()->Forward()), 0.f, 0.05f);
}

TEST_F(VirtualCameraTest, DampingCoversMostOfTheWayInItsTime) {
    framing_->damping = {0.5f, 0.5f, 0.5f};
    RunFrames(1, 1.f / 60.f);
    const Vector3 start = vcam_->GetTransform()->Position();
    target_->SetPosition({30.f, 0.f, 0.f});
    const Vector3 goal = framing_->DesiredPosition(*target_);
    RunFrames(1, 1.f / 60.f);
    const float firstShare =
        1.f - Vector3::Distance(vcam_->GetTransform()->Position(), goal) / Vector3::Distance(start, goal);
    EXPECT_GT(firstShare, 0.05f);
    EXPECT_LT(firstShare, 0.3f);
    RunFrames(29, 1.f / 60.f);
    EXPECT_LT(Vector3::Distance(vcam_->GetTransform()->Position(), goal),
              0.011f * Vector3::Distance(start, goal));
}

TEST_F(VirtualCameraTest, WithoutAFollowTargetTheCameraStaysWhereItIs) {
    target_->SetPosition({5.f, 0.f, 5.f});
    RunFrames(2);
    const Vector3 kept = MainCameraPosition();
    vcam_->SetFollow(nullptr);
    target_->SetPosition({100.f, 0.f, 0.f});
    RunFrames(5);
    EXPECT_EQ(MainCameraPosition(), kept);
}

// However slow the easing, a target that jumps is at once pulled back to the soft zone's edge,
// and one inside it is left to the easing.
TEST_F(VirtualCameraTest, TheSoftZoneHoldsTheTargetWhateverTheDamping) {
    struct Case {
        Vector3 jump;
        Vector2 expected; // where the target then appears on screen
    };
    const ScreenZone zone{0.3f, 0.2f, 0.7f, 0.6f};
    const Case cases[] = {
        {{40.f, 0.f, 0.f}, {0.7f, 0.5f}}, {{-40.f, 0.f, 0.f}, {0.3f, 0.5f}}, {{0.f, 0.f, 40.f}, {0.5f, 0.6f}},
        {{0.f, 0.f, -6.f}, {0.5f, 0.2f}}, {{40.f, 0.f, 40.f}, {0.7f, 0.6f}},
    };
    for (const Case& c : cases) {
        framing_->softZone = std::nullopt;
        framing_->damping = Vector3::Zero();
        target_->SetPosition({});
        RunFrames(1);
        framing_->softZone = zone;
        framing_->damping = {5.f, 5.f, 5.f};
        target_->SetPosition(c.jump);
        RunFrames(1);
        const Vector3 seen = framing_->ViewportPoint(vcam_->GetTransform()->Position(), target_->Position());
        EXPECT_NEAR(seen.x, c.expected.x, 1e-3f) << c.jump.x << "," << c.jump.z;
        EXPECT_NEAR(seen.y, c.expected.y, 1e-3f) << c.jump.x << "," << c.jump.z;
    }
    // A small move from the centre stays inside the zone: only the easing follows it.
    framing_->softZone = std::nullopt;
    framing_->damping = Vector3::Zero();
    target_->SetPosition({});
    RunFrames(1);
    framing_->softZone = zone;
    framing_->damping = {5.f, 5.f, 5.f};
    const Vector3 before = vcam_->GetTransform()->Position();
    target_->SetPosition({0.5f, 0.f, 0.5f});
    const Vector3 eased =
        before + (framing_->DesiredPosition(*target_) - before) * DampingFactor(5.f, 1.f / 60.f);
    RunFrames(1, 1.f / 60.f);
    EXPECT_LT(Vector3::Distance(vcam_->GetTransform()->Position(), eased), 1e-3f);
}

// Where the screen is narrower than the minimum span either side of the target, the camera
// stands further back; elsewhere it keeps its distance, scaled by the pull back.
TEST_F(VirtualCameraTest, ANarrowScreenPullsTheCameraBack) {
    struct Case {
        float aspect;
        float scale;
        float expected;
    };
    const float slope = std::tan(25.f * Mathf::Deg2Rad);
    const Case cases[] = {{16.f / 9.f, 1.f, 34.f},
                          {1.f, 1.f, 34.f},
                          {9.f / 16.f, 1.f, 15.f / (slope * 9.f / 16.f)},
                          {16.f / 9.f, 1.1f, 37.4f},
                          {9.f / 16.f, 1.1f, 15.f / (slope * 9.f / 16.f)}};
    framing_->cameraDistance = 34.f;
    framing_->minimumHalfWidth = 15.f;
    framing_->fieldOfView = 50.f;
    for (const Case& c : cases) {
        framing_->aspect = c.aspect;
        framing_->distanceScale = c.scale;
        EXPECT_NEAR(framing_->EffectiveDistance(), c.expected, 1e-3f) << c.aspect << " " << c.scale;
    }
}

TEST_F(VirtualCameraTest, LookAtAimTurnsTowardTheTarget) {
    vcam_->aim = VirtualCameraAim::LookAt;
    vcam_->SetFollow(nullptr);
    vcam_->GetTransform()->SetPosition({0.f, 0.f, -10.f});
    vcam_->SetLookAt(target_);
    target_->SetPosition({10.f, 0.f, 0.f});
    RunFrames(1);
    EXPECT_NEAR(Vector3::Angle(Camera::Main()->GetTransform()->Forward(), Vector3{10.f, 0.f, 10.f}), 0.f,
                0.05f);
}

TEST_F(VirtualCameraTest, TheHighestPriorityCameraIsLive) {
    auto* other = GameObject::Create("close-up")->AddComponent<VirtualCamera>();
    other->GetTransform()->SetPosition({0.f, 99.f, 0.f});
    other->priority = vcam_->priority + 1;
    RunFrames(1);
    EXPECT_EQ(MainCameraPosition(), (Vector3{0.f, 99.f, 0.f}));
    other->SetEnabled(false);
    RunFrames(1);
    EXPECT_NE(MainCameraPosition(), (Vector3{0.f, 99.f, 0.f}));
}

TEST_F(VirtualCameraTest, ManualTimingWaitsForManualUpdate) {
    brain_->SetUpdateMethod(CameraUpdateMethod::ManualUpdate);
    const Vector3 before = MainCameraPosition();
    target_->SetPosition({0.f, 0.f, 40.f});
    RunFrames(3);
    EXPECT_EQ(MainCameraPosition(), before);
    brain_->ManualUpdate();
    EXPECT_EQ(MainCameraPosition(), framing_->DesiredPosition(*target_));
}

// A target carried by an interpolating body, moved in the physics step at a steady speed: with
// the physics-step timing the camera is drawn between steps and advances evenly every frame at
// 60 Hz; the smart timing picks the same for a target with a body.
TEST_F(VirtualCameraTest, PhysicsStepTimingIsDrawnSmoothlyAtSixtyHertz) {
    for (auto method : {CameraUpdateMethod::FixedUpdate, CameraUpdateMethod::SmartUpdate}) {
        brain_->SetUpdateMethod(method);
        auto* body = target_->GetGameObject()->GetComponent<Rigidbody>();
        if (!body) body = target_->GetGameObject()->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        body->interpolation = RigidbodyInterpolation::Interpolate;
        struct Mover : Component {
            Rigidbody* body = nullptr;
            void FixedUpdate() override { body->MovePosition(body->Position() + Vector3{0.f, 0.f, 0.2f}); }
        };
        auto* mover = target_->GetGameObject()->AddComponent<Mover>();
        mover->body = body;
        RunFrames(10);
        float last = MainCameraPosition().z;
        for (int i = 0; i < 30; ++i) {
            RunFrames(1);
            const float z = MainCameraPosition().z;
            EXPECT_NEAR(z - last, 10.f / 60.f, 2e-3f) << i;
            last = z;
        }
        Object::DestroyImmediate(mover);
    }
}

// A cut in the physics-step timing: the frame of the cut and the next are drawn where the virtual
// camera was put, not between its old place and the new.
TEST_F(VirtualCameraTest, ACutIsDrawnAtOnceWithNothingInBetween) {
    brain_->SetUpdateMethod(CameraUpdateMethod::FixedUpdate);
    RunFrames(10);
    const Vector3 before = MainCameraPosition();
    target_->SetPosition({0.f, 0.f, 100.f});
    vcam_->GetTransform()->SetPosition(framing_->DesiredPosition(*target_));
    brain_->Cut();
    const Vector3 placed = vcam_->GetTransform()->Position();
    EXPECT_GT(Vector3::Distance(placed, before), 90.f);
    EXPECT_EQ(MainCameraPosition(), placed) << "at once";
    for (int i = 0; i < 3; ++i) {
        RunFrames(1);
        EXPECT_LT(Vector3::Distance(MainCameraPosition(), placed), 1e-3f)
            << "frame " << i << " after the cut";
    }
}

} // namespace
