// Every authored level: it loads as a location scene, its tile chain is closed, its race line
// stays inside the road all the way round, and its file is what the builder makes from its
// description today.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/Scene.h"
#include "Engine/Spline/SplineMeshGenerator.h"
#include "Engine/Spline/TrackSpline.h"
#include "Runtime/GameFlow/Levels/GameFlowLevelsContainerSo.h"
#include "Runtime/Levels/Authoring/LevelAuthoring.h"
#include "Runtime/Levels/Data/LevelFileReader.h"
#include "Runtime/Levels/Level.h"
#include "Runtime/Levels/Meshes/TileMeshGenerator.h"
#include "Runtime/Levels/RaceLinePath.h"
#include "Scenes/Locations/LocationScene.h"
#include "Scenes/SceneAssets.h"
#include "Tests/Runtime/Levels/LevelsFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace Tarvio::Levels;
namespace fs = std::filesystem;

namespace {

// Same structure and text, numbers equal to a millimetre: small changes in how splines are
// evaluated must not make every level file stale.
bool SameLevel(const nlohmann::json& a, const nlohmann::json& b, std::string& where) {
    // Numbers are compared before the type check below because JSON keeps 12 and 12.0 as different
    // types, and a whole number must still match its decimal form. 12.0004 against 12.0 passes,
    // 12.002 does not.
    if (a.is_number() && b.is_number()) {
        if (std::abs(a.get<double>() - b.get<double>()) <= 1e-3) return true;
        where += " (" + a.dump() + " vs " + b.dump() + ")";
        return false;
    }
    // Equal sizes make the one-way walk over the keys of a enough: if each of them is in b and the
    // counts match, b can hold no extra key.
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (!b.contains(it.key())) return false;
            // The path is extended in a copy, so members that match leave no trace in where. Only
            // a failing branch hands its path back, which builds up something like
            // .tiles[3].points[1].position[0] with the two values behind it.
            std::string inner = where + "." + it.key();
            if (!SameLevel(it.value(), b[it.key()], inner)) {
                where = inner;
                return false;
            }
        }
        return true;
    }
    if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i) {
            // Elements are paired by index, so the same tiles in another order count as a
            // difference.
            std::string inner = where + "[" + std::to_string(i) + "]";
            if (!SameLevel(a[i], b[i], inner)) {
                where = inner;
                return false;
            }
        }
        return true;
    }
    // Strings, booleans and nulls have no tolerance and must match exactly. The caller then gets
    // the field's path without the two values.
    return a == b;
}

// The parameter is the path of one level file, so each TEST_P below runs once per file in its own
// fixture.
class AuthoredLevelsTest : public Testing::LevelsFixture, public ::testing::WithParamInterface<fs::path> {};
class LocationContentTest : public Testing::LevelsFixture {};

TEST(AuthoredLevels, TwentyFourLevelsAreListedInPlayingOrder) {
    const auto files = Testing::AuthoredLevelFiles();
    EXPECT_EQ(files.size(), 24u);
    auto* list =
        Engine::AssetDatabase::Load<Tarvio::GameFlow::GameFlowLevelsContainerSo>(Scenes::Assets::LevelList);
    // Fatal on a mismatch, because the loop below uses the index of files to read list->levels.
    ASSERT_EQ(list->levels.size(), files.size());
    for (size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(fs::path(list->levels[i]->raceLocation->LevelFile()).filename(), files[i].filename());
}

TEST_P(AuthoredLevelsTest, LoadsAsALocationWithAClosedChainAndTheRaceLineOnTheRoad) {
    // Capturing has to start before the location is built, or errors logged while loading would
    // not reach logLines_.
    CaptureLog();
    Scenes::BuildLocationContent(*scene_, GetParam().string());
    for (const auto& line : logLines_)
        EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
    Level* level = Level::Data().Level();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->Paths().size(), 1u);
    Path* path = level->Paths()[0];
    ASSERT_TRUE(path->IsValid());

    // Driving on from the start comes back to it after every tile, through the finish.
    std::vector<Tile*> chain;
    Tile* tile = path->Start();
    // The walk begins on the start tile, so that tile can only be tested for after the first step.
    // The cap ends a walk whose links circle without ever returning to the start.
    do {
        chain.push_back(tile);
        tile = tile->NextTile();
    } while (tile && tile != path->Start() && chain.size() <= 1000);
    // A null link or a walk stopped by the cap fails here. The count after it shows that no tile
    // of the path was bypassed, and the last check that the finish leads straight into the start.
    EXPECT_EQ(tile, path->Start());
    EXPECT_EQ(static_cast<int>(chain.size()), path->TileCount());
    EXPECT_EQ(path->Finish()->NextTile(), path->Start());

    for (Tile* t : chain) {
        SCOPED_TRACE(t->GetGameObject()->Name());
        auto* road = t->FirstOrClosestTileMesh();
        ASSERT_NE(road, nullptr);
        EXPECT_GT(road->MeshXSize(), 6.f);
        auto* generator = dynamic_cast<TileMeshGenerator*>(road);
        ASSERT_NE(generator, nullptr);
        // This compares pointers: the road mesh must be generated along the very spline the tile
        // answers queries with, so the drawn road and the centre line cannot drift apart.
        EXPECT_EQ(generator->Generator()->Spline(), t->Spline());
    }

    // The road test of the cars: the nearest tile centre line, within half that tile's width.
    Engine::TrackSpline* race = level->RacePath()->GetSpline();
    ASSERT_TRUE(race->IsClosed());
    const float length = race->CalculateLength();
    float worst = 0.f;
    // The line is sampled about every metre, and d / length turns metres into the 0 to 1 fraction
    // that EvaluatePosition takes.
    for (float d = 0.f; d < length; d += 1.f) {
        Engine::Vector3 p = race->EvaluatePosition(d / length);
        // The race line's height is dropped, so only its offset on the ground counts. A centre
        // line lying above or below y = 0 would still add its own height to the distance.
        p.y = 0.f;
        // A half width of 0 makes the assertion below fail if no tile turns out nearer than the
        // starting value.
        float best = 1e9f, halfWidth = 0.f;
        for (Tile* t : chain) {
            const float distance = Engine::Vector3::Distance(p, t->Spline()->Project(p).position);
            // The width is taken together with the nearest tile, since a wider tile further off
            // must not excuse a point outside the one it is on. For a 10 m wide tile the limit is
            // 5 m.
            if (distance < best) {
                best = distance;
                halfWidth = t->FirstOrClosestTileMesh()->MeshXSize() * 0.5f;
            }
        }
        ASSERT_LT(best, halfWidth) << "race line leaves the road " << d << " m from its start";
        worst = std::max(worst, best);
    }
    EXPECT_LT(worst, 0.5f); // it runs along the centre
    // The tolerance is 0.2 percent, so a 500 m path allows 1 m. A race line that cuts a corner or
    // runs a stretch twice shows up here even if it stays on the road.
    EXPECT_NEAR(length, path->Length(), path->Length() * 0.002f);

    // Tight but fair: averaging 30 m/s over every lap wins in time, crawling at 15 m/s does not.
    auto* list =
        Engine::AssetDatabase::Load<Tarvio::GameFlow::GameFlowLevelsContainerSo>(Scenes::Assets::LevelList);
    const Tarvio::GameFlow::GameFlowLevelSo* entry = nullptr;
    // The level list entry is matched by file name alone, because the test parameter and the list
    // may spell the directory differently.
    for (const auto* listed : list->levels)
        if (fs::path(listed->raceLocation->LevelFile()).filename() == GetParam().filename()) entry = listed;
    ASSERT_NE(entry, nullptr);
    EXPECT_GE(entry->FinishCrossesCount(), 1);
    EXPECT_LE(entry->FinishCrossesCount(), 3);
    const float raceLength = length * static_cast<float>(entry->FinishCrossesCount());
    // Two laps of 600 m make 1200 m, so the time limit must lie strictly between 40 and 80
    // seconds.
    EXPECT_GT(entry->maximumTimeToCompleteLevel, raceLength / 30.f);
    EXPECT_LT(entry->maximumTimeToCompleteLevel, raceLength / 15.f);
}

TEST_P(AuthoredLevelsTest, FileIsWhatTheBuilderMakesFromItsDescription) {
    // A description shares its file name with its level. parent_path only climbs to the folder
    // above the assets if TARVIO_ASSET_DIR has no trailing slash.
    const fs::path description =
        fs::path(TARVIO_ASSET_DIR).parent_path() / "Tools/LevelBuilder/Descriptions" / GetParam().filename();
    ASSERT_TRUE(fs::exists(description)) << description;
    auto built =
        LevelAuthoring::Build(LevelDescriptionReader::ReadFile(description), *scene_, description.string());
    std::ifstream in(GetParam());
    const auto stored = nlohmann::json::parse(in);
    std::string where;
    // Both sides are compared as parsed JSON, so indentation and key order in the stored file do
    // not matter.
    EXPECT_TRUE(SameLevel(LevelFileWriter::ToJson(built.file), stored, where))
        << "differs at " << where << "; run level-builder to refresh " << GetParam();
}

// The file stem becomes the test name, and GoogleTest accepts only unique names of letters, digits
// and underscores, which limits how level files may be named.
INSTANTIATE_TEST_SUITE_P(Levels, AuthoredLevelsTest, ::testing::ValuesIn(Testing::AuthoredLevelFiles()),
                         [](const auto& test) { return test.param.stem().string(); });

TEST_F(LocationContentTest, InvisibleTileHasTheRoadWidthButNoMesh) {
    // The four right bends add up to 360 degrees, and the two stretch straights stand at right
    // angles to each other.
    auto description = LevelDescriptionReader::Parse(R"({"name": "ghost", "pieces": [
        {"straight": 40, "stretch": true, "invisible": true}, {"right": 90, "radius": 30},
        {"straight": 40, "stretch": true}, {"right": 90, "radius": 30}, {"straight": 70},
        {"right": 90, "radius": 30}, {"straight": 40}, {"right": 90, "radius": 30}]})",
                                                     "ghost");
    // The process id keeps test processes running side by side from overwriting each other's file.
    const fs::path file =
        fs::temp_directory_path() / ("tarvio_ghost_level-" + std::to_string(::getpid()) + ".json");
    // The builder works in a scene of its own, so nothing it creates mixes with the location
    // loaded into scene_.
    auto* scratch = Engine::SceneManager::CreateScene("Authoring");
    LevelFileWriter::WriteFile(LevelAuthoring::Build(description, *scratch, "ghost").file, file);
    Scenes::BuildLocationContent(*scene_, file.string());
    fs::remove(file);
    Path* path = Level::Data().Level()->Paths()[0];
    Tile* ghost = path->Start()->NextTile();
    ASSERT_EQ(ghost->Type(), TileType::InVisible);
    auto* mesh = dynamic_cast<TileMeshGenerator*>(ghost->FirstOrClosestTileMesh());
    ASSERT_NE(mesh, nullptr);
    EXPECT_FLOAT_EQ(mesh->MeshXSize(), 10.f);
    EXPECT_EQ(mesh->Generator()->GeneratedMesh().VertexCount(), 0u);
    // The visible neighbour is the control: it shows that the zero vertices come from the tile's
    // type and not from meshes never being generated.
    auto* road = dynamic_cast<TileMeshGenerator*>(ghost->NextTile()->FirstOrClosestTileMesh());
    EXPECT_GT(road->Generator()->GeneratedMesh().VertexCount(), 0u);
}

TEST_F(LocationContentTest, BrokenLevelFileLeavesTheLocationEmptyWithAClearError) {
    const fs::path file =
        fs::temp_directory_path() / ("tarvio_broken_level-" + std::to_string(::getpid()) + ".json");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the location reads it.
    std::ofstream(file) << R"({"tiles": [{"id": 0, "type": "Bridge", "points": []}], "paths": []})";
    CaptureLog();
    Scenes::BuildLocationContent(*scene_, file.string());
    EXPECT_TRUE(LogContains(file.generic_string() + ": tile 0: unknown tile type \"Bridge\""));
    // Tile 0 is refused, and nothing of the location may remain behind in the scene.
    EXPECT_EQ(scene_->ObjectCount(), 0u);
    fs::remove(file);
}

} // namespace
