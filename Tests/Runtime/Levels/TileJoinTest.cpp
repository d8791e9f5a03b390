// The tile tools' joins and handle smoothing, as the level builder uses them.
#include "Runtime/Levels/TileHelper.h"
#include "Tests/Runtime/Levels/LevelsFixture.h"

#include <gtest/gtest.h>

using namespace Tarvio::Levels;
using Engine::Vector3;

namespace {

// Checks how a tile's last point and end node are fitted to the neighbouring tile, and how spline
// handles are smoothed. A rebuilt spline marks its tile dirty and the next frame carries out the
// join; UpdateJoins and UpdateEndNode do their part directly, without a frame. The end node stores
// links as a spline and a point index, and it is placed through the link to its own tile's spline,
// so a missing link leaves it where it is.
class TileJoinTest : public Testing::LevelsFixture {};

// Compares axis by axis with checks that do not stop the test, so one call can report all three
// axes. Failures show these lines rather than the caller's.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(TileJoinTest, JoinMakesTheLastPointEqualTheNextTilesFirstInEveryField) {
    auto* parent = MakeObject("Path")->GetTransform();
    Tile* a = MakeTile(parent, TileType::Road, 30.f);
    // The first tile ends at {0, 0, 30} heading along z, so this start leaves a gap in both
    // position and direction for the join to close.
    Tile* b = MakeTile(parent, TileType::Road, 30.f, {2, 0, 31}, Vector3{1, 0, 1}.Normalized());
    auto first = b->Spline()->GetPoint(0);
    // The fields get unusual values so that one missed by the join shows up as a difference.
    first.normal = Vector3{0.1f, 1.f, 0.f}.Normalized();
    first.size = 1.7f;
    first.color = Engine::Color{0.2f, 0.4f, 0.6f, 0.8f};
    first.backHandle = first.position + Vector3{-1, 0, -2};
    first.forwardHandle = first.position + Vector3{1, 0, 2};
    b->Spline()->SetPoint(0, first);
    // The second tile hangs under a moved parent: the join works in world space.
    b->GetTransform()->SetPosition({0, 0, 0});
    a->ConnectNext(b);
    // Called by hand to mark the tile dirty; the join itself waits for the frame below.
    a->OnSplineRebuilt();
    ASSERT_TRUE(a->IsDirty());
    RunFrames(1); // the join update runs once per frame while dirty
    EXPECT_FALSE(a->IsDirty());

    const auto last = a->Spline()->GetPoint(a->Spline()->PointCount() - 1);
    const auto next = b->Spline()->GetPoint(0);
    ExpectNear(last.position, next.position);
    ExpectNear(last.normal, next.normal);
    ExpectNear(last.backHandle, next.backHandle);
    ExpectNear(last.forwardHandle, next.forwardHandle);
    EXPECT_FLOAT_EQ(last.size, next.size);
    EXPECT_FLOAT_EQ(last.color.r, next.color.r);
    EXPECT_FLOAT_EQ(last.color.a, next.color.a);

    // The end node sits on the joined point, faces along the last sample, and is still linked
    // to both splines.
    Engine::Transform* node = a->NodeTransform();
    ExpectNear(node->Position(), last.position);
    ExpectNear(node->Forward(), a->Spline()->Samples().back().forward, 1e-3f);
    EXPECT_TRUE(a->Node()->HasLink(a->Spline(), a->Spline()->PointCount() - 1));
    EXPECT_TRUE(a->Node()->HasLink(b->Spline(), 0));
}

TEST_F(TileJoinTest, EndNodeLinkMovesToTheLastPointWhenPointsAreAdded) {
    Tile* a = MakeTile(MakeObject("Path")->GetTransform(), TileType::Road, 20.f);
    auto points = a->Spline()->GetPoints();
    // The tile had two points and its node was linked to index 1. The third point makes index 2
    // the end, so the old link has to go and the node has to move to z = 40.
    points.push_back(Engine::TrackPoint::At({0, 0, 40}));
    a->Spline()->SetPoints(points);
    a->UpdateJoins();
    EXPECT_FALSE(a->Node()->HasLink(a->Spline(), 1));
    EXPECT_TRUE(a->Node()->HasLink(a->Spline(), 2));
    ExpectNear(a->NodeTransform()->Position(), {0, 0, 40});
}

TEST_F(TileJoinTest, EndNodeWithoutALinkToItsOwnSplineStaysPut) {
    Tile* a = MakeTile(MakeObject("Path")->GetTransform(), TileType::Road, 20.f);
    a->Node()->ClearLinks();
    // Well away from the spline's end at {0, 0, 20}, so any move by the update would be noticed.
    a->NodeTransform()->SetPosition({5, 5, 5});
    a->UpdateEndNode();
    ExpectNear(a->NodeTransform()->Position(), {5, 5, 5});
}

TEST_F(TileJoinTest, ConnectPreviousPlacesTheTileAtThePreviousEndWithItsNodeRotation) {
    auto* parent = MakeObject("Path")->GetTransform();
    Tile* a = MakeTile(parent, TileType::Road, 25.f, {0, 0, 0}, Vector3{1, 0, 0});
    // The second tile takes its place and rotation from this node, so the node must be up to date
    // before the tiles are connected.
    a->UpdateEndNode();
    Tile* b = MakeTile(parent, TileType::Road, 10.f);
    b->ConnectPrevious(a);
    EXPECT_EQ(b->PreviousTile(), a);
    ExpectNear(b->GetTransform()->Position(), {25, 0, 0});
    ExpectNear(b->GetTransform()->Forward(), {1, 0, 0}, 1e-3f);
    b->ConnectPrevious(nullptr); // no tile: nothing changes
    EXPECT_EQ(b->PreviousTile(), a);
}

TEST_F(TileJoinTest, SmoothingSetsHandlesToFortyPercentOfTheSpansAndKeepsTheOuterOnes) {
    auto* spline = MakeObject("Spline")->AddComponent<Engine::TrackSpline>();
    std::vector<Engine::TrackPoint> points{Engine::TrackPoint::At({0, 0, 0}),
                                           Engine::TrackPoint::At({0, 0, 10}),
                                           Engine::TrackPoint::At({10, 0, 20})};
    // For the smoothed handles only the direction of the starting values matters, because their
    // lengths are replaced. The outer two are given lengths of 3 and 7 to show that they are kept.
    points[0].backHandle = {0, 0, -3};
    points[0].forwardHandle = {0, 0, 1};
    points[1].backHandle = {0, 0, 9}; // direction +z
    points[1].forwardHandle = {0, 0, 11};
    points[2].backHandle = {9, 0, 20}; // direction +x
    points[2].forwardHandle = {17, 0, 20};
    spline->SetPoints(points);
    TileHelper::UpdateTileTangents(spline);
    const auto out = spline->GetPoints();

    ExpectNear(out[0].backHandle, {0, 0, -3});   // first back handle untouched
    ExpectNear(out[0].forwardHandle, {0, 0, 4}); // 0.4 x 10 along +z
    ExpectNear(out[1].backHandle, {0, 0, 6});    // 0.4 x 10 back along +z
    // The step from point 1 to point 2 is {10, 0, 10}, with a length of about 14.14, and 0.4 of
    // that is about 5.66. Point 1's forward handle therefore ends near z = 15.66 and point 2's
    // back handle near x = 4.34, each along its own point's direction and not along the diagonal.
    const float span = std::sqrt(200.f) * 0.4f;  // to point 2
    ExpectNear(out[1].forwardHandle, {0, 0, 10 + span});
    ExpectNear(out[2].backHandle, {10 - span, 0, 20});
    ExpectNear(out[2].forwardHandle, {17, 0, 20}); // last forward handle untouched
}

TEST_F(TileJoinTest, SmoothingCollapsesHandlesOfAPointWhoseBackHandleSitsOnIt) {
    auto* spline = MakeObject("Spline")->AddComponent<Engine::TrackSpline>();
    std::vector<Engine::TrackPoint> points{Engine::TrackPoint::At({0, 0, 0}),
                                           Engine::TrackPoint::At({0, 0, 10}),
                                           Engine::TrackPoint::At({0, 0, 20})};
    // This offset is too short to give a direction, and the direction is taken from the back
    // handle.
    points[1].backHandle = points[1].position + Vector3{0, 0, -5e-6f};
    points[1].forwardHandle = points[1].position + Vector3{0, 0, 3};
    spline->SetPoints(points);
    TileHelper::UpdateTileTangents(spline);
    const auto out = spline->GetPoints();
    ExpectNear(out[1].backHandle, out[1].position, 1e-5f);
    // The handle started 3 metres away, so its collapse shows that a usable forward handle does
    // not stand in for the missing direction.
    ExpectNear(out[1].forwardHandle, out[1].position, 1e-5f);
}

} // namespace
