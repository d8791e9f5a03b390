// The sample cache: sample rate, rebuilds and their notification, spaces and the transform.
#include "Tests/Engine/Spline/SplineFixture.h"

#include "Engine/Core/Transform.h"

#include <functional>
#include <limits>
#include <string>

using namespace Engine;

namespace {

// Each test builds its own splines from the shared fixture. Rebuilds are observed from outside,
// through a Counter on onRebuild, and the samples are then checked against the points or the
// transform.
class TrackSplineCacheTest : public Testing::SplineFixture {};

// A receiver for onRebuild. It is registered by its address, so it has to outlive its registration
// or be removed first.
struct Counter {
    int count = 0;
    void Count() { ++count; }
};

TEST_F(TrackSplineCacheTest, SampleRateFloorsAtTwo) {
    auto* spline = MakeStraight({0, 0, 0}, {0, 0, 10}, 4);
    struct Case {
        int requested, kept;
    };
    // Requests below two are raised to two, and larger ones are kept as they are.
    for (const Case& c : {Case{-3, 2}, Case{0, 2}, Case{1, 2}, Case{2, 2}, Case{7, 7}}) {
        spline->SetSampleRate(c.requested);
        EXPECT_EQ(spline->SampleRate(), c.kept);
        // Every segment adds its rate in samples and one more closes the last: at rate 7, 3 * 7 +
        // 1 = 22.
        EXPECT_EQ(spline->SampleCount(), 3 * c.kept + 1) << "three segments";
    }
    spline->SetClosed(true);
    // Closing adds a fourth segment from the last point back to the first; the rate is still 7
    // from the last case, so 29 samples.
    EXPECT_EQ(spline->SampleCount(), 4 * 7 + 1);
}

TEST_F(TrackSplineCacheTest, SamplesRunFromStartToEndInOrder) {
    auto* spline = MakeStraight({0, 0, 0}, {0, 0, 10}, 3, 5);
    const auto& samples = spline->Samples();
    // Three points make two segments, so 2 * 5 + 1.
    ASSERT_EQ(samples.size(), 11u);
    EXPECT_DOUBLE_EQ(samples.front().percent, 0.0);
    EXPECT_DOUBLE_EQ(samples.back().percent, 1.0);
    for (size_t i = 1; i < samples.size(); ++i) {
        // Strictly greater: the sample at the point where two segments meet may be stored only
        // once.
        EXPECT_GT(samples[i].percent, samples[i - 1].percent);
        EXPECT_NEAR(samples[i].position.z, samples[i].percent * 10.0, 1e-3);
    }
    EXPECT_DOUBLE_EQ(spline->GetPointPercent(1), 0.5);
}

TEST_F(TrackSplineCacheTest, ChangesRebuildOnTheNextQueryOrFrameAndNotify) {
    auto* spline = MakeStraight({0, 0, 0}, {0, 0, 10});
    Counter counter;
    int& rebuilds = counter.count;
    // Registered after the spline is made, so building it is not counted.
    spline->onRebuild.Add({&counter, &Counter::Count});

    spline->SetPoint(1, TrackPoint::At({0, 0, 25}));
    // The query itself does the rebuild and the notification; no frame has run since SetPoint.
    EXPECT_NEAR(spline->CalculateLength(), 25.0f, 1e-3f) << "a query sees the change";
    EXPECT_EQ(rebuilds, 1);

    spline->SetPoints({TrackPoint::At({0, 0, 0}), TrackPoint::At({40, 0, 0})});
    RunFrames(1);
    EXPECT_EQ(rebuilds, 2) << "the next frame rebuilds";
    // Idle frames must cost nothing, or every listener would do its work again each frame.
    RunFrames(3);
    EXPECT_EQ(rebuilds, 2) << "nothing changed, nothing rebuilt";
    EXPECT_NEAR(spline->Evaluate(0.5).position.x, 20.0f, 1e-3f);

    // An explicit request rebuilds and notifies even though nothing has changed.
    spline->RebuildImmediate();
    EXPECT_EQ(rebuilds, 3) << "asked for at once";
    // Writing the present value back must not mark the spline as changed.
    spline->SetSampleRate(spline->SampleRate());
    spline->SetClosed(false);
    RunFrames(1);
    EXPECT_EQ(rebuilds, 3) << "settings set to what they were change nothing";
}

TEST_F(TrackSplineCacheTest, RebuildIfChangedRebuildsOnlyAChangedSpline) {
    auto* spline = MakeStraight({0, 0, 0}, {0, 0, 10});
    Counter counter;
    int& rebuilds = counter.count;
    spline->onRebuild.Add({&counter, &Counter::Count});

    spline->RebuildIfChanged();
    EXPECT_EQ(rebuilds, 0) << "up to date";
    spline->SetPoint(1, TrackPoint::At({0, 0, 20}));
    spline->RebuildIfChanged();
    EXPECT_EQ(rebuilds, 1) << "a point moved";
    // No point is touched here: the samples are in world space, so a new placement alone makes
    // them stale.
    spline->GetTransform()->SetPosition({3, 0, 0});
    spline->RebuildIfChanged();
    EXPECT_EQ(rebuilds, 2) << "the spline's object moved";
    EXPECT_NEAR(spline->Samples().back().position.x, 3.0f, 1e-4f);
    spline->RebuildIfChanged();
    EXPECT_EQ(rebuilds, 2);

    // A parent's placement counts as much as the spline's own.
    auto* parent = GameObject::Create("Parent")->GetTransform();
    // The second argument keeps the world placement, so the local values are rewritten while the
    // samples stay valid.
    spline->GetTransform()->SetParent(parent, true);
    spline->RebuildIfChanged();
    EXPECT_EQ(rebuilds, 2) << "re-parented in place: the world matrix is the same";
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    RunFrames(1);
    EXPECT_EQ(rebuilds, 3) << "the parent turned";
    // The spline's end stood at (3, 0, 20). A quarter turn about y takes z to x and x to -z, so it
    // is now at (20, 0, -3).
    EXPECT_NEAR(spline->Samples().back().position.x, 20.0f, 1e-3f);
    // The decision rests on comparing the matrix when the frame comes, not on counting writes, so
    // a change undone in time goes unnoticed.
    parent->SetLocalScale({2, 2, 2});
    parent->SetLocalScale({1, 1, 1});
    RunFrames(2);
    EXPECT_EQ(rebuilds, 3) << "changed and back before the frame";
}

// Every way of placing the spline's object or its parent is seen by the next frame, and a
// placement that leaves the world matrix as it was rebuilds nothing.
TEST_F(TrackSplineCacheTest, EveryWayOfPlacingTheSplineOrItsParentIsSeen) {
    struct Case {
        const char* change;
        std::function<void(Transform& own, Transform& parent)> apply;
        // What the next frame must add to the count: 1 where the world matrix ends up different, 0
        // where it does not.
        int rebuilds;
    };
    const Case cases[] = {
        {"local position",
         [](Transform& t, Transform&) {
             t.SetLocalPosition({1, 2, 3});
         },
         1},
        {"local rotation", [](Transform& t, Transform&) { t.SetLocalRotation(Quaternion::Euler(0, 45, 0)); },
         1},
        {"local scale",
         [](Transform& t, Transform&) {
             t.SetLocalScale({1, 1, 2});
         },
         1},
        {"local angles",
         [](Transform& t, Transform&) {
             t.SetLocalEulerAngles({0, 30, 0});
         },
         1},
        {"position",
         [](Transform& t, Transform&) {
             t.SetPosition({4, 0, 0});
         },
         1},
        {"rotation", [](Transform& t, Transform&) { t.SetRotation(Quaternion::Euler(0, -60, 0)); }, 1},
        {"both",
         [](Transform& t, Transform&) {
             t.SetPositionAndRotation({0, 1, 0}, Quaternion::Euler(0, 10, 0));
         },
         1},
        {"translated",
         [](Transform& t, Transform&) {
             t.Translate({0, 1, 0});
         },
         1},
        {"looking",
         [](Transform& t, Transform&) {
             t.LookAt({10, 0, 0});
         },
         1},
        {"forward",
         [](Transform& t, Transform&) {
             t.SetForward({-1, 0, 0});
         },
         1},
        {"parent moved",
         [](Transform&, Transform& p) {
             p.SetLocalPosition({0, 0, 7});
         },
         1},
        {"parent turned", [](Transform&, Transform& p) { p.SetRotation(Quaternion::Euler(0, 90, 0)); }, 1},
        {"parent scaled",
         [](Transform&, Transform& p) {
             p.SetLocalScale({3, 3, 3});
         },
         1},
        {"left the parent keeping its local values",
         [](Transform& t, Transform&) { t.SetParent(nullptr, false); }, 1},
        {"left the parent in place", [](Transform& t, Transform&) { t.SetParent(nullptr, true); }, 0},
        {"set where it is", [](Transform& t, Transform&) { t.SetLocalPosition(t.LocalPosition()); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        auto* spline = MakeStraight({0, 0, 0}, {0, 0, 10});
        auto* parent = GameObject::Create("Parent")->GetTransform();
        // The parent stands away from the origin so that the two ways of leaving it differ:
        // keeping local values shifts the spline by 2 in x, while staying in place leaves its
        // world matrix alone.
        parent->SetPosition({2, 0, 0});
        spline->GetTransform()->SetParent(parent, false);
        // Takes up the changes made by the setup, so that the counter added next sees only the
        // change under test.
        RunFrames(1);
        Counter counter;
        spline->onRebuild.Add({&counter, &Counter::Count});
        c.apply(*spline->GetTransform(), *parent);
        RunFrames(1);
        EXPECT_EQ(counter.count, c.rebuilds);
        // The expected end comes from the transform as it is now, so one check serves every row,
        // including those that must not rebuild.
        const Vector3 end = spline->GetTransform()->TransformPoint({0, 0, 10});
        EXPECT_NEAR(Vector3::Distance(spline->Samples().back().position, end), 0.f, 1e-4f);
        RunFrames(1);
        EXPECT_EQ(counter.count, c.rebuilds) << "nothing changed since";
        // The counter goes out of scope with this pass of the loop while the spline is still
        // there, so its handler has to come off first.
        spline->onRebuild.Remove({&counter, &Counter::Count});
    }
}

// Asking for the projection of the same point again may reuse the last answer, but only until
// the spline changes: after each change the answer is the one a spline built that way gives.
TEST_F(TrackSplineCacheTest, AProjectionAskedAgainFollowsEveryChangeOfTheSpline) {
    struct Case {
        const char* change;
        // Applied twice, once to the spline already asked and once to a new one, so it must depend
        // on nothing but its argument.
        std::function<void(TrackSpline&)> apply;
    };
    const Case cases[] = {
        {"nothing", [](TrackSpline&) {}},
        {"a point moved",
         [](TrackSpline& s) {
             s.SetPoint(1, TrackPoint::At({0.f, 0.f, 14.f}));
         }},
        {"opened", [](TrackSpline& s) { s.SetClosed(false); }},
        {"sample rate", [](TrackSpline& s) { s.SetSampleRate(3); }},
        {"moved and updated",
         [](TrackSpline& s) {
             s.GetTransform()->SetPosition({2.f, 0.f, -3.f});
             // No frame runs in this test, so Update is what makes the spline take up its new
             // placement.
             s.Update();
         }},
    };
    const Vector3 point{3.f, 1.f, 11.f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        TrackSpline* spline = MakeCircle(10.f);
        const TrackSample before = spline->Project(point, 0.1, 0.6);
        // The same point over the whole range: its answer must not be handed out for the narrower
        // range asked next.
        spline->Project(point); // another question in between
        EXPECT_EQ(spline->Project(point, 0.1, 0.6).percent, before.percent);
        // Asked once more right before the change, so that a remembered answer would be the one
        // for exactly this question.
        spline->Project(point, 0.1, 0.6);
        c.apply(*spline);
        // Built and changed the same way but never asked before, so its answer cannot come from an
        // earlier one.
        TrackSpline* fresh = MakeCircle(10.f);
        c.apply(*fresh);
        const TrackSample again = spline->Project(point, 0.1, 0.6),
                          expected = fresh->Project(point, 0.1, 0.6);
        // Exact equality, since both splines should go through the same arithmetic.
        EXPECT_EQ(again.percent, expected.percent);
        EXPECT_EQ(again.position, expected.position);
        EXPECT_EQ(again.forward, expected.forward);
    }
}

// A run carried over a change of the spline, a change of the limit or of the range answers
// what a fresh question does: what it settled before the change settles nothing after it.
TEST_F(TrackSplineCacheTest, ARunOfRoadTestsFollowsEveryChangeOfTheSplineAndTheQuestion) {
    // One change and the question put after it. The limit is a squared distance, so 4 means within
    // 2 units.
    struct Case {
        const char* change;
        std::function<void(TrackSpline&)> apply;
        float sqrDistance;
        double from, to;
    };
    // For the second point, (0.2, 0, 2.05), the squared distance to the unchanged line is 0.04,
    // under the limit of 4. Moving the line to z 30 leaves it 27.95 away, moving point 0 to x 5
    // about 3.4 away, and starting the range at 0.6 (z 12) 9.95 away. The smaller limit of 0.01
    // fails with the line untouched.
    const Case cases[] = {
        {"nothing", [](TrackSpline&) {}, 4.f, 0.0, 1.0},
        {"the line moved away",
         [](TrackSpline& s) {
             s.GetTransform()->SetPosition({0.f, 0.f, 30.f});
             s.Update();
         },
         4.f, 0.0, 1.0},
        {"a point moved",
         [](TrackSpline& s) {
             s.SetPoint(0, TrackPoint::At({5.f, 0.f, 0.f}));
         },
         4.f, 0.0, 1.0},
        {"a smaller limit", [](TrackSpline&) {}, 0.01f, 0.0, 1.0},
        {"a shorter range", [](TrackSpline&) {}, 4.f, 0.6, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        TrackSpline* spline = MakeStraight({0.f, 0.f, 0.f}, {0.f, 0.f, 20.f}, 3);
        TrackSpline::NearRun run;
        // Settled well within, near the start of the line.
        ASSERT_TRUE(spline->ProjectsWithin({0.1f, 0.f, 2.f}, 4.f, 0.0, 1.0, &run));
        c.apply(*spline);
        // A point next to the one settled, which the run alone would settle before the change.
        const Vector3 next{0.2f, 0.f, 2.05f};
        const bool alone = spline->ProjectsWithin(next, c.sqrDistance, c.from, c.to);
        // Only unchanged is the point still within; after every change it is beyond.
        EXPECT_EQ(alone, std::string(c.change) == "nothing");
        // Copied before the next call, which is handed the run and may update it; the copy still
        // holds what was settled before the change.
        TrackSpline::NearRun quick = run;
        EXPECT_EQ(spline->ProjectsWithin(next, c.sqrDistance, c.from, c.to, &run), alone);
        // Only a false yes is ruled out. Where the point is within, the run is free not to settle
        // it, since the full test gives the answer anyway.
        if (!alone) {
            EXPECT_FALSE(spline->RunSettlesWithin(next, c.sqrDistance, quick, c.from, c.to));
        }
    }
}

TEST_F(TrackSplineCacheTest, RewritingThePointsItHoldsDoesNotRebuild) {
    auto* spline = MakeStraight({0, 0, 0}, {0, 0, 10}, 3);
    // A shifted and turned spline makes the round trip real: points are read in world space and
    // turned back to local, which can alter the last bits of a float. Such a difference must not
    // count as a change, or a listener that writes points back would set off a rebuild every
    // frame.
    spline->GetTransform()->SetPosition({5, 0, 5});
    spline->GetTransform()->SetRotation(Quaternion::Euler(0, 30, 0));
    RunFrames(1);
    Counter counter;
    spline->onRebuild.Add({&counter, &Counter::Count});
    // What a tile join does every time its spline rebuilds: write a point back in world space.
    for (int i = 0; i < 5; ++i) {
        spline->SetPoint(2, spline->GetPoint(2));
        spline->SetPoints(spline->GetPoints());
        RunFrames(1);
    }
    EXPECT_EQ(counter.count, 0);
}

TEST_F(TrackSplineCacheTest, BadPointIndexIsReportedAndIgnored) {
    CaptureLog();
    auto* spline = MakeStraight({0, 0, 0}, {0, 0, 10});
    spline->SetName("Tile 3");
    // Two points have the indices 0 and 1, so 2 is the first one out of range. The write is
    // dropped and the length stays 10.
    spline->SetPoint(2, TrackPoint::At({1, 1, 1}));
    EXPECT_TRUE(LogContains("TrackSpline 'Tile 3': no control point 2 to set"));
    EXPECT_NEAR(spline->CalculateLength(), 10.0f, 1e-3f);
    // A bad read still returns a point, at the origin, where point 0 stands as well.
    EXPECT_NEAR(Vector3::Distance(spline->GetPoint(-1).position, {0, 0, 0}), 0.0f, 1e-6f);
    EXPECT_TRUE(LogContains("no control point -1 to read"));
}

TEST_F(TrackSplineCacheTest, PointsAreReadAndWrittenInEitherSpaceAndFollowTheTransform) {
    auto* spline = MakeStraight({0, 0, 0}, {0, 0, 10});
    Transform* t = spline->GetTransform();
    t->SetPosition({100, 0, 0});
    t->SetRotation(Quaternion::Euler(0, 90, 0));
    RunFrames(1);
    // Local (0,0,10) rotated a quarter turn about y points along +x.
    EXPECT_NEAR(Vector3::Distance(spline->Evaluate(1.0).position, {110, 0, 0}), 0.0f, 1e-3f);
    // World space is the default; the local form has to be asked for.
    EXPECT_NEAR(Vector3::Distance(spline->GetPoint(1).position, {110, 0, 0}), 0.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(spline->GetPoint(1, SplineSpace::Local).position, {0, 0, 10}), 0.0f, 1e-3f);

    TrackPoint world = TrackPoint::At({100, 0, -20});
    world.normal = Vector3::Right();
    spline->SetPoint(1, world, SplineSpace::World);
    const TrackPoint local = spline->GetPoint(1, SplineSpace::Local);
    // The offset from the object is (0, 0, -20), and undoing the quarter turn takes -z to +x,
    // which gives (20, 0, 0).
    EXPECT_NEAR(Vector3::Distance(local.position, {20, 0, 0}), 0.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(local.backHandle, {20, 0, 0}), 0.0f, 1e-3f);
    // A normal is a direction: it is turned but not shifted. World +x is the spline's local +z.
    EXPECT_NEAR(Vector3::Distance(local.normal, Vector3::Forward()), 0.0f, 1e-4f);
    EXPECT_NEAR(spline->CalculateLength(), 20.0f, 1e-3f);
}

TEST_F(TrackSplineCacheTest, NotANumberPercentsAndDistancesReadAsSafeValues) {
    auto* spline = MakeStraight({0, 0, 0}, {0, 0, 10});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Comparisons with a NaN are false, so a plain pair of range checks would let it through; it
    // has to read as the start instead.
    EXPECT_NEAR(spline->Evaluate(nan).position.z, 0.0f, 1e-6f);
    EXPECT_DOUBLE_EQ(spline->Travel(0.4, std::numeric_limits<float>::quiet_NaN()), 0.4);
    // The start reads as 0, which leaves the whole length.
    EXPECT_FLOAT_EQ(spline->CalculateLength(nan, 1.0), 10.0f);
    // A closed spline has no end to stop an infinite distance, and wrapping infinity leaves no
    // usable remainder, so the position is kept.
    spline->SetClosed(true);
    EXPECT_DOUBLE_EQ(spline->Travel(0.4, std::numeric_limits<float>::infinity()), 0.4);
}

TEST_F(TrackSplineCacheTest, EmptyAndSinglePointSplinesAnswerSafely) {
    auto* empty = MakeSpline({});
    EXPECT_EQ(empty->SampleCount(), 0);
    EXPECT_FLOAT_EQ(empty->CalculateLength(), 0.0f);
    EXPECT_DOUBLE_EQ(empty->Travel(0.3, 5.0f), 0.3);
    // With nothing to project onto, this form leaves the caller's sample as it was, so the 0.7 set
    // beforehand must survive.
    TrackSample untouched;
    untouched.percent = 0.7;
    empty->Project({1, 2, 3}, untouched);
    EXPECT_DOUBLE_EQ(untouched.percent, 0.7);

    auto* single = MakeSpline({TrackPoint::At({4, 5, 6})});
    // No segments, but the closing sample remains: every percent and every projection answers with
    // that one point.
    EXPECT_EQ(single->SampleCount(), 1);
    EXPECT_NEAR(Vector3::Distance(single->Evaluate(0.5).position, {4, 5, 6}), 0.0f, 1e-6f);
    EXPECT_NEAR(Vector3::Distance(single->Project({0, 0, 0}).position, {4, 5, 6}), 0.0f, 1e-6f);
}

} // namespace
