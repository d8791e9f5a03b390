/*
 * Drives sequences through the tween runner with hand-picked frame times and checks the values
 * their child tweens write. Children and callbacks are placed on a timeline first, then ticks move
 * that timeline forward, and the fixture's two floats and its log record what happened. The
 * timeline has to be built before the first tick, since later additions are ignored. Several tests
 * also cover ending a sequence early, looping it and nesting one inside another.
 */
#include "Engine/Tween/Sequence.h"

#include "TweenFixture.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

class SequenceTest : public TweenFixture {
protected:
    float scale_ = 0.0f;
    float angle_ = 0.0f;
    std::vector<std::string> log_;

    // Linear easing keeps the expected values proportional to time. The getter lets the tween pick
    // up its start value when it begins, so a later child continues from where an earlier one
    // ended.
    Tween ScaleTo(float end, float duration) {
        return Tweens::To([this] { return scale_; }, [this](float v) { scale_ = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    Tween AngleTo(float end, float duration) {
        return Tweens::To([this] { return angle_; }, [this](float v) { angle_ = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

// The count-down pop: grow and spin together from 0 s, shrink from 0.7 s.
TEST_F(SequenceTest, InsertAtATimeAndJoin) {
    Sequence pop = Sequence::Create();
    // Join starts the spin together with the tween placed just before it, at 0 s. The duration is
    // the latest end: max(0.5, 0.6, 0.7 + 0.3) = 1.
    pop.Insert(0.0f, ScaleTo(1.0f, 0.5f)).Join(AngleTo(-360.0f, 0.6f)).Insert(0.7f, ScaleTo(0.0f, 0.3f));
    EXPECT_FLOAT_EQ(pop.Duration(), 1.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(scale_, 0.5f);
    // 0.25 s of a 0.6 s turn: -360 * 0.25 / 0.6 = -150.
    EXPECT_FLOAT_EQ(angle_, -150.0f);
    Step(0.375f); // 0.625 s
    EXPECT_EQ(scale_, 1.0f);
    EXPECT_EQ(angle_, -360.0f);
    Step(0.225f); // 0.85 s: the shrink started from 1 at 0.7 s
    EXPECT_NEAR(scale_, 0.5f, 1e-5f);
    Step(0.25f);
    EXPECT_EQ(scale_, 0.0f);
    EXPECT_FALSE(pop.IsActive());
}

TEST_F(SequenceTest, AppendIntervalAndCallbacksFireOnceInTimeOrder) {
    Sequence s = Sequence::Create();
    // The callback for 0.1 s is added near the end of the chain but must still fire second,
    // because order follows time and not insertion. The interval covers 0.5 to 0.75 s, and the
    // second growth 0.75 to 1 s.
    s.AppendCallback([this] { log_.push_back("start"); })
        .Append(ScaleTo(1.0f, 0.5f).OnComplete([this] { log_.push_back("grown"); }))
        .AppendInterval(0.25f)
        .AppendCallback([this] { log_.push_back("after interval"); })
        .Append(ScaleTo(2.0f, 0.25f))
        .InsertCallback(0.1f, [this] { log_.push_back("at 0.1"); })
        .OnComplete([this] { log_.push_back("done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    Step(0.125f);
    EXPECT_EQ(log_, (std::vector<std::string>{"start", "at 0.1"}));
    Step(0.5f); // 0.625: interval
    EXPECT_EQ(scale_, 1.0f);
    EXPECT_EQ(log_.back(), "grown");
    Step(0.25f); // 0.875
    EXPECT_EQ(log_.back(), "after interval");
    // Half way through the second growth, which runs from 1 to 2.
    EXPECT_FLOAT_EQ(scale_, 1.5f);
    Step(0.5f);
    EXPECT_EQ(scale_, 2.0f);
    EXPECT_EQ(log_, (std::vector<std::string>{"start", "at 0.1", "grown", "after interval", "done"}));
}

TEST_F(SequenceTest, CompleteJumpsThroughEverythingToTheEnd) {
    Sequence s = Sequence::Create();
    s.Append(ScaleTo(1.0f, 1.0f)).Append(AngleTo(90.0f, 1.0f)).AppendCallback([this] {
        log_.push_back("cb");
    });
    s.OnComplete([this] { log_.push_back("done"); });
    Step(0.5f);
    // The angle tween has not started at 0.5 s, yet completing must still bring it to its end and
    // run the pending callback before OnComplete.
    s.Complete();
    EXPECT_EQ(scale_, 1.0f);
    EXPECT_EQ(angle_, 90.0f);
    EXPECT_EQ(log_, (std::vector<std::string>{"cb", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillLeavesChildrenWhereTheyAreAndTheirHandlesDie) {
    Tween grow = ScaleTo(1.0f, 1.0f);
    Sequence s = Sequence::Create();
    s.Append(grow);
    Step(0.5f);
    grow.Kill(); // a nested tween is controlled through its sequence
    EXPECT_TRUE(grow.IsActive());
    s.Kill();
    EXPECT_FALSE(grow.IsActive());
    Step(1.0f);
    EXPECT_FLOAT_EQ(scale_, 0.5f);
}

TEST_F(SequenceTest, YoyoLoopsRewindChildrenInReverse) {
    Sequence s = Sequence::Create();
    s.Append(ScaleTo(1.0f, 0.5f)).Append(AngleTo(10.0f, 0.5f)).SetLoops(2, LoopType::Yoyo);
    // The way back runs the children in reverse: the angle returns during 1 to 1.5 s, and only
    // then does the scale shrink from 1.5 to 2 s.
    Step(0.25f, 6); // 1.5 s: half way back
    EXPECT_EQ(scale_, 1.0f);
    EXPECT_FLOAT_EQ(angle_, 0.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(scale_, 0.5f);
    Step(0.25f);
    EXPECT_EQ(scale_, 0.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartValues) {
    Sequence s = Sequence::Create();
    s.Append(ScaleTo(1.0f, 0.5f)).SetLoops(3);
    s.AppendCallback([this] { log_.push_back("end of loop"); });
    Step(0.25f, 5); // 1.25 s: third loop half way
    // Each loop replays from the recorded start of 0. Reading the start again would give 1, and
    // the scale would no longer move.
    EXPECT_FLOAT_EQ(scale_, 0.5f);
    EXPECT_EQ(log_.size(), 2u);
}

TEST_F(SequenceTest, KillFromInsideAChildCallback) {
    Sequence s = Sequence::Create();
    int killed = 0;
    s.Append(ScaleTo(1.0f, 0.5f).OnUpdate([&] {
         // The kill arrives while the sequence is still updating this child. The angle tween must
         // then never start, and OnKill must run once.
         if (scale_ >= 0.5f) s.Kill();
     }))
        .Append(AngleTo(1.0f, 0.5f))
        .OnKill([&] { ++killed; });
    Step(0.25f, 4);
    EXPECT_FLOAT_EQ(scale_, 0.5f);
    EXPECT_EQ(angle_, 0.0f);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(TweenRunner::ActiveCount(), 0);
}

TEST_F(SequenceTest, RealTimeSequenceRunsWhileTimeScaleIsZero) {
    Sequence s = Sequence::Create();
    s.Insert(0.05f, ScaleTo(1.0f, 0.3f)).SetUpdate(true);
    // Seven real-time ticks of 0.05 s make 0.35 s, the insert time plus the tween's length.
    for (int i = 0; i < 7; ++i)
        TweenRunner::Tick(0.0f, 0.05f);
    EXPECT_EQ(scale_, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CannotChangeOnceStartedOrNestTwice) {
    Tween grow = ScaleTo(1.0f, 0.5f);
    Sequence a = Sequence::Create();
    Sequence b = Sequence::Create();
    a.Append(grow);
    b.Append(grow); // already nested: ignored
    EXPECT_FLOAT_EQ(b.Duration(), 0.0f);
    Step(0.25f);
    a.Append(AngleTo(1.0f, 1.0f)); // already playing: ignored
    EXPECT_FLOAT_EQ(a.Duration(), 0.5f);
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
    Sequence inner = Sequence::Create();
    inner.Append(ScaleTo(1.0f, 0.5f));
    Sequence outer = Sequence::Create();
    // Join lines the angle up with the nested sequence, so both run from 0.5 to 1 s and are half
    // way at 0.75 s.
    outer.AppendInterval(0.5f).Append(inner).Join(AngleTo(2.0f, 0.5f));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);
    Step(0.75f);
    EXPECT_FLOAT_EQ(scale_, 0.5f);
    EXPECT_FLOAT_EQ(angle_, 1.0f);
    Step(0.25f);
    EXPECT_EQ(scale_, 1.0f);
    EXPECT_FALSE(outer.IsActive());
}

} // namespace
