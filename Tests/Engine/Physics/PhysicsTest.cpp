// Physics bodies, trigger entries, ray casts and interpolated drawing, run through the frame loop.
#include "Engine/Physics/Physics.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mesh.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Tests/Support/EngineFixture.h"

#include <vector>

using namespace Engine;

namespace {

class EntryCounter : public Component, public TriggerListener {
public:
    std::vector<std::string> entered;
    void OnTriggerEnter(Collider& other) override { entered.push_back(other.GetGameObject()->Name()); }
};

// Records where its object stands whenever the physics step asks it to move.
class StepProbe : public Component {
public:
    std::vector<float> seenInStep;
    void FixedUpdate() override { seenInStep.push_back(GetTransform()->Position().z); }
};

class PhysicsTest : public Testing::EngineFixture {
protected:
    Rigidbody* MakeBody(const char* name, Vector3 at, bool kinematic) {
        auto* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(at);
        auto* body = go->AddComponent<Rigidbody>();
        body->SetIsKinematic(kinematic);
        return body;
    }
    // One frame of exactly one physics step.
    void OneStep() { RunFrames(1, Time::FixedDeltaTime()); }
};

TEST_F(PhysicsTest, KinematicMoveWaitsForTheNextStepAndIgnoresVelocityAndGravity) {
    Rigidbody* body = MakeBody("car", {}, true);
    body->SetVelocity({5.f, 0.f, 0.f});
    body->MovePosition({0.f, 0.f, 3.f});
    body->MoveRotation(Quaternion::Euler(0.f, 90.f, 0.f));
    EXPECT_EQ(body->GetTransform()->Position(), Vector3::Zero());
    OneStep();
    EXPECT_EQ(body->GetTransform()->Position(), (Vector3{0.f, 0.f, 3.f}));
    EXPECT_EQ(body->GetTransform()->Rotation(), Quaternion::Euler(0.f, 90.f, 0.f));
    OneStep();
    EXPECT_EQ(body->GetTransform()->Position(), (Vector3{0.f, 0.f, 3.f}));
}

TEST_F(PhysicsTest, FreeBodyFallsUnderGravityAndTakesInstantVelocityChange) {
    Rigidbody* body = MakeBody("wreck", {0.f, 10.f, 0.f}, false);
    body->AddForce({0.f, 0.f, 40.f}, ForceMode::VelocityChange);
    EXPECT_EQ(body->Velocity(), (Vector3{0.f, 0.f, 40.f}));
    const float dt = Time::FixedDeltaTime();
    OneStep();
    const float g = Physics::Gravity().y;
    EXPECT_NEAR(body->Velocity().y, g * dt, 1e-5f);
    EXPECT_NEAR(body->GetTransform()->Position().y, 10.f + g * dt * dt, 1e-4f);
    EXPECT_NEAR(body->GetTransform()->Position().z, 40.f * dt, 1e-4f);

    body->SetUseGravity(false);
    body->SetVelocity({});
    const float y = body->GetTransform()->Position().y;
    OneStep();
    EXPECT_FLOAT_EQ(body->GetTransform()->Position().y, y);
}

TEST_F(PhysicsTest, AngularVelocityTurnsAFreeBody) {
    Rigidbody* body = MakeBody("wreck", {}, false);
    body->SetUseGravity(false);
    body->SetAngularVelocity({0.f, 90.f, 0.f}); // a quarter turn per second
    RunFrames(50, Time::FixedDeltaTime());
    EXPECT_NEAR(Vector3::Angle(body->GetTransform()->Forward(), Vector3::Right()), 0.f, 0.5f);
}

TEST_F(PhysicsTest, TriggerReportsABodyEnteringOnceUntilItLeaves) {
    auto* gate = GameObject::Create("gate");
    gate->AddComponent<BoxCollider>(Vector3{10.f, 10.f, 1.f})->isTrigger = true;
    auto* gateListener = gate->AddComponent<EntryCounter>();
    Rigidbody* car = MakeBody("car", {0.f, 0.f, -5.f}, true);
    car->GetGameObject()->AddComponent<BoxCollider>(Vector3{1.f, 1.f, 2.f});
    auto* carListener = car->GetGameObject()->AddComponent<EntryCounter>();

    for (float z : {-3.f, -0.5f, 0.f, 0.4f, 3.f, 0.f, 0.2f}) {
        car->MovePosition({0.f, 0.f, z});
        OneStep();
    }
    // In at -0.5 (held through 0.4), out at 3, in again at 0.
    EXPECT_EQ(gateListener->entered, (std::vector<std::string>{"car", "car"}));
    EXPECT_EQ(carListener->entered, (std::vector<std::string>{"gate", "gate"}));
}

TEST_F(PhysicsTest, StaticShapesNeverTriggerEachOther) {
    auto* gate = GameObject::Create("gate");
    gate->AddComponent<BoxCollider>()->isTrigger = true;
    auto* listener = gate->AddComponent<EntryCounter>();
    GameObject::Create("wall")->AddComponent<BoxCollider>();
    OneStep();
    EXPECT_TRUE(listener->entered.empty());
}

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderOnTheMaskedLayers) {
    auto* nearBox = GameObject::Create("near");
    nearBox->GetTransform()->SetPosition({0.f, 0.f, 5.f});
    nearBox->SetLayer(3);
    nearBox->AddComponent<BoxCollider>(Vector3{2.f, 2.f, 2.f});
    auto* farBox = GameObject::Create("far");
    farBox->GetTransform()->SetPosition({0.f, 0.f, 10.f});
    farBox->AddComponent<BoxCollider>(Vector3{2.f, 2.f, 2.f});
    auto* ghost = GameObject::Create("trigger");
    ghost->GetTransform()->SetPosition({0.f, 0.f, 2.f});
    ghost->AddComponent<BoxCollider>()->isTrigger = true;

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({}, Vector3::Forward(), hit));
    EXPECT_EQ(hit.collider->GetGameObject(), nearBox);
    EXPECT_NEAR(hit.distance, 4.f, 1e-4f);
    EXPECT_EQ(hit.normal, Vector3::Back());

    ASSERT_TRUE(Physics::Raycast({}, Vector3::Forward(), hit, 100.f, ~(1u << 3)));
    EXPECT_EQ(hit.collider->GetGameObject(), farBox);
    EXPECT_FALSE(Physics::Raycast({}, Vector3::Forward(), hit, 3.f));
    EXPECT_FALSE(Physics::Raycast({}, Vector3::Up(), hit));
}

TEST_F(PhysicsTest, RaycastHitsAPlacedMesh) {
    Mesh quad;
    quad.vertices = {{-1.f, 0.f, -1.f}, {-1.f, 0.f, 1.f}, {1.f, 0.f, 1.f}, {1.f, 0.f, -1.f}};
    quad.triangles = {0, 1, 2, 0, 2, 3};
    auto* road = GameObject::Create("road");
    road->GetTransform()->SetPosition({10.f, -2.f, 0.f});
    road->GetTransform()->SetLocalScale({4.f, 1.f, 4.f});
    road->AddComponent<MeshCollider>(&quad);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({13.f, 5.f, 3.f}, Vector3::Down(), hit));
    EXPECT_NEAR(hit.distance, 7.f, 1e-4f);
    EXPECT_EQ(hit.normal, Vector3::Up());
    EXPECT_EQ(hit.point, (Vector3{13.f, -2.f, 3.f}));
    EXPECT_FALSE(Physics::Raycast({15.f, 5.f, 0.f}, Vector3::Down(), hit)); // past the scaled edge
}

TEST_F(PhysicsTest, InterpolationDrawsBetweenStepsWhileTheStepSeesThePhysicsPlacement) {
    Rigidbody* body = MakeBody("car", {}, true);
    body->interpolation = RigidbodyInterpolation::Interpolate;
    auto* probe = body->GetGameObject()->AddComponent<StepProbe>();
    // A steady 10 units per second, moved in the physics step.
    struct Mover : Component {
        Rigidbody* body = nullptr;
        float z = 0.f;
        void FixedUpdate() override {
            z += 10.f * Time::FixedDeltaTime();
            body->MovePosition({0.f, 0.f, z});
        }
    };
    body->GetGameObject()->AddComponent<Mover>()->body = body;

    std::vector<float> drawn;
    for (int i = 0; i < 60; ++i) {
        RunFrames(1, 1.f / 60.f);
        drawn.push_back(body->GetTransform()->Position().z);
    }
    // At 60 Hz with 50 Hz steps some frames run no step: the drawn placement still advances
    // by the same amount every frame.
    for (size_t i = 10; i < drawn.size(); ++i)
        EXPECT_NEAR(drawn[i] - drawn[i - 1], 10.f / 60.f, 1e-3f) << i;
    // Every step began from the previous step's placement, not from a drawn one.
    for (size_t i = 1; i < probe->seenInStep.size(); ++i)
        EXPECT_NEAR(probe->seenInStep[i] - probe->seenInStep[i - 1], 0.2f, 1e-4f) << i;
}

TEST_F(PhysicsTest, MovingTheObjectDirectlyTeleportsTheBody) {
    Rigidbody* body = MakeBody("car", {}, true);
    body->interpolation = RigidbodyInterpolation::Interpolate;
    body->MovePosition({0.f, 0.f, 1.f});
    RunFrames(3, 1.f / 60.f);
    body->GetTransform()->SetPosition({50.f, 0.f, 0.f});
    EXPECT_EQ(body->Position(), (Vector3{50.f, 0.f, 0.f}));
    RunFrames(3, 1.f / 60.f);
    // No drawing between the old place and the new one.
    EXPECT_EQ(body->GetTransform()->Position(), (Vector3{50.f, 0.f, 0.f}));
}

} // namespace
