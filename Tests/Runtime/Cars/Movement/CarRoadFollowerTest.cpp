// The on-road test over the current tile and the two after it, and the road follower's walk
// from tile to tile.
#include "Runtime/Cars/Movement/CarRoadFollower.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Random.h"
#include "Engine/Spline/TrackProjector.h"
#include "Tests/Runtime/Cars/TestRoad.h"
#include "Tests/Support/EngineFixture.h"

#include <cmath>
#include <numbers>
#include <vector>

using namespace Engine;
using namespace Tarvio::Cars;

namespace {

class CarRoadFollowerTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Four straight tiles of 10 along z; widths 4, 4, 8 and 4.
        road_ = Testing::BuildStraightRoad(4, 10.f, {4.f, 4.f, 8.f, 4.f});
        {
            Engine::ConstructionScope building; // wired before it wakes
            auto* go = GameObject::Create("RoadFollower");
            projector_ = go->AddComponent<TrackProjector>();
            follower_ = go->AddComponent<CarRoadFollower>();
            follower_->wiring.roadSplineProjector = projector_;
        }
        follower_->Initialize(road_.tiles[0]);
    }
    Testing::TestRoad road_;
    TrackProjector* projector_ = nullptr;
    CarRoadFollower* follower_ = nullptr;
};

TEST_F(CarRoadFollowerTest, OnRoadTestLooksAtThreeTilesWithTheNearestTilesWidth) {
    struct Case {
        Vector3 at;
        bool inside;
    };
    for (Case c : {Case{{1.9f, 0.f, 5.f}, true},     // first tile, inside its half width of 2
                   Case{{2.1f, 0.f, 5.f}, false},    // just outside it
                   Case{{1.5f, 7.f, 15.f}, true},    // height does not count: the ground point is tested
                   Case{{3.5f, 0.f, 25.f}, true},    // third tile is 8 wide
                   Case{{0.f, 0.f, 35.f}, false}}) { // the fourth tile is beyond the three looked at
        EXPECT_EQ(follower_->IsTargetInsideTrack(c.at), c.inside) << c.at.x << "," << c.at.z;
    }
    follower_->CarRespawned(road_.tiles[1]);
    EXPECT_TRUE(follower_->IsTargetInsideTrack({0.f, 0.f, 35.f}));
}

TEST_F(CarRoadFollowerTest, WithoutATileEverythingIsOnTheRoad) {
    follower_->CarRespawned(nullptr);
    EXPECT_TRUE(follower_->IsTargetInsideTrack({500.f, 0.f, 500.f}));
}

TEST_F(CarRoadFollowerTest, ATileWithoutARoadMeshIsNeverDriveable) {
    Testing::TestRoad bare = Testing::BuildRoad(
        {Testing::StraightPiece(100.f, 110.f, 0.f)},
        {TrackPoint::At({0.f, 0.f, 100.f}), TrackPoint::At({0.f, 0.f, 110.f})}, false, false);
    follower_->CarRespawned(bare.tiles[0]);
    EXPECT_EQ(follower_->GetMeshWidthSettings(bare.tiles[0]), 0.f);
    EXPECT_FALSE(follower_->IsTargetInsideTrack({0.f, 0.f, 105.f}));
}

TEST_F(CarRoadFollowerTest, FirstPointOffTheRoad) {
    EXPECT_EQ(follower_->FindClosestTrackOutPointIndex({}), -1);
    // From a later point on, the ones before are not asked.
    const std::vector<Vector3> offFirst{{9.f, 0.f, 1.f}, {0.f, 0.f, 12.f}, {9.f, 0.f, 14.f}};
    EXPECT_EQ(follower_->FindClosestTrackOutPointIndex(offFirst, 0.f, 1), 2);
    EXPECT_EQ(follower_->FindClosestTrackOutPointIndex(offFirst, 0.f, 3), -1);
    EXPECT_EQ(follower_->FindClosestTrackOutPointIndex({{0.f, 0.f, 1.f}, {0.f, 0.f, 12.f}}), -1);
    EXPECT_EQ(follower_->FindClosestTrackOutPointIndex(
                  {{0.f, 0.f, 1.f}, {0.f, 0.f, 12.f}, {9.f, 0.f, 14.f}, {0.f, 0.f, 15.f}, {9.f, 0.f, 1.f}}),
              2);
}

// A margin narrows every tile's road by as much on each side, for tiles of one width and of
// several; it never widens one, and a margin past the half width leaves no road at all.
TEST_F(CarRoadFollowerTest, AnEdgeMarginCutsTheLineThatMuchEarlier) {
    struct Case {
        float margin;
        float x; // across the first tile (4 wide) and the third (8 wide)
        int expected;
    };
    for (Case c : {Case{0.f, 1.9f, -1}, Case{1.f, 0.9f, -1}, Case{1.f, 1.1f, 0}, Case{-1.f, 2.1f, 0},
                   Case{3.f, 0.f, 0}}) {
        EXPECT_EQ(follower_->FindClosestTrackOutPointIndex({{c.x, 0.f, 5.f}}, c.margin), c.expected)
            << c.margin << " " << c.x;
    }
    // Widths differ over the three tiles: the nearest tile's own width, less the margin.
    EXPECT_EQ(follower_->FindClosestTrackOutPointIndex({{0.f, 0.f, 5.f}, {2.9f, 0.f, 25.f}}, 1.f), -1);
    EXPECT_EQ(follower_->FindClosestTrackOutPointIndex({{0.f, 0.f, 5.f}, {3.1f, 0.f, 25.f}}, 1.f), 1);
    // The car's own test keeps the whole width.
    EXPECT_TRUE(follower_->IsTargetInsideTrack({1.9f, 0.f, 5.f}));
}

TEST_F(CarRoadFollowerTest, EndOfATileMovesOnToTheNextAndStopsAtTheLast) {
    projector_->SetPercent(1.0, false, false);
    follower_->OnSplineEndReached(1.0);
    EXPECT_EQ(follower_->CurrentRoadTile(), road_.tiles[1]);
    EXPECT_EQ(projector_->Spline(), road_.tiles[1]->Spline());
    EXPECT_NEAR(projector_->Percent(), 0.0, 1e-6);

    follower_->CarRespawned(road_.tiles[3]);
    EXPECT_EQ(projector_->Spline(), road_.tiles[3]->Spline());
    follower_->OnSplineEndReached(1.0);
    EXPECT_EQ(follower_->CurrentRoadTile(), road_.tiles[3]);
}

TEST_F(CarRoadFollowerTest, TheProjectorsOwnEndEventWalksTheTiles) {
    // The projector tracks a car that drives down the road, one frame per 2 units.
    auto* car = GameObject::Create("Car")->GetTransform();
    projector_->SetProjectTarget(car);
    for (float z = 0.f; z <= 36.f; z += 2.f) {
        car->SetPosition({0.f, 0.f, z});
        RunFrames(1);
    }
    EXPECT_EQ(follower_->CurrentRoadTile(), road_.tiles[3]);
    EXPECT_TRUE(follower_->IsTargetInsideTrack(car->Position()));
}

} // namespace

namespace {

// The answer a projection onto each of the three tiles from `start` gives: within the nearest
// tile's half width.
bool InsideByProjectingEveryTile(const CarRoadFollower& follower_, Tarvio::Levels::Tile* start, Vector3 p) {
    const Vector3 ground{p.x, 0.f, p.z};
    float best = 1e30f;
    float width = 0.f;
    Tarvio::Levels::Tile* tile = start;
    for (int k = 0; k < 3; ++k, tile = tile->NextTile()) {
        const float sqr = (tile->Spline()->Project(ground).position - ground).SqrMagnitude();
        if (sqr < best) {
            best = sqr;
            width = follower_.GetMeshWidthSettings(tile);
        }
    }
    return best < width * width * 0.25f;
}

class CarRoadFollowerRingTest : public ::testing::Test {
protected:
    void SetUp() override {
        road_ = Testing::BuildRingRoad(50.f, 12, 9.f);
        Engine::ConstructionScope building; // wired before it wakes
        auto* go = GameObject::Create("RoadFollower");
        follower_ = go->AddComponent<CarRoadFollower>();
        follower_->wiring.roadSplineProjector = go->AddComponent<TrackProjector>();
        Random::InitState(3);
    }
    Testing::TestRoad road_;
    CarRoadFollower* follower_ = nullptr;
};

// The on-road test skips tiles that cannot be nearer; the answer must be the one a projection
// onto each of the three tiles gives.
TEST_F(CarRoadFollowerRingTest, SkippingFarTilesGivesTheSameAnswers) {
    int inside = 0;
    for (int start = 0; start < 12; start += 5) {
        Tarvio::Levels::Tile* tile = road_.tiles[static_cast<size_t>(start)];
        follower_->CarRespawned(tile);
        for (int i = 0; i < 400; ++i) {
            const Vector3 p{Random::Range(-70.f, 70.f), Random::Range(-3.f, 3.f), Random::Range(-70.f, 70.f)};
            const bool expected = InsideByProjectingEveryTile(*follower_, tile, p);
            inside += expected;
            ASSERT_EQ(follower_->IsTargetInsideTrack(p), expected) << p.x << "," << p.z << " from " << start;
        }
    }
    EXPECT_GT(inside, 20); // the sample reaches the road as well as beside it
}

// A run of positions (a predicted line wandering along the ring and off it) is cut at the first
// position that test calls off the road.
TEST_F(CarRoadFollowerRingTest, FirstPointOffTheRoadOfARunMatchesTestingEachPoint) {
    int cutInside = 0, whole = 0;
    for (int run = 0; run < 60; ++run) {
        const int start = run % 12;
        Tarvio::Levels::Tile* tile = road_.tiles[static_cast<size_t>(start)];
        follower_->CarRespawned(tile);
        float angle =
            (static_cast<float>(start) + Random::Range(0.f, 1.f)) * 2.f * std::numbers::pi_v<float> / 12.f;
        float radius = 50.f + Random::Range(-3.f, 3.f);
        std::vector<Vector3> points;
        for (int i = 0; i < 20; ++i) {
            points.push_back({radius * std::cos(angle), 0.f, radius * std::sin(angle)});
            angle += Random::Range(0.f, 0.12f) * (run % 2 ? 1.f : -1.f);
            radius += Random::Range(-0.6f, 0.6f);
        }
        int expected = -1;
        for (size_t i = 0; i < points.size() && expected < 0; ++i)
            if (!InsideByProjectingEveryTile(*follower_, tile, points[i])) expected = static_cast<int>(i);
        cutInside += expected > 0;
        whole += expected < 0;
        ASSERT_EQ(follower_->FindClosestTrackOutPointIndex(points), expected) << "run " << run;
        // The line's warning cuts with a margin first and then looks on from there for where the
        // line really leaves the road: the points before the first cut are on it either way.
        const int early = follower_->FindClosestTrackOutPointIndex(points, 1.5f);
        ASSERT_LE(early, expected < 0 ? static_cast<int>(points.size()) : expected) << "run " << run;
        if (early >= 0) {
            ASSERT_EQ(follower_->FindClosestTrackOutPointIndex(points, 0.f, static_cast<size_t>(early)),
                      expected)
                << "run " << run;
        }
    }
    // Runs are cut part way as well as kept whole.
    EXPECT_GT(cutInside, 5);
    EXPECT_GT(whole, 5);
}

} // namespace
