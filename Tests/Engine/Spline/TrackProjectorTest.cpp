// The projector: nearest point to its target, the end-reached rule, the seam of a closed spline,
// triggers switched on and off, and junction nodes.
#include "Tests/Engine/Spline/SplineFixture.h"

#include "Engine/Core/Transform.h"
#include "Engine/Spline/TrackNode.h"
#include "Engine/Spline/TrackProjector.h"

#include <cstring>

using namespace Engine;

namespace {

// Receives both end events of a projector. The percent is read back from the projector while the
// event runs, not taken from the argument, so a test can see where the projector stood at that
// very moment. The projector pointer must be set before an end can be reported; MakeProjector does
// that.
struct EndLog {
    TrackProjector* projector = nullptr;
    std::vector<double> percents;
    int beginnings = 0;
    void OnEnd(double) { percents.push_back(projector->Percent()); }
    void OnBeginning(double) { ++beginnings; }
};

// Keeps the tracer handed over with each crossing, so the size is the number of crossings and the
// entries tell who crossed.
struct TriggerLog {
    std::vector<TrackTracer*> tracers;
    void OnCross(TrackTracer* tracer) { tracers.push_back(tracer); }
};

// Keeps each report as a pair of node and point index, in the order received.
struct NodeLog {
    std::vector<std::pair<TrackNode*, int>> passed;
    void OnPassed(TrackNode* node, int index) { passed.push_back({node, index}); }
};

class TrackProjectorTest : public Testing::SplineFixture {
protected:
    // Builds the target and the projector as separate objects and hooks both end events to log_. A
    // second call in one test replaces target_ and log_.projector but keeps what was logged
    // before, and both projectors then report into the same log; MoveTargetAndStep moves the
    // newest target alone.
    TrackProjector* MakeProjector(TrackSpline* spline, Vector3 targetAt) {
        target_ = GameObject::Create("Target")->GetTransform();
        target_->SetPosition(targetAt);
        auto* projector = GameObject::Create("Projector")->AddComponent<TrackProjector>();
        projector->SetSpline(spline);
        projector->SetProjectTarget(target_);
        log_.projector = projector;
        projector->onEndReached.Add({&log_, &EndLog::OnEnd});
        projector->onBeginningReached.Add({&log_, &EndLog::OnBeginning});
        return projector;
    }
    // One call is one movement: the frame takes the projector from the percent it had to the one
    // nearest the new position, however far apart the two are. Events between them are judged on
    // that single step.
    void MoveTargetAndStep(Vector3 position) {
        target_->SetPosition(position);
        RunFrames(1);
    }
    Transform* target_ = nullptr;
    EndLog log_;
};

TEST_F(TrackProjectorTest, KeepsTheNearestPointToItsTarget) {
    auto* spline = MakeStraight({0, 0, 0}, {0, 0, 20}, 3);
    auto* projector = MakeProjector(spline, {3, 1, 8});
    RunFrames(1);
    // 8 of 20 units along gives 0.4; the offsets of 3 in x and 1 in y are square to the line and
    // do not count.
    EXPECT_NEAR(projector->Percent(), 0.4, 1e-5);
    EXPECT_NEAR(Vector3::Distance(projector->CurrentSample().position, {0, 0, 8}), 0.0f, 1e-3f);
    EXPECT_NEAR(projector->CurrentSample().percent, projector->Percent(), 1e-12);

    // Without a target it projects its own object.
    projector->SetProjectTarget(nullptr);
    projector->GetTransform()->SetPosition({-1, 0, 15});
    RunFrames(1);
    // 15 / 20, now measured from the projector's own position.
    EXPECT_NEAR(projector->Percent(), 0.75, 1e-5);
}

TEST_F(TrackProjectorTest, ReportsTheEndWhenArrivingThereMovingForwardWithPercentOne) {
    auto* spline = MakeStraight({0, 0, 0}, {0, 0, 20});
    // 18 / 20 puts the first frame at 0.9, short of the end, so the next step has a forward
    // arrival to report.
    auto* projector = MakeProjector(spline, {0, 0, 18});
    RunFrames(1);
    EXPECT_TRUE(log_.percents.empty());
    // A target at 21 is past the end, so its nearest point is the end itself and the step goes
    // from 0.9 to 1.0.
    MoveTargetAndStep({0, 0, 21});
    ASSERT_EQ(log_.percents.size(), 1u);
    EXPECT_DOUBLE_EQ(log_.percents[0], 1.0);
    MoveTargetAndStep({0, 0, 23});
    EXPECT_EQ(log_.percents.size(), 1u) << "staying past the end is one arrival";

    // One step from 1.0 back to 0.0: the same jump in size as a full run forward, but its
    // direction makes it a beginning.
    MoveTargetAndStep({0, 0, -2});
    EXPECT_EQ(log_.percents.size(), 1u) << "arriving at the start is not the end";
    EXPECT_EQ(log_.beginnings, 1);

    // Scrubbing by hand never reports an end.
    projector->SetPercent(1.0, false, false);
    // The two flags ask for triggers and nodes; even with both on, a jump from 1.0 to 0.0 set by
    // hand leaves the end events silent.
    projector->SetPercent(0.0, true, true);
    EXPECT_EQ(log_.percents.size(), 1u);
    EXPECT_EQ(log_.beginnings, 1);
}

// The road follower's hop: continue on the next spline at the distance still ahead on the old one.
struct TileHop {
    TrackProjector* projector;
    TrackSpline* next;
    void OnEnd(double) {
        // Must be worked out before SetSpline, while the projector still answers for the old
        // spline. The event comes at percent 1.0, so here it is 20 * (1 - 1) = 0.
        const float ahead =
            projector->Spline()->CalculateLength() * static_cast<float>(1.0 - projector->Percent());
        projector->SetSpline(next);
        projector->RebuildImmediate();
        // Travel has to follow SetSpline, as it measures along the spline now held. Nothing is
        // left ahead, so it returns 0.0, and the false flags keep the placement from firing
        // triggers or nodes.
        projector->SetPercent(projector->Travel(0.0, ahead), false, false);
    }
};

TEST_F(TrackProjectorTest, EndHandlerCanMoveTheProjectorOntoTheNextSpline) {
    auto* first = MakeStraight({0, 0, 0}, {0, 0, 20});
    auto* second = MakeStraight({0, 0, 20}, {0, 0, 40});
    auto* projector = MakeProjector(first, {0, 0, 19});
    TileHop hop{projector, second};
    projector->onEndReached.Add({&hop, &TileHop::OnEnd});
    RunFrames(1);
    // 22 is past the end of the first spline and 2 units into the second. The projector arrives at
    // 1.0 on the first, and the handler swaps splines within that same frame.
    MoveTargetAndStep({0, 0, 22});
    EXPECT_EQ(projector->Spline(), second);
    EXPECT_DOUBLE_EQ(projector->Percent(), 0.0) << "the handler's placement stands";
    // The next frame projects onto the second spline: 2.5 of 20 units is 0.125. In the frame of
    // the hop the target stood at 2 / 20 = 0.1, yet the percent stayed at the handler's 0.0.
    MoveTargetAndStep({0, 0, 22.5f});
    EXPECT_NEAR(projector->Percent(), 0.125, 1e-5);
}

TEST_F(TrackProjectorTest, CrossingTheSeamOfAClosedSplineCountsAsArrivingAtTheEnd) {
    auto* circle = MakeCircle(10.0f);
    auto* projector = MakeProjector(circle, circle->Evaluate(0.97).position);
    RunFrames(1);
    // Fixes the starting percent just before the seam without firing anything, so the step below
    // starts from exactly there.
    projector->SetPercent(0.97, false, false);
    // From 0.97 to 0.02 is 0.05 forward across the seam or 0.95 backward; the step has to count as
    // the short way, forward.
    MoveTargetAndStep(circle->Evaluate(0.02).position);
    ASSERT_EQ(log_.percents.size(), 1u);
    EXPECT_DOUBLE_EQ(log_.percents[0], 1.0);
    EXPECT_NEAR(projector->Percent(), 0.02, 1e-4) << "no handler moved it, so it carries on past the seam";
    MoveTargetAndStep(circle->Evaluate(0.5).position);
    EXPECT_EQ(log_.percents.size(), 1u);
    // Crossing the seam forward is one event, not an end followed by a beginning.
    EXPECT_EQ(log_.beginnings, 0);
}

TEST_F(TrackProjectorTest, TriggersFireOnlyWhileSwitchedOnAndAskedFor) {
    auto* spline = MakeStraight({0, 0, 0}, {0, 0, 20});
    // The trigger at 0.5 lies at z 10 and the one at 0.6 at z 12, so each move between z 2 (0.1)
    // and z 18 (0.9) crosses both.
    TrackTrigger& both = spline->AddTrigger(0.5);
    TrackTrigger& forwardOnly = spline->AddTrigger(0.6, TrackTrigger::Type::Forward);
    TriggerLog bothLog, forwardLog;
    both.onCross.Add({&bothLog, &TriggerLog::OnCross});
    forwardOnly.onCross.Add({&forwardLog, &TriggerLog::OnCross});
    auto* projector = MakeProjector(spline, {0, 0, 2});
    RunFrames(1);

    projector->SetTriggersEnabled(false);
    MoveTargetAndStep({0, 0, 18});
    MoveTargetAndStep({0, 0, 2});
    EXPECT_TRUE(bothLog.tracers.empty());
    EXPECT_TRUE(forwardLog.tracers.empty());

    // The projector is back at 0.1 by now. The crossings made while triggers were off are not made
    // up for later, so the next forward step adds exactly one to each log.
    projector->SetTriggersEnabled(true);
    MoveTargetAndStep({0, 0, 18});
    ASSERT_EQ(bothLog.tracers.size(), 1u);
    EXPECT_EQ(bothLog.tracers[0], projector);
    EXPECT_EQ(forwardLog.tracers.size(), 1u);
    MoveTargetAndStep({0, 0, 2});
    EXPECT_EQ(bothLog.tracers.size(), 2u);
    EXPECT_EQ(forwardLog.tracers.size(), 1u) << "a forward trigger ignores backward crossings";

    projector->SetPercent(0.9, false, false);
    EXPECT_EQ(bothLog.tracers.size(), 2u) << "asked not to check triggers";
    // Going back from 0.9 crosses both triggers again, but only the two-way one answers, which
    // brings it to three.
    projector->SetPercent(0.1, true, false);
    EXPECT_EQ(bothLog.tracers.size(), 3u);
}

TEST_F(TrackProjectorTest, ReportsJunctionNodesPassedWhenAskedTo) {
    auto* spline = MakeStraight({0, 0, 0}, {0, 0, 20}, 3);
    auto* node = GameObject::Create("Node")->AddComponent<TrackNode>();
    // Point 1 of three evenly spaced points sits at 0.5, so both moves below pass the node.
    node->AddLink(spline, 1);
    auto* projector = MakeProjector(spline, {0, 0, 0});
    NodeLog nodes;
    projector->onNodePassed.Add({&nodes, &NodeLog::OnPassed});
    // The last flag asks for nodes and is off here, so passing 0.5 on the way to 0.8 reports
    // nothing.
    projector->SetPercent(0.8, true, false);
    EXPECT_TRUE(nodes.passed.empty());
    // Backward from 0.8 to 0.2 passes the same node, so direction does not matter to the report.
    projector->SetPercent(0.2, true, true);
    ASSERT_EQ(nodes.passed.size(), 1u);
    EXPECT_EQ(nodes.passed[0].first, node);
    EXPECT_EQ(nodes.passed[0].second, 1);
}

} // namespace

// A walk ahead scrubs the projector and reads the sample's place and direction: they must be
// bit for bit what SetPercent gives, on curves and where handles sit on their points (no
// derivative there), with nothing fired on the way.
TEST_F(TrackProjectorTest, ScrubbingGivesSetPercentsPlaceAndDirectionAndFiresNothing) {
    std::vector<TrackPoint> flatHandles = {TrackPoint::At({0, 0, 0}), TrackPoint::At({10, 0, 10}),
                                           TrackPoint::At({0, 0, 20})};
    TrackSpline* splines[] = {MakeCircle(12.f, 4), MakeStraight({0, 0, 0}, {5, 2, 30}, 3),
                              MakeSpline(flatHandles, false, 3)};
    for (TrackSpline* spline : splines) {
        TriggerLog triggers;
        spline->AddTrigger(0.5).onCross.Add({&triggers, &TriggerLog::OnCross});
        // Two projectors take the same percents in the same order, so each comparison sees equal
        // histories. No frame runs, so their targets never pull them away.
        auto* scrubbed = MakeProjector(spline, {0, 0, 0});
        auto* set = MakeProjector(spline, {0, 0, 0});
        // Both ends, values a hair away from them, points between samples, and 1.5 and -0.25
        // beyond the range. The sequence also passes the trigger at 0.5 in both directions.
        for (double percent : {0.0, 1e-9, 0.123456789, 1.0 / 3.0, 0.5, 0.74, 0.999999, 1.0, 1.5, -0.25}) {
            scrubbed->ScrubTo(percent);
            set->SetPercent(percent, false, false);
            EXPECT_EQ(scrubbed->Percent(), set->Percent()) << percent;
            const TrackSample& a = scrubbed->CurrentSample();
            const TrackSample& b = set->CurrentSample();
            EXPECT_EQ(a.percent, b.percent) << percent;
            EXPECT_TRUE(a.position.x == b.position.x && a.position.y == b.position.y &&
                        a.position.z == b.position.z)
                << percent;
            EXPECT_TRUE(a.forward.x == b.forward.x && a.forward.y == b.forward.y &&
                        a.forward.z == b.forward.z)
                << percent;
        }
        EXPECT_TRUE(triggers.tracers.empty());
        EXPECT_TRUE(log_.percents.empty() && log_.beginnings == 0) << "scrubbing never reports an end";
    }
}

TEST_F(TrackProjectorTest, ScrubbingAlongLandsWhereTravellingAndThenScrubbingDoes) {
    TrackSpline* splines[] = {MakeCircle(12.f, 4), MakeStraight({0, 0, 0}, {5, 2, 30}, 3)};
    for (TrackSpline* spline : splines) {
        auto* along = MakeProjector(spline, {0, 0, 0});
        auto* stepwise = MakeProjector(spline, {0, 0, 0});
        for (double start : {0.0, 0.2, 0.5, 0.97, 1.0}) {
            // 0 stays put and 500 exceeds both splines: the circle is about 75 units round, so it
            // laps several times, while the straight is about 30.5 long and stops at its end.
            for (float distance : {0.f, 0.37f, 6.f, 40.f, 500.f}) {
                for (TrackDirection direction : {TrackDirection::Forward, TrackDirection::Backward}) {
                    along->ScrubAlong(start, distance, direction);
                    stepwise->ScrubTo(stepwise->Travel(start, distance, direction));
                    const TrackSample& a = along->CurrentSample();
                    const TrackSample& b = stepwise->CurrentSample();
                    ASSERT_EQ(along->Percent(), stepwise->Percent()) << start << " " << distance;
                    // Comparing bytes is stricter than ==, which takes 0.0 and -0.0 as equal.
                    ASSERT_TRUE(std::memcmp(&a.position, &b.position, sizeof a.position) == 0 &&
                                std::memcmp(&a.forward, &b.forward, sizeof a.forward) == 0 &&
                                a.percent == b.percent)
                        << start << " " << distance;
                }
            }
        }
    }
}

// The tracer holds its spline's life token: once the spline is gone it reads as none, and a
// walk ahead only moves the percent.
TEST_F(TrackProjectorTest, AProjectorLetsGoOfADestroyedSpline) {
    auto* spline = MakeStraight({0, 0, 0}, {0, 0, 20});
    auto* projector = MakeProjector(spline, {0, 0, 5});
    RunFrames(1);
    // A copy, because the projector's own sample is compared with it after the spline is gone.
    const TrackSample before = projector->CurrentSample();
    Object::DestroyImmediate(spline->GetGameObject());
    EXPECT_EQ(projector->Spline(), nullptr);
    // On the living spline 5 units would add 5 / 20 and give 0.5. Without one the start percent is
    // taken as it is and the distance is dropped, while the last sample stays in place.
    projector->ScrubAlong(0.25, 5.f, TrackDirection::Forward);
    EXPECT_EQ(projector->Percent(), 0.25) << "no spline to travel along";
    EXPECT_EQ(projector->CurrentSample().position.z, before.position.z);
    RunFrames(1); // its update finds no spline and does nothing
    EXPECT_EQ(projector->Percent(), 0.25);
}
