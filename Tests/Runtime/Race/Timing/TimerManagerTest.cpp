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

class TimerManagerTest : public RaceTest::RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        Engine::ConstructionScope scope;
        timer = Engine::GameObject::Create("Timer")->AddComponent<TimerManager>();
        timer->wiring.activeState = &gameplay;
        timer->wiring.leaveGameplayChannel = &leave;
        timer->wiring.sendTimeInformationChannel = &timeChannel;
        timer->wiring.sendLevelEndTimeDataChannel = &endTimeChannel;
    }
    void OnLeave(LeaveGameplayStatus status) { leaves.push_back(status); }
    void OnTime(LevelTimeDataUnit* unit) { lastTimeLeft = unit->TimeLeft; }
    void ListenToLeave() { leave.Register(static_cast<TimerManagerTest*>(this), &TimerManagerTest::OnLeave); }
    void ListenToTime() {
        timeChannel.Register(static_cast<TimerManagerTest*>(this), &TimerManagerTest::OnTime);
    }

    RaceTest::TestState gameplay, other;
    Tarvio::GameFlow::Channels::LeaveGameplayChannelSo leave;
    Channels::SendTimeInformationChannelSo timeChannel;
    Channels::SendLevelEndTimeDataChannelSo endTimeChannel;
    TimerManager* timer = nullptr;
    std::vector<LeaveGameplayStatus> leaves;
    float lastTimeLeft = 99.f;
};

TEST_F(TimerManagerTest, LosesInTheFrameAfterTheTimeRunsOut) {
    UseLevel(1.f, 1);
    ListenToLeave();
    ListenToTime();
    EnterState(&other);
    EXPECT_FALSE(timer->Initialized());
    EnterState(&gameplay);
    RunFrames(4, 0.25f);
    EXPECT_FLOAT_EQ(lastTimeLeft, 0.f); // the step that runs out still reports
    EXPECT_TRUE(leaves.empty());
    RunFrames(1, 0.25f);
    EXPECT_EQ(leaves, std::vector<LeaveGameplayStatus>{LeaveGameplayStatus::Lose});
    RunFrames(5, 0.25f);
    EXPECT_EQ(leaves.size(), 1u); // and the count stops
}

TEST_F(TimerManagerTest, ALaterEntryDoesNotRestartTheClock) {
    UseLevel(60.f, 1);
    EnterState(&gameplay);
    RunFrames(30, 0.1f);
    EnterState(&gameplay);
    RunFrames(1, 0.1f);
    EXPECT_NEAR(timer->TimeSinceLevelStart(), 3.1f, 1e-3f);
    EXPECT_NEAR(timer->TimeLeft(), 56.9f, 1e-3f);
}

TEST_F(TimerManagerTest, AWinKeepsTheBestTimeAndTheRequestAnswersWithIt) {
    UseLevel(60.f, 1);
    EnterState(&gameplay);
    RunFrames(40, 0.25f);
    leave.Raise(LeaveGameplayStatus::Win);
    EXPECT_FLOAT_EQ(LevelBestTimes::Load(0), 10.f);

    float raceTime = -1.f, best = -1.f;
    auto reply = Engine::Delegate<void(LevelEndTimeDataUnit)>::Bind(this, [&](LevelEndTimeDataUnit unit) {
        raceTime = unit.TimeSinceLevelStart();
        best = unit.BestLevelTime();
    });
    endTimeChannel.Raise(reply);
    EXPECT_FLOAT_EQ(raceTime, 10.f);
    EXPECT_FLOAT_EQ(best, 10.f);
    endTimeChannel.Raise(Engine::Delegate<void(LevelEndTimeDataUnit)>()); // no callback: ignored
    RunFrames(10, 0.25f);
    EXPECT_FLOAT_EQ(timer->TimeSinceLevelStart(), 10.f); // stopped
}

TEST_F(TimerManagerTest, ALossShowsTheStoredBestAndNeverWrites) {
    UseLevel(60.f, 1);
    LevelBestTimes::Store(0, 8.f);
    EnterState(&gameplay);
    RunFrames(4, 0.25f);
    leave.Raise(LeaveGameplayStatus::Lose);
    EXPECT_FLOAT_EQ(timer->BestLevelTime(), 8.f);
    EXPECT_FLOAT_EQ(LevelBestTimes::Load(0), 8.f);
}

TEST_F(TimerManagerTest, WithoutALevelTheRaceIsNotTimed) {
    ListenToLeave();
    CaptureLog();
    EnterState(&gameplay);
    RunFrames(3);
    EXPECT_TRUE(leaves.empty());
    EXPECT_TRUE(LogContains("not timed"));
    leave.Raise(LeaveGameplayStatus::Win);
    EXPECT_FLOAT_EQ(LevelBestTimes::Load(0), -10.f); // nothing timed, nothing stored
}

} // namespace
