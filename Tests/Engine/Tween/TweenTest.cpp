/*
 * Tests single tweens from creation to death: timing, delay, loops, direction, pausing, and the
 * ways to end them. A tween reads its start through a getter and writes through a setter, and
 * nothing moves until the runner is ticked with a scaled and a real time step. The tests keep
 * handles to check whether a tween still lives, while counters record completions and kills. A
 * later group calls back into the runner from inside callbacks, where ending or resetting tweens
 * mid-tick must leave it consistent.
 */
#include "Engine/Tween/Tween.h"
#include "Engine/Tween/TweenRunner.h"

#include "TweenFixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class TweenTest : public TweenFixture {
protected:
    float value_ = 0.0f;
    // Counts completions over all tweens that a test makes with FloatTo, not per tween; killed_
    // works the same way.
    int completed_ = 0;
    int killed_ = 0;

    // Starts from whatever value_ holds when the tween begins, so tests set value_ first to choose
    // the start. The callbacks capture the fixture, which has to outlive the tween.
    Tween FloatTo(float end, float duration, Ease ease = Ease::Linear) {
        return Tweens::To([this] { return value_; }, [this](float v) { value_ = v; }, end, duration)
            .SetEase(ease)
            .OnComplete([this] { ++completed_; })
            .OnKill([this] { ++killed_; });
    }
};

TEST_F(TweenTest, OneSecondTweenIsHalfWayAtHalfTimeAndEndsExactlyAtItsEnd) {
    value_ = 2.0f;
    Tween tween = FloatTo(4.0f, 1.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value_, 3.0f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(completed_, 0);
    Step(0.5f);
    // An exact comparison, unlike the one at half time: the last update must write the end value
    // itself, not a rounded blend.
    EXPECT_EQ(value_, 4.0f);
    EXPECT_EQ(completed_, 1);
    EXPECT_EQ(killed_, 1); // auto-kill
    EXPECT_FALSE(tween.IsActive());
    Step(0.5f);
    EXPECT_EQ(completed_, 1);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tweens::To([this] { return value_; }, [this](float v) { value_ = v; }, 1.0f, 1.0f);
    Step(0.5f);
    // 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_FLOAT_EQ(value_, 0.75f);
}

TEST_F(TweenTest, DelayWaitsAndReadsTheStartValueWhenItStarts) {
    Tween tween = FloatTo(10.0f, 1.0f).SetDelay(0.5f);
    Step(0.25f);
    EXPECT_EQ(value_, 0.0f);
    value_ = 6.0f; // changed during the delay: the tween starts from here
    Step(0.5f);    // 0.25 s into the tween
    // The 0.75 s elapsed less the 0.5 s delay leaves a quarter of the way from 6 to 10: 6 + 4 *
    // 0.25 = 7.
    EXPECT_FLOAT_EQ(value_, 7.0f);
    Step(0.75f);
    EXPECT_EQ(value_, 10.0f);
    EXPECT_EQ(completed_, 1);
}

TEST_F(TweenTest, TweenCreatedDuringATickStartsOnTheNextTick) {
    float other = 0.0f;
    Tween spawned;
    FloatTo(1.0f, 1.0f).OnUpdate([&] {
        // Spawns on the first update only, as the new tween is active from then on. Updating it
        // within the same tick would move other to 0.25 a frame too early.
        if (!spawned.IsActive())
            spawned = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
                          .SetEase(Ease::Linear);
    });
    Step(0.25f);
    EXPECT_EQ(other, 0.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(other, 0.25f);
}

struct StopCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*stop)(Tween&);
    float value;
    int completed;
};

// Uses WithParamInterface since TweenTest already derives from testing::Test; TestWithParam would
// bring in a second copy of that base.
class TweenStop : public TweenTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(TweenStop, KillLeavesTheValueCompleteJumpsToTheEnd) {
    const StopCase c = GetParam();
    Tween tween = FloatTo(8.0f, 1.0f);
    // A quarter of the way from 0 to 8, so a plain kill leaves the value at 2.
    Step(0.25f);
    c.stop(tween);
    EXPECT_FLOAT_EQ(value_, c.value);
    EXPECT_EQ(completed_, c.completed);
    EXPECT_EQ(killed_, 1);
    EXPECT_FALSE(tween.IsActive());
    Step(1.0f);
    EXPECT_FLOAT_EQ(value_, c.value);
    tween.Kill(true); // dead handle: nothing happens
    tween.Complete();
    EXPECT_EQ(completed_, c.completed);
    EXPECT_EQ(killed_, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, TweenStop,
    ::testing::Values(StopCase{"Kill", [](Tween& tween) { tween.Kill(); }, 2.0f, 0},
                      StopCase{"KillComplete", [](Tween& tween) { tween.Kill(true); }, 8.0f, 1},
                      StopCase{"Complete", [](Tween& tween) { tween.Complete(); }, 8.0f, 1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(TweenTest, EmptyHandleIgnoresEveryCall) {
    Tween none;
    // Setters on an empty handle return something that can still be chained, and none of these
    // calls may crash or reach a callback.
    none.SetEase(Ease::InBack).SetLoops(3).OnComplete([this] { ++completed_; });
    none.Kill(true);
    none.Restart();
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(none.Duration(), 0.0f);
}

struct LoopCase {
    const char* name;
    LoopType type;
    // Total seconds played over two loops of one second each; expected is the value at that
    // moment.
    float time;
    float expected;
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ValueAfterPartOfTheLoops) {
    const LoopCase c = GetParam();
    FloatTo(1.0f, 1.0f).SetLoops(2, c.type);
    // Four equal steps do not land on the loop boundary in every case. With 1.25 s the steps are
    // 0.3125 s, so the last one goes from 0.9375 to 1.25, and the 0.25 s left over must carry into
    // the second loop.
    Step(c.time / 4.0f, 4);
    EXPECT_NEAR(value_, c.expected, 1e-5f);
    // Finishing the first loop does not count as completion; OnComplete waits for the last one.
    EXPECT_EQ(completed_, c.time >= 2.0f ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Loops, TweenLoops,
                         ::testing::Values(LoopCase{"YoyoQuarter", LoopType::Yoyo, 1.25f, 0.75f},
                                           LoopCase{"YoyoHalf", LoopType::Yoyo, 1.5f, 0.5f},
                                           LoopCase{"YoyoEnd", LoopType::Yoyo, 2.0f, 0.0f},
                                           LoopCase{"RestartQuarter", LoopType::Restart, 1.25f, 0.25f},
                                           LoopCase{"RestartHalf", LoopType::Restart, 1.5f, 0.5f},
                                           LoopCase{"RestartEnd", LoopType::Restart, 2.0f, 1.0f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TweenTest, YoyoWithAnEaseMirrorsItOnTheWayBack) {
    FloatTo(1.0f, 1.0f, Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value_, 0.25f);
    // On the way back the eased curve is played in reverse, so half way gives 0.25 again. Easing
    // the return as a fresh tween from 1 to 0 would give 0.75.
    Step(1.0f); // half way back
    EXPECT_FLOAT_EQ(value_, 0.25f);
}

TEST_F(TweenTest, InfiniteLoopsNeverCompleteUntilAskedThenEndTheirLoop) {
    Tween tween = FloatTo(1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    // Duration includes the loops, so endless looping makes it infinite.
    EXPECT_TRUE(std::isinf(tween.Duration()));
    Step(0.25f, 401); // 100.25 s: an even loop a quarter through
    EXPECT_TRUE(tween.IsActive());
    EXPECT_NEAR(value_, 0.25f, 1e-3f);
    EXPECT_EQ(completed_, 0);
    // Loop 101 runs backwards, so a quarter into it the value is 1 - 0.25 = 0.75.
    Step(1.0f); // 101.25 s: odd loop, going back
    EXPECT_NEAR(value_, 0.75f, 1e-3f);
    tween.Complete();
    EXPECT_EQ(value_, 0.0f); // the end of a backward loop is the start value
    EXPECT_EQ(completed_, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, RealTimeTweenRunsWhileGameTimeIsFrozen) {
    float scaled = 0.0f;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    FloatTo(1.0f, 1.0f).SetUpdate(true);
    // The first argument of Tick is scaled time and the second real time. SetUpdate(true) makes a
    // tween follow the second and ignore the first.
    for (int i = 0; i < 2; ++i)
        TweenRunner::Tick(0.0f, 0.25f); // time scale 0
    EXPECT_FLOAT_EQ(value_, 0.5f);
    EXPECT_EQ(scaled, 0.0f);
    TweenRunner::Tick(0.25f, 0.0f);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(value_, 0.5f);
}

TEST_F(TweenTest, PauseBackwardsForwardAndRestart) {
    // Without this the tween would die on completion, and the handle could not play it backwards
    // or restart it.
    Tween tween = FloatTo(1.0f, 1.0f).SetAutoKill(false);
    Step(0.25f);
    tween.Pause();
    Step(0.5f);
    EXPECT_FLOAT_EQ(value_, 0.25f);
    tween.Play();
    Step(0.75f);
    EXPECT_EQ(value_, 1.0f);
    EXPECT_EQ(completed_, 1);
    EXPECT_TRUE(tween.IsActive()); // not auto-killed
    EXPECT_FALSE(tween.IsPlaying());
    tween.PlayBackwards();
    Step(0.25f);
    EXPECT_FLOAT_EQ(value_, 0.75f);
    // Goes well past the start: the value stops at 0 and the tween pauses there. That does not
    // count as completion, since completed_ only becomes 2 after the next forward run.
    Step(1.0f);
    EXPECT_EQ(value_, 0.0f);
    EXPECT_FALSE(tween.IsPlaying()); // paused at the start
    tween.PlayForward();
    Step(1.0f);
    EXPECT_EQ(completed_, 2);
    tween.Restart();
    // Restart rewinds the value at once, without waiting for a tick.
    EXPECT_EQ(value_, 0.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value_, 0.5f);
}

TEST_F(TweenTest, IntegerCounterReportsEveryIntegerOnceInOrder) {
    struct Case {
        int from, to;
        float delta;
    };
    // Counting up, counting down, start equal to end, and a single tick longer than the whole
    // tween. A tick of 0.35 s covers 3.5 integers, so the setter has to be called for the skipped
    // ones as well.
    for (const Case c : {Case{0, 10, 0.35f}, Case{120, 100, 0.3f}, Case{5, 5, 0.5f}, Case{0, 3, 2.0f}}) {
        // Drops the previous case's tweens, whose lambdas refer to locals of an iteration that has
        // ended.
        Testing::ResetEngine();
        int counter = c.from;
        std::vector<int> seen;
        Tweens::To([&] { return counter; },
                   [&](int v) {
                       counter = v;
                       seen.push_back(v);
                   },
                   c.to, 1.0f)
            .SetEase(Ease::Linear);
        Step(c.delta, 10);
        std::vector<int> expected;
        // Includes both ends. With equal ends the loop stops after one entry, so the direction of
        // the step does not matter there.
        for (int i = c.from;; i += c.to > c.from ? 1 : -1) {
            expected.push_back(i);
            if (i == c.to) break;
        }
        EXPECT_EQ(seen, expected) << c.from << " to " << c.to;
    }
}

TEST_F(TweenTest, IntegerCounterYoyoCountsUpAndBack) {
    int counter = 0;
    std::vector<int> seen;
    Tweens::To([&] { return counter; }, [&](int v) { seen.push_back(counter = v); }, 3, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo);
    // Ticks land at 0.7 s (value 2.1) and 1.4 s (value 1.8). The peak of 3 falls between them and
    // must still be reported, exactly once.
    Step(0.7f, 4);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 2, 1, 0}));
}

TEST_F(TweenTest, OtherValueTypesInterpolate) {
    Vector3 position{0.0f, 0.0f, 0.0f};
    Color color = Color::Black();
    Quaternion rotation = Quaternion::Identity();
    Vector2 offset{};
    Tweens::To([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3{2.0f, 4.0f, -2.0f}, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color::White(), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return rotation; }, [&](Quaternion q) { rotation = q; },
               Quaternion::Euler(0.0f, 90.0f, 0.0f), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return offset; }, [&](Vector2 v) { offset = v; }, Vector2{1.0f, -1.0f}, 1.0f)
        .SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(position, (Vector3{1.0f, 2.0f, -1.0f}));
    EXPECT_FLOAT_EQ(color.g, 0.5f);
    // Both colors are opaque, so alpha stays at 1 while the other channels rise.
    EXPECT_FLOAT_EQ(color.a, 1.0f);
    EXPECT_NEAR(Quaternion::Angle(rotation, Quaternion::Euler(0.0f, 45.0f, 0.0f)), 0.0f, 0.1f);
    EXPECT_EQ(offset, (Vector2{0.5f, -0.5f}));
}

TEST_F(TweenTest, AuthoredCurveEases) {
    FloatTo(1.0f, 1.0f)
        .SetEase(AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}}, CurveInterpolation::Linear));
    Step(0.25f);
    EXPECT_FLOAT_EQ(value_, 0.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value_, 1.0f);
}

TEST_F(TweenTest, PunchReturnsExactlyToItsStart) {
    struct Case {
        int vibrato;
        float elasticity;
    };
    for (const Case c : {Case{1, 1.0f}, Case{10, 1.0f}, Case{4, 0.0f}}) {
        Testing::ResetEngine();
        Vector3 scale{1.0f, 1.0f, 1.0f};
        float highest = 1.0f, lowest = 1.0f;
        Tweens::Punch([&] { return scale; },
                      [&](Vector3 s) {
                          scale = s;
                          highest = std::max(highest, s.y);
                          lowest = std::min(lowest, s.y);
                      },
                      Vector3{0.0f, 0.15f, 0.15f}, 0.5f, c.vibrato, c.elasticity);
        // 40 frames are about 0.67 s, enough to finish the 0.5 s punch.
        Step(1.0f / 60.0f, 40);
        EXPECT_EQ(scale.x, 1.0f);
        EXPECT_EQ(scale.y, 1.0f) << c.vibrato;
        EXPECT_EQ(scale.z, 1.0f);
        EXPECT_GT(highest, 1.1f);
        EXPECT_LE(highest, 1.15f + 1e-5f);
        // With no elasticity or a single vibration the punch stays on one side of the start;
        // otherwise it has to swing clearly below it.
        if (c.elasticity == 0.0f || c.vibrato == 1)
            EXPECT_GE(lowest, 1.0f);
        else
            EXPECT_LT(lowest, 0.95f);
    }
}

TEST_F(TweenTest, DelayedCallRunsAfterItsDelay) {
    int calls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; }).SetUpdate(true);
    TweenRunner::Tick(0.0f, 0.25f);
    EXPECT_EQ(calls, 0);
    TweenRunner::Tick(0.0f, 0.25f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, KillFromInsideOwnCallbacksIsSafe) {
    Tween self;
    int updates = 0;
    // The lambda holds self by reference and first runs during a tick, by which time the
    // assignment has been made.
    self = FloatTo(1.0f, 1.0f).OnUpdate([&] {
        if (++updates == 2) self.Kill();
    });
    Step(0.25f, 8);
    EXPECT_EQ(updates, 2);
    EXPECT_FLOAT_EQ(value_, 0.5f);
    EXPECT_EQ(completed_, 0);
    EXPECT_EQ(killed_, 1);

    // OnComplete killing itself (already dying) and another tween.
    float other = 0.0f;
    Tween second = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 5.0f);
    Tween first;
    first = FloatTo(2.0f, 0.5f).OnComplete([&] {
        // This tween is already completing, so asking it to complete again must not run its
        // callbacks a second time.
        first.Kill(true);
        second.Kill();
        TweenRunner::KillAll(&other);
    });
    Step(0.5f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(value_, 2.0f);
    EXPECT_EQ(killed_, 2);
    EXPECT_EQ(TweenRunner::ActiveCount(), 0);
}

TEST_F(TweenTest, ResetFromInsideATickIsSafe) {
    // The reset removes both tweens while the runner is still going through them, so the tick must
    // not go on to use the second one.
    FloatTo(1.0f, 1.0f).OnUpdate([] { Testing::ResetEngine(); });
    Tween later = FloatTo(1.0f, 1.0f);
    Step(0.25f);
    EXPECT_FALSE(later.IsActive());
    EXPECT_EQ(TweenRunner::ActiveCount(), 0);
}

TEST_F(TweenTest, KillAllByTarget) {
    // Only the addresses matter: they serve as the targets that group the tweens.
    int a = 0, b = 0;
    float va = 0.0f, vb = 0.0f, vc = 0.0f;
    Tweens::To([&] { return va; }, [&](float v) { va = v; }, 1.0f, 1.0f).SetTarget(&a);
    Tweens::To([&] { return vc; }, [&](float v) { vc = v; }, 3.0f, 1.0f).SetTarget(&a);
    Tween keep = Tweens::To([&] { return vb; }, [&](float v) { vb = v; }, 1.0f, 1.0f).SetTarget(&b);
    Step(0.25f);
    EXPECT_TRUE(TweenRunner::IsTweening(&a));
    // Passing true completes the tweens before ending them, so va and vc jump to their own end
    // values. The return value counts only those with this target.
    EXPECT_EQ(TweenRunner::KillAll(&a, true), 2);
    EXPECT_EQ(va, 1.0f);
    EXPECT_EQ(vc, 3.0f);
    EXPECT_FALSE(TweenRunner::IsTweening(&a));
    EXPECT_EQ(TweenRunner::KillAll(&a), 0);
    EXPECT_TRUE(keep.IsActive());
    EXPECT_EQ(TweenRunner::KillEverything(), 1);
    EXPECT_FALSE(keep.IsActive());
}

TEST_F(TweenTest, DeadLinkEndsTheTweenWithoutTouchingTheValue) {
    bool alive = true;
    Tween tween = FloatTo(1.0f, 1.0f).SetLink([&] { return alive; });
    Step(0.25f);
    alive = false;
    // A marker value: any write after the link died would replace it. The link is therefore
    // checked before the setter is called.
    value_ = -1.0f;
    Step(0.25f);
    EXPECT_EQ(value_, -1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completed_, 0);
}

} // namespace
