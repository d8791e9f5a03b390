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

class DriftPointsTest : public RaceTest::RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        visual.minDriftSpeed = 10.f;
        points.minRegisteredDriftAngle = 5.f;
        car = Engine::GameObject::Create("Car")->AddComponent<RaceTest::TestCar>();
        provider = std::make_unique<PlayerCarDriftProvider>(car);
        Engine::ConstructionScope scope;
        auto* go = Engine::GameObject::Create("DriftPoints");
        label = Engine::GameObject::Create("Label", go->GetTransform())
                    ->AddComponent<DriftPointsAnimationController>();
        controller = go->AddComponent<DriftPointsController>();
        controller->wiring.animationController = label;
        controller->wiring.driftVisualSettings = &visual;
        controller->wiring.driftPointsSettings = &points;
        controller->wiring.sendDriftProviderChannel = &providerChannel;
        controller->wiring.sendDriftPointsChannel = &pointsRequest;
        controller->wiring.leaveGameplayChannel = &leave;
        controller->wiring.playerTouchAccelerationChannel = &touch;
        controller->wiring.displayUserDriftPointsChannel = &display;
    }
    void Connect() { providerChannel.Raise(provider.get()); }
    // One physics step under the touch state published by the frame before: the car reports its
    // drift angle, then the controller scores.
    void Step(float angle, bool held, int count = 1) {
        for (int i = 0; i < count; ++i) {
            touch.Raise(held);
            provider->RaiseDriftAngleInformationSending(
                DriftInformation(angle, Vector3::Forward(), Vector3::Up()));
            RunFrames(1, 0.02f);
        }
    }

    Tarvio::VFX::DriftVisualSettingsSo visual;
    DriftPointsSettingsSo points;
    Channels::SendDriftProviderChannelSo providerChannel;
    Channels::SendDriftPointsChannelSo pointsRequest;
    Tarvio::GameFlow::Channels::LeaveGameplayChannelSo leave;
    SOArchitecture::Channels::BoolChannel touch;
    SOArchitecture::Channels::IntChannelSO display;
    RaceTest::TestCar* car = nullptr;
    std::unique_ptr<PlayerCarDriftProvider> provider;
    DriftPointsAnimationController* label = nullptr;
    DriftPointsController* controller = nullptr;
};

TEST_F(DriftPointsTest, FirstStepGainsTwoPointsAndTheRateGrows) {
    Connect();
    touch.Raise(true);
    Step(30.f, true);
    EXPECT_NEAR(controller->CurrentDriftPointsMultiplier(), 1.02f, 1e-5f);
    EXPECT_EQ(controller->CollectedDriftPoints(), 2);
    EXPECT_EQ(display.LastValue(), 2);
    Step(30.f, true, 49); // one second
    // Step k's multiplier is 1 + 0.02 k and it gains the whole part of 100 points a second times
    // that for 0.02 s, 2 + 0.04 k. The float sum of the steps falls a hair short of 1.5 and 2, so
    // steps 1-25 gain 2 points and steps 26-50 gain 3.
    EXPECT_EQ(controller->CollectedDriftPoints(), 25 * 2 + 25 * 3);
    EXPECT_NEAR(controller->CurrentDriftPointsMultiplier(), 2.f, 1e-5f);
    EXPECT_EQ(DriftPointsController::GetCollectedDriftPoints(), controller->CollectedDriftPoints());
    EXPECT_EQ(label->Text(), "+ 0"); // the label's number follows at the authored speed (0 here)
}

TEST_F(DriftPointsTest, ARateTooLowScoresNothing) {
    points.pointsPerSecondDefaultValue = 40.f; // 1.02 x 40 x 0.02 < 1
    Connect();
    touch.Raise(true);
    Step(30.f, true, 5);
    EXPECT_EQ(controller->CollectedDriftPoints(), 0);
}

TEST_F(DriftPointsTest, HoldingAgainWithinTheFadeContinuesTheCombo) {
    Connect();
    touch.Raise(true);
    Step(30.f, true, 25);
    const int combo = controller->CurrentDriftPoints();
    Step(30.f, false, 40); // 0.8 s of release: fading, frozen
    EXPECT_EQ(controller->CurrentDriftPoints(), combo);
    Step(30.f, true, 1);
    EXPECT_GT(controller->CurrentDriftPoints(), combo);
}

TEST_F(DriftPointsTest, HoldingAgainAfterTheFadeStartsFromZero) {
    Connect();
    touch.Raise(true);
    Step(30.f, true, 25);
    const int total = controller->CollectedDriftPoints();
    Step(30.f, false, 55); // past the 1 s fade
    EXPECT_EQ(controller->CurrentDriftPoints(), 0);
    EXPECT_FLOAT_EQ(controller->CurrentDriftPointsMultiplier(), 1.f);
    Step(30.f, true, 1);
    EXPECT_EQ(controller->CurrentDriftPoints(), 2);
    EXPECT_EQ(controller->CollectedDriftPoints(), total + 2);
}

TEST_F(DriftPointsTest, AngleOrSpeedBelowTheThresholdStopsScoringWhileHeld) {
    Connect();
    struct Case {
        float angle, speed;
        bool scores;
    } cases[] = {{30.f, 30.f, true}, {4.9f, 30.f, false}, {30.f, 9.9f, false}, {5.f, 10.f, true}};
    for (auto& c : cases) {
        car->speed = c.speed;
        touch.Raise(true);
        provider->RaiseDriftAngleInformationSending(
            DriftInformation(c.angle, Vector3::Forward(), Vector3::Up()));
        EXPECT_EQ(controller->CollectingDriftPoints(), c.scores) << c.angle << " " << c.speed;
    }
}

TEST_F(DriftPointsTest, LosingTheCarClosesTheComboButKeepsTheTotal) {
    Connect();
    touch.Raise(true);
    Step(30.f, true, 25);
    const int total = controller->CollectedDriftPoints();
    car->SetAlive(false);
    Step(30.f, false, 5); // 0.1 s
    EXPECT_NE(controller->CurrentDriftPoints(), 0);
    Step(30.f, false, 5); // past 0.15 s
    EXPECT_EQ(controller->CurrentDriftPoints(), 0);
    car->SetAlive(true);
    EXPECT_EQ(controller->CollectedDriftPoints(), total);
    EXPECT_EQ(label->Text(), "+ 0");
}

TEST_F(DriftPointsTest, LeavingTheRaceFreezesScoringAndTheRequestGetsTheTotal) {
    Connect();
    touch.Raise(true);
    Step(30.f, true, 10);
    leave.Raise(Tarvio::GameFlow::LeaveGameplayStatus::Win);
    const int total = controller->CollectedDriftPoints();
    Step(30.f, true, 10);
    EXPECT_EQ(controller->CollectedDriftPoints(), total);
    int answered = -1;
    pointsRequest.Raise(Engine::Delegate<void(int)>::Bind(this, [&](int v) { answered = v; }));
    EXPECT_EQ(answered, total);
}

TEST_F(DriftPointsTest, TheLabelFloatsToTheRightOfTheRoad) {
    points.pointsPositionLerpSpeed = 1000.f;
    car->GetTransform()->SetPosition({10.f, 0.f, 0.f});
    Connect();
    Step(30.f, false);
    EXPECT_NEAR(label->GetTransform()->Position().x, 15.f, 1e-4f);
    EXPECT_NEAR(label->GetTransform()->Position().y, 0.5f, 1e-4f);
}

TEST_F(DriftPointsTest, TheTotalOutlivesTheController) {
    Connect();
    touch.Raise(true);
    Step(30.f, true, 10);
    const int total = controller->CollectedDriftPoints();
    Engine::Object::Destroy(controller->GetGameObject());
    RunFrames(1);
    EXPECT_EQ(DriftPointsController::GetCollectedDriftPoints(), total);
}

} // namespace
