// Following the road: the race line continues into itself, tiles into their next tile, and
// points a distance ahead along a chain.
#include "Runtime/Levels/RaceLinePath.h"
#include "Runtime/Levels/SplineTileRaceServiceHelper.h"
#include "Tests/Runtime/Levels/LevelsFixture.h"

#include <gtest/gtest.h>

using namespace Tarvio::Levels;

namespace {

// Checks what follows when a spline's end is reached, for a closed race line and for a chain of
// linked tiles. Both offer their spline and the path that comes next, and the distance helper
// walks through these until the distance is used up. A null next path ends the walk without a
// point.
class RacePathTest : public Testing::LevelsFixture {
protected:
    // Makes a closed square loop with sides of the given length. The spline has to be assigned
    // before Awake runs, because Awake raises its sample rate to the play-time value.
    RaceLinePath* MakeRaceLine(float side) {
        auto* object = MakeObject("Race Line");
        auto* spline = object->AddComponent<Engine::TrackSpline>();
        std::vector<Engine::TrackPoint> square;
        for (Engine::Vector3 p : {Engine::Vector3{0, 0, 0}, {0, 0, side}, {side, 0, side}, {side, 0, 0}})
            square.push_back(Engine::TrackPoint::At(p));
        spline->SetPoints(square);
        spline->SetClosed(true);
        spline->SetSampleRate(3);
        auto* race = object->AddComponent<RaceLinePath>();
        race->SetSpline(spline);
        race->Awake(); // as when the level scene wakes with its fields set
        return race;
    }
};

TEST_F(RacePathTest, RaceLineContinuesIntoItselfAtPlayTimeResolution) {
    RaceLinePath* race = MakeRaceLine(40.f);
    EXPECT_EQ(race->SplineEndReached(), race);
    EXPECT_EQ(race->GetSpline()->SampleRate(), RaceLinePath::PlayTimeSampleRate);
}

TEST_F(RacePathTest, TilesContinueIntoTheirNextAndTheLastEndsTheRoad) {
    auto [path, tiles] = MakePath({TileType::Start, TileType::Road, TileType::Finish}, 30.f);
    EXPECT_EQ(tiles[0]->SplineEndReached(), tiles[1]);
    EXPECT_EQ(tiles[1]->SplineEndReached(), tiles[2]);
    EXPECT_EQ(tiles[2]->SplineEndReached(), nullptr);
    EXPECT_EQ(tiles[0]->GetSpline(), tiles[0]->Spline());
    // Only the last tile of this chain has no next tile, so it alone accepts another one.
    EXPECT_TRUE(tiles[2]->CanAppendTile());
    EXPECT_FALSE(tiles[0]->CanAppendTile());
}

TEST_F(RacePathTest, PointOnDistanceAlongAChainOfTiles) {
    auto [path, tiles] = MakePath({TileType::Start, TileType::Road, TileType::Finish}, 30.f);
    struct Case {
        float distance;
        float startPercent;
        std::optional<float> z; // none: beyond the chain
    };
    // The expected z is the start fraction times 30, plus the distance, plus 0.01. For example,
    // 0.5 x 30 + 40 + 0.01 = 55.01, which lies in the second tile. The chain ends at 90, so 89.99
    // is still found, whereas 15 + 80 = 95 is beyond it. A negative distance gives no point
    // either.
    for (Case c :
         {Case{0.f, 0.5f, 15.01f}, Case{10.f, 0.f, 10.01f}, Case{40.f, 0.5f, 55.01f},
          Case{74.98f, 0.5f, 89.99f}, Case{80.f, 0.5f, std::nullopt}, Case{-0.1f, 0.f, std::nullopt}}) {
        SCOPED_TRACE(c.distance);
        auto sample =
            SplineTileRaceServiceHelper::GetSplinePointOnDistance(c.distance, tiles[0], c.startPercent);
        ASSERT_EQ(sample.has_value(), c.z.has_value());
        if (c.z) {
            EXPECT_NEAR(sample->position.z, *c.z, 2e-3f);
        }
    }
}

TEST_F(RacePathTest, PointOnDistanceWrapsAroundTheClosedRaceLine) {
    RaceLinePath* race = MakeRaceLine(40.f);
    const float length = race->GetSpline()->CalculateLength();
    auto sample = SplineTileRaceServiceHelper::GetSplinePointOnDistance(length * 1.25f, race, 0.f);
    ASSERT_TRUE(sample);
    // One and a quarter laps end a quarter of the way round. The 0.01 is the same small advance as
    // in the tile chain, divided by the length to turn it into a fraction of the loop.
    const auto expected = race->GetSpline()->EvaluatePosition(0.25 + 0.01 / length);
    EXPECT_NEAR(Engine::Vector3::Distance(sample->position, expected), 0.f, 0.05f);
}

TEST_F(RacePathTest, PointOnDistanceGivesUpOnAnEmptyLoopInsteadOfHanging) {
    auto* object = MakeObject("Empty Race Line");
    auto* spline = object->AddComponent<Engine::TrackSpline>();
    auto* race = object->AddComponent<RaceLinePath>();
    // The spline has no points, so a lap uses up none of the 5 metres and repeated laps would
    // never finish. MakeRaceLine does not fit here because it fills in the square.
    race->SetSpline(spline);
    EXPECT_FALSE(SplineTileRaceServiceHelper::GetSplinePointOnDistance(5.f, race, 0.f));
}

} // namespace
