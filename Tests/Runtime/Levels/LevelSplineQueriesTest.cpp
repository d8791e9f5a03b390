// The cheap spline queries the race runs every physics step must answer exactly what the full
// ones do, bit for bit, on the splines of every authored level: EvaluateAlong is Evaluate's
// position and forward, the look-ahead point is the look-ahead sample's, a walk's scrub along is
// its travel and scrub, and the road test of a run of points with its hint is the one without.
#include "Engine/Math/Mathf.h"
#include "Engine/Spline/TrackProjector.h"
#include "Engine/Spline/TrackSpline.h"
#include "Runtime/Cars/CarStatsSO.h"
#include "Runtime/Cars/Movement/DriftCarForceCalculator.h"
#include "Runtime/Cars/Movement/RacePathCalculator.h"
#include "Runtime/Levels/Level.h"
#include "Runtime/Levels/Meshes/TileMesh.h"
#include "Runtime/Levels/RaceLinePath.h"
#include "Runtime/Race/Prediction/DriftCarTrajectoryPredictionService.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionAccuracyInformationSo.h"
#include "Scenes/Locations/LocationScene.h"
#include "Tests/Runtime/Levels/LevelsFixture.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Tarvio::Levels;
using Engine::TrackSpline;
using Engine::Vector3;

namespace {

bool Same(Vector3 a, Vector3 b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class LevelSplineQueriesTest : public Testing::LevelsFixture,
                               public ::testing::WithParamInterface<std::filesystem::path> {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        Scenes::BuildLocationContent(*scene_, GetParam().string());
        level_ = Level::Data().Level();
        ASSERT_NE(level_, nullptr);
        ASSERT_EQ(level_->Paths().size(), 1u);
        Tile* start = level_->Paths()[0]->Start();
        for (Tile* tile = start; tile && tiles_.size() < 1000; tile = tile->NextTile()) {
            tiles_.push_back(tile);
            if (tile->NextTile() == start) break;
        }
        ASSERT_GT(tiles_.size(), 4u);
    }

    Level* level_ = nullptr;
    std::vector<Tile*> tiles_;
};

TEST_P(LevelSplineQueriesTest, EvaluateAlongGivesEvaluatesPositionAndForward) {
    std::vector<const TrackSpline*> splines{level_->RacePath()->GetSpline()};
    for (Tile* tile : tiles_)
        splines.push_back(tile->Spline());
    for (const TrackSpline* spline : splines) {
        SCOPED_TRACE(spline->GetGameObject()->Name());
        // Evenly spread percents, every sample's own, and the clamped ones beyond both ends.
        std::vector<double> percents{-0.25, 0.0, 1.0, 1.5};
        for (int i = 1; i < 1500; ++i)
            percents.push_back(i / 1500.0 + 1e-7 * (i % 7));
        for (const auto& sample : spline->Samples())
            percents.push_back(sample.percent);
        for (double percent : percents) {
            const Engine::TrackSample full = spline->Evaluate(percent);
            Vector3 position, forward;
            ASSERT_TRUE(spline->EvaluateAlong(percent, position, forward));
            ASSERT_TRUE(Same(position, full.position) && Same(forward, full.forward)) << percent;
        }
    }
}

// Two percents evaluated side by side: each answer is the one it has alone, whichever of the two
// needs the longer inversion, at the ends and where both ask the same.
TEST_P(LevelSplineQueriesTest, EvaluatingTwoAlongGivesEachAnswerOfOne) {
    const std::vector<const TrackSpline*> splines{level_->RacePath()->GetSpline(), tiles_[1]->Spline()};
    for (const TrackSpline* spline : splines) {
        SCOPED_TRACE(spline->GetGameObject()->Name());
        for (int i = 0; i <= 700; ++i) {
            const double p = i / 700.0 + 1e-7 * (i % 5);
            for (double q : {p, p + 1e-4, p + 0.013, 1.0 - p, 0.0, 1.0, -0.5, 2.0}) {
                Vector3 pa, fa, pb, fb, qa, ga, qb, gb;
                ASSERT_TRUE(spline->EvaluateAlong(p, pa, fa, q, pb, fb));
                ASSERT_TRUE(spline->EvaluateAlong(p, qa, ga) && spline->EvaluateAlong(q, qb, gb));
                ASSERT_TRUE(Same(pa, qa) && Same(fa, ga) && Same(pb, qb) && Same(fb, gb)) << p << " " << q;
            }
        }
    }
}

TEST_P(LevelSplineQueriesTest, TheLookAheadPointIsTheLookAheadSamples) {
    const Tarvio::Cars::RacePathCalculator calculator;
    const float lapLength = level_->RacePath()->GetSpline()->CalculateLength();
    int found = 0;
    for (IRacePath* path :
         {static_cast<IRacePath*>(level_->RacePath()), static_cast<IRacePath*>(tiles_[1])}) {
        for (double start = 0.0; start <= 1.0; start += 0.0125) {
            for (float distance : {-1.f, 0.f, 0.37f, 4.f, 18.5f, 61.f, 1.5f * lapLength}) {
                const auto sample = calculator.CalculateSplineSample(path, start, distance);
                const auto point = calculator.CalculateSplinePoint(path, start, distance);
                ASSERT_EQ(point.has_value(), sample.has_value()) << start << " " << distance;
                if (!sample) continue;
                ++found;
                ASSERT_TRUE(Same(point->position, sample->position) && Same(point->forward, sample->forward))
                    << start << " " << distance;
            }
        }
    }
    EXPECT_GT(found, 300);
}

// The prediction's walk moves the car's projector by a distance from a percent in one call;
// it lands exactly where travelling there and then scrubbing does.
TEST_P(LevelSplineQueriesTest, ScrubbingAlongIsTravellingThenScrubbing) {
    auto* along = MakeObject("Along")->AddComponent<Engine::TrackProjector>();
    auto* stepwise = MakeObject("Stepwise")->AddComponent<Engine::TrackProjector>();
    const std::vector<TrackSpline*> splines{level_->RacePath()->GetSpline(), tiles_[0]->Spline(),
                                            tiles_[tiles_.size() / 2]->Spline()};
    for (TrackSpline* spline : splines) {
        along->SetSpline(spline);
        stepwise->SetSpline(spline);
        for (double start = 0.0; start <= 1.0; start += 0.0037) {
            for (float distance : {0.f, 0.05f, 2.f, 2.0001f, 17.f, 300.f}) {
                for (auto direction : {Engine::TrackDirection::Forward, Engine::TrackDirection::Backward}) {
                    along->ScrubAlong(start, distance, direction);
                    stepwise->ScrubTo(stepwise->Travel(start, distance, direction));
                    const Engine::TrackSample& a = along->CurrentSample();
                    const Engine::TrackSample& b = stepwise->CurrentSample();
                    ASSERT_TRUE(along->Percent() == stepwise->Percent() && a.percent == b.percent &&
                                Same(a.position, b.position) && Same(a.forward, b.forward))
                        << start << " " << distance;
                }
            }
        }
    }
}

// A run of points along one tile and on along the next, tested against both tiles' centre lines
// with a hint carried through the run, as the prediction's points are: across the road, near
// both edges and off it, for the full half width and one with a warning margin, with points as
// far apart as the prediction's and farther.
TEST_P(LevelSplineQueriesTest, TheRoadTestOfARunAgreesWithTestingEachPointAlone) {
    int within = 0, beyond = 0;
    for (size_t i = 0; i + 1 < tiles_.size(); ++i) {
        const TrackSpline* here = tiles_[i]->Spline();
        const TrackSpline* next = tiles_[i + 1]->Spline();
        const float half = tiles_[i]->FirstOrClosestTileMesh()->MeshXSize() * 0.5f;
        for (float side :
             {0.f, 0.6f * half, half - 1.05f, half - 0.95f, -half + 0.02f, half + 0.3f, 2.f * half}) {
            for (float limit : {half * half, (half - 1.f) * (half - 1.f)}) {
                for (float spacing : {1.3f, 0.15f}) {
                    TrackSpline::NearRun hintHere, hintNext;
                    for (const TrackSpline* along : {here, next}) {
                        const float length = along->CalculateLength();
                        for (float d = 0.f; d <= length; d += spacing) {
                            const Engine::TrackSample s = along->Evaluate(d / length);
                            Vector3 point = s.position + s.right * side;
                            point.y = 0.f;
                            const bool alone = here->ProjectsWithin(point, limit);
                            ASSERT_EQ(here->ProjectsWithin(point, limit, 0.0, 1.0, &hintHere), alone)
                                << "tile " << i << " side " << side << " at " << d;
                            ASSERT_EQ(next->ProjectsWithin(point, limit, 0.0, 1.0, &hintNext),
                                      next->ProjectsWithin(point, limit))
                                << "tile " << i + 1 << " side " << side << " at " << d;
                            within += alone;
                            beyond += !alone;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(within, 500);
    EXPECT_GT(beyond, 500);
}

// The prediction's walk as it reads plainly: one query at a time, the look-ahead inside the
// force step, the scrub after it, the end check after that.
std::vector<Vector3> PlainWalk(Engine::TrackProjector& projector,
                               const Tarvio::Cars::DriftCarForceCalculator& step,
                               const Tarvio::Race::TrajectoryPredictionAccuracyInformationSo& settings,
                               IRacePath* path, Vector3 position, Vector3 force, float speed, float trend,
                               float toward) {
    const int steps = settings.AccuracyStepsCount();
    const float stepDistance = settings.PredictionDistanceFuture() / static_cast<float>(steps);
    std::vector<Vector3> positions{position};
    Vector3 forward = Vector3::Forward();
    double prev = projector.Percent();
    const auto scrub = [&](float distance) {
        projector.ScrubTo(distance >= 0.f
                              ? projector.Travel(prev, distance, Engine::TrackDirection::Forward)
                              : projector.Travel(prev, -distance, Engine::TrackDirection::Backward));
    };
    const auto checkEnd = [&] {
        if (1.0 - projector.Percent() > 0.01f) return;
        IRacePath* next = path->SplineEndReached();
        const float ahead =
            path->GetSpline()->CalculateLength() * static_cast<float>(1.0 - projector.Percent());
        projector.SetSpline(next->GetSpline());
        projector.SetPercent(projector.Travel(0.0, ahead, Engine::TrackDirection::Forward), false, false);
        path = next;
    };
    for (int i = 1; i < steps; ++i) {
        const float speedAlong = Vector3::Dot(force * speed, projector.CurrentSample().forward);
        const float deltaTime = speedAlong > 0.f ? stepDistance / speedAlong : 0.f;
        if (deltaTime <= 0.f) break;
        Vector3 inertial{};
        const Vector3 move =
            step.CalculateForceMovement(forward, force, inertial, position, speed, deltaTime, path);
        position += move;
        positions.push_back(position);
        const bool moved = move.SqrMagnitude() >= 1e-10f;
        if (moved) scrub(Vector3::Dot(move, projector.CurrentSample().forward));
        checkEnd();
        if (!moved) break;
        prev = projector.Percent();
        speed = Engine::Mathf::MoveTowards(speed, toward, trend * settings.InputTrendShare() * deltaTime);
    }
    while (static_cast<int>(positions.size()) < steps) {
        scrub(stepDistance);
        checkEnd();
        positions.push_back(projector.CurrentSample().position);
        prev = projector.Percent();
    }
    return positions;
}

// The walk that finds each next look-ahead while it scrubs predicts, point for point and bit
// for bit, what the plain walk does, across the seam and with the speed changing on the way,
// and leaves the car's projector as it found it.
TEST_P(LevelSplineQueriesTest, ThePredictionWalksAsThePlainStepsDo) {
    Tarvio::Cars::CarStatsSO stats;
    stats.raceLineFollowingInertialOffsetCoefficient = 0.1f;
    Tarvio::Cars::RacePathCalculator pathCalculator;
    Tarvio::Race::TrajectoryPredictionAccuracyInformationSo settings;
    settings.predictionDistanceFuture = 90.f;
    settings.accuracyStepsCount = 45;
    settings.inputTrendShare = 1.f;
    auto* projector = MakeObject("Car")->AddComponent<Engine::TrackProjector>();
    Tarvio::Cars::DriftCarForceCalculator step(&stats, projector, &pathCalculator);
    Tarvio::Race::DriftCarTrajectoryPredictionService service(projector, &step);
    service.SetAccuracySettings(&settings);
    IRacePath* path = level_->RacePath();
    int points = 0;
    for (double start : {0.0, 0.1234, 0.5, 0.93, 0.985, 0.9999}) {
        for (const auto& [force, speed, trend] :
             {std::tuple{Vector3{0.3f, 0.f, 1.f}.Normalized(), 60.f, 0.f},
              std::tuple{Vector3::Forward(), 90.f, 40.f}, std::tuple{Vector3{-0.8f, 0.f, 0.6f}, 25.f, -30.f},
              std::tuple{Vector3::Back(), 40.f, 0.f}}) {
            projector->SetSpline(path->GetSpline());
            projector->SetPercent(start, false, false);
            const Engine::TrackSample before = projector->CurrentSample();
            const float toward = trend >= 0.f ? 200.f : 10.f;
            service.SetSpeedTrend(trend, toward);
            const std::vector<Vector3> predicted =
                service.PredicateTrajectoryDistance(before.position, path, Vector3::Forward(), force, speed);
            ASSERT_TRUE(projector->Percent() == start &&
                        Same(projector->CurrentSample().position, before.position))
                << "the projector is put back";
            const std::vector<Vector3> plain =
                PlainWalk(*projector, step, settings, path, before.position, force, speed, trend, toward);
            ASSERT_EQ(predicted.size(), plain.size()) << start;
            for (size_t i = 0; i < plain.size(); ++i)
                ASSERT_TRUE(Same(predicted[i], plain[i])) << start << " speed " << speed << " point " << i;
            points += static_cast<int>(plain.size());
        }
    }
    EXPECT_GT(points, 1000);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSplineQueriesTest, ::testing::ValuesIn(Testing::AuthoredLevelFiles()),
                         [](const auto& test) { return test.param.stem().string(); });

} // namespace
