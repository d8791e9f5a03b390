// The predicted path: both modes, the centre-line fill, the road's end, the closed line's seam,
// and the car's projector left exactly as it was.
#include "Engine/Spline/TrackProjector.h"
#include "Runtime/Cars/CarStatsSO.h"
#include "Runtime/Cars/Drift/ITrajectoryPrediction.h"
#include "Runtime/Cars/Movement/DriftCarForceCalculator.h"
#include "Runtime/Cars/Movement/RacePathCalculator.h"
#include "Runtime/Race/Prediction/DriftCarTrajectoryPredictionService.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionAccuracyInformationSo.h"
#include "Tests/Runtime/Cars/TestRoad.h"
#include "Tests/Support/EngineFixture.h"

namespace {

using Engine::Vector3;
using namespace Tarvio::Race;

// Keeps what it was asked to draw.
class RecordingDisplay : public ITrajectoryPrediction {
public:
    TrajectoryPredictionAccuracyInformationSo* TrajectoryPredictionAccuracySettings() const override {
        return settings;
    }
    void Initialize(Tarvio::Cars::Car*, Tarvio::Cars::CarRoadFollower*) override {}
    void CreateTrajectory(Vector3, float) override {}
    // Each call replaces the stored path, so a test that predicts several times sees only the
    // latest one.
    void CreateTrajectory(const std::vector<Vector3>& p, Vector3) override { positions = p; }
    void ClearTrajectory() override { ++clears; }

    TrajectoryPredictionAccuracyInformationSo* settings = nullptr;
    std::vector<Vector3> positions;
    int clears = 0;
};

// Wires a real projector, force calculator and prediction service to the recording display. A test
// calls Build once with its road, adjusts settings_ if needed, then calls Predict and reads
// display_.positions.
class PredictionServiceTest : public Testing::EngineFixture {
protected:
    // Must run before Predict, which needs the projector and the service made here. The projector
    // starts on the race line's spline; a test that wants another spline sets it afterwards.
    void Build(Testing::TestRoad built) {
        road_ = built;
        projector_ = Engine::GameObject::Create("Car")->AddComponent<Engine::TrackProjector>();
        projector_->SetSpline(road_.raceLine->GetSpline());
        calculator_ =
            std::make_unique<Tarvio::Cars::DriftCarForceCalculator>(&stats_, projector_, &pathCalculator_);
        service_ = std::make_unique<DriftCarTrajectoryPredictionService>(projector_, calculator_.get());
        display_.settings = &settings_;
        service_->SetTrajectoryPredictionController(&display_, nullptr, nullptr);
    }
    // Places the car's projector first and starts the prediction from the position sampled there,
    // so the start point and the projector agree. The percent counts along whichever spline the
    // projector holds at that moment; without a path the race line is used.
    void Predict(double percent, Vector3 force, float speed, Tarvio::Levels::IRacePath* path = nullptr) {
        projector_->SetPercent(percent, false, false);
        const Vector3 at = projector_->CurrentSample().position;
        service_->GenerateMovementTrajectory(at, path ? path : road_.raceLine, Vector3::Forward(), force,
                                             speed);
    }

    Testing::TestRoad road_;
    Tarvio::Cars::CarStatsSO stats_;
    Tarvio::Cars::RacePathCalculator pathCalculator_;
    TrajectoryPredictionAccuracyInformationSo settings_;
    // Belongs to the game object made in Build; the fixture only points to it.
    Engine::TrackProjector* projector_ = nullptr;
    std::unique_ptr<Tarvio::Cars::DriftCarForceCalculator> calculator_;
    std::unique_ptr<DriftCarTrajectoryPredictionService> service_;
    RecordingDisplay display_;
};

TEST_F(PredictionServiceTest, DistanceModeGivesTwentyPointsHalfAMetreApart) {
    Build(Testing::BuildStraightRoad(4, 25.f));
    // Switched on beforehand so that the check at the end can tell whether the prediction left the
    // triggers as they were.
    projector_->SetTriggersEnabled(true);
    Predict(0.1, Vector3::Forward(), 20.f);
    ASSERT_EQ(display_.positions.size(), 20u);
    // The first point is the car's own position, so 20 points make 19 gaps.
    const float startZ = display_.positions[0].z;
    for (size_t i = 1; i < display_.positions.size(); ++i)
        EXPECT_NEAR(display_.positions[i].z - display_.positions[i - 1].z, 0.5f, 0.02f) << i;
    // The car's projector is exactly as before.
    EXPECT_EQ(projector_->Spline(), road_.raceLine->GetSpline());
    EXPECT_DOUBLE_EQ(projector_->Percent(), 0.1);
    EXPECT_FLOAT_EQ(projector_->CurrentSample().position.z, startZ);
    EXPECT_TRUE(projector_->TriggersEnabled());
}

// Neither force has a part along the road, yet the path must still advance: x stays at 0 and the
// 19 gaps of 0.5 m add up to 9.5 m.
TEST_F(PredictionServiceTest, ASidewaysOrBackwardForceFollowsTheCentreLine) {
    Build(Testing::BuildStraightRoad(4, 25.f));
    for (Vector3 force : {Vector3::Right(), Vector3::Back()}) {
        Predict(0.2, force, 30.f);
        ASSERT_EQ(display_.positions.size(), 20u);
        EXPECT_NEAR(display_.positions[1].x, 0.f, 1e-3f);
        EXPECT_NEAR(display_.positions[1].z - display_.positions[0].z, 0.5f, 0.06f);
        EXPECT_NEAR(display_.positions[19].z - display_.positions[0].z, 9.5f, 0.05f);
    }
}

TEST_F(PredictionServiceTest, TimeModeStopsAfterAZeroStep) {
    Build(Testing::BuildStraightRoad(4, 25.f));
    settings_.checkByDistance = false;
    // At speed 0 the first timed step covers no distance. The path keeps that one repeated point
    // and ends, instead of filling up with 20 equal ones.
    Predict(0.1, Vector3::Forward(), 0.f);
    ASSERT_EQ(display_.positions.size(), 2u);
    EXPECT_EQ(display_.positions[1], display_.positions[0]);
    Predict(0.1, Vector3::Forward(), 20.f); // 1 s at 20: 19 steps of 1 m
    ASSERT_EQ(display_.positions.size(), 20u);
    EXPECT_NEAR(display_.positions[19].z - display_.positions[0].z, 19.f, 0.1f);
}

// The speed's present change is carried through the horizon by the settings' share, never past
// the speed it heads for; with no share the prediction keeps a steady speed.
TEST_F(PredictionServiceTest, ThePresentSpeedChangeCarriesOnByTheTrendShare) {
    Build(Testing::BuildStraightRoad(4, 25.f));
    settings_.checkByDistance = false; // 20 steps of 0.05 s
    struct Case {
        float share;
        // A size without a sign: whether the speed rises or falls follows from the speed it heads
        // for, as in the case of 18 toward 14.
        float change;
        float toward;
        float reach; // metres covered by the 19 predicted steps from 20 units per second
    };
    // The n-th step, counted from 0, runs at 20 plus or minus share x change x 0.05 x n, held at
    // the target. Share 1 and change 10 add 0.5 per step: 19 m + 0.05 x 0.5 x 171 = 23.275 m.
    // Toward 14 the speed drops by 0.9 per step and is held from the seventh step on, giving
    // 14.455 m. Change 100 reaches 22 after one step: 1 + 18 x 1.1 = 20.8 m.
    for (Case c :
         {Case{0.f, 10.f, 30.f, 19.f}, Case{1.f, 10.f, 30.f, 23.275f}, Case{0.5f, 10.f, 30.f, 21.1375f},
          Case{1.f, 18.f, 14.f, 14.455f}, Case{1.f, 100.f, 22.f, 20.8f}}) {
        settings_.inputTrendShare = c.share;
        // Set before Predict, since the path is computed during that call.
        service_->SetSpeedTrend(c.change, c.toward);
        Predict(0.1, Vector3::Forward(), 20.f);
        ASSERT_EQ(display_.positions.size(), 20u);
        EXPECT_NEAR(display_.positions[19].z - display_.positions[0].z, c.reach, 0.1f)
            << c.share << " " << c.change << " " << c.toward;
    }
}

TEST_F(PredictionServiceTest, ThePredictionStopsWhereTheRoadEnds) {
    Build(Testing::BuildStraightRoad(2, 25.f));
    Tarvio::Levels::Tile* last = road_.tiles.back();
    // The percent now counts along the last tile alone: 0.84 of its 25 m is 21 m, plus the 25 m of
    // the first tile.
    projector_->SetSpline(last->Spline());
    Predict(0.84, Vector3::Forward(), 20.f, last); // 46 m: 4 m left on the road
    EXPECT_LT(display_.positions.size(), 20u);
    // 4 m at 0.5 m a step leaves room for about 8 steps, so a path much shorter than that stopped
    // too early.
    EXPECT_GE(display_.positions.size(), 8u);
    // The step that crosses the end is the last one kept.
    for (auto& p : display_.positions)
        EXPECT_LE(p.z, 50.6f);
    // The spline to find again is the tile's, set by this test, not the race line's from Build.
    EXPECT_EQ(projector_->Spline(), last->Spline());
}

TEST_F(PredictionServiceTest, OnTheClosedLineThePathCarriesOnPastTheSeam) {
    Build(Testing::BuildRingRoad(40.f, 4));
    // 20 m over 20 steps makes each step 1 m, long enough to carry the path well past the seam.
    settings_.predictionDistanceFuture = 20.f;
    // Placed here first only to read the tangent: on a ring the road's direction changes with the
    // percent, so a fixed forward force would not follow it.
    projector_->SetPercent(0.99, false, false);
    const Vector3 tangent = projector_->CurrentSample().forward;
    Predict(0.99, tangent, 20.f);
    ASSERT_EQ(display_.positions.size(), 20u);
    // A path stuck at the seam would show up as points lying almost on top of each other.
    for (size_t i = 1; i < display_.positions.size(); ++i)
        EXPECT_GT(Engine::Vector3::Distance(display_.positions[i], display_.positions[i - 1]), 0.4f) << i;
    // 20 m round a 251 m circle from 0.99 ends past the seam.
    const double endPercent = road_.raceLine->GetSpline()->Project(display_.positions.back()).percent;
    // 19 steps of 1 m are about 0.076 of the circle, so from 0.99 the path ends near 0.066. The
    // lower bound shows that it passed the seam, the upper one that it did not jump ahead.
    EXPECT_GT(endPercent, 0.03);
    EXPECT_LT(endPercent, 0.12);
    EXPECT_DOUBLE_EQ(projector_->Percent(), 0.99);
}

TEST_F(PredictionServiceTest, NoDisplayNoWorkAndClearingGoesToTheDisplay) {
    Build(Testing::BuildStraightRoad(1, 25.f));
    // Never given a display, so both calls on it must simply return.
    DriftCarTrajectoryPredictionService bare(projector_, calculator_.get());
    bare.GenerateMovementTrajectory({}, road_.raceLine, Vector3::Forward(), Vector3::Forward(), 10.f);
    bare.ClearTrajectoryLine();
    service_->ClearTrajectoryLine();
    // Exactly one clear: the one from the service that has the display.
    EXPECT_EQ(display_.clears, 1);
}

} // namespace
