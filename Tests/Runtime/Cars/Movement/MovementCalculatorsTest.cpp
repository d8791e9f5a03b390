// The drift movement's plain parts: the force step and its thresholds, the look-ahead on a chain
// of paths and across the closed line's seam, and the race progress over the seam and over laps.
#include "Engine/Spline/TrackProjector.h"
#include "Runtime/Architecture/Channels/FloatChannelSO.h"
#include "Runtime/Cars/CarStatsSO.h"
#include "Runtime/Cars/Movement/DriftCarForceCalculator.h"
#include "Runtime/Cars/Movement/DriftProgressCalculator.h"
#include "Runtime/Cars/Movement/RacePathCalculator.h"
#include "Tests/Runtime/Cars/TestRoad.h"
#include "Tests/Support/EngineFixture.h"

#include <cmath>

using namespace Engine;
using namespace Tarvio::Cars;

namespace {

// Calls the drift car's calculators directly, one step at a time, with no car object and no
// running frames. A projector set to a known percent tells where the car was on the line, and the
// new position is passed in by hand. The force step turns a direction toward the line, and the
// progress calculator measures the distance driven and publishes it on a channel as a share of the
// race. Nothing moves the projector between calls, so a test of several steps has to do that
// itself.
class MovementCalculatorsTest : public Testing::EngineFixture {
protected:
    TrackProjector* MakeProjector(TrackSpline* spline, double percent) {
        auto* projector_ = GameObject::Create("Projector")->AddComponent<TrackProjector>();
        projector_->SetSpline(spline);
        projector_->SetPercent(percent, false, false);
        return projector_;
    }
    CarStatsSO stats_;
    RacePathCalculator pathCalculator_;
};

// The pull is the offset to the line's nearest point, cut to length 1 and dropped whole below 0.5.
// At 0.49 it is zero, at exactly 0.5 it already counts, and at 3 it is cut to (-1, 0, 0).
TEST_F(MovementCalculatorsTest, ForceStepDropsAPullShorterThanHalfAUnit) {
    // The car beside a straight line along z; the line's nearest point is straight across.
    Testing::TestRoad road_ = Testing::BuildStraightRoad(1, 100.f);
    TrackProjector* projector_ = MakeProjector(road_.raceLine->GetSpline(), 0.5);
    DriftCarForceCalculator calculator(&stats_, projector_, &pathCalculator_);
    struct Case {
        float offset;
        Vector3 expectedForward;
    };
    for (Case c : {Case{0.49f, Vector3::Zero()}, Case{0.5f, Vector3{-0.5f, 0.f, 0.f}},
                   Case{3.f, Vector3{-1.f, 0.f, 0.f}}}) {
        // Cleared for each case, because the step turns the old force toward the new one and a
        // leftover would change the result.
        Vector3 forward{}, force{}, inertial{};
        const Vector3 start{c.offset, 0.f, 50.f};
        // 0.02 s x 75 turns the pull fully toward the line in one step.
        const Vector3 moved =
            calculator.CalculateForceMovement(forward, force, inertial, start, 10.f, 0.02f, road_.raceLine);
        EXPECT_EQ(forward, c.expectedForward) << c.offset;
        EXPECT_EQ(inertial, Vector3::Forward()) << c.offset;
        const float f = stats_.SidewaysFriction();
        // The pull weighs f and the line's direction 1 / f, so a larger friction favours the pull.
        const Vector3 combined = Vector3::ClampMagnitude(c.expectedForward * f + Vector3::Forward() / f, 1.f);
        // Starting from zero, the force takes handling x 0.02 of the combined direction, and the
        // move is that force times 10 x 0.02 = 0.2.
        EXPECT_EQ(force, combined * (stats_.MachineHandling() * 0.02f)) << c.offset;
        EXPECT_EQ(moved, force * (10.f * 0.02f)) << c.offset;
    }
}

TEST_F(MovementCalculatorsTest, CombinedDirectionIsNeverLongerThanOne) {
    Testing::TestRoad road_ = Testing::BuildStraightRoad(1, 100.f);
    TrackProjector* projector_ = MakeProjector(road_.raceLine->GetSpline(), 0.5);
    // With friction 1 both weights are 1, so the sum (-1, 0, 1) is 1.41 long and has to be cut
    // back to 1.
    stats_.sidewaysFriction = 1.f;
    stats_.machineHandling = 1000.f; // take the combined direction at once
    DriftCarForceCalculator calculator(&stats_, projector_, &pathCalculator_);
    Vector3 forward{}, force{}, inertial{};
    calculator.CalculateForceMovement(forward, force, inertial, {5.f, 0.f, 50.f}, 10.f, 0.02f,
                                      road_.raceLine);
    // Equal weights: the pull (-1, 0, 0) and the line (0, 0, 1) meet at 45 degrees, unit length.
    EXPECT_NEAR(force.Magnitude(), 1.f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(force, {-1.f, 0.f, 1.f}), 0.f, 0.01f);
}

// The share turned is handling x time, 2 x 0.1 = 0.2. The result is a plain blend, not brought
// back to unit length: (0.8, 0, 0.2) is about 0.82 long. The car stands on the line, so no pull
// takes part.
TEST_F(MovementCalculatorsTest, ForceDirectionTurnsAtTheMachineHandlingRate) {
    Testing::TestRoad road_ = Testing::BuildStraightRoad(1, 100.f);
    TrackProjector* projector_ = MakeProjector(road_.raceLine->GetSpline(), 0.5);
    stats_.machineHandling = 2.f;
    DriftCarForceCalculator calculator(&stats_, projector_, &pathCalculator_);
    Vector3 forward{}, force{1.f, 0.f, 0.f}, inertial{};
    calculator.CalculateForceMovement(forward, force, inertial, {0.f, 0.f, 50.f}, 0.f, 0.1f, road_.raceLine);
    // 20 % of the way from sideways toward the line's direction (clamped to unit length).
    EXPECT_EQ(force, (Vector3{0.8f, 0.f, 0.2f}));
}

TEST_F(MovementCalculatorsTest, InertialDirectionIsReadAheadOnTheLine) {
    // A quarter circle: the direction 0.5 s ahead at speed 20 is the one 10 units further on.
    Testing::TestRoad road_ = Testing::BuildRingRoad(40.f, 4);
    TrackSpline* line_ = road_.raceLine->GetSpline();
    TrackProjector* projector_ = MakeProjector(line_, 0.1);
    stats_.raceLineFollowingInertialOffsetCoefficient = 0.5f;
    DriftCarForceCalculator calculator(&stats_, projector_, &pathCalculator_);
    Vector3 forward{}, force{}, inertial{};
    calculator.CalculateForceMovement(forward, force, inertial, projector_->CurrentSample().position, 20.f,
                                      0.02f, road_.raceLine);
    const double expected = line_->Travel(0.1, 10.f);
    // 10 units on a circle of radius 40 turn the direction by about 14 degrees, so reading it at
    // the car itself would miss this tolerance by far.
    EXPECT_NEAR(Vector3::Angle(inertial, line_->Evaluate(expected).forward), 0.f, 0.2f);
}

// Percent 0.5 of the first tile is z = 5, and the distance is spent tile by tile: 12 on gives z =
// 17 in the second. The very end of the chain still counts (5 + 25 = 30); half a unit past it
// gives no sample, and neither does a negative distance.
TEST_F(MovementCalculatorsTest, LookAheadWalksAChainOfTiles) {
    Testing::TestRoad road_ = Testing::BuildStraightRoad(3, 10.f);
    Tarvio::Levels::Tile* first = road_.tiles[0];
    struct Case {
        double start;
        float distance;
        bool found;
        float z;
    };
    for (Case c : {Case{0.5, 2.f, true, 7.f}, Case{0.5, 12.f, true, 17.f}, Case{0.5, 25.f, true, 30.f},
                   Case{0.0, 0.f, true, 0.f}, Case{0.5, 25.5f, false, 0.f}, Case{0.5, -1.f, false, 0.f}}) {
        const auto sample = pathCalculator_.CalculateSplineSample(first, c.start, c.distance);
        ASSERT_EQ(sample.has_value(), c.found) << c.distance;
        if (c.found) {
            EXPECT_NEAR(sample->position.z, c.z, 0.05f) << c.distance;
        }
    }
}

// On the closed line the distance runs on past the end instead of giving no sample: 0.9 + 1.5 =
// 2.4 laps, and dropping the whole laps leaves 0.4.
TEST_F(MovementCalculatorsTest, LookAheadWrapsPastTheClosedLinesSeam) {
    Testing::TestRoad road_ = Testing::BuildRingRoad(30.f, 4);
    TrackSpline* line_ = road_.raceLine->GetSpline();
    const float length_ = line_->CalculateLength();
    // From 0.9, 1.5 laps on: 0.4 of the line, after passing the seam twice.
    const auto sample = pathCalculator_.CalculateSplineSample(road_.raceLine, 0.9, 1.5f * length_);
    ASSERT_TRUE(sample.has_value());
    EXPECT_NEAR(sample->percent, 0.4, 1e-4);
    EXPECT_NEAR(Vector3::Distance(sample->position, line_->EvaluatePosition(0.4)), 0.f, 1e-2f);
}

// A ring of radius 30, about 188 units a lap, with the projector starting on the seam at percent
// 0.
class RaceProgressTest : public MovementCalculatorsTest {
protected:
    void SetUp() override {
        MovementCalculatorsTest::SetUp();
        road_ = Testing::BuildRingRoad(30.f, 4);
        line_ = road_.raceLine->GetSpline();
        length_ = line_->CalculateLength();
        projector_ = MakeProjector(line_, 0.0);
        channel_ = AssetDatabase::Create<SOArchitecture::Channels::FloatChannelSO>("progress");
    }
    // Moves the projector as the car's own projector would follow it.
    void StepTo(DriftProgressCalculator& progress, double percent) {
        // Progress is counted first, while the projector still holds the previous percent; moving
        // the projector first would leave no distance between the two.
        progress.IncreasePathTraveled(line_->EvaluatePosition(percent), road_.raceLine);
        projector_->SetPercent(percent, false, false);
    }
    Testing::TestRoad road_;
    TrackSpline* line_ = nullptr;
    float length_ = 0.f;
    TrackProjector* projector_ = nullptr;
    SOArchitecture::Channels::FloatChannelSO* channel_ = nullptr;
};

TEST_F(RaceProgressTest, RaceLengthCoversEveryLap) {
    DriftProgressCalculator progress(channel_, projector_, road_.raceLine, 3);
    EXPECT_NEAR(progress.TotalRaceLength(), 3.f * length_, 1e-3f);
    DriftProgressCalculator noLaps(channel_, projector_, road_.raceLine, 0);
    noLaps.IncreasePathTraveled(line_->EvaluatePosition(0.1), road_.raceLine);
    EXPECT_EQ(channel_->LastValue(), 0.f); // no division by a zero length
}

// From 0.98 to 0.01 the car goes 0.03 of the lap, but just 0.98 to 0.99 is counted. The drop in
// percent is not taken for driving backwards.
TEST_F(RaceProgressTest, AStepAcrossTheSeamCountsOnlyTheStretchBeforeIt) {
    DriftProgressCalculator progress(channel_, projector_, road_.raceLine, 1);
    projector_->SetPercent(0.98, false, false);
    progress.IncreasePathTraveled(line_->EvaluatePosition(0.01), road_.raceLine);
    EXPECT_NEAR(progress.CurrentDistanceTraveled(), line_->CalculateLength(0.98, 0.99), 1e-2f);
    EXPECT_NEAR(channel_->LastValue(), progress.CurrentDistanceTraveled() / length_, 1e-6f);
}

TEST_F(RaceProgressTest, ProgressAccumulatesOverSeveralLaps) {
    DriftProgressCalculator progress(channel_, projector_, road_.raceLine, 3);
    // 250 steps of 0.01 are 2.5 laps. The percent starts again at each seam while the distance
    // keeps adding up, so the channel reads 2.5 / 3, about 0.83.
    for (int step = 1; step <= 250; ++step)
        StepTo(progress, std::fmod(step * 0.01, 1.0));
    EXPECT_NEAR(progress.CurrentDistanceTraveled(), 2.5f * length_, 0.01f * length_);
    EXPECT_NEAR(channel_->LastValue(), 2.5f / 3.f, 0.005f);
}

// A respawn takes off the stretch from the new percent up to the projector's: 0.5 back to 0.35 is
// 0.15 of the lap. From 0.9 back to 0.01 it is 0.89, more than the 0.35 left, so the distance
// stops at 0.
TEST_F(RaceProgressTest, RespawnTakesBackTheDistanceButNeverBelowZero) {
    DriftProgressCalculator progress(channel_, projector_, road_.raceLine, 1);
    for (int step = 1; step <= 50; ++step)
        StepTo(progress, step * 0.01);
    const float before = progress.CurrentDistanceTraveled();
    progress.DecreasePathTraveled(0.35f, road_.raceLine);
    EXPECT_NEAR(progress.CurrentDistanceTraveled(), before - 0.15f * length_, 0.01f);
    projector_->SetPercent(0.9, false, false);
    progress.DecreasePathTraveled(0.01f, road_.raceLine);
    EXPECT_EQ(progress.CurrentDistanceTraveled(), 0.f);
    EXPECT_EQ(channel_->LastValue(), 0.f);
}

} // namespace
