// The spline follower car: its speed step, the break checks and their thresholds, the tiles'
// announcements, the end of the road and the respawn.
#include "Runtime/Cars/SplineFollower/SplineFollowerCar.h"
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Spline/TrackFollower.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Cars/CarStatsSO.h"
#include "Runtime/Cars/Channels/BreakCheckTraceChannelSO.h"
#include "Tests/Runtime/Cars/TestRoad.h"
#include "Tests/Support/EngineFixture.h"

using namespace Engine;
using namespace Tarvio::Cars;

namespace {

class SplineFollowerCarTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        road = Testing::BuildStraightRoad(3, 50.f);
        stats.acceleration = 10.f;
        stats.brake = 10.f;
        breakChannel = AssetDatabase::Create<Channels::BreakCheckTraceChannelSO>("break checks");
        leaveChannel = AssetDatabase::Create<SOArchitecture::Channels::VoidChannelSO>("leave");
        leaveChannel->Register(Delegate<void()>::Bind(this, [this] { ++leaveRaises; }));
        {
            ConstructionScope scope;
            auto* go = GameObject::Create("Car");
            body = go->AddComponent<Rigidbody>();
            follower = go->AddComponent<TrackFollower>();
            follower->SetUpdateTiming(TrackTracer::UpdateTiming::PhysicsStep);
            car = go->AddComponent<SplineFollowerCar>();
            car->wiring.traceBreakCheckLimiterChannel = breakChannel;
            car->wiring.leaveGameplayChannel = leaveChannel;
        }
        car->AddAliveStateHandler(
            Delegate<void(bool)>::Bind(this, [this](bool alive) { aliveEvents.push_back(alive); }));
        car->Initialize(&stats, nullptr, road.path, nullptr);
        RunFrames(1, 0.f); // Start
    }
    void Announce(BreakCheckType type, Tarvio::Levels::Tile* tile) { breakChannel->Raise({type, tile}); }
    // Turns the car by `degrees` from where the last check left it, then checks.
    void TurnAndCheck(float degrees) {
        car->CheckBreakFollow();
        GetTransformOfCar()->SetRotation(Quaternion::Euler(0.f, degrees, 0.f) *
                                         GetTransformOfCar()->Rotation());
        car->CheckBreakFollow();
    }
    Transform* GetTransformOfCar() { return car->GetTransform(); }

    Testing::TestRoad road;
    CarStatsSO stats;
    Channels::BreakCheckTraceChannelSO* breakChannel = nullptr;
    SOArchitecture::Channels::VoidChannelSO* leaveChannel = nullptr;
    Rigidbody* body = nullptr;
    TrackFollower* follower = nullptr;
    SplineFollowerCar* car = nullptr;
    std::vector<bool> aliveEvents;
    int leaveRaises = 0;
};

TEST_F(SplineFollowerCarTest, RespawnPutsTheCarOnTheStartTileAliveAndKinematic) {
    const TrackSample at = road.tiles[0]->Spline()->Evaluate(0.8);
    EXPECT_EQ(car->GetTransform()->Position(), at.position + at.up * 2.f);
    EXPECT_EQ(car->CurrentTile(), road.tiles[0]);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_EQ(car->CurrentBreakCheckType(), BreakCheckType::Horizontal);
    EXPECT_EQ(aliveEvents, std::vector<bool>{true});
    EXPECT_EQ(car->GetMovementSpeed(), 0.f);
    EXPECT_EQ(car->GetMovementSpeedPercent(), 0.f);
}

TEST_F(SplineFollowerCarTest, SpeedStepsTowardTheWantedSpeedByAtMostOneUnitsWorth) {
    Announce(BreakCheckType::None, road.tiles[0]);
    car->Brake();
    follower->SetFollowSpeed(0.5f);
    RunFrames(1, Time::FixedDeltaTime());
    EXPECT_NEAR(car->GetMovementSpeed(), 0.5f - 0.5f * 10.f * 0.02f, 1e-6f);
    car->Accelerate();
    RunFrames(1, Time::FixedDeltaTime());
    EXPECT_NEAR(car->GetMovementSpeed(), 0.4f + 10.f * 0.02f, 1e-5f);
}

TEST_F(SplineFollowerCarTest, HorizontalCheckFailsAtSixHundredDegreesPerSecond) {
    // 0.02 s x 600 = 12 degrees between two checks.
    struct Case {
        float degrees;
        bool breaks;
    };
    for (Case c : {Case{11.9f, false}, Case{-11.9f, false}, Case{12.01f, true}, Case{30.f, true}}) {
        car->Respawn();
        TurnAndCheck(c.degrees);
        EXPECT_EQ(car->IsBreakOutOffTrack(), c.breaks) << c.degrees;
    }
}

TEST_F(SplineFollowerCarTest, VerticalCheckNeedsThirtyUnitsPerSecond) {
    Announce(BreakCheckType::Vertical, road.tiles[0]);
    for (float speed : {30.f, 29.99f}) {
        follower->SetFollowSpeed(speed);
        car->CheckBreakFollow();
        EXPECT_EQ(car->IsBreakOutOffTrack(), speed < 30.f) << speed;
    }
}

TEST_F(SplineFollowerCarTest, NoneNeverBreaksAndAllReportsHorizontalFirst) {
    Announce(BreakCheckType::None, road.tiles[0]);
    follower->SetFollowSpeed(1.f);
    TurnAndCheck(90.f);
    EXPECT_FALSE(car->IsBreakOutOffTrack());

    Announce(BreakCheckType::All, road.tiles[0]);
    follower->SetFollowSpeed(1.f); // too slow as well
    GetTransformOfCar()->SetRotation(Quaternion::Euler(0.f, 90.f, 0.f) * GetTransformOfCar()->Rotation());
    car->CheckBreakFollow();
    ASSERT_TRUE(car->IsBreakOutOffTrack());
    // Horizontal push: 20 along the car's forward, 10 up, plus the follow velocity.
    const Vector3 expected = car->GetTransform()->Forward() * 20.f + car->GetTransform()->Up() * 10.f +
                             follower->CurrentSample().forward * 1.f;
    EXPECT_EQ(body->Velocity(), expected);
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_FALSE(follower->Enabled());
    EXPECT_EQ(aliveEvents, (std::vector<bool>{true, false}));
}

TEST_F(SplineFollowerCarTest, WrongReasonOnlySetsTheFollowVelocity) {
    CaptureLog();
    follower->SetFollowSpeed(3.f);
    car->HandleGoingOffTheTrack(BreakCheckType::All);
    EXPECT_TRUE(LogContains("Wrong track off reason!"));
    EXPECT_FALSE(car->IsBreakOutOffTrack());
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_EQ(body->Velocity(), follower->CurrentSample().forward * 3.f);
}

TEST_F(SplineFollowerCarTest, OnlyTheCurrentTilesAnnouncementCounts) {
    Announce(BreakCheckType::All, road.tiles[1]); // not reached yet
    EXPECT_EQ(car->CurrentBreakCheckType(), BreakCheckType::Horizontal);
    Announce(BreakCheckType::Vertical, nullptr);
    EXPECT_EQ(car->CurrentBreakCheckType(), BreakCheckType::Horizontal);
    Announce(BreakCheckType::None, road.tiles[0]);
    EXPECT_EQ(car->CurrentBreakCheckType(), BreakCheckType::None);
}

TEST_F(SplineFollowerCarTest, TilesFollowOneAnotherAndTheLastOneEndsTheRoad) {
    car->OnSplineEndReached(0.0);
    EXPECT_EQ(car->CurrentTile(), road.tiles[1]);
    EXPECT_EQ(follower->Spline(), road.tiles[1]->Spline());
    EXPECT_EQ(follower->Wrap(), TrackFollower::WrapMode::Loop);
    car->OnSplineEndReached(0.0);
    EXPECT_EQ(car->CurrentTile(), road.tiles[2]);
    EXPECT_EQ(follower->Wrap(), TrackFollower::WrapMode::Default);
    EXPECT_EQ(leaveRaises, 0);
    car->OnSplineEndReached(1.0);
    EXPECT_EQ(leaveRaises, 1);
    EXPECT_EQ(car->CurrentTile(), road.tiles[2]);
}

TEST_F(SplineFollowerCarTest, DrivingOffTheEndOfTheRoadRaisesLeaveOnce) {
    Announce(BreakCheckType::None, road.tiles[0]);
    car->Accelerate();
    RunFrames(300, Time::FixedDeltaTime()); // 6 s at up to 200: far past the 150 of road
    EXPECT_EQ(car->CurrentTile(), road.tiles[2]);
    EXPECT_EQ(leaveRaises, 1);
}

TEST_F(SplineFollowerCarTest, BrokenOffCarKeepsItsSpeedUntilRespawn) {
    follower->SetFollowSpeed(40.f);
    car->Accelerate();
    car->HandleGoingOffTheTrack(BreakCheckType::Vertical);
    RunFrames(5, Time::FixedDeltaTime());
    EXPECT_EQ(car->GetMovementSpeed(), 40.f);
    EXPECT_LT(body->Velocity().y, 10.f); // falling under gravity
    car->Respawn();
    EXPECT_EQ(car->GetMovementSpeed(), 0.f);
    EXPECT_FALSE(car->IsBreakOutOffTrack());
    EXPECT_EQ(car->CurrentBreakCheckType(), BreakCheckType::Horizontal);
    EXPECT_TRUE(body->IsKinematic());
}

} // namespace

namespace {

TEST_F(SplineFollowerCarTest, AHelperAnnouncesForTheTileItSitsUnder) {
    CaptureLog();
    BreakCheckTraceRaiseHelper* onTile;
    BreakCheckTraceRaiseHelper* loose;
    {
        ConstructionScope scope;
        onTile = GameObject::Create("Trigger", road.tiles[0]->GetTransform())
                     ->AddComponent<BreakCheckTraceRaiseHelper>();
        onTile->wiring.breakCheckTraceChannel = breakChannel;
        loose = GameObject::Create("Loose")->AddComponent<BreakCheckTraceRaiseHelper>();
        loose->wiring.breakCheckTraceChannel = breakChannel;
    }
    onTile->RaiseCheckVerticalOnly();
    EXPECT_EQ(car->CurrentBreakCheckType(), BreakCheckType::Vertical);
    onTile->RaiseCheckAllTypes();
    EXPECT_EQ(car->CurrentBreakCheckType(), BreakCheckType::All);
    loose->RaiseCheckNoneTypes();
    EXPECT_TRUE(LogContains("check break was called with null tile"));
    EXPECT_EQ(car->CurrentBreakCheckType(), BreakCheckType::All);
}

} // namespace
