// The level timer: counting from the gameplay state's entry, the loss one frame after the time
// has run out, the best time kept on leaving, and the result screens' request.
#include "Runtime/Race/Timing/TimerManager.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/Race/Channels/SendLevelEndTimeDataChannelSo.h"
#include "Runtime/Race/Channels/SendTimeInformationChannelSo.h"
#include "Runtime/Race/Timing/LevelBestTimes.h"
#include "Tests/Runtime/Race/RaceTestSupport.h"

#include <vector>

namespace {

using Tarvio::GameFlow::LeaveGameplayStatus;
using namespace Tarvio::Race;

// Drives a TimerManager through its channels and through state changes, then checks what it
// reports. SetUp wires the timer to the fixture's own channels and to one gameplay state. A test
// calls UseLevel before it enters that state, because the time limit comes from the current level.
// The listeners record what the timer sends, and the best time is read back through
// LevelBestTimes.
class TimerManagerTest : public RaceTest::RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        Engine::ConstructionScope scope;
        timer_ = Engine::GameObject::Create("Timer")->AddComponent<TimerManager>();
        // Only entry into this state starts the clock; the tests use other_ as a state that must
        // not start it.
        timer_->wiring.activeState = &gameplay;
        timer_->wiring.leaveGameplayChannel = &leave_;
        timer_->wiring.sendTimeInformationChannel = &timeChannel_;
        timer_->wiring.sendLevelEndTimeDataChannel = &endTimeChannel_;
    }
    void OnLeave(LeaveGameplayStatus status) { leaves_.push_back(status); }
    void OnTime(LevelTimeDataUnit* unit) { lastTimeLeft_ = unit->TimeLeft; }
    void ListenToLeave() {
        leave_.Register(static_cast<TimerManagerTest*>(this), &TimerManagerTest::OnLeave);
    }
    void ListenToTime() {
        timeChannel_.Register(static_cast<TimerManagerTest*>(this), &TimerManagerTest::OnTime);
    }

    RaceTest::TestState gameplay, other_;
    Tarvio::GameFlow::Channels::LeaveGameplayChannelSo leave_;
    Channels::SendTimeInformationChannelSo timeChannel_;
    Channels::SendLevelEndTimeDataChannelSo endTimeChannel_;
    TimerManager* timer_ = nullptr;
    std::vector<LeaveGameplayStatus> leaves_;
    // Starts at a value no test level reports at its end, so reading 0 later proves that a time
    // report arrived.
    float lastTimeLeft_ = 99.f;
};

TEST_F(TimerManagerTest, LosesInTheFrameAfterTheTimeRunsOut) {
    UseLevel(1.f, 1);
    ListenToLeave();
    ListenToTime();
    EnterState(&other_);
    EXPECT_FALSE(timer_->Initialized());
    EnterState(&gameplay);
    // Four steps of 0.25 s add up to exactly the 1 s limit, since 0.25 has no rounding error as a
    // float.
    RunFrames(4, 0.25f);
    EXPECT_FLOAT_EQ(lastTimeLeft_, 0.f); // the step that runs out still reports
    EXPECT_TRUE(leaves_.empty());
    // The loss needs one more frame after the time has reached zero, so this fifth step is what
    // raises it.
    RunFrames(1, 0.25f);
    EXPECT_EQ(leaves_, std::vector<LeaveGameplayStatus>{LeaveGameplayStatus::Lose});
    RunFrames(5, 0.25f);
    EXPECT_EQ(leaves_.size(), 1u); // and the count stops
}

TEST_F(TimerManagerTest, ALaterEntryDoesNotRestartTheClock) {
    UseLevel(60.f, 1);
    EnterState(&gameplay);
    RunFrames(30, 0.1f);
    EnterState(&gameplay);
    // 30 steps of 0.1 s plus this one give 3.1 s, leaving 60 - 3.1 = 56.9 s. Had the second entry
    // restarted the clock, it would read 0.1 s. The checks allow a tolerance because 0.1 is not
    // exact in binary.
    RunFrames(1, 0.1f);
    EXPECT_NEAR(timer_->TimeSinceLevelStart(), 3.1f, 1e-3f);
    EXPECT_NEAR(timer_->TimeLeft(), 56.9f, 1e-3f);
}

TEST_F(TimerManagerTest, AWinKeepsTheBestTimeAndTheRequestAnswersWithIt) {
    UseLevel(60.f, 1);
    EnterState(&gameplay);
    RunFrames(40, 0.25f);
    leave_.Raise(LeaveGameplayStatus::Win);
    // 40 steps of 0.25 s make 10 s. The level is the only one in the container, so its best time
    // is stored under index 0.
    EXPECT_FLOAT_EQ(LevelBestTimes::Load(0), 10.f);

    float raceTime = -1.f, best = -1.f;
    auto reply = Engine::Delegate<void(LevelEndTimeDataUnit)>::Bind(this, [&](LevelEndTimeDataUnit unit) {
        raceTime = unit.TimeSinceLevelStart();
        best = unit.BestLevelTime();
    });
    // The reply runs inside Raise, so both captured values can be checked on the next lines
    // without running a frame.
    endTimeChannel_.Raise(reply);
    EXPECT_FLOAT_EQ(raceTime, 10.f);
    EXPECT_FLOAT_EQ(best, 10.f);
    endTimeChannel_.Raise(Engine::Delegate<void(LevelEndTimeDataUnit)>()); // no callback: ignored
    RunFrames(10, 0.25f);
    EXPECT_FLOAT_EQ(timer_->TimeSinceLevelStart(), 10.f); // stopped
}

TEST_F(TimerManagerTest, ALossShowsTheStoredBestAndNeverWrites) {
    UseLevel(60.f, 1);
    // The race below lasts only 1 s, which would beat 8 s if a loss counted, so an unchanged 8
    // shows that losing never stores a time.
    LevelBestTimes::Store(0, 8.f);
    EnterState(&gameplay);
    RunFrames(4, 0.25f);
    leave_.Raise(LeaveGameplayStatus::Lose);
    EXPECT_FLOAT_EQ(timer_->BestLevelTime(), 8.f);
    EXPECT_FLOAT_EQ(LevelBestTimes::Load(0), 8.f);
}

TEST_F(TimerManagerTest, WithoutALevelTheRaceIsNotTimed) {
    // UseLevel is deliberately not called here, so entering the gameplay state finds no current
    // level.
    ListenToLeave();
    CaptureLog();
    EnterState(&gameplay);
    RunFrames(3);
    EXPECT_TRUE(leaves_.empty());
    EXPECT_TRUE(LogContains("not timed"));
    leave_.Raise(LeaveGameplayStatus::Win);
    EXPECT_FLOAT_EQ(LevelBestTimes::Load(0), -10.f); // nothing timed, nothing stored
}

} // namespace
