// The follower: wrap modes, the end-reached rules its callers build on, carrying its object and
// the update timing.
#include "Tests/Engine/Spline/SplineFixture.h"

#include "Engine/Core/Transform.h"
#include "Engine/Spline/TrackFollower.h"

using namespace Engine;

namespace {

// Records end events with the follower's state while the handler runs.
struct EndLog {
    // Must be set before the first end event, because OnEnd reads through it.
    TrackFollower* follower = nullptr;
    // The percent passed to the handler, and the one the follower itself reports at that moment.
    // Keeping both shows whether the follower was already updated when it raised the event.
    std::vector<double> arguments, percents;
    int beginnings = 0;
    void OnEnd(double percent) {
        arguments.push_back(percent);
        percents.push_back(follower->Percent());
    }
    void OnBeginning(double) { ++beginnings; }
};

class TrackFollowerTest : public Testing::SplineFixture {
protected:
    TrackFollower* MakeFollower(TrackSpline* spline, TrackFollower::WrapMode mode, float speed,
                                double percent) {
        auto* follower = GameObject::Create("Follower")->AddComponent<TrackFollower>();
        follower->SetSpline(spline);
        follower->SetWrapMode(mode);
        follower->SetFollowSpeed(speed);
        // The start percent is set before the handlers are added, so placing the follower can
        // never appear in the log.
        follower->SetPercent(percent, false, false);
        // A second call points the shared log at the newer follower, so a test with two followers
        // cannot tell their events apart.
        log_.follower = follower;
        follower->onEndReached.Add({&log_, &EndLog::OnEnd});
        follower->onBeginningReached.Add({&log_, &EndLog::OnBeginning});
        return follower;
    }
    EndLog log_;
};

TEST_F(TrackFollowerTest, DefaultStopsAtTheEndAndReportsItOnce) {
    auto* spline = MakeStraight({0, 0, 0}, {0, 0, 10});
    auto* follower = MakeFollower(spline, TrackFollower::WrapMode::Default, 5.0f, 0.9);
    RunFrames(1, 0.1f);
    // 5 m/s for 0.1 s is 0.5 m, or 0.05 of the 10 m spline.
    EXPECT_NEAR(follower->Percent(), 0.95, 1e-6);
    EXPECT_TRUE(log_.arguments.empty());
    // The first of these frames reaches the end and the other four rest there, so five frames
    // still give one event.
    RunFrames(5, 0.1f);
    EXPECT_DOUBLE_EQ(follower->Percent(), 1.0);
    ASSERT_EQ(log_.arguments.size(), 1u) << "resting at the end reports nothing more";
    EXPECT_DOUBLE_EQ(log_.arguments[0], 1.0);
    EXPECT_DOUBLE_EQ(log_.percents[0], 1.0);
}

TEST_F(TrackFollowerTest, LoopReportsAfterWrappingWithTheOvershootAsPercent) {
    auto* spline = MakeStraight({0, 0, 0}, {0, 0, 10});
    auto* follower = MakeFollower(spline, TrackFollower::WrapMode::Loop, 5.0f, 0.98);
    RunFrames(1, 0.1f); // 0.5 m: 0.2 m to the end, 0.3 m past it
    ASSERT_EQ(log_.arguments.size(), 1u);
    // 9.8 m plus 0.5 m is 10.3 m. The 0.3 m past the end are 0.03 of the spline.
    EXPECT_NEAR(log_.arguments[0], 0.03, 1e-6);
    EXPECT_NEAR(log_.percents[0], 0.03, 1e-6) << "the percent already holds the overshoot in the handler";
    EXPECT_NEAR(follower->Percent(), 0.03, 1e-6);
    RunFrames(1, 0.1f);
    EXPECT_EQ(log_.arguments.size(), 1u);
    EXPECT_NEAR(follower->Percent(), 0.08, 1e-6);
}

// A handler that moves the follower onto the next spline the way a car hops from tile to tile:
// the old spline's length times the percent, travelled from the new spline's start.
struct TileHop {
    TrackFollower* follower;
    TrackSpline* next;
    void OnEnd(double percent) {
        // Turns the percent back into metres, 10 m * 0.03 = 0.3 m. It has to come before
        // SetSpline, after which Spline() would give the length of the new one.
        const float carried = follower->Spline()->CalculateLength() * static_cast<float>(percent);
        follower->SetSpline(next);
        follower->RebuildImmediate();
        // Travel turns the metres into a percent of the new spline, so this has to follow the
        // switch.
        follower->SetPercent(follower->Travel(0.0, carried), false, false);
    }
};

TEST_F(TrackFollowerTest, LoopOvershootCarriesItsDistanceOntoTheNextSpline) {
    auto* first = MakeStraight({0, 0, 0}, {0, 0, 10});
    auto* second = MakeStraight({0, 0, 10}, {0, 0, 30});
    auto* follower = MakeFollower(first, TrackFollower::WrapMode::Loop, 5.0f, 0.98);
    TileHop hop{follower, second};
    follower->onEndReached.Add({&hop, &TileHop::OnEnd});
    RunFrames(1, 0.1f);
    EXPECT_EQ(follower->Spline(), second);
    // 0.3 m of 20 m is 0.015. Keeping the old percent of 0.03 would put the follower 0.6 m along
    // instead.
    EXPECT_NEAR(follower->Percent(), 0.3 / 20.0, 1e-5);
    EXPECT_NEAR(follower->GetTransform()->Position().z, 10.3f, 1e-3f) << "the object is placed after the hop";
}

TEST_F(TrackFollowerTest, PingPongTurnsRoundAtBothEnds) {
    auto* spline = MakeStraight({0, 0, 0}, {0, 0, 10});
    auto* follower = MakeFollower(spline, TrackFollower::WrapMode::PingPong, 5.0f, 0.98);
    RunFrames(1, 0.1f);
    // 0.98 + 0.05 is 1.03, and the 0.03 beyond the end is turned back to 0.97.
    EXPECT_NEAR(follower->Percent(), 0.97, 1e-6) << "the overshoot is reflected";
    EXPECT_EQ(follower->Direction(), TrackDirection::Backward);
    ASSERT_EQ(log_.arguments.size(), 1u);
    // The follower still runs backward here: 0.02 - 0.05 is -0.03, which is reflected to 0.03 and
    // turns it forward again.
    follower->SetPercent(0.02, false, false);
    RunFrames(1, 0.1f);
    EXPECT_NEAR(follower->Percent(), 0.03, 1e-6);
    EXPECT_EQ(follower->Direction(), TrackDirection::Forward);
    EXPECT_EQ(log_.beginnings, 1);
}

TEST_F(TrackFollowerTest, CarriesItsObjectFacingAlongTheSpline) {
    auto* circle = MakeCircle(10.0f);
    // With a speed of 0 the percent stays at 0.3, so the frame only places the object.
    auto* follower = MakeFollower(circle, TrackFollower::WrapMode::Loop, 0.0f, 0.3);
    RunFrames(1);
    const TrackSample s = circle->Evaluate(0.3);
    const Transform* t = follower->GetTransform();
    EXPECT_NEAR(Vector3::Distance(t->Position(), s.position), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(t->Forward(), s.forward), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(t->Up(), s.up), 0.0f, 1e-4f);

    // The percent still changes, but the object has to stay at the sample for 0.3.
    follower->SetMovesObject(false);
    follower->SetPercent(0.6, false, false);
    RunFrames(1);
    EXPECT_NEAR(Vector3::Distance(t->Position(), s.position), 0.0f, 1e-4f);
}

TEST_F(TrackFollowerTest, UpdatesEitherEachFrameOrEachPhysicsStep) {
    auto* spline = MakeStraight({0, 0, 0}, {0, 0, 100});
    auto* perFrame = MakeFollower(spline, TrackFollower::WrapMode::Default, 10.0f, 0.0);
    auto* perStep = MakeFollower(spline, TrackFollower::WrapMode::Default, 10.0f, 0.0);
    perStep->SetUpdateTiming(TrackTracer::UpdateTiming::PhysicsStep);
    RunFrames(1, 0.01f); // shorter than one physics step of 0.02 s
    // 10 m/s for 0.01 s is 0.1 m of 100 m.
    EXPECT_NEAR(perFrame->Percent(), 0.001, 1e-6);
    EXPECT_DOUBLE_EQ(perStep->Percent(), 0.0);
    RunFrames(1, 0.05f); // the accumulated 0.06 s hold three steps
    // Both followers have now covered 0.06 s, or 0.6 m: one in two frames, the other in three
    // steps of 0.02 s.
    EXPECT_NEAR(perFrame->Percent(), 0.006, 1e-6);
    EXPECT_NEAR(perStep->Percent(), 0.006, 1e-6);
}

TEST_F(TrackFollowerTest, DisabledFollowerStaysPut) {
    auto* spline = MakeStraight({0, 0, 0}, {0, 0, 10});
    auto* follower = MakeFollower(spline, TrackFollower::WrapMode::Default, 5.0f, 0.2);
    follower->SetEnabled(false);
    RunFrames(3, 0.1f);
    // Enabled, it would have reached 0.35 in these three frames. The exact comparison shows that
    // it did not move at all.
    EXPECT_DOUBLE_EQ(follower->Percent(), 0.2);
}

} // namespace
