// The model files: every generated model loads and keeps the placement conventions the game
// builds on (wheel anchors, road source size, shadow alpha), and bad files are reported by file
// and line instead of crashing.
#include "Engine/Render/Models.h"
#include "Engine/Render/ModelLoader.h"
#include "Tests/Support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

using Engine::Model;
using Engine::ModelError;
using Engine::ModelLoader;
using Engine::Models;

// Adds nothing to the engine fixture but a suite name; the log capture used by the last test is
// inherited from it.
class ModelsTest : public Testing::EngineFixture {
protected:
};

// Takes the list of models from the directory itself, so a newly added .obj is covered without
// touching the test.
TEST_F(ModelsTest, EveryGeneratedModelLoadsWithFacesAndNormals) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Models::Directory())) {
        if (entry.path().extension() != ".obj") continue;
        // Models are looked up by file name without extension: wheel.obj is asked for as "wheel".
        const Model* model = Models::Get(entry.path().stem().string());
        ASSERT_NE(model, nullptr) << entry.path();
        EXPECT_GT(model->mesh.TriangleCount(), 0u) << entry.path();
        EXPECT_EQ(model->mesh.normals.size(), model->mesh.VertexCount()) << entry.path();
        ++count;
    }
    // Without a floor on the count, an empty directory would skip the loop and pass.
    EXPECT_GE(count, 15);
}

TEST_F(ModelsTest, CarsCarryWheelAnchorsWithWheelsOnTheGround) {
    // The wheel's radius: its furthest vertex from the axle.
    float wheelRadius = 0.f;
    // Measured in the y-z plane around the origin, so the wheel must be modelled with its axle
    // along x through the origin.
    for (const auto& v : Models::GetMesh("wheel")->vertices)
        wheelRadius = std::max(wheelRadius, std::sqrt(v.y * v.y + v.z * v.z));
    EXPECT_NEAR(wheelRadius, 0.36f, 0.01f);
    for (const char* car : {"car_sport", "car_muscle", "car_city"}) {
        const Model* model = Models::Get(car);
        ASSERT_NE(model, nullptr) << car;
        for (const char* anchor : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"}) {
            auto at = model->Anchor(anchor);
            ASSERT_TRUE(at) << car << " " << anchor;
            // An anchor is the wheel's centre: at a height of one radius, about 0.36, the tyre's
            // lowest point touches y = 0.
            EXPECT_NEAR(at->y, wheelRadius, 1e-3f) << car << " " << anchor;
            // The anchor's name tells its corner: in "WheelFL" index 5 is 'F' for front and index
            // 6 is 'L' for left. Comparing two bools checks both ways, so left must have negative
            // x and right must not.
            EXPECT_EQ(at->x < 0.f, anchor[6] == 'L') << car << " " << anchor;
            EXPECT_EQ(at->z > 0.f, anchor[5] == 'F') << car << " " << anchor;
        }
        // Facing +z: longer than wide, and off the ground.
        const auto size = model->mesh.GetBounds().Size();
        EXPECT_GT(size.z, size.x * 1.5f) << car;
        EXPECT_GT(model->mesh.GetBounds().min.y, 0.2f) << car;
    }
}

TEST_F(ModelsTest, RoadPiecesSpanTheSourceSquareWithTheirTopAtAQuarter) {
    for (const char* piece : {"road", "road_start", "road_finish"}) {
        const auto& b = Models::GetMesh(piece)->GetBounds();
        EXPECT_NEAR(b.min.x, -1.f, 1e-4f) << piece;
        EXPECT_NEAR(b.max.x, 1.f, 1e-4f) << piece;
        EXPECT_NEAR(b.min.z, 0.f, 1e-4f) << piece;
        EXPECT_NEAR(b.max.z, 1.f, 1e-4f) << piece;
        EXPECT_NEAR(b.max.y, 0.25f, 0.01f) << piece;
    }
}

// The shadow's shape comes from its material's soft round texture over the grid's 0..1 coordinates.
TEST_F(ModelsTest, BlobShadowIsATranslucentGridCoveredOnceByItsTexture) {
    const Engine::Mesh* shadow = Models::GetMesh("shadow_blob");
    ASSERT_NE(shadow, nullptr);
    ASSERT_EQ(shadow->uvs.size(), shadow->VertexCount());
    // Each starts at the opposite end of the range, so the coordinates themselves must reach 0 and
    // 1, and one outside the range fails too.
    float lo = 1.f, hi = 0.f;
    for (const auto& uv : shadow->uvs) {
        lo = std::min({lo, uv.x, uv.y});
        hi = std::max({hi, uv.x, uv.y});
    }
    EXPECT_FLOAT_EQ(lo, 0.f);
    EXPECT_FLOAT_EQ(hi, 1.f);
    for (const auto& c : shadow->colors) {
        EXPECT_GT(c.a, 0.f);
        EXPECT_LT(c.a, 1.f);
    }
    EXPECT_GT(shadow->TriangleCount(), 50u); // enough vertices to drape over the road
}

TEST_F(ModelsTest, BadModelTextIsReportedByFileAndLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"v 0 0 0\nv 1 0 0\nv 0 1 x\n", "m.obj:3: 'x' is not a number"},
        {"v 0 0 0\nf 1 2 3\n", "m.obj:2: face index 2 refers to a vertex not yet defined"},
        {"v 0 0 0\nv 1 0 0\nf 1 2\n", "m.obj:3: a face needs at least three vertices"},
        {"v 0 0 0 1 1\n", "m.obj:1: a vertex needs x y z"},
        {"bogus 1 2\n", "m.obj:1: unknown statement 'bogus'"},
        {"# nothing\n", "m.obj: the model has no faces"},
        {"shading soft\n", "m.obj:1: shading is 'flat' or 'smooth'"},
    };
    // The expected message is searched for as a part of what() and holds the name given to Parse.
    // A text that parses is recorded as a failure without ending the loop, so the remaining cases
    // still run.
    for (const auto& c : cases) {
        try {
            ModelLoader::Parse(c.text, "m.obj");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ModelError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// With corners (0,0,0), (0,0,1), (1,0,1), the cross product of the edges from the first corner,
// (0,0,1) x (1,0,1), is (0,1,0). The four-cornered face becomes two triangles sharing its four
// vertices.
TEST_F(ModelsTest, FlatFacesGetTheirOwnVerticesAndOutwardNormals) {
    // A square in the ground plane, clockwise seen from above: its normal points up.
    const Model m =
        ModelLoader::Parse("v 0 0 0 1 0 0\nv 0 0 1\nv 1 0 1\nv 1 0 0\nf 1 2 3 4\nanchor Tip 1 2 3\n", "sq");
    ASSERT_EQ(m.mesh.VertexCount(), 4u);
    EXPECT_EQ(m.mesh.TriangleCount(), 2u);
    for (const auto& n : m.mesh.normals)
        EXPECT_NEAR(n.y, 1.f, 1e-5f);
    // Only the first vertex line carries a colour, 1 0 0, so its green is 0; a vertex without one
    // defaults to full green.
    EXPECT_FLOAT_EQ(m.mesh.colors[0].g, 0.f);
    EXPECT_FLOAT_EQ(m.mesh.colors[1].g, 1.f);
    EXPECT_EQ(m.Anchor("Tip")->z, 3.f);
    // An unknown anchor name gives an empty result, so callers must test it before dereferencing.
    EXPECT_FALSE(m.Anchor("Nose"));
}

TEST_F(ModelsTest, MissingModelLogsOnceAndGivesNull) {
    // Capture has to start before the first lookup, since that is the one that logs.
    CaptureLog();
    EXPECT_EQ(Models::Get("no_such_model"), nullptr);
    EXPECT_EQ(Models::Get("no_such_model"), nullptr);
    int errors = 0;
    for (const auto& line : logLines_)
        errors += line.text.find("no_such_model") != std::string::npos ? 1 : 0;
    EXPECT_EQ(errors, 1);
}

} // namespace
