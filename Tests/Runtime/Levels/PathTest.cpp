// Paths: which children count as start, finish and road, their length, and the level's list of
// paths with its registration.
#include "Runtime/Levels/Level.h"
#include "Runtime/Levels/TileGameplay.h"
#include "Tests/Runtime/Levels/LevelsFixture.h"

#include <gtest/gtest.h>

using namespace Tarvio::Levels;

namespace {

// Builds small paths of straight tiles and checks how a path sorts its children into start, road
// and finish, and how a level gathers its paths and registers itself. MakePath adds the path
// component after its tiles exist, so the tests can read a path at once without a refresh. When a
// test adds or destroys a tile afterwards, it calls RefreshTiles before it reads the result.
class PathTest : public Testing::LevelsFixture {};

TEST_F(PathTest, StartRoadRoadFinishIsValidWithTheSumOfTheLengths) {
    auto [path, tiles] = MakePath({TileType::Start, TileType::Road, TileType::Road, TileType::Finish}, 50.f);
    EXPECT_EQ(path->TileCount(), 4);
    EXPECT_TRUE(path->IsValid());
    float sum = 0.f;
    for (auto* t : tiles)
        sum += t->Spline()->CalculateLength();
    EXPECT_NEAR(path->Length(), sum, 1e-3f);
    // Four tiles of 50 give 200. The bound is looser than the one above because this compares with
    // the ideal figure, not with the splines' own calculated lengths.
    EXPECT_NEAR(path->Length(), 200.f, 0.05f);
    EXPECT_EQ(path->Start(), tiles[0]);
    EXPECT_EQ(path->Finish(), tiles[3]);
    ASSERT_EQ(path->Road().size(), 2u);
}

TEST_F(PathTest, ASecondStartTileIsDestroyedAndTheFirstKept) {
    auto [path, tiles] = MakePath({TileType::Start, TileType::Road, TileType::Finish}, 20.f);
    Tile* second = MakeTile(path->GetTransform(), TileType::Start, 20.f);
    path->RefreshTiles();
    EXPECT_EQ(path->Start(), tiles[0]);
    // The extra start is only marked at this point. The path's own count leaves it out at once,
    // but the object remains a child until a frame has run, so the child count is read after
    // RunFrames.
    EXPECT_TRUE(second->GetGameObject()->IsMarkedForDestroy());
    EXPECT_EQ(path->TileCount(), 3);
    RunFrames(1);
    EXPECT_EQ(path->GetGameObject()->ChildCount(), 3);

    // Refreshing again with the same start tile keeps it.
    path->RefreshTiles();
    EXPECT_EQ(path->Start(), tiles[0]);
    EXPECT_FALSE(tiles[0]->GetGameObject()->IsMarkedForDestroy());
}

TEST_F(PathTest, WithoutFinishThePathIsInvalidAndOneTileShort) {
    auto [path, tiles] = MakePath({TileType::Start, TileType::Road, TileType::Road}, 20.f);
    EXPECT_FALSE(path->IsValid());
    EXPECT_EQ(path->TileCount(), 3);
    EXPECT_EQ(path->Finish(), nullptr);
}

TEST_F(PathTest, ATileOfUnknownTypeIsSkippedWithAWarning) {
    // Capturing has to begin before MakePath, since the warning is written while the path gathers
    // its tiles.
    CaptureLog();
    auto [path, tiles] = MakePath(
        {TileType::Start, TileType::None, static_cast<TileType>(9), TileType::InVisible, TileType::Finish},
        20.f);
    EXPECT_TRUE(LogContains("Tile of unknown type!"));
    // None and the value 9 are left out, which leaves start, invisible and finish: 3 x 20 = 60 for
    // the length below. The invisible tile counts as road.
    EXPECT_EQ(path->TileCount(), 3);
    ASSERT_EQ(path->Road().size(), 1u);
    EXPECT_EQ(path->Road()[0], tiles[3]);
    EXPECT_NEAR(path->Length(), 60.f, 0.05f);
}

TEST_F(PathTest, ADestroyedStartTileIsReplacedByTheNextStart) {
    auto [path, tiles] = MakePath({TileType::Start, TileType::Finish}, 20.f);
    Engine::Object::Destroy(tiles[0]->GetGameObject());
    // The frame lets the old start go before the new one is added, so the new tile is not treated
    // as a second start.
    RunFrames(1);
    Tile* replacement = MakeTile(path->GetTransform(), TileType::Start, 20.f);
    path->RefreshTiles();
    EXPECT_EQ(path->Start(), replacement);
}

TEST_F(PathTest, LevelRegistersItselfListsPathsInChildOrderAndReadsAbsentOnceDestroyed) {
    auto* levelObject = MakeObject("Level");
    auto [first, a] = MakePath({TileType::Start, TileType::Finish}, 10.f, levelObject->GetTransform());
    MakeObject("Not a path", levelObject->GetTransform());
    auto [second, b] = MakePath({TileType::Start, TileType::Finish}, 10.f, levelObject->GetTransform());
    // Added last, so that the children already exist when the level collects its paths. The plain
    // object between the two paths must be passed over without disturbing their order.
    auto* level = levelObject->AddComponent<Level>();
    EXPECT_EQ(Level::Data().Level(), level);
    ASSERT_EQ(level->Paths().size(), 2u);
    EXPECT_EQ(level->Paths()[0], first);
    EXPECT_EQ(level->Paths()[1], second);

    // The address is kept to show that the same data object outlives the level and only its level
    // entry becomes null.
    LevelData* data = &Level::Data();
    Engine::Object::Destroy(levelObject);
    RunFrames(1);
    EXPECT_EQ(Level::Data().Level(), nullptr);
    EXPECT_EQ(&Level::Data(), data);
}

// Sample rate from the tile's length, then the gameplay factor (truncated).
TEST_F(PathTest, SampleRateFollowsLengthAndGameplayFactorWithTruncation) {
    struct Case {
        float length;
        int authored;
        int raced;
    };
    // Halving 200 to 100 leaves the rate at 2, so the rate does not keep falling with length.
    // Truncation hides the gameplay factor at low rates: 10 rises to 11, while 5 stays below 6 and
    // 2 stays below 3.
    for (Case c : {Case{200.f, 2, 2}, Case{400.f, 5, 5}, Case{100.f, 2, 2}, Case{800.f, 10, 11}}) {
        SCOPED_TRACE(c.length);
        Tile* tile = MakeTile(MakeObject("Path")->GetTransform(), TileType::Road, c.length);
        tile->UpdateResolution();
        EXPECT_EQ(tile->Spline()->SampleRate(), c.authored);
        tile->GetGameObject()->AddComponent<TileGameplay>()->SetAttachedTile(tile);
        auto* gameplay = tile->GetGameObject()->GetComponent<TileGameplay>();
        // The tile is attached after the component was added, so switching it off and on makes the
        // enabling step run again with a tile to work on.
        gameplay->SetEnabled(false);
        gameplay->SetEnabled(true);
        EXPECT_EQ(tile->Spline()->SampleRate(), c.raced);
    }
}

} // namespace
