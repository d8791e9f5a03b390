// The car body's drift visuals: steering limits, wheel trails left on the road, smoke cadence.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/TrailRenderer.h"
#include "Runtime/Architecture/Channels/BoolChannel.h"
#include "Runtime/VFX/CarSmokeController.h"
#include "Runtime/VFX/CarWheelsTrailController.h"
#include "Runtime/VFX/DriftVisualSettingsSo.h"
#include "Runtime/VFX/VFXContainerSo.h"
#include "Runtime/VFX/WheelsController.h"
#include "Tests/Support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Tarvio::VFX;
using Engine::GameObject;
using Engine::Vector3;

// Builds a car body with four wheels and checks the steering angles, the trails and the smoke that
// its visual controllers produce. Steering is read back from the wheels' transforms, while trails
// and puffs are found by where they hang: below the body or a spawn point while attached, at the
// scene's root once left behind. Set-up registers small object templates by name, and the
// controllers spawn their trails and puffs from these. The smoke tests extend the same body with a
// spawn point and a throttle that is already pressed.
class CarVisualsTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        settings_.minMaxWheelsRotationAngle = {-30.f, 30.f};
        settings_.wheelsLerpAngleSpeed = 1000.f; // follow at once
        body_ = GameObject::Create("Body");
        wheels_ = body_->AddComponent<WheelsController>();
        // The order must follow the values of CarWheelType, because the index is cast to the type
        // below and SteerAngle uses the type as an index.
        const char* names[] = {"FR", "FL", "RR", "RL"};
        for (int i = 0; i < 4; ++i) {
            auto* wheel = GameObject::Create(names[i], body_->GetTransform());
            // Odd indices go to the left and the first two to the front: index 1 gets x = -1 and z
            // = 1.5, which is the front left wheel.
            wheel->GetTransform()->SetLocalPosition({i % 2 ? -1.f : 1.f, 0.4f, i < 2 ? 1.5f : -1.5f});
            wheels_->wiring.wheels.emplace_back(static_cast<CarWheelType>(i), wheel);
        }
        wheels_->Initialize(&settings_);
        Engine::Templates::Register("Test/Trail",
                                    [](GameObject& root) { root.AddComponent<Engine::TrailRenderer>(); });
        // An empty object is enough for a puff, as the tests only count the children of the spawn
        // point.
        Engine::Templates::Register("Test/Puff", [](GameObject&) {});
    }
    float SteerAngle(CarWheelType type) {
        auto* wheel = wheels_->wiring.wheels[static_cast<size_t>(type)].second;
        // The angle is measured against the world's forward direction, which equals the steering
        // angle because the body itself is never turned here.
        return Vector3::SignedAngle(Vector3::Forward(), wheel->GetTransform()->Forward(), Vector3::Up());
    }
    // Only root objects are searched, so a trail still attached to a wheel is not counted.
    // Matching by prefix also accepts names with something appended after the template's name.
    int CountObjects(const std::string& name) {
        int n = 0;
        for (auto* root : Engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (root->Name() == name || root->Name().rfind(name, 0) == 0) ++n;
        return n;
    }

    DriftVisualSettingsSo settings_;
    GameObject* body_ = nullptr;
    WheelsController* wheels_ = nullptr;
};

TEST_F(CarVisualsTest, FrontWheelsStopAtTheSteeringLimitOnEachSide) {
    Engine::Time::SetInFixedStep(true);
    // 50 and -50 lie beyond the limits and must end at 30 and -30, while 20 lies inside and must
    // pass unchanged. Each angle starts from where the one before left the wheels.
    for (float angle : {50.f, -50.f, 20.f}) {
        Vector3 dir = Engine::Quaternion::AngleAxis(angle, Vector3::Up()) * Vector3::Forward();
        for (int i = 0; i < 5; ++i)
            wheels_->UpdateOnCarMoved(dir);
        const float expected = std::clamp(angle, -30.f, 30.f);
        EXPECT_NEAR(SteerAngle(CarWheelType::ForwardLeft), expected, 0.1f) << angle;
        EXPECT_NEAR(SteerAngle(CarWheelType::ForwardRight), expected, 0.1f) << angle;
        // The rear wheels get the same direction but must not steer.
        EXPECT_NEAR(SteerAngle(CarWheelType::RearLeft), 0.f, 0.1f);
    }
    // The wheels are still turned by 20 degrees from the last pass, and this has to straighten
    // them in a single call.
    wheels_->RotateWheelsImmediateOnSpawn();
    EXPECT_NEAR(SteerAngle(CarWheelType::ForwardLeft), 0.f, 0.1f);
    // The flag is set through a static call and does not belong to the fixture's objects, so it is
    // cleared here.
    Engine::Time::SetInFixedStep(false);
}

TEST_F(CarVisualsTest, TrailsStartOnceAndAreLeftOnTheRoadWhenTheDriftEnds) {
    auto* trails = body_->AddComponent<CarWheelsTrailController>();
    trails->wiring.wheelTrailPrefab = {"Test/Trail"};
    trails->wiring.followTime = 0.5f;
    trails->Initialize(wheels_);
    RunFrames(1);
    settings_.minDriftDeltaAngle = 10.f;
    // The angle test lives in the parts dispatch: angle >= threshold.
    trails->ChangeTrailsState(10.f >= settings_.minDriftDeltaAngle);
    RunFrames(1);
    trails->ChangeTrailsState(true); // a second turn above the threshold makes no new trails
    RunFrames(1);
    EXPECT_EQ(trails->AttachedTrailCount(), 4u);
    // The hidden trails made at set-up were replaced, not left on the wheels.
    EXPECT_EQ(body_->GetComponentsInChildren<Engine::TrailRenderer>(true).size(), 4u);

    // 9.99 is just below the threshold of 10, so this passes false and ends the drift; exactly 10
    // counted as drifting above.
    trails->ChangeTrailsState(9.99f >= settings_.minDriftDeltaAngle);
    RunFrames(1);
    EXPECT_EQ(trails->AttachedTrailCount(), 0u);
    EXPECT_EQ(trails->TrailsOnTheRoadCount(), 4u);
    // None left under the body and four at the scene's root together show that the trails were
    // detached, not destroyed and made anew.
    EXPECT_EQ(body_->GetComponentsInChildren<Engine::TrailRenderer>(true).size(), 0u);
    EXPECT_EQ(CountObjects("Test/Trail"), 4);
    // 40 frames are about 0.67 s, longer than the 0.5 s a trail may stay on the road.
    RunFrames(40); // past followTime
    EXPECT_EQ(trails->TrailsOnTheRoadCount(), 0u);
    EXPECT_EQ(CountObjects("Test/Trail"), 0);
}

TEST_F(CarVisualsTest, ClearAllTrailsRemovesThoseWaitingOnTheRoadToo) {
    auto* trails = body_->AddComponent<CarWheelsTrailController>();
    trails->wiring.wheelTrailPrefab = {"Test/Trail"};
    // Five seconds cannot run out within this test, so trails that disappear were removed by the
    // clearing and not by age.
    trails->wiring.followTime = 5.f;
    trails->Initialize(wheels_);
    trails->ChangeTrailsState(true);
    trails->ChangeTrailsState(false);
    // On, off and on again leaves one set waiting on the road and a second on the wheels, so
    // clearing has to deal with both.
    trails->ChangeTrailsState(true);
    trails->ClearAllTrails();
    // A frame passes before the objects are counted, so that removals put off to the end of the
    // frame have taken effect.
    RunFrames(1);
    EXPECT_FALSE(trails->IsActiveTrails());
    EXPECT_EQ(trails->TrailsOnTheRoadCount(), 0u);
    EXPECT_EQ(CountObjects("Test/Trail"), 0);
    EXPECT_EQ(body_->GetComponentsInChildren<Engine::TrailRenderer>(true).size(), 0u);
}

// Adds a smoke controller with one spawn point, so the number of children of that point tells
// directly whether a puff was made.
class SmokeTest : public CarVisualsTest {
protected:
    void SetUp() override {
        CarVisualsTest::SetUp();
        container_.Set(CustomVFXType::CarSmokeParticle, {"Test/Puff"});
        point_ = GameObject::Create("RearPoint", body_->GetTransform());
        {
            Engine::ConstructionScope building; // wired before it wakes
            smoke_ = body_->AddComponent<CarSmokeController>();
            smoke_->wiring = {.vfxContainer = &container_,
                              .smokeSpawnPoints = {point_},
                              .playerTouchAccelerationChannel = &touch_};
        }
        // The first value is the highest speed at which throttle smoke appears, as the test of the
        // limit shows with 15 and 15.1.
        smoke_->Initialize(15.f, 1000.f, 1000.f);
        // The handler is called directly instead of raising the channel, which puts the throttle
        // down before each smoke test starts.
        smoke_->OnPlayerTouchAcceleration(true);
    }
    VFXContainerSo container_;
    SOArchitecture::Channels::BoolChannel touch_;
    GameObject* point_ = nullptr;
    CarSmokeController* smoke_ = nullptr;
};

TEST_F(SmokeTest, ThrottleSmokeOnlyUpToTheSpeedLimit) {
    // The refused speed comes first: a puff must still follow at once at 15, so a refusal may not
    // start the waiting time between puffs. The limit itself is included.
    smoke_->OnCarMoved(15.1f);
    EXPECT_EQ(point_->GetTransform()->ChildCount(), 0);
    smoke_->OnCarMoved(15.f);
    EXPECT_EQ(point_->GetTransform()->ChildCount(), 1);
}

TEST_F(SmokeTest, PuffsComeEveryHalfSecondAndAreLeftBehind) {
    int spawned = 0;
    for (int frame = 0; frame < 60; ++frame) { // one second of frames, smoke wanted every step
        // The count is taken anew in each step, just before the call, so puffs detached during
        // earlier frames cannot hide a new one.
        const int before = point_->GetTransform()->ChildCount();
        smoke_->OnCarMoved(5.f);
        if (point_->GetTransform()->ChildCount() > before) ++spawned;
        RunFrames(1);
    }
    // The puffs come at the start and after about 0.5 s. A third would be due at 1 s, but the last
    // step is at 59/60 s.
    EXPECT_EQ(spawned, 2);
    // Every puff older than 0.2 s has been detached from the spawn point.
    RunFrames(15);
    EXPECT_EQ(point_->GetTransform()->ChildCount(), 0);
    smoke_->ToDefaultState();
    EXPECT_TRUE(smoke_->CanActivateSmoke());
}

TEST_F(SmokeTest, NoTemplateSpawnsNothingVisible) {
    VFXContainerSo empty;
    // The container is exchanged after initialisation. Throttle and speed both allow smoke here,
    // so the missing template is the only thing that keeps a puff from appearing.
    smoke_->wiring.vfxContainer = &empty;
    smoke_->OnCarMoved(1.f);
    EXPECT_EQ(point_->GetTransform()->ChildCount(), 0);
    EXPECT_FALSE(empty.GetVFXPrefab(CustomVFXType::CarSmokeParticle));
}

} // namespace
