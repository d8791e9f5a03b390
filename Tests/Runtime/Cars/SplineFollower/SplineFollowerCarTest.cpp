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

// Runs a car, its follower and its body together on three straight tiles of 50. The follower holds
// the speed and the place on the current tile; the car steps that speed, checks its turning and
// its speed, and leaves the line for physics when a check fails. Which check applies arrives over
// a channel and counts only for the tile the car is on. Each test starts from the freshly
// respawned state SetUp leaves, and a broken car stays broken until Respawn.
class SplineFollowerCarTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        road_ = Testing::BuildStraightRoad(3, 50.f);
        stats_.acceleration = 10.f;
        stats_.brake = 10.f;
        breakChannel_ = AssetDatabase::Create<Channels::BreakCheckTraceChannelSO>("break checks");
        leaveChannel_ = AssetDatabase::Create<SOArchitecture::Channels::VoidChannelSO>("leave");
        leaveChannel_->Register(Delegate<void()>::Bind(this, [this] { ++leaveRaises_; }));
        {
            // The scope holds back waking until both channels are wired, so the car already has
            // them when it wakes.
            ConstructionScope scope;
            auto* go = GameObject::Create("Car");
            body_ = go->AddComponent<Rigidbody>();
            follower_ = go->AddComponent<TrackFollower>();
            follower_->SetUpdateTiming(TrackTracer::UpdateTiming::PhysicsStep);
            car_ = go->AddComponent<SplineFollowerCar>();
            car_->wiring.traceBreakCheckLimiterChannel = breakChannel_;
            car_->wiring.leaveGameplayChannel = leaveChannel_;
        }
        // Registered before the car is set up, because the first respawn already reports it alive
        // and the list would otherwise miss that event.
        car_->AddAliveStateHandler(
            Delegate<void(bool)>::Bind(this, [this](bool alive) { aliveEvents_.push_back(alive); }));
        car_->Initialize(&stats_, nullptr, road_.path, nullptr);
        RunFrames(1, 0.f); // Start
    }
    void Announce(BreakCheckType type, Tarvio::Levels::Tile* tile) { breakChannel_->Raise({type, tile}); }
    // Turns the car by `degrees` from where the last check left it, then checks.
    void TurnAndCheck(float degrees) {
        // This check takes the current rotation as the base, so the second one measures just the
        // turn made in between.
        car_->CheckBreakFollow();
        GetTransformOfCar()->SetRotation(Quaternion::Euler(0.f, degrees, 0.f) *
                                         GetTransformOfCar()->Rotation());
        car_->CheckBreakFollow();
    }
    Transform* GetTransformOfCar() { return car_->GetTransform(); }

    Testing::TestRoad road_;
    CarStatsSO stats_;
    Channels::BreakCheckTraceChannelSO* breakChannel_ = nullptr;
    SOArchitecture::Channels::VoidChannelSO* leaveChannel_ = nullptr;
    Rigidbody* body_ = nullptr;
    TrackFollower* follower_ = nullptr;
    SplineFollowerCar* car_ = nullptr;
    std::vector<bool> aliveEvents_;
    int leaveRaises_ = 0;
};

TEST_F(SplineFollowerCarTest, RespawnPutsTheCarOnTheStartTileAliveAndKinematic) {
    const TrackSample at = road_.tiles[0]->Spline()->Evaluate(0.8);
    EXPECT_EQ(car_->GetTransform()->Position(), at.position + at.up * 2.f);
    EXPECT_EQ(car_->CurrentTile(), road_.tiles[0]);
    EXPECT_TRUE(body_->IsKinematic());
    EXPECT_EQ(car_->CurrentBreakCheckType(), BreakCheckType::Horizontal);
    EXPECT_EQ(aliveEvents_, std::vector<bool>{true});
    EXPECT_EQ(car_->GetMovementSpeed(), 0.f);
    EXPECT_EQ(car_->GetMovementSpeedPercent(), 0.f);
}

// The step is the remaining difference, held to at most 1, times the rate and the frame time.
// Braking from 0.5 to 0 takes off 0.5 x 10 x 0.02 = 0.1 and leaves 0.4; accelerating has more than
// 1 to go, so it adds the full 0.2.
TEST_F(SplineFollowerCarTest, SpeedStepsTowardTheWantedSpeedByAtMostOneUnitsWorth) {
    Announce(BreakCheckType::None, road_.tiles[0]);
    car_->Brake();
    follower_->SetFollowSpeed(0.5f);
    RunFrames(1, Time::FixedDeltaTime());
    EXPECT_NEAR(car_->GetMovementSpeed(), 0.5f - 0.5f * 10.f * 0.02f, 1e-6f);
    car_->Accelerate();
    RunFrames(1, Time::FixedDeltaTime());
    EXPECT_NEAR(car_->GetMovementSpeed(), 0.4f + 10.f * 0.02f, 1e-5f);
}

TEST_F(SplineFollowerCarTest, HorizontalCheckFailsAtSixHundredDegreesPerSecond) {
    // 0.02 s x 600 = 12 degrees between two checks.
    struct Case {
        float degrees;
        bool breaks;
    };
    // -11.9 has to be read as a small turn to the other side and not as 348.1 degrees, which would
    // break. 12.01 in 0.02 s is 600.5 degrees per second, just over the limit.
    for (Case c : {Case{11.9f, false}, Case{-11.9f, false}, Case{12.01f, true}, Case{30.f, true}}) {
        car_->Respawn();
        TurnAndCheck(c.degrees);
        EXPECT_EQ(car_->IsBreakOutOffTrack(), c.breaks) << c.degrees;
    }
}

TEST_F(SplineFollowerCarTest, VerticalCheckNeedsThirtyUnitsPerSecond) {
    Announce(BreakCheckType::Vertical, road_.tiles[0]);
    // 30 itself still holds. It has to come first: nothing respawns the car between the two
    // speeds, so a break at 29.99 would still be set for the one after it.
    for (float speed : {30.f, 29.99f}) {
        follower_->SetFollowSpeed(speed);
        car_->CheckBreakFollow();
        EXPECT_EQ(car_->IsBreakOutOffTrack(), speed < 30.f) << speed;
    }
}

// With the check off, neither a 90 degree turn nor a speed of 1 matters. With all checks on both
// would fail, and the push given to the body shows that the horizontal one was taken.
TEST_F(SplineFollowerCarTest, NoneNeverBreaksAndAllReportsHorizontalFirst) {
    Announce(BreakCheckType::None, road_.tiles[0]);
    follower_->SetFollowSpeed(1.f);
    TurnAndCheck(90.f);
    EXPECT_FALSE(car_->IsBreakOutOffTrack());

    Announce(BreakCheckType::All, road_.tiles[0]);
    follower_->SetFollowSpeed(1.f); // too slow as well
    GetTransformOfCar()->SetRotation(Quaternion::Euler(0.f, 90.f, 0.f) * GetTransformOfCar()->Rotation());
    car_->CheckBreakFollow();
    ASSERT_TRUE(car_->IsBreakOutOffTrack());
    // Horizontal push: 20 along the car's forward, 10 up, plus the follow velocity.
    const Vector3 expected = car_->GetTransform()->Forward() * 20.f + car_->GetTransform()->Up() * 10.f +
                             follower_->CurrentSample().forward * 1.f;
    EXPECT_EQ(body_->Velocity(), expected);
    EXPECT_FALSE(body_->IsKinematic());
    EXPECT_FALSE(follower_->Enabled());
    EXPECT_EQ(aliveEvents_, (std::vector<bool>{true, false}));
}

// All selects checks and is no reason for leaving the track. It is logged and the car stays
// kinematic and unbroken, though the body still gets the follow speed of 3 along the line.
TEST_F(SplineFollowerCarTest, WrongReasonOnlySetsTheFollowVelocity) {
    CaptureLog();
    follower_->SetFollowSpeed(3.f);
    car_->HandleGoingOffTheTrack(BreakCheckType::All);
    EXPECT_TRUE(LogContains("Wrong track off reason!"));
    EXPECT_FALSE(car_->IsBreakOutOffTrack());
    EXPECT_TRUE(body_->IsKinematic());
    EXPECT_EQ(body_->Velocity(), follower_->CurrentSample().forward * 3.f);
}

TEST_F(SplineFollowerCarTest, OnlyTheCurrentTilesAnnouncementCounts) {
    Announce(BreakCheckType::All, road_.tiles[1]); // not reached yet
    EXPECT_EQ(car_->CurrentBreakCheckType(), BreakCheckType::Horizontal);
    Announce(BreakCheckType::Vertical, nullptr);
    EXPECT_EQ(car_->CurrentBreakCheckType(), BreakCheckType::Horizontal);
    Announce(BreakCheckType::None, road_.tiles[0]);
    EXPECT_EQ(car_->CurrentBreakCheckType(), BreakCheckType::None);
}

// The follower wraps as Loop while another tile comes after the current one and as Default on the
// last. There the next end event raises leave and the tile stays.
TEST_F(SplineFollowerCarTest, TilesFollowOneAnotherAndTheLastOneEndsTheRoad) {
    car_->OnSplineEndReached(0.0);
    EXPECT_EQ(car_->CurrentTile(), road_.tiles[1]);
    EXPECT_EQ(follower_->Spline(), road_.tiles[1]->Spline());
    EXPECT_EQ(follower_->Wrap(), TrackFollower::WrapMode::Loop);
    car_->OnSplineEndReached(0.0);
    EXPECT_EQ(car_->CurrentTile(), road_.tiles[2]);
    EXPECT_EQ(follower_->Wrap(), TrackFollower::WrapMode::Default);
    EXPECT_EQ(leaveRaises_, 0);
    car_->OnSplineEndReached(1.0);
    EXPECT_EQ(leaveRaises_, 1);
    EXPECT_EQ(car_->CurrentTile(), road_.tiles[2]);
}

TEST_F(SplineFollowerCarTest, DrivingOffTheEndOfTheRoadRaisesLeaveOnce) {
    Announce(BreakCheckType::None, road_.tiles[0]);
    car_->Accelerate();
    // Full acceleration adds 10 x 0.02 = 0.2 a step, which makes about 180 units in 6 s from rest.
    // The frames left over after the end must not raise leave again.
    RunFrames(300, Time::FixedDeltaTime()); // 6 s at up to 200: far past the 150 of road
    EXPECT_EQ(car_->CurrentTile(), road_.tiles[2]);
    EXPECT_EQ(leaveRaises_, 1);
}

// Accelerate is still asked for, yet the speed stays at 40, because a broken car no longer steps
// it. Respawn resets the speed and the broken state and goes back to the horizontal check.
TEST_F(SplineFollowerCarTest, BrokenOffCarKeepsItsSpeedUntilRespawn) {
    follower_->SetFollowSpeed(40.f);
    car_->Accelerate();
    car_->HandleGoingOffTheTrack(BreakCheckType::Vertical);
    RunFrames(5, Time::FixedDeltaTime());
    EXPECT_EQ(car_->GetMovementSpeed(), 40.f);
    EXPECT_LT(body_->Velocity().y, 10.f); // falling under gravity
    car_->Respawn();
    EXPECT_EQ(car_->GetMovementSpeed(), 0.f);
    EXPECT_FALSE(car_->IsBreakOutOffTrack());
    EXPECT_EQ(car_->CurrentBreakCheckType(), BreakCheckType::Horizontal);
    EXPECT_TRUE(body_->IsKinematic());
}

} // namespace

namespace {

TEST_F(SplineFollowerCarTest, AHelperAnnouncesForTheTileItSitsUnder) {
    CaptureLog();
    BreakCheckTraceRaiseHelper* onTile;
    BreakCheckTraceRaiseHelper* loose;
    {
        ConstructionScope scope;
        // The helper announces for the tile above it in the hierarchy, so it is created as a child
        // of that tile, the one the car stands on.
        onTile = GameObject::Create("Trigger", road_.tiles[0]->GetTransform())
                     ->AddComponent<BreakCheckTraceRaiseHelper>();
        onTile->wiring.breakCheckTraceChannel = breakChannel_;
        loose = GameObject::Create("Loose")->AddComponent<BreakCheckTraceRaiseHelper>();
        loose->wiring.breakCheckTraceChannel = breakChannel_;
    }
    onTile->RaiseCheckVerticalOnly();
    EXPECT_EQ(car_->CurrentBreakCheckType(), BreakCheckType::Vertical);
    onTile->RaiseCheckAllTypes();
    EXPECT_EQ(car_->CurrentBreakCheckType(), BreakCheckType::All);
    // With no tile above it, the helper's call is logged and changes nothing, so the All announced
    // before it stays.
    loose->RaiseCheckNoneTypes();
    EXPECT_TRUE(LogContains("check break was called with null tile"));
    EXPECT_EQ(car_->CurrentBreakCheckType(), BreakCheckType::All);
}

} // namespace
