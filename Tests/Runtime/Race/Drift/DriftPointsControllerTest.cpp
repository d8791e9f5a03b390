// Drift scoring: the combo's rate, the fade that keeps a combo alive, the angle and speed test,
// losing the car and leaving the race.
#include "Runtime/Race/Drift/DriftPointsController.h"
#include "Runtime/Architecture/Channels/BoolChannel.h"
#include "Runtime/Architecture/Channels/IntChannelSO.h"
#include "Runtime/Cars/Channels/SendDriftProviderChannelSo.h"
#include "Runtime/Cars/Drift/PlayerCarDriftProvider.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/Race/Channels/SendDriftPointsChannelSo.h"
#include "Runtime/Race/Drift/DriftPointsAnimationController.h"
#include "Runtime/Race/Drift/DriftPointsSettingsSo.h"
#include "Runtime/VFX/DriftVisualSettingsSo.h"
#include "Tests/Runtime/Race/RaceTestSupport.h"

namespace {

using namespace Tarvio::Race;
using Engine::Vector3;

// Drives the drift score through the channels the controller is wired to: touch state and drift
// angle go in, and points come out through the display channel, the label and the answer to a
// points request. A test connects the provider, then advances in steps of 0.02 s, each publishing
// the touch state and the angle before the frame that scores them. Two figures run side by side,
// the current combo, which can drop to zero, and the collected total, which keeps what was earned.
// Expected values follow from 100 points a second and a multiplier growing by 0.02 a step.
class DriftPointsTest : public RaceTest::RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        // The speed limit comes from the visual settings and the angle limit from the points
        // settings; the threshold test relies on exactly 10 and 5.
        visual_.minDriftSpeed = 10.f;
        points_.minRegisteredDriftAngle = 5.f;
        car_ = Engine::GameObject::Create("Car")->AddComponent<RaceTest::TestCar>();
        provider_ = std::make_unique<PlayerCarDriftProvider>(car_);
        // The controller's references are all assigned while this scope is open, so new wiring
        // belongs before the end of SetUp too.
        Engine::ConstructionScope scope;
        auto* go = Engine::GameObject::Create("DriftPoints");
        label_ = Engine::GameObject::Create("Label", go->GetTransform())
                     ->AddComponent<DriftPointsAnimationController>();
        controller_ = go->AddComponent<DriftPointsController>();
        controller_->wiring.animationController = label_;
        controller_->wiring.driftVisualSettings = &visual_;
        controller_->wiring.driftPointsSettings = &points_;
        controller_->wiring.sendDriftProviderChannel = &providerChannel_;
        controller_->wiring.sendDriftPointsChannel = &pointsRequest_;
        controller_->wiring.leaveGameplayChannel = &leave_;
        controller_->wiring.playerTouchAccelerationChannel = &touch_;
        controller_->wiring.displayUserDriftPointsChannel = &display_;
    }
    // Kept out of SetUp so that a test can change settings or move the car before the controller
    // receives its provider. The channel passes a raw pointer; the fixture keeps ownership.
    void Connect() { providerChannel_.Raise(provider_.get()); }
    // One physics step under the touch state published by the frame before: the car reports its
    // drift angle, then the controller scores.
    void Step(float angle, bool held, int count = 1) {
        for (int i = 0; i < count; ++i) {
            touch_.Raise(held);
            provider_->RaiseDriftAngleInformationSending(
                DriftInformation(angle, Vector3::Forward(), Vector3::Up()));
            RunFrames(1, 0.02f);
        }
    }

    Tarvio::VFX::DriftVisualSettingsSo visual_;
    DriftPointsSettingsSo points_;
    Channels::SendDriftProviderChannelSo providerChannel_;
    Channels::SendDriftPointsChannelSo pointsRequest_;
    Tarvio::GameFlow::Channels::LeaveGameplayChannelSo leave_;
    SOArchitecture::Channels::BoolChannel touch_;
    SOArchitecture::Channels::IntChannelSO display_;
    RaceTest::TestCar* car_ = nullptr;
    std::unique_ptr<PlayerCarDriftProvider> provider_;
    DriftPointsAnimationController* label_ = nullptr;
    DriftPointsController* controller_ = nullptr;
};

TEST_F(DriftPointsTest, FirstStepGainsTwoPointsAndTheRateGrows) {
    Connect();
    touch_.Raise(true);
    Step(30.f, true);
    // The multiplier grows before the points are paid: 1 + 0.02 = 1.02, then 100 x 1.02 x 0.02 =
    // 2.04, of which 2 count.
    EXPECT_NEAR(controller_->CurrentDriftPointsMultiplier(), 1.02f, 1e-5f);
    EXPECT_EQ(controller_->CollectedDriftPoints(), 2);
    EXPECT_EQ(display_.LastValue(), 2);
    Step(30.f, true, 49); // one second
    // Step k's multiplier is 1 + 0.02 k and it gains the whole part of 100 points a second times
    // that for 0.02 s, 2 + 0.04 k. The float sum of the steps falls a hair short of 1.5 and 2, so
    // steps 1-25 gain 2 points and steps 26-50 gain 3.
    EXPECT_EQ(controller_->CollectedDriftPoints(), 25 * 2 + 25 * 3);
    EXPECT_NEAR(controller_->CurrentDriftPointsMultiplier(), 2.f, 1e-5f);
    EXPECT_EQ(DriftPointsController::GetCollectedDriftPoints(), controller_->CollectedDriftPoints());
    EXPECT_EQ(label_->Text(), "+ 0"); // the label's number follows at the authored speed (0 here)
}

TEST_F(DriftPointsTest, ARateTooLowScoresNothing) {
    points_.pointsPerSecondDefaultValue = 40.f; // 1.02 x 40 x 0.02 < 1
    Connect();
    touch_.Raise(true);
    Step(30.f, true, 5);
    EXPECT_EQ(controller_->CollectedDriftPoints(), 0);
}

TEST_F(DriftPointsTest, HoldingAgainWithinTheFadeContinuesTheCombo) {
    Connect();
    touch_.Raise(true);
    // Half a second of drifting, 25 steps of 2 points, leaves a combo of 50.
    Step(30.f, true, 25);
    const int combo = controller_->CurrentDriftPoints();
    Step(30.f, false, 40); // 0.8 s of release: fading, frozen
    EXPECT_EQ(controller_->CurrentDriftPoints(), combo);
    Step(30.f, true, 1);
    EXPECT_GT(controller_->CurrentDriftPoints(), combo);
}

TEST_F(DriftPointsTest, HoldingAgainAfterTheFadeStartsFromZero) {
    Connect();
    touch_.Raise(true);
    Step(30.f, true, 25);
    const int total = controller_->CollectedDriftPoints();
    // 55 steps make 1.1 s, whereas the 0.8 s of the previous test stays inside the fade.
    Step(30.f, false, 55); // past the 1 s fade
    EXPECT_EQ(controller_->CurrentDriftPoints(), 0);
    EXPECT_FLOAT_EQ(controller_->CurrentDriftPointsMultiplier(), 1.f);
    Step(30.f, true, 1);
    // Back to the gain of a first step. At the old multiplier of about 1.5 this step would have
    // paid 3.
    EXPECT_EQ(controller_->CurrentDriftPoints(), 2);
    // Only the combo was cleared; the 50 points from before the fade remain and the new 2 are
    // added.
    EXPECT_EQ(controller_->CollectedDriftPoints(), total + 2);
}

// Both limits are inclusive: 5 degrees at a speed of 10 scores, while 4.9 or 9.9 alone is enough
// to stop it. The last case follows two failing ones, so it also shows that scoring resumes.
TEST_F(DriftPointsTest, AngleOrSpeedBelowTheThresholdStopsScoringWhileHeld) {
    Connect();
    struct Case {
        float angle, speed;
        bool scores;
    } cases[] = {{30.f, 30.f, true}, {4.9f, 30.f, false}, {30.f, 9.9f, false}, {5.f, 10.f, true}};
    for (auto& c : cases) {
        car_->speed = c.speed;
        touch_.Raise(true);
        // No frame is run here, so the decision has to be made as the angle report arrives.
        provider_->RaiseDriftAngleInformationSending(
            DriftInformation(c.angle, Vector3::Forward(), Vector3::Up()));
        EXPECT_EQ(controller_->CollectingDriftPoints(), c.scores) << c.angle << " " << c.speed;
    }
}

// A lost car ends the combo after 0.15 s, far sooner than the 1 s fade of a released touch. The
// checks fall at 0.1 s and 0.2 s, one on each side of that limit.
TEST_F(DriftPointsTest, LosingTheCarClosesTheComboButKeepsTheTotal) {
    Connect();
    touch_.Raise(true);
    Step(30.f, true, 25);
    const int total = controller_->CollectedDriftPoints();
    car_->SetAlive(false);
    Step(30.f, false, 5); // 0.1 s
    EXPECT_NE(controller_->CurrentDriftPoints(), 0);
    Step(30.f, false, 5); // past 0.15 s
    EXPECT_EQ(controller_->CurrentDriftPoints(), 0);
    car_->SetAlive(true);
    EXPECT_EQ(controller_->CollectedDriftPoints(), total);
    EXPECT_EQ(label_->Text(), "+ 0");
}

TEST_F(DriftPointsTest, LeavingTheRaceFreezesScoringAndTheRequestGetsTheTotal) {
    Connect();
    touch_.Raise(true);
    Step(30.f, true, 10);
    leave_.Raise(Tarvio::GameFlow::LeaveGameplayStatus::Win);
    const int total = controller_->CollectedDriftPoints();
    // Ten steps that would otherwise score, with touch held and the angle well above the limit,
    // must add nothing to the 20 points already collected.
    Step(30.f, true, 10);
    EXPECT_EQ(controller_->CollectedDriftPoints(), total);
    // Starts at -1, which no total can equal, so a request that is never answered fails the check.
    // The answer is expected before Raise returns.
    int answered = -1;
    pointsRequest_.Raise(Engine::Delegate<void(int)>::Bind(this, [&](int v) { answered = v; }));
    EXPECT_EQ(answered, total);
}

TEST_F(DriftPointsTest, TheLabelFloatsToTheRightOfTheRoad) {
    // 1000 x 0.02 s is far more than a full blend, so a single frame brings the label to its
    // target.
    points_.pointsPositionLerpSpeed = 1000.f;
    car_->GetTransform()->SetPosition({10.f, 0.f, 0.f});
    Connect();
    Step(30.f, false);
    // 5 to the right of the car's x of 10 and 0.5 above it. The touch is not held, so the label
    // follows the car without any scoring.
    EXPECT_NEAR(label_->GetTransform()->Position().x, 15.f, 1e-4f);
    EXPECT_NEAR(label_->GetTransform()->Position().y, 0.5f, 1e-4f);
}

TEST_F(DriftPointsTest, TheTotalOutlivesTheController) {
    Connect();
    touch_.Raise(true);
    Step(30.f, true, 10);
    // Read before the destruction, since controller_ must not be used afterwards. The static
    // getter then has to return the same number without an instance.
    const int total = controller_->CollectedDriftPoints();
    Engine::Object::Destroy(controller_->GetGameObject());
    RunFrames(1);
    EXPECT_EQ(DriftPointsController::GetCollectedDriftPoints(), total);
}

} // namespace
