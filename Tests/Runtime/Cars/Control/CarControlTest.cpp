// The player's controller (control only in the race state, the touch published every frame, the
// respawn key, the camera's follow target) and the finish crossings counted by the car's side.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Input/Input.h"
#include "Runtime/Architecture/Channels/BoolChannel.h"
#include "Runtime/Architecture/Channels/IntChannelSO.h"
#include "Runtime/Architecture/StateMachine/StateMachineRunner.h"
#include "Runtime/Architecture/StateMachine/StateSO.h"
#include "Runtime/Cars/Car.h"
#include "Runtime/Cars/Channels/ChangeFollowSettingsSO.h"
#include "Runtime/Cars/Channels/SendDriftProviderChannelSo.h"
#include "Runtime/Cars/Control/CarInteractionController.h"
#include "Runtime/Cars/Control/CarPlayerController.h"
#include "Runtime/Cars/Drift/PlayerCarDriftProvider.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelSo.h"
#include "Tests/Support/EngineFixture.h"

#include <string>
#include <vector>

using namespace Engine;
using namespace Tarvio;
using SOArchitecture::StateMachine::StateMachineRunner;
using SOArchitecture::StateMachine::StateSO;

namespace {

// Records what it is asked to do, in order.
class RecordingCar : public Cars::Car {
public:
    std::vector<std::string>* log = nullptr;
    Race::IVehicleDriftProvider* provider = nullptr;
    void Initialize(Cars::CarStatsSO*, Cars::CarParts*, Levels::Path*, Levels::IRacePath*) override {}
    void Accelerate() override { log->push_back("accelerate"); }
    void Brake() override { log->push_back("brake"); }
    void Hold() override { log->push_back("hold"); }
    void Respawn() override { log->push_back("respawn"); }
    float GetMovementSpeedPercent() override { return 0.f; }
    float GetMovementSpeed() override { return 0.f; }
    void ConnectDriftProvider(Race::IVehicleDriftProvider* p) override { provider = p; }
    void SetAlive(bool alive) { OnChangedAliveState(alive); }
};

class StateStub : public StateSO {
public:
    void OnEnter() override {}
    void OnUpdate() override {}
    void OnExit() override {}
    std::unique_ptr<StateSO> Clone() const override { return std::make_unique<StateStub>(); }
};

class CarControlTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        raceState = AssetDatabase::Add("race state", std::make_unique<StateStub>());
        otherState = AssetDatabase::Add("other state", std::make_unique<StateStub>());
        touch = AssetDatabase::Create<SOArchitecture::Channels::BoolChannel>("touch");
        follow = AssetDatabase::Create<Cars::Channels::ChangeFollowSettingsSO>("follow");
        providers = AssetDatabase::Create<Race::Channels::SendDriftProviderChannelSo>("providers");
        touch->Register(
            Delegate<void(bool)>::Bind(this, [this](bool held) { log.push_back(held ? "touch" : "free"); }));
        follow->Register(
            Delegate<void(Cars::CameraFollowSettings)>::Bind(this, [this](Cars::CameraFollowSettings s) {
                followTargets.push_back(s.FollowTarget());
                EXPECT_EQ(s.UpdateMethod(), 0);
            }));

        auto* carObject = GameObject::Create("Car");
        car = carObject->AddComponent<RecordingCar>();
        car->log = &log;
        {
            ConstructionScope scope;
            controller = GameObject::Create("Controller", carObject->GetTransform())
                             ->AddComponent<Cars::CarPlayerController>();
            controller->wiring.activeControlState = raceState;
            controller->wiring.changeFollowSettingsChannel = follow;
            controller->wiring.sendDriftProviderChannel = providers;
            controller->wiring.playerTouchAccelerationChannel = touch;
        }
        controller->Initialize(car);
    }
    void EnterState(StateSO* state) { StateMachineRunner::StateChanged.Invoke(nullptr, state); }
    // One frame with the pointer held or not, and Space pressed in it or not.
    void Frame(bool held, bool space = false) {
        log.clear();
        Input::BeginFrame();
        Input::SetPointerDown(held);
        if (space) Input::SetKey(Key::Space, true);
        RunFrames(1);
        if (space) Input::SetKey(Key::Space, false);
    }

    StateSO* raceState = nullptr;
    StateSO* otherState = nullptr;
    SOArchitecture::Channels::BoolChannel* touch = nullptr;
    Cars::Channels::ChangeFollowSettingsSO* follow = nullptr;
    Race::Channels::SendDriftProviderChannelSo* providers = nullptr;
    RecordingCar* car = nullptr;
    Cars::CarPlayerController* controller = nullptr;
    std::vector<std::string> log;
    std::vector<GameObject*> followTargets;
};

// Before the first race the car waits on the grid; after it, it brakes.
TEST_F(CarControlTest, OutsideTheRaceStateTheCarHoldsOrBrakesAndNothingIsPublished) {
    for (bool held : {true, false}) {
        Frame(held);
        EXPECT_EQ(log, std::vector<std::string>{"hold"});
    }
    EnterState(otherState);
    Frame(true);
    EXPECT_EQ(log, std::vector<std::string>{"hold"});
    EnterState(raceState);
    EnterState(otherState);
    Frame(true);
    EXPECT_EQ(log, std::vector<std::string>{"brake"});
}

TEST_F(CarControlTest, InTheRaceStateTheTouchIsPublishedEveryFrame) {
    EnterState(raceState);
    const std::vector<bool> touches{true, true, false, false, true};
    for (bool held : touches) {
        Frame(held);
        EXPECT_EQ(log, (held ? std::vector<std::string>{"accelerate", "touch"}
                             : std::vector<std::string>{"brake", "free"}));
    }
}

TEST_F(CarControlTest, SpaceRespawnsAndTheSameFrameStillDrives) {
    EnterState(raceState);
    Frame(true, true);
    EXPECT_EQ(log, (std::vector<std::string>{"respawn", "accelerate", "touch"}));
    Frame(false, true);
    EXPECT_EQ(log, (std::vector<std::string>{"respawn", "brake", "free"}));
}

TEST_F(CarControlTest, TheCameraLosesTheDeadCarAndFindsItAgain) {
    car->SetAlive(false);
    car->SetAlive(true);
    EXPECT_EQ(followTargets, (std::vector<GameObject*>{nullptr, car->GetGameObject()}));
}

TEST_F(CarControlTest, TheDriftProviderIsConnectedAndAnnounced) {
    ASSERT_NE(car->provider, nullptr);
    EXPECT_EQ(car->provider, providers->LastValue());
    EXPECT_EQ(car->provider->VehicleTarget(), car);
}

TEST_F(CarControlTest, ADestroyedControllerWithdrawsItsDriftProvider) {
    std::vector<Race::IVehicleDriftProvider*> announced;
    providers->Register(Delegate<void(Race::IVehicleDriftProvider*)>::Bind(
        this, [&](Race::IVehicleDriftProvider* p) { announced.push_back(p); }));
    Object::DestroyImmediate(controller->GetGameObject());
    EXPECT_EQ(announced, std::vector<Race::IVehicleDriftProvider*>{nullptr});
    EXPECT_EQ(providers->LastValue(), nullptr);
}

TEST_F(CarControlTest, DisabledControllerHearsNoMoreOfTheCarOrTheStates) {
    controller->SetEnabled(false);
    car->SetAlive(false);
    EXPECT_TRUE(followTargets.empty());
    controller->SetEnabled(true);
    EnterState(raceState);
    Frame(true);
    EXPECT_EQ(log, (std::vector<std::string>{"accelerate", "touch"}));
    car->SetAlive(false);
    EXPECT_TRUE(followTargets.empty()); // enabling again restores only the state listener
}

class FinishCrossingTest : public CarControlTest {
protected:
    void SetUp() override {
        CarControlTest::SetUp();
        laps = AssetDatabase::Create<GameFlow::GameFlowLoopLevelSo>("three laps");
        laps->loopsCount = 3;
        crossed = AssetDatabase::Create<SOArchitecture::Channels::IntChannelSO>("crossed");
        leave = AssetDatabase::Create<GameFlow::Channels::LeaveGameplayChannelSo>("leave");
        crossed->Register(Delegate<void(int)>::Bind(
            this, [this](int lap) { log.push_back("lap " + std::to_string(lap)); }));
        leave->Register(Delegate<void(GameFlow::LeaveGameplayStatus)>::Bind(
            this, [this](GameFlow::LeaveGameplayStatus s) {
                log.push_back(s == GameFlow::LeaveGameplayStatus::Win ? "win" : "other");
            }));
        ConstructionScope scope;
        finish = GameObject::Create("Collider", car->GetTransform())
                     ->AddComponent<Cars::CarInteractionController>();
        finish->wiring.attachedCar = car;
        finish->wiring.crossedFinishLineChannel = crossed;
        finish->wiring.leaveGameplayChannel = leave;
    }
    void Cross() { finish->GotInteractionWith(nullptr); }
    GameFlow::GameFlowLoopLevelSo* laps = nullptr;
    SOArchitecture::Channels::IntChannelSO* crossed = nullptr;
    GameFlow::Channels::LeaveGameplayChannelSo* leave = nullptr;
    Cars::CarInteractionController* finish = nullptr;
};

TEST_F(FinishCrossingTest, ThreeLapsAnnounceTwoAndThreeThenWinOnce) {
    RunFrames(1);
    finish->SetLevelInformation(laps);
    log.clear();
    for (int i = 0; i < 4; ++i)
        Cross();
    EXPECT_EQ(log, (std::vector<std::string>{"lap 2", "lap 3", "win"}));
}

TEST_F(FinishCrossingTest, ACrossingWhileTheCarIsLostDoesNotCount) {
    RunFrames(1);
    finish->SetLevelInformation(laps);
    log.clear();
    car->SetAlive(false);
    Cross();
    car->SetAlive(true);
    Cross();
    EXPECT_EQ(log, (std::vector<std::string>{"lap 2"}));
    EXPECT_EQ(finish->LoopsDoneCount(), 1);
}

TEST_F(FinishCrossingTest, WithoutALevelOneCrossingWins) {
    RunFrames(1);
    log.clear();
    Cross();
    EXPECT_EQ(log, std::vector<std::string>{"win"});
}

} // namespace
