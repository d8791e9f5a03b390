// Physics bodies, trigger entries, ray casts and interpolated drawing, run through the frame loop.
#include "Engine/Physics/Physics.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mesh.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Tests/Support/EngineFixture.h"

#include <set>
#include <vector>

using namespace Engine;

namespace {

// Keeps the names of what entered, in call order and with repeats, so a test can tell one entry
// from two and check which came first.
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

// Runs physics through the frame loop, so a test sees a move only after the frame whose step
// applies it.
class PhysicsTest : public Testing::EngineFixture {
protected:
    // The object is put in place before the body is added, so the body starts there. A kinematic
    // body goes where MovePosition sends it; a free one follows its velocity and gravity.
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
    // Had this velocity been applied, x would leave 0 in the step; the expected position keeps x
    // at 0.
    body->SetVelocity({5.f, 0.f, 0.f});
    body->MovePosition({0.f, 0.f, 3.f});
    body->MoveRotation(Quaternion::Euler(0.f, 90.f, 0.f));
    EXPECT_EQ(body->GetTransform()->Position(), Vector3::Zero());
    OneStep();
    EXPECT_EQ(body->GetTransform()->Position(), (Vector3{0.f, 0.f, 3.f}));
    EXPECT_EQ(body->GetTransform()->Rotation(), Quaternion::Euler(0.f, 90.f, 0.f));
    // A second step with no new request must leave the body in place: the move is used once, and
    // gravity does not pull on it.
    OneStep();
    EXPECT_EQ(body->GetTransform()->Position(), (Vector3{0.f, 0.f, 3.f}));
}

TEST_F(PhysicsTest, FreeBodyFallsUnderGravityAndTakesInstantVelocityChange) {
    Rigidbody* body = MakeBody("wreck", {0.f, 10.f, 0.f}, false);
    // VelocityChange adds to the velocity at once, without waiting for a step, so the 40 can be
    // read straight away.
    body->AddForce({0.f, 0.f, 40.f}, ForceMode::VelocityChange);
    EXPECT_EQ(body->Velocity(), (Vector3{0.f, 0.f, 40.f}));
    const float dt = Time::FixedDeltaTime();
    OneStep();
    const float g = Physics::Gravity().y;
    EXPECT_NEAR(body->Velocity().y, g * dt, 1e-5f);
    // The step updates the velocity first and then moves by the new velocity, so the first step
    // already falls by g * dt * dt. Moving before the update would give no fall at all.
    EXPECT_NEAR(body->GetTransform()->Position().y, 10.f + g * dt * dt, 1e-4f);
    EXPECT_NEAR(body->GetTransform()->Position().z, 40.f * dt, 1e-4f);

    body->SetUseGravity(false);
    // Clearing the velocity matters as much as turning gravity off, since the speed already gained
    // would carry the body on.
    body->SetVelocity({});
    const float y = body->GetTransform()->Position().y;
    OneStep();
    EXPECT_FLOAT_EQ(body->GetTransform()->Position().y, y);
}

TEST_F(PhysicsTest, AngularVelocityTurnsAFreeBody) {
    Rigidbody* body = MakeBody("wreck", {}, false);
    body->SetUseGravity(false);
    body->SetAngularVelocity({0.f, 90.f, 0.f}); // a quarter turn per second
    // Fifty steps at 50 per second make one second, so the body turns 90 degrees and its forward
    // axis comes to point right.
    RunFrames(50, Time::FixedDeltaTime());
    EXPECT_NEAR(Vector3::Angle(body->GetTransform()->Forward(), Vector3::Right()), 0.f, 0.5f);
}

// An entry is reported when an overlap begins, not on each step that it lasts, and both objects
// hear of it, each with the other's name.
TEST_F(PhysicsTest, TriggerReportsABodyEnteringOnceUntilItLeaves) {
    auto* gate = GameObject::Create("gate");
    gate->AddComponent<BoxCollider>(Vector3{10.f, 10.f, 1.f})->isTrigger = true;
    auto* gateListener = gate->AddComponent<EntryCounter>();
    Rigidbody* car = MakeBody("car", {0.f, 0.f, -5.f}, true);
    car->GetGameObject()->AddComponent<BoxCollider>(Vector3{1.f, 1.f, 2.f});
    auto* carListener = car->GetGameObject()->AddComponent<EntryCounter>();

    // The gate fills z from -0.5 to 0.5 and the car reaches 1 either side of its centre. At -3 it
    // covers -4 to -2 and is out; at -0.5 it covers -1.5 to 0.5 and is in; at 3 it covers 2 to 4
    // and is out again.
    for (float z : {-3.f, -0.5f, 0.f, 0.4f, 3.f, 0.f, 0.2f}) {
        car->MovePosition({0.f, 0.f, z});
        OneStep();
    }
    // In at -0.5 (held through 0.4), out at 3, in again at 0.
    EXPECT_EQ(gateListener->entered, (std::vector<std::string>{"car", "car"}));
    EXPECT_EQ(carListener->entered, (std::vector<std::string>{"gate", "gate"}));
}

// Two gates and two cars in one world: each pair is told apart within a step, and a car that
// moves is seen where it is at every step, not where an earlier step found it.
TEST_F(PhysicsTest, EveryTriggerSeesEveryBodyWhereItIsThisStep) {
    EntryCounter* gates[2];
    for (int i = 0; i < 2; ++i) {
        auto* gate = GameObject::Create(i == 0 ? "near gate" : "far gate");
        gate->GetTransform()->SetPosition({0.f, 0.f, i == 0 ? 0.f : 10.f});
        gate->AddComponent<BoxCollider>(Vector3{10.f, 10.f, 1.f})->isTrigger = true;
        gates[i] = gate->AddComponent<EntryCounter>();
    }
    // The wall reaches from z -15 to 15 and so overlaps both gates, but it has no body and must
    // not appear in either list.
    GameObject::Create("wall")->AddComponent<BoxCollider>(Vector3{10.f, 10.f, 30.f});
    Rigidbody* slow = MakeBody("slow", {0.f, 0.f, -5.f}, true);
    slow->GetGameObject()->AddComponent<BoxCollider>();
    Rigidbody* fast = MakeBody("fast", {0.f, 0.f, -5.f}, true);
    fast->GetGameObject()->AddComponent<BoxCollider>();

    // The slow car stands at half the fast car's z, which reverses the order at the far gate. The
    // fast car is at 10 on the fourth step, when the slow one is only at 5; the slow car gets to
    // 10 on the fifth.
    for (float z : {-1.f, 0.f, 5.f, 10.f, 20.f}) {
        slow->MovePosition({0.f, 0.f, z * 0.5f});
        fast->MovePosition({0.f, 0.f, z});
        OneStep();
    }
    EXPECT_EQ(gates[0]->entered, (std::vector<std::string>{"slow", "fast"}));
    EXPECT_EQ(gates[1]->entered, (std::vector<std::string>{"fast", "slow"}));
}

// The gate and the wall overlap, yet neither has a Rigidbody, so no entry is reported.
TEST_F(PhysicsTest, StaticShapesNeverTriggerEachOther) {
    auto* gate = GameObject::Create("gate");
    gate->AddComponent<BoxCollider>()->isTrigger = true;
    auto* listener = gate->AddComponent<EntryCounter>();
    GameObject::Create("wall")->AddComponent<BoxCollider>();
    OneStep();
    EXPECT_TRUE(listener->entered.empty());
}

// The trigger stands nearest to the origin on purpose: a ray that stopped at triggers would report
// it instead of the near box.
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
    // The box is 2 deep around z = 5, so its front face is at 4. The normal points back towards
    // the ray's origin.
    EXPECT_NEAR(hit.distance, 4.f, 1e-4f);
    EXPECT_EQ(hit.normal, Vector3::Back());

    // The mask clears bit 3, the near box's layer, so the ray goes through it to the far box. With
    // a reach of 3, below, the ray ends before the face at 4.
    ASSERT_TRUE(Physics::Raycast({}, Vector3::Forward(), hit, 100.f, ~(1u << 3)));
    EXPECT_EQ(hit.collider->GetGameObject(), farBox);
    EXPECT_FALSE(Physics::Raycast({}, Vector3::Forward(), hit, 3.f));
    EXPECT_FALSE(Physics::Raycast({}, Vector3::Up(), hit));
}

TEST_F(PhysicsTest, RaycastHitsAPlacedMesh) {
    Mesh quad;
    quad.vertices = {{-1.f, 0.f, -1.f}, {-1.f, 0.f, 1.f}, {1.f, 0.f, 1.f}, {1.f, 0.f, -1.f}};
    // The winding decides which way the quad faces. The first triangle's edges from vertex 0 are
    // (0, 0, 2) and (2, 0, 2), and their cross product points up, as the normal expected below
    // does.
    quad.triangles = {0, 1, 2, 0, 2, 3};
    auto* road = GameObject::Create("road");
    road->GetTransform()->SetPosition({10.f, -2.f, 0.f});
    road->GetTransform()->SetLocalScale({4.f, 1.f, 4.f});
    road->AddComponent<MeshCollider>(&quad);

    RaycastHit hit;
    // Scaled by 4 and moved to x = 10, the quad covers x from 6 to 14 and z from -4 to 4 at height
    // -2. The ray falls from 5 to -2, a distance of 7.
    ASSERT_TRUE(Physics::Raycast({13.f, 5.f, 3.f}, Vector3::Down(), hit));
    EXPECT_NEAR(hit.distance, 7.f, 1e-4f);
    EXPECT_EQ(hit.normal, Vector3::Up());
    EXPECT_EQ(hit.point, (Vector3{13.f, -2.f, 3.f}));
    EXPECT_FALSE(Physics::Raycast({15.f, 5.f, 0.f}, Vector3::Down(), hit)); // past the scaled edge
}

// The nearest hit of one ray over `colliders` in order, each asked on its own: how a ray cast
// has always found it.
RayCast CastOneByOne(const std::vector<Collider*>& colliders, RayCast cast, uint32_t mask) {
    for (Collider* c : colliders) {
        if (c->isTrigger || !(mask & (1u << c->GetGameObject()->Layer()))) continue;
        float distance;
        Vector3 normal;
        // The first hit is taken at any distance the collider accepts; later ones must be strictly
        // nearer, so on a tie the earlier collider in the list stays.
        if (c->Raycast(cast.ray, cast.reach, distance, normal) && (!cast.found || distance < cast.reach)) {
            cast.found = true;
            // Shortening the reach makes each later collider answer only up to the nearest hit so
            // far. The cast is a copy, so the caller's ray keeps its full reach.
            cast.reach = distance;
            cast.hit = {cast.ray.GetPoint(distance), normal, distance, c};
        }
    }
    return cast;
}

// A batch must give every ray what a cast of its own gives, hit for hit: nearest of overlapping
// and turned shapes, masked layers, triggers, a mesh, origins inside a box, misses, and a box
// moved between two batches.
TEST_F(PhysicsTest, ABatchGivesEachRayItsOwnCastsAnswer) {
    Mesh quad;
    quad.vertices = {{-1.f, 0.f, -1.f}, {-1.f, 0.f, 1.f}, {1.f, 0.f, 1.f}, {1.f, 0.f, -1.f}};
    quad.triangles = {0, 1, 2, 0, 2, 3};
    auto* road = GameObject::Create("road");
    road->GetTransform()->SetLocalScale({6.f, 1.f, 6.f});
    road->AddComponent<MeshCollider>(&quad);
    auto* parent = GameObject::Create("parent");
    parent->GetTransform()->SetPosition({1.f, 0.5f, -1.f});
    // The parent's uneven scale acts on top of the child's own rotation, so the turned box is
    // tested under a harder placement than a plain rotated one.
    parent->GetTransform()->SetLocalScale({1.5f, 1.f, 0.5f});
    auto* turned = GameObject::Create("turned", parent->GetTransform());
    turned->GetTransform()->SetLocalRotation(Quaternion::Euler({10.f, 35.f, 0.f}));
    turned->AddComponent<BoxCollider>(Vector3{2.f, 1.f, 3.f}, Vector3{0.f, 0.5f, 0.f});
    auto* low = GameObject::Create("low");
    low->GetTransform()->SetPosition({-2.f, 0.2f, 1.f});
    // This box covers heights 0 to 0.4, so the rays that start at 0.3 over it begin inside.
    low->AddComponent<BoxCollider>(Vector3{3.f, 0.4f, 3.f});
    auto* masked = GameObject::Create("masked");
    masked->SetLayer(5);
    masked->GetTransform()->SetPosition({0.8f, 1.5f, 0.3f});
    masked->AddComponent<BoxCollider>(Vector3{1.2f, 0.2f, 1.2f});
    auto* trigger = GameObject::Create("trigger");
    // The trigger covers heights 1.5 to 2.5, below the rays that start at 3. It would be the first
    // thing many of them met if triggers counted.
    trigger->GetTransform()->SetPosition({0.f, 2.f, 0.f});
    trigger->AddComponent<BoxCollider>(Vector3{8.f, 1.f, 8.f})->isTrigger = true;

    std::vector<Collider*> colliders;
    for (GameObject* object : {road, turned, low, masked, trigger})
        colliders.push_back(object->GetComponent<Collider>());

    // Raycast makes the direction unit length itself; the batch takes it so.
    const Vector3 slanted{0.1f, -1.f, 0.05f};
    const Vector3 down = slanted.Normalized();
    std::vector<RayCast> casts;
    // The grid reaches 7 while the road ends at 6, so the outer rays miss. Rays with x above 0
    // start at height 3, the others at 0.3, and those with x below -5 reach only 0.5.
    for (float x = -7.f; x <= 7.f; x += 0.7f)
        for (float z = -7.f; z <= 7.f; z += 0.9f)
            casts.push_back({{{x, x > 0.f ? 3.f : 0.3f, z}, down}, x < -5.f ? 0.5f : 4.f});
    struct Case {
        const char* what;
        uint32_t mask;
        Vector3 moveLow;
    };
    int misses = 0;
    std::set<const GameObject*> hit;
    for (const Case c : {Case{"all layers", Physics::AllLayers, {-2.f, 0.2f, 1.f}},
                         Case{"without layer 5", ~(1u << 5), {-2.f, 0.2f, 1.f}},
                         Case{"the low box moved", Physics::AllLayers, {2.f, 0.6f, -2.f}}}) {
        // The box moves before each batch, so a batch working from an earlier placement would
        // differ from the single casts.
        low->GetTransform()->SetPosition(c.moveLow);
        // RaycastBatch writes its answers into the casts it is given, so it gets a copy and the
        // originals serve again for the single casts and the next case.
        std::vector<RayCast> batch = casts;
        Physics::RaycastBatch(batch, c.mask);
        for (size_t i = 0; i < batch.size(); ++i) {
            SCOPED_TRACE(std::string(c.what) + " ray " + std::to_string(i));
            const RayCast expected = CastOneByOne(colliders, casts[i], c.mask);
            RaycastHit alone;
            ASSERT_EQ(Physics::Raycast(casts[i].ray.origin, slanted, alone, casts[i].reach, c.mask),
                      expected.found);
            ASSERT_EQ(batch[i].found, expected.found);
            if (!expected.found) {
                ++misses;
                continue;
            }
            hit.insert(expected.hit.collider->GetGameObject());
            for (const RaycastHit& got : {batch[i].hit, alone}) {
                EXPECT_EQ(got.collider, expected.hit.collider);
                // Distances, points and normals must be equal to the last bit, with no tolerance,
                // so the batch can't round differently from a single cast.
                EXPECT_EQ(got.distance, expected.hit.distance);
                for (int axis = 0; axis < 3; ++axis) {
                    EXPECT_EQ(got.point[axis], expected.hit.point[axis]);
                    EXPECT_EQ(got.normal[axis], expected.hit.normal[axis]);
                }
            }
        }
    }
    // Guards against a comparison that proves nothing: each solid shape has to be the nearest hit
    // of some ray, the trigger of none, and enough rays must miss.
    EXPECT_EQ(hit, (std::set<const GameObject*>{road, turned, low, masked}));
    EXPECT_GT(misses, 20);
    Physics::RaycastBatch({}); // nothing to cast
}

TEST_F(PhysicsTest, InterpolationDrawsBetweenStepsWhileTheStepSeesThePhysicsPlacement) {
    Rigidbody* body = MakeBody("car", {}, true);
    body->interpolation = RigidbodyInterpolation::Interpolate;
    auto* probe = body->GetGameObject()->AddComponent<StepProbe>();
    // A steady 10 units per second, moved in the physics step.
    struct Mover : Component {
        // The mover counts z itself instead of reading the transform, so its pace can't be changed
        // by where the object is drawn. The body pointer must be set before the first step uses
        // it.
        Rigidbody* body = nullptr;
        float z = 0.f;
        void FixedUpdate() override {
            z += 10.f * Time::FixedDeltaTime();
            body->MovePosition({0.f, 0.f, z});
        }
    };
    body->GetGameObject()->AddComponent<Mover>()->body = body;

    // Read after each frame, these are the drawn positions. They should advance 10 / 60, about
    // 0.167, per frame, while the physics placement goes 10 / 50 = 0.2 per step. The first frames
    // are left out of the check.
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
    // Three frames last 0.05 seconds, enough for two steps of 0.02, so the body has earlier
    // placements that drawing could blend from when the object is moved.
    RunFrames(3, 1.f / 60.f);
    body->GetTransform()->SetPosition({50.f, 0.f, 0.f});
    // The body takes the new place at once, before another frame runs. The frames after it show
    // that neither a step nor the interpolation pulls the object back.
    EXPECT_EQ(body->Position(), (Vector3{50.f, 0.f, 0.f}));
    RunFrames(3, 1.f / 60.f);
    // No drawing between the old place and the new one.
    EXPECT_EQ(body->GetTransform()->Position(), (Vector3{50.f, 0.f, 0.f}));
}

} // namespace
