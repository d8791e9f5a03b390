// Road meshes: settings per tile type, the road width they give, channel replacement in the
// generator, and props along a tile.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Spline/ObjectScatterer.h"
#include "Engine/Spline/SplineMeshGenerator.h"
#include "Runtime/Levels/Meshes/SimpleMeshGenerationSettingsSo.h"
#include "Runtime/Levels/Meshes/SplineMeshGenerationHelper.h"
#include "Runtime/Levels/Meshes/TileMeshGenerator.h"
#include "Runtime/Levels/Meshes/TileMeshProps.h"
#include "Runtime/Levels/Meshes/TileMeshesContainerSo.h"
#include "Tests/Runtime/Levels/LevelsFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace Tarvio::Levels;

namespace {

// Checks how a tile type turns into a road: scale and offset come from the settings asset, mesh
// and source width from the container asset, and the result lands in channel 0 of the spline mesh
// generator. Set-up creates both assets at the paths the helper names and then has it load them,
// so a test only builds a generator object and applies a type. Further tests drive the same path
// through a whole tile's refresh, repeat it with no assets to find, and sample the prop counts
// drawn for a tile.
class TileMeshTest : public Testing::LevelsFixture {
protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        // Both quads span 2 units in x, but the widths expected below come from the 4 stored in
        // the container entry: Road gives 4 x 2 = 8, not 2 x 2.
        for (auto* mesh : {&roadMesh_, &finishMesh_}) {
            mesh->vertices = {{-1, 0, 0}, {-1, 0, 1}, {1, 0, 1}, {1, 0, 0}};
            mesh->triangles = {0, 1, 2, 0, 2, 3};
        }
        settings_ = Engine::AssetDatabase::Create<SimpleMeshGenerationSettingsSo>(
            SplineMeshGenerationHelper::SimpleMeshGenerationSettingsPath);
        // The four numbers are the x, y and z scale and then the vertical offset, as the channel
        // checks below read them back. Finish gets no entry on purpose, so one type has a mesh
        // without settings.
        settings_->specificSplineMeshGenerationSettings.Set(TileType::Road, {2.f, 1.f, 3.f, -0.25f});
        settings_->specificSplineMeshGenerationSettings.Set(TileType::InVisible, {1.5f, 1.f, 1.f, -0.25f});
        meshes_ = Engine::AssetDatabase::Create<TileMeshesContainerSo>(
            SplineMeshGenerationHelper::TileMeshesContainerPath);
        meshes_->tileMeshes.Set(TileType::Road, {&roadMesh_, 4.f});
        meshes_->tileMeshes.Set(TileType::Finish, {&finishMesh_, 4.f});
        // A null mesh with a width of its own: the type draws nothing but can still report how
        // wide its road is.
        meshes_->tileMeshes.Set(TileType::InVisible, {nullptr, 6.f});
        // Must come after both assets are created and filled, since the helper looks them up by
        // path.
        SplineMeshGenerationHelper::LoadData();
    }

    // Renderer and spline generator are added first because Setup is handed both of them.
    TileMeshGenerator* MakeGenerator() {
        auto* object = MakeObject("Road Mesh");
        auto* renderer = object->AddComponent<Engine::MeshRenderer>();
        auto* generator = object->AddComponent<Engine::SplineMeshGenerator>();
        auto* mesh = object->AddComponent<TileMeshGenerator>();
        mesh->Setup(renderer, generator);
        return mesh;
    }

    // The container entries hold the addresses of these members, and the tests compare against the
    // same addresses. otherMesh_ is in no entry, so finding it in a channel means the channel was
    // not rebuilt.
    Engine::Mesh roadMesh_, finishMesh_, otherMesh_;
    SimpleMeshGenerationSettingsSo* settings_ = nullptr;
    TileMeshesContainerSo* meshes_ = nullptr;
};

TEST_F(TileMeshTest, RoadWidthIsSourceWidthTimesXScale) {
    TileMeshGenerator* mesh = MakeGenerator();
    mesh->ApplyGenerationSettings(TileType::Road);
    EXPECT_FLOAT_EQ(mesh->MeshXSize(), 8.f);
    // A type with a mesh entry but no generation settings has no width rather than a crash.
    mesh->ApplyGenerationSettings(TileType::Finish);
    // The second call on the same object also shows that the 8 from Road does not linger when
    // settings are absent.
    EXPECT_FLOAT_EQ(mesh->MeshXSize(), 0.f);
}

// Road has a specific x scale of 2 and Finish has none, yet both must give 4 x 3 = 12, so the
// switch overrides an existing entry as well as filling a gap.
TEST_F(TileMeshTest, GeneralSettingsApplyToEveryTypeWhateverTheSpecificMapHolds) {
    settings_->applyGeneralSettings = true;
    settings_->generalSettings = {3.f, 0.5f, 2.f, -1.f};
    for (TileType type : {TileType::Road, TileType::Finish}) {
        TileMeshGenerator* mesh = MakeGenerator();
        mesh->ApplyGenerationSettings(type);
        EXPECT_FLOAT_EQ(mesh->MeshXSize(), 12.f);
        const auto& definition = mesh->Generator()->GetChannel(0).GetMesh(0);
        EXPECT_EQ(definition.scale, (Engine::Vector3{3.f, 0.5f, 2.f}));
        EXPECT_EQ(definition.offset, (Engine::Vector3{0.f, -1.f, 0.f}));
    }
}

TEST_F(TileMeshTest, ApplyingSettingsReplacesChannelZeroWithTheTypesMeshAlone) {
    TileMeshGenerator* mesh = MakeGenerator();
    auto& channel = mesh->Generator()->AddChannel(&otherMesh_, "Old");
    channel.AddMesh(&otherMesh_);
    channel.AddMesh(&otherMesh_);
    // AddChannel already puts one mesh in the channel, so two more make three.
    ASSERT_EQ(channel.MeshCount(), 3);
    mesh->ApplyGenerationSettings(TileType::Road);
    ASSERT_EQ(mesh->Generator()->ChannelCount(), 1);
    // Fetched again by index, because the old reference belonged to the channel that was replaced.
    auto& replaced = mesh->Generator()->GetChannel(0);
    EXPECT_EQ(replaced.Name(), "Road");
    ASSERT_EQ(replaced.MeshCount(), 1);
    EXPECT_EQ(replaced.GetMesh(0).mesh, &roadMesh_);
    EXPECT_EQ(replaced.GetMesh(0).scale, (Engine::Vector3{2.f, 1.f, 3.f}));
    EXPECT_EQ(replaced.GetMesh(0).offset, (Engine::Vector3{0.f, -0.25f, 0.f}));
}

TEST_F(TileMeshTest, InvisibleTypeLeavesTheGeneratorUntouchedButReportsItsWidth) {
    TileMeshGenerator* mesh = MakeGenerator();
    mesh->Generator()->AddChannel(&otherMesh_, "Kept");
    mesh->ApplyGenerationSettings(TileType::InVisible);
    ASSERT_EQ(mesh->Generator()->ChannelCount(), 1);
    EXPECT_EQ(mesh->Generator()->GetChannel(0).Name(), "Kept");
    EXPECT_EQ(mesh->Generator()->GetChannel(0).GetMesh(0).mesh, &otherMesh_);
    // Source width 6 times x scale 1.5.
    EXPECT_FLOAT_EQ(mesh->MeshXSize(), 9.f);
}

TEST_F(TileMeshTest, TileRefreshGivesEveryMeshItsTypeAndSplineAndTheFirstBoundsTheRoad) {
    Tile* tile = TileFactory::CreateTile(MakeObject("Path")->GetTransform(), TileType::Road, "Tile",
                                         {.roadMesh = true, .gameplay = false});
    tile->Spline()->SetPoints({Engine::TrackPoint::At({0, 0, 0}), Engine::TrackPoint::At({0, 0, 30})});
    // The props hang under the tile before the refresh, so that one refresh has to pick up both
    // the road and the props.
    auto* propsObject = MakeObject("Props", tile->GetTransform());
    propsObject->AddComponent<Engine::ObjectScatterer>();
    propsObject->AddComponent<TileMeshProps>();
    tile->RefreshTileMesh();
    ASSERT_EQ(tile->Meshes().size(), 2u);
    auto* road = dynamic_cast<TileMeshGenerator*>(tile->FirstOrClosestTileMesh());
    ASSERT_NE(road, nullptr);
    EXPECT_FLOAT_EQ(road->MeshXSize(), 8.f);
    EXPECT_EQ(road->Generator()->Spline(), tile->Spline());
    // Props have no road width to derive and report 1, while the road, first in the list, supplies
    // the 8.
    EXPECT_FLOAT_EQ(tile->Meshes()[1]->MeshXSize(), 1.f);
}

TEST_F(TileMeshTest, MissingSettingsAssetsLeaveMeshesUnchanged) {
    const auto root = Engine::AssetDatabase::Root();
    Testing::ResetEngine(); // none of this suite's settings: only the levels fixture's own scene
    // Calls the base set-up and not this suite's own, which would create the settings assets
    // again.
    LevelsFixture::SetUp();
    Engine::AssetDatabase::SetRoot(TARVIO_TEST_DATA); // no settings here
    TileMeshGenerator* mesh = MakeGenerator();
    mesh->ApplyGenerationSettings(TileType::Road);
    EXPECT_EQ(mesh->Generator()->ChannelCount(), 0);
    EXPECT_FLOAT_EQ(mesh->MeshXSize(), 0.f);
    // The root is shared by the whole process, so it has to go back for later tests. The checks
    // above use EXPECT, which carries on after a failure and still reaches this line.
    Engine::AssetDatabase::SetRoot(root);
}

TEST_F(TileMeshTest, PropCountIsDrawnFromTheSpawnRange) {
    Tile* tile = MakeTile(MakeObject("Path")->GetTransform(), TileType::Road, 30.f);
    struct Case {
        SpawnCount range;
        std::set<int> allowed;
    };
    // The upper bound is exclusive, so {2, 5} yields 2, 3 or 4. An empty span such as {3, 3}
    // yields its lower bound.
    for (Case c : {Case{{2, 5}, {2, 3, 4}}, Case{{3, 3}, {3}}}) {
        auto* object = MakeObject("Props", tile->GetTransform());
        auto* scatterer = object->AddComponent<Engine::ObjectScatterer>();
        auto* props = object->AddComponent<TileMeshProps>();
        props->Setup(scatterer, c.range);
        std::set<int> seen;
        // With three evenly drawn values, missing one in 200 draws is practically impossible, so
        // the exact set comparison is stable even though the draw is random.
        for (int i = 0; i < 200; ++i) {
            props->Refresh(tile->Spline());
            seen.insert(scatterer->SpawnCount());
        }
        EXPECT_EQ(seen, c.allowed);
        EXPECT_EQ(scatterer->Spline(), tile->Spline());
    }
}

} // namespace
