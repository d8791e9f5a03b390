// Routines: scaled waits stop with the time scale, real-time waits do not, and routines end with
// their owner.
#include "Engine/Core/Routine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Weak.h"
#include "Tests/Support/EngineFixture.h"

#include <cstdlib>

namespace {

class Waiter : public Engine::Component {
public:
    int steps = 0;
    Engine::Routine Scaled(float seconds) {
        co_await Engine::WaitSeconds{seconds};
        ++steps;
    }
    Engine::Routine Real(float seconds) {
        co_await Engine::WaitRealtime{seconds};
        ++steps;
    }
    Engine::Routine Frames() {
        while (true) {
            ++steps;
            co_await Engine::NextFrame{};
        }
    }
    Engine::Routine Until(bool* flag) {
        co_await Engine::WaitUntil{[flag] { return *flag; }};
        ++steps;
    }
};

class RoutineTest : public Testing::EngineFixture {
protected:
    Waiter* waiter_ = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        waiter_ = Engine::GameObject::Create("W")->AddComponent<Waiter>();
    }
};

TEST_F(RoutineTest, ScaledWaitsPauseAtTimeScaleZeroRealWaitsDoNot) {
    Engine::Time::SetTimeScale(0.f);
    waiter_->StartRoutine(waiter_->Scaled(0.5f));
    waiter_->StartRoutine(waiter_->Real(0.5f));
    RunFrames(60); // one real second
    EXPECT_EQ(waiter_->steps, 1) << "only the real-time wait is over";
    Engine::Time::SetTimeScale(1.f);
    RunFrames(29);
    EXPECT_EQ(waiter_->steps, 1);
    RunFrames(2);
    EXPECT_EQ(waiter_->steps, 2);
    EXPECT_EQ(Engine::RoutineRunner::Count(), 0u);
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOncePerFrame) {
    waiter_->StartRoutine(waiter_->Frames());
    EXPECT_EQ(waiter_->steps, 1);
    RunFrames(3);
    EXPECT_EQ(waiter_->steps, 4);
}

TEST_F(RoutineTest, StopsWhenStoppedDestroyedOrDeactivated) {
    auto handle = waiter_->StartRoutine(waiter_->Frames());
    RunFrames(1);
    waiter_->StopRoutine(handle);
    RunFrames(2);
    EXPECT_EQ(waiter_->steps, 2);
    EXPECT_FALSE(Engine::RoutineRunner::IsRunning(handle));

    waiter_->StartRoutine(waiter_->Frames());
    waiter_->GetGameObject()->SetActive(false);
    RunFrames(2);
    EXPECT_EQ(waiter_->steps, 3);

    auto* other = Engine::GameObject::Create("O")->AddComponent<Waiter>();
    other->StartRoutine(other->Frames());
    Engine::Object::Destroy(other->GetGameObject());
    RunFrames(2);
    EXPECT_EQ(Engine::RoutineRunner::Count(), 0u);
}

TEST_F(RoutineTest, WaitUntilResumesInTheFrameThePredicateHolds) {
    bool flag = false;
    waiter_->StartRoutine(waiter_->Until(&flag));
    RunFrames(3);
    EXPECT_EQ(waiter_->steps, 0);
    flag = true;
    RunFrames(1);
    EXPECT_EQ(waiter_->steps, 1);
}

// A library may end the process with exit() in the middle of a frame (Xlib does when the display
// goes away): the scenes still loaded must not be torn down after the routine runner is gone.
TEST_F(RoutineTest, ExitingWithScenesAndRoutinesStillRunningEndsCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            waiter_->StartRoutine(waiter_->Frames());
            RunFrames(2);
            std::exit(3);
        },
        testing::ExitedWithCode(3), "");
}

} // namespace
