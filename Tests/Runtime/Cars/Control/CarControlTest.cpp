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
    // Has to be set before the controller gives its first command, because the methods below write
    // through it without a check.
    std::vector<std::string>* log = nullptr;
    // Kept so that a test can compare it with the provider sent over the channel.
    Race::IVehicleDriftProvider* provider = nullptr;
    void Initialize(Cars::CarStatsSO*, Cars::CarParts*, Levels::Path*, Levels::IRacePath*) override {}
    void Accelerate() override { log->push_back("accelerate"); }
    void Brake() override { log->push_back("brake"); }
    void Hold() override { log->push_back("hold"); }
    void Respawn() override { log->push_back("respawn"); }
    float GetMovementSpeedPercent() override { return 0.f; }
    float GetMovementSpeed() override { return 0.f; }
    void ConnectDriftProvider(Race::IVehicleDriftProvider* p) override { provider = p; }
    // Raises the alive change by hand and writes nothing to the log, so a test can lose and
    // recover the car without any physics.
    void SetAlive(bool alive) { OnChangedAliveState(alive); }
};

// A state without behaviour. The fixture makes two of them, one as the race state and one as some
// other state, and they differ only in which object they are.
class StateStub : public StateSO {
public:
    void OnEnter() override {}
    void OnUpdate() override {}
    void OnExit() override {}
    std::unique_ptr<StateSO> Clone() const override { return std::make_unique<StateStub>(); }
};

// Puts a real CarPlayerController under a RecordingCar. The car's commands and the published touch
// go into one log, so a test checks their order within a frame as well as their presence. Follow
// targets are kept in a list of their own, because the alive changes that cause them are raised
// outside of Frame.
class CarControlTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        raceState_ = AssetDatabase::Add("race state", std::make_unique<StateStub>());
        otherState_ = AssetDatabase::Add("other state", std::make_unique<StateStub>());
        touch_ = AssetDatabase::Create<SOArchitecture::Channels::BoolChannel>("touch");
        follow_ = AssetDatabase::Create<Cars::Channels::ChangeFollowSettingsSO>("follow");
        providers_ = AssetDatabase::Create<Race::Channels::SendDriftProviderChannelSo>("providers");
        touch_->Register(
            Delegate<void(bool)>::Bind(this, [this](bool held) { log_.push_back(held ? "touch" : "free"); }));
        follow_->Register(
            Delegate<void(Cars::CameraFollowSettings)>::Bind(this, [this](Cars::CameraFollowSettings s) {
                // The target may be null, which is how the loss of the car shows up in this list.
                followTargets_.push_back(s.FollowTarget());
                // Checked inside the listener, so it holds for each follow message in whichever
                // test sends it.
                EXPECT_EQ(s.UpdateMethod(), 0);
            }));

        auto* carObject = GameObject::Create("Car");
        car_ = carObject->AddComponent<RecordingCar>();
        car_->log = &log_;
        {
            // The inner braces end the scope before Initialize, so the controller is fully wired
            // when it is given its car.
            ConstructionScope scope;
            controller_ = GameObject::Create("Controller", carObject->GetTransform())
                              ->AddComponent<Cars::CarPlayerController>();
            controller_->wiring.activeControlState = raceState_;
            controller_->wiring.changeFollowSettingsChannel = follow_;
            controller_->wiring.sendDriftProviderChannel = providers_;
            controller_->wiring.playerTouchAccelerationChannel = touch_;
        }
        // After this call the drift provider is connected and the alive changes are heard; the
        // tests of both run no frame before they check.
        controller_->Initialize(car_);
    }
    // Invokes the shared event directly, with no state machine running and null as the previous
    // state. Only the new state matters to these tests.
    void EnterState(StateSO* state) { StateMachineRunner::StateChanged.Invoke(nullptr, state); }
    // One frame with the pointer held or not, and Space pressed in it or not.
    void Frame(bool held, bool space = false) {
        // Clearing first means that an expectation after Frame covers exactly one frame.
        log_.clear();
        // The order matters: BeginFrame opens the new input frame, the pointer and key are set
        // within it, and RunFrames then lets the controller read them.
        Input::BeginFrame();
        Input::SetPointerDown(held);
        if (space) Input::SetKey(Key::Space, true);
        RunFrames(1);
        // Letting go after the frame makes the next call with space a new press instead of a key
        // still held down.
        if (space) Input::SetKey(Key::Space, false);
    }

    StateSO* raceState_ = nullptr;
    StateSO* otherState_ = nullptr;
    SOArchitecture::Channels::BoolChannel* touch_ = nullptr;
    Cars::Channels::ChangeFollowSettingsSO* follow_ = nullptr;
    Race::Channels::SendDriftProviderChannelSo* providers_ = nullptr;
    RecordingCar* car_ = nullptr;
    Cars::CarPlayerController* controller_ = nullptr;
    std::vector<std::string> log_;
    std::vector<GameObject*> followTargets_;
};

// Before the first race the car waits on the grid; after it, it brakes.
TEST_F(CarControlTest, OutsideTheRaceStateTheCarHoldsOrBrakesAndNothingIsPublished) {
    // Before any race the pointer makes no difference, and the exact comparison also shows that
    // neither touch nor free was published.
    for (bool held : {true, false}) {
        Frame(held);
        EXPECT_EQ(log_, std::vector<std::string>{"hold"});
    }
    EnterState(otherState_);
    Frame(true);
    EXPECT_EQ(log_, std::vector<std::string>{"hold"});
    // Passing through the race state is enough, even with no frame run in it: from then on the car
    // brakes outside a race where it held before, although the pointer is down.
    EnterState(raceState_);
    EnterState(otherState_);
    Frame(true);
    EXPECT_EQ(log_, std::vector<std::string>{"brake"});
}

TEST_F(CarControlTest, InTheRaceStateTheTouchIsPublishedEveryFrame) {
    EnterState(raceState_);
    // The repeated values are the point: true twice and false twice show that the touch is
    // published in each frame and not just when it changes.
    const std::vector<bool> touches{true, true, false, false, true};
    for (bool held : touches) {
        Frame(held);
        EXPECT_EQ(log_, (held ? std::vector<std::string>{"accelerate", "touch"}
                              : std::vector<std::string>{"brake", "free"}));
    }
}

TEST_F(CarControlTest, SpaceRespawnsAndTheSameFrameStillDrives) {
    EnterState(raceState_);
    Frame(true, true);
    // The respawn comes before the drive command of the same frame, so that command already
    // applies to the car in its new place.
    EXPECT_EQ(log_, (std::vector<std::string>{"respawn", "accelerate", "touch"}));
    Frame(false, true);
    EXPECT_EQ(log_, (std::vector<std::string>{"respawn", "brake", "free"}));
}

TEST_F(CarControlTest, TheCameraLosesTheDeadCarAndFindsItAgain) {
    car_->SetAlive(false);
    car_->SetAlive(true);
    // Exactly two entries means that Initialize sends no follow target of its own; just the two
    // alive changes do.
    EXPECT_EQ(followTargets_, (std::vector<GameObject*>{nullptr, car_->GetGameObject()}));
}

TEST_F(CarControlTest, TheDriftProviderIsConnectedAndAnnounced) {
    ASSERT_NE(car_->provider, nullptr);
    // The provider was sent during SetUp, before this test could listen, so the check relies on
    // the value the channel keeps.
    EXPECT_EQ(car_->provider, providers_->LastValue());
    EXPECT_EQ(car_->provider->VehicleTarget(), car_);
}

TEST_F(CarControlTest, ADestroyedControllerWithdrawsItsDriftProvider) {
    std::vector<Race::IVehicleDriftProvider*> announced;
    providers_->Register(Delegate<void(Race::IVehicleDriftProvider*)>::Bind(
        this, [&](Race::IVehicleDriftProvider* p) { announced.push_back(p); }));
    Object::DestroyImmediate(controller_->GetGameObject());
    // A single null shows two things: registering does not replay the provider sent earlier, and
    // the withdrawal happens within DestroyImmediate, with no frame needed.
    EXPECT_EQ(announced, std::vector<Race::IVehicleDriftProvider*>{nullptr});
    // Whoever reads the channel later finds null instead of the provider of a controller that is
    // gone.
    EXPECT_EQ(providers_->LastValue(), nullptr);
}

TEST_F(CarControlTest, DisabledControllerHearsNoMoreOfTheCarOrTheStates) {
    controller_->SetEnabled(false);
    // Disabling has dropped the alive subscription, so losing the car now sends no follow target.
    car_->SetAlive(false);
    EXPECT_TRUE(followTargets_.empty());
    controller_->SetEnabled(true);
    // Raised after enabling, so the frame below proves that the state listener is back.
    EnterState(raceState_);
    Frame(true);
    EXPECT_EQ(log_, (std::vector<std::string>{"accelerate", "touch"}));
    car_->SetAlive(false);
    EXPECT_TRUE(followTargets_.empty()); // enabling again restores only the state listener
}

// Adds the finish component to the car of the base fixture and sends lap and leave messages to the
// same log. The player controller still runs here and writes a hold in each frame, so the tests
// clear the log after their first frame.
class FinishCrossingTest : public CarControlTest {
protected:
    void SetUp() override {
        CarControlTest::SetUp();
        laps_ = AssetDatabase::Create<GameFlow::GameFlowLoopLevelSo>("three laps");
        laps_->loopsCount = 3;
        crossed_ = AssetDatabase::Create<SOArchitecture::Channels::IntChannelSO>("crossed");
        leave_ = AssetDatabase::Create<GameFlow::Channels::LeaveGameplayChannelSo>("leave");
        crossed_->Register(Delegate<void(int)>::Bind(
            this, [this](int lap) { log_.push_back("lap " + std::to_string(lap)); }));
        leave_->Register(Delegate<void(GameFlow::LeaveGameplayStatus)>::Bind(
            this, [this](GameFlow::LeaveGameplayStatus s) {
                // A status that is not a win is logged under another word, so it breaks the
                // comparison instead of passing unnoticed.
                log_.push_back(s == GameFlow::LeaveGameplayStatus::Win ? "win" : "other");
            }));
        ConstructionScope scope;
        finish_ = GameObject::Create("Collider", car_->GetTransform())
                      ->AddComponent<Cars::CarInteractionController>();
        finish_->wiring.attachedCar = car_;
        finish_->wiring.crossedFinishLineChannel = crossed_;
        finish_->wiring.leaveGameplayChannel = leave_;
    }
    // Calls the interaction directly with null as the other side, so crossings are counted without
    // colliders or physics.
    void Cross() { finish_->GotInteractionWith(nullptr); }
    GameFlow::GameFlowLoopLevelSo* laps_ = nullptr;
    SOArchitecture::Channels::IntChannelSO* crossed_ = nullptr;
    GameFlow::Channels::LeaveGameplayChannelSo* leave_ = nullptr;
    Cars::CarInteractionController* finish_ = nullptr;
};

TEST_F(FinishCrossingTest, ThreeLapsAnnounceTwoAndThreeThenWinOnce) {
    RunFrames(1);
    finish_->SetLevelInformation(laps_);
    log_.clear();
    for (int i = 0; i < 4; ++i)
        Cross();
    // With three laps, the first crossing ends lap 1 and announces 2, the second announces 3 and
    // the third wins. The fourth adds nothing, so the win is sent once.
    EXPECT_EQ(log_, (std::vector<std::string>{"lap 2", "lap 3", "win"}));
}

TEST_F(FinishCrossingTest, ACrossingWhileTheCarIsLostDoesNotCount) {
    RunFrames(1);
    finish_->SetLevelInformation(laps_);
    log_.clear();
    car_->SetAlive(false);
    // This crossing is dropped, not postponed: the next one still announces lap 2 and leaves one
    // loop done.
    Cross();
    car_->SetAlive(true);
    Cross();
    EXPECT_EQ(log_, (std::vector<std::string>{"lap 2"}));
    EXPECT_EQ(finish_->LoopsDoneCount(), 1);
}

TEST_F(FinishCrossingTest, WithoutALevelOneCrossingWins) {
    RunFrames(1);
    log_.clear();
    // SetLevelInformation was never called, so there are no laps to count and the first crossing
    // already ends the race, with no lap announced.
    Cross();
    EXPECT_EQ(log_, std::vector<std::string>{"win"});
}

} // namespace
