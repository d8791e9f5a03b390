// The auxiliary trajectory spline at a tile's end.
#include "Runtime/Levels/RaceTrajectoryTile.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Tests/Runtime/Levels/LevelsFixture.h"

#include <gtest/gtest.h>

using namespace Tarvio::Levels;

namespace {

// Checks the extra spline that a trajectory component creates from a template and ties to a tile's
// end. SetUp registers the template under the name that the tests hand to SetSplinePrefab, and
// TearDown empties the registry again. The prefab, and the connection node where one is used, must
// be set before InitializeTile, which creates the instance that the later calls work on.
class RaceTrajectoryTileTest : public Testing::LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        Engine::Templates::Register("Test/Trajectory Spline", [](Engine::GameObject& root) {
            root.AddComponent<Engine::TrackSpline>()->SetPoints({Engine::TrackPoint::At({0, 0, 0}),
                                                                 Engine::TrackPoint::At({0, 3, 10}),
                                                                 Engine::TrackPoint::At({0, 0, 20})});
        });
    }
    void TearDown() override {
        Engine::Templates::Clear();
        LevelsFixture::TearDown();
    }
};

TEST_F(RaceTrajectoryTileTest, TiesItsSplinesLastPointToTheTilesEndAndResetsItsLinks) {
    Tile* tile = MakeTile(MakeObject("Path")->GetTransform(), TileType::Road, 25.f, {}, {1, 0, 0});
    // Puts the tile's end node at its spline's end, {25, 0, 0}, before the trajectory is
    // initialised from the tile.
    tile->UpdateEndNode();
    auto* object = MakeObject("Trajectory");
    auto* trajectory = object->AddComponent<RaceTrajectoryTile>();
    auto* node = MakeObject("Connection", object->GetTransform())->AddComponent<Engine::TrackNode>();
    trajectory->SetConnectionNode(node);
    trajectory->SetSplinePrefab({"Test/Trajectory Spline"});
    trajectory->InitializeTile(tile);

    ASSERT_NE(trajectory->SplineInstance(), nullptr);
    EXPECT_EQ(trajectory->SplineInstance()->GetTransform()->Parent(), object->GetTransform());
    EXPECT_EQ(trajectory->NodeTransform()->Position(), (Engine::Vector3{25, 0, 0}));
    // The template has three points, so index 2 is the last one.
    EXPECT_TRUE(node->HasLink(trajectory->SplineInstance(), 2));

    // Adds a foreign link that the reset must drop, while the link to the trajectory's own spline
    // survives as the only one.
    node->AddLink(tile->Spline(), 0);
    trajectory->ResetTile(tile);
    EXPECT_EQ(node->LinkCount(), 1);
    EXPECT_TRUE(node->HasLink(trajectory->SplineInstance(), 2));
}

TEST_F(RaceTrajectoryTileTest, AlignWithGroundFlattensTheHandles) {
    auto* trajectory = MakeObject("Trajectory")->AddComponent<RaceTrajectoryTile>();
    trajectory->SetSplinePrefab({"Test/Trajectory Spline"});
    // No tile is needed to create the spline instance, so the handles can be tested alone.
    trajectory->InitializeTile(nullptr);
    trajectory->UpdateTangents(); // handles now point along the raised middle point's slopes
    trajectory->AlignWithGround();
    const auto points = trajectory->SplineInstance()->GetPoints();
    // Flat means a handle height of 0, not the height of the handle's own point: the middle point
    // stays at 3 while both its handles go to 0.
    for (const auto& p : points) {
        EXPECT_FLOAT_EQ(p.backHandle.y, 0.f);
        EXPECT_FLOAT_EQ(p.forwardHandle.y, 0.f);
    }
    EXPECT_FLOAT_EQ(points[1].position.y, 3.f);
}

} // namespace
