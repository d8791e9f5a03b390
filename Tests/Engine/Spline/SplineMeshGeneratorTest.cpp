// Bending source meshes along a spline: placement across, up and along, repetition, UVs, channels
// and following the spline.
#include "Tests/Engine/Spline/SplineFixture.h"

#include "Engine/Core/Transform.h"
#include "Engine/Render/DrawnFrames.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Spline/SplineMeshGenerator.h"

#include <algorithm>
#include <functional>

using namespace Engine;

namespace {

// A flat road piece 4 m wide (x -2..2) and 2 m long (z 0..2) with one cross-section in the middle.
Mesh MakeRoadPiece() {
    // Vertices go row by row, left before right: 0 and 1 at z 0, 2 and 3 at z 1, 4 and 5 at z 2.
    // The tests count on six vertices a piece in this order.
    Mesh mesh("road piece");
    for (float z : {0.0f, 1.0f, 2.0f})
        for (float x : {-2.0f, 2.0f}) {
            mesh.vertices.push_back({x, 0.0f, z});
            mesh.normals.push_back(Vector3::Up());
            mesh.uvs.push_back({x < 0.0f ? 0.0f : 1.0f, z / 2.0f});
        }
    for (uint32_t row = 0; row < 2; ++row) {
        const uint32_t a = row * 2;
        // Row 0 gives the triangles 0, 2, 1 and 1, 2, 3; row 1 gives 2, 4, 3 and 3, 4, 5. Both
        // wind so that they face up.
        for (uint32_t i : {a, a + 2, a + 1, a + 1, a + 2, a + 3})
            mesh.triangles.push_back(i);
    }
    return mesh;
}

class SplineMeshGeneratorTest : public Testing::SplineFixture {
protected:
    // Leaves the generator unbuilt: a test must call a rebuild or run a frame before it reads the
    // mesh. The renderer sits on the same object, and renderer_ refers to the one made last.
    SplineMeshGenerator* MakeGenerator(TrackSpline* spline) {
        auto* go = GameObject::Create("Road");
        renderer_ = go->AddComponent<MeshRenderer>();
        auto* generator = go->AddComponent<SplineMeshGenerator>();
        generator->SetSpline(spline);
        generator->AddChannel(&piece_, "Road");
        return generator;
    }
    // Channels are given this mesh by address, so it lives in the fixture and not in a local of
    // the helper.
    Mesh piece_ = MakeRoadPiece();
    MeshRenderer* renderer_ = nullptr;
};

TEST_F(SplineMeshGeneratorTest, StraightRoadIsTheSourceRepeatedAlongItsLength) {
    auto* generator = MakeGenerator(MakeStraight({0, 0, 0}, {0, 0, 20}));
    // Scaling x by 2 takes the edges from -2..2 to -4..4, and the offset lowers the whole road by
    // 0.25.
    generator->GetChannel(0).GetMesh(0).scale = {2.0f, 1.0f, 1.0f};
    generator->GetChannel(0).GetMesh(0).offset = {0.0f, -0.25f, 0.0f};
    generator->RebuildImmediate();
    const Mesh& mesh = generator->GeneratedMesh();
    // Neighbouring pieces do not share the vertices at their seam. Sharing them would give 21 rows
    // of two, 42 instead of 60.
    ASSERT_EQ(mesh.VertexCount(), 10u * 6u) << "ten 2 m pieces";
    EXPECT_EQ(mesh.TriangleCount(), 10u * 4u);
    EXPECT_EQ(mesh.normals.size(), mesh.VertexCount());
    EXPECT_EQ(mesh.uvs.size(), mesh.VertexCount());
    EXPECT_NEAR(mesh.GetBounds().min.x, -4.0f, 1e-4f);
    EXPECT_NEAR(mesh.GetBounds().max.x, 4.0f, 1e-4f);
    EXPECT_NEAR(mesh.GetBounds().min.z, 0.0f, 1e-4f);
    EXPECT_NEAR(mesh.GetBounds().max.z, 20.0f, 1e-3f);
    for (size_t i = 0; i < mesh.VertexCount(); ++i) {
        EXPECT_NEAR(mesh.vertices[i].y, -0.25f, 1e-5f);
        EXPECT_NEAR(Vector3::Distance(mesh.normals[i], Vector3::Up()), 0.0f, 1e-5f);
    }
    // Piece k spans z 2k..2k+2 and continues the texture: v runs k..k+1.
    for (size_t k = 0; k < 10; ++k) {
        // Vertex k * 6 is the first of piece k and k * 6 + 5 its last. For piece 3 these are
        // vertices 18 and 23, with z starting at 6 and v running from 3 to 4.
        EXPECT_NEAR(mesh.vertices[k * 6].z, 2.0f * k, 1e-3f);
        EXPECT_NEAR(mesh.uvs[k * 6].y, float(k), 1e-5f);
        EXPECT_NEAR(mesh.uvs[k * 6 + 5].y, float(k + 1), 1e-5f);
    }
    // Triangles face up (left-handed, clockwise seen from above).
    const Vector3 a = mesh.vertices[mesh.triangles[0]], b = mesh.vertices[mesh.triangles[1]],
                  c = mesh.vertices[mesh.triangles[2]];
    // The first triangle is 0, 2, 1: b - a is (0, 0, 1) and c - a is (8, 0, 0), so the y of their
    // cross product is 8, which is upward.
    EXPECT_GT(Vector3::Cross(b - a, c - a).y, 0.0f);
    // The renderer is given the generator's own mesh, not a copy, so the two addresses must match.
    EXPECT_EQ(renderer_->GetMesh(), &mesh);
}

TEST_F(SplineMeshGeneratorTest, LengthsThatAreNotAWholeNumberOfPiecesStretchThePiecesToFit) {
    auto* generator = MakeGenerator(MakeStraight({0, 0, 0}, {0, 0, 20.8f}));
    generator->RebuildImmediate();
    const Mesh& mesh = generator->GeneratedMesh();
    ASSERT_EQ(mesh.VertexCount(), 10u * 6u) << "20.8 m rounds to ten pieces of 2.08 m";
    // Vertex 6 opens the second piece, so its z is the stretched length of one piece: 20.8 / 10.
    EXPECT_NEAR(mesh.vertices[6].z, 2.08f, 1e-3f);
    EXPECT_NEAR(mesh.GetBounds().max.z, 20.8f, 1e-3f);
}

TEST_F(SplineMeshGeneratorTest, BendsAcrossAlongTheSampleRightAndUpAlongTheSampleUp) {
    auto* circle = MakeCircle(20.0f);
    auto* generator = MakeGenerator(circle);
    generator->GetChannel(0).GetMesh(0).offset = {0.0f, 0.5f, 0.0f};
    generator->RebuildImmediate();
    const Mesh& mesh = generator->GeneratedMesh();
    ASSERT_GT(mesh.VertexCount(), 0u);
    for (size_t i = 0; i < mesh.VertexCount(); ++i) {
        const Vector3 v = mesh.vertices[i];
        const float radius = (Vector3{v.x, 0.0f, v.z}).Magnitude();
        // The generated vertices keep the source order, so i % 6 finds the source vertex. An x of
        // -2 lands on radius 20 - 2 and an x of 2 on 20 + 2. The tolerance allows for a Bezier
        // circle being only nearly round.
        const bool left = piece_.vertices[i % 6].x < 0.0f;
        // The circle runs anticlockwise seen from above, so its right hand points outward.
        EXPECT_NEAR(radius, left ? 18.0f : 22.0f, 0.02f);
        EXPECT_NEAR(v.y, 0.5f, 1e-4f);
    }
}

TEST_F(SplineMeshGeneratorTest, SampleSizeWidensTheRoad) {
    TrackPoint a = TrackPoint::At({0, 0, 0}), b = TrackPoint::At({0, 0, 20});
    a.size = b.size = 1.5f;
    auto* generator = MakeGenerator(MakeSpline({a, b}));
    generator->RebuildImmediate();
    // The half width of 2 times the sample size of 1.5.
    EXPECT_NEAR(generator->GeneratedMesh().GetBounds().max.x, 3.0f, 1e-4f);
}

TEST_F(SplineMeshGeneratorTest, MeshIsBuiltInTheGeneratorsLocalSpace) {
    auto* generator = MakeGenerator(MakeStraight({50, 0, 0}, {50, 0, 20}));
    // The spline stays at x 50 and y 0 in the world. Seen from an object at (50, 3, 0), the road
    // is centred on x 0 and lies 3 below.
    generator->GetTransform()->SetPosition({50, 3, 0});
    generator->RebuildImmediate();
    const Bounds& bounds = generator->GeneratedMesh().GetBounds();
    EXPECT_NEAR(bounds.min.x, -2.0f, 1e-4f);
    EXPECT_NEAR(bounds.max.y, -3.0f, 1e-4f);
}

TEST_F(SplineMeshGeneratorTest, FollowsItsSplineWhenItIsRebuilt) {
    auto* spline = MakeStraight({0, 0, 0}, {0, 0, 20});
    auto* generator = MakeGenerator(spline);
    RunFrames(1);
    EXPECT_EQ(generator->GeneratedMesh().VertexCount(), 60u) << "setting the spline builds on the next frame";
    const uint64_t version = generator->GeneratedMesh().Version();
    // Twice the length gives 20 pieces of six vertices. The test never asks for this rebuild:
    // moving the point is enough to have it done by the next frame.
    spline->SetPoint(1, TrackPoint::At({0, 0, 40}));
    RunFrames(1);
    EXPECT_EQ(generator->GeneratedMesh().VertexCount(), 120u);
    // A changed version is how a reader of the mesh can tell that it was built again.
    EXPECT_NE(generator->GeneratedMesh().Version(), version);

    auto* other = MakeStraight({0, 0, 0}, {0, 0, 4});
    generator->SetSpline(other);
    generator->RebuildImmediate();
    // 4 m hold two pieces, so 12 vertices.
    EXPECT_EQ(generator->GeneratedMesh().VertexCount(), 12u);
    spline->SetPoint(1, TrackPoint::At({0, 0, 80}));
    RunFrames(1);
    EXPECT_EQ(generator->GeneratedMesh().VertexCount(), 12u) << "the old spline is no longer followed";
}

TEST_F(SplineMeshGeneratorTest, ChannelsHoldNamedOrderedMeshDefinitions) {
    auto* generator = MakeGenerator(MakeStraight({0, 0, 0}, {0, 0, 8}));
    SplineMeshChannel& road = generator->GetChannel(0);
    EXPECT_EQ(road.Name(), "Road");
    // AddMesh returns the new definition for editing. A z scale of 2 makes this piece 4 m long.
    road.AddMesh(&piece_).scale = {1.0f, 1.0f, 2.0f};
    road.AddMesh(nullptr);
    ASSERT_EQ(road.MeshCount(), 3);
    EXPECT_FLOAT_EQ(road.GetMesh(1).scale.z, 2.0f);
    generator->RebuildImmediate();
    // The pattern is 2 m + 4 m (the empty definition is skipped), laid once over 8 m... rounded
    // to one repeat of 6 m stretched to 8 m.
    EXPECT_EQ(generator->GeneratedMesh().VertexCount(), 12u);

    // Removing from the back keeps the remaining indices valid while the loop runs.
    for (int i = road.MeshCount() - 1; i >= 0; --i)
        road.RemoveMesh(i);
    // An index past the end is ignored.
    road.RemoveMesh(5);
    EXPECT_EQ(road.MeshCount(), 0);
    road.SetName("Start");
    generator->AddChannel(&piece_, "Kerb");
    ASSERT_EQ(generator->ChannelCount(), 2);
    EXPECT_EQ(generator->GetChannel(0).Name(), "Start");
    generator->RebuildImmediate();
    // The channel without meshes adds nothing and does not stop the next one, which lays four 2 m
    // pieces over the 8 m.
    EXPECT_EQ(generator->GeneratedMesh().VertexCount(), 4u * 6u) << "only the kerb channel has a mesh";
    generator->RemoveChannel(0);
    // Removing a channel moves the later ones down, so the kerb is now channel 0.
    EXPECT_EQ(generator->GetChannel(0).Name(), "Kerb");
}

// Both a null spline and a spline without points must end in an empty mesh, not a failure.
TEST_F(SplineMeshGeneratorTest, NoSplineOrEmptySplineGivesAnEmptyMesh) {
    auto* generator = MakeGenerator(nullptr);
    generator->RebuildImmediate();
    EXPECT_EQ(generator->GeneratedMesh().VertexCount(), 0u);
    generator->SetSpline(MakeSpline({}));
    generator->RebuildImmediate();
    EXPECT_EQ(generator->GeneratedMesh().VertexCount(), 0u);
}

} // namespace

// Only drawing reads the mesh: undrawn frames leave every change for the first drawn frame, which
// builds exactly what a generator that never waited built.
TEST_F(SplineMeshGeneratorTest, UndrawnFramesLeaveTheMeshForTheFirstDrawnFrame) {
    auto* spline = MakeStraight({0, 0, 0}, {0, 0, 20});
    auto* generator = MakeGenerator(spline);
    // The changes add up: each pass keeps the moved point and the channels of the passes before
    // it.
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"a new spline point",
         [&] {
             // The spline turns sideways and grows to about 30.6 m, so the direction and the
             // number of pieces both change.
             spline->SetPoint(1, TrackPoint::At({6, 0, 30}));
         }},
        {"a rebuild asked for", [&] { generator->RebuildWhenDrawn(); }},
        {"a new channel",
         [&] {
             generator->AddChannel(&piece_, "Kerb").GetMesh(0).offset = {3, 0, 0};
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        // A drawn frame first settles everything still pending, so the version read next is a true
        // starting point.
        DrawnFrames::Set(true);
        RunFrames(1);
        const uint64_t version = generator->GeneratedMesh().Version();
        DrawnFrames::Set(false);
        c.change();
        RunFrames(2);
        EXPECT_EQ(generator->GeneratedMesh().Version(), version) << "built while undrawn";
        EXPECT_TRUE(generator->IsDirty());

        // Drawing is switched back on before the fatal check on the vertex count, so even a
        // failure there does not leave it off for later tests.
        DrawnFrames::Set(true);
        RunFrames(1);
        EXPECT_FALSE(generator->IsDirty());
        // The comparison generator is made only now and never sees an undrawn frame. It starts
        // with the road channel, so the loop begins at 1 and copies the offset, the only setting
        // this test changes on the added channels.
        auto* fresh = MakeGenerator(spline);
        for (int i = 1; i < generator->ChannelCount(); ++i)
            fresh->AddChannel(&piece_, "Kerb").GetMesh(0).offset = generator->GetChannel(i).GetMesh(0).offset;
        fresh->RebuildImmediate();
        const Mesh& built = generator->GeneratedMesh();
        const Mesh& expected = fresh->GeneratedMesh();
        ASSERT_EQ(built.VertexCount(), expected.VertexCount());
        EXPECT_EQ(built.triangles, expected.triangles);
        for (size_t i = 0; i < built.VertexCount(); ++i) {
            // Compared exactly, without a tolerance: the same input through the same calculation
            // must give the same floats, however long the build was put off.
            EXPECT_EQ(built.vertices[i].x, expected.vertices[i].x);
            EXPECT_EQ(built.vertices[i].y, expected.vertices[i].y);
            EXPECT_EQ(built.vertices[i].z, expected.vertices[i].z);
            EXPECT_EQ(built.uvs[i].x, expected.uvs[i].x);
            EXPECT_EQ(built.uvs[i].y, expected.uvs[i].y);
        }
    }
}

// No frame runs in this test, so the 60 vertices can only come from the call itself. It also
// settles the changes MakeGenerator left pending, which is why the generator is no longer dirty.
TEST_F(SplineMeshGeneratorTest, RebuildWhenDrawnBuildsAtOnceWhileFramesAreDrawn) {
    auto* generator = MakeGenerator(MakeStraight({0, 0, 0}, {0, 0, 20}));
    generator->RebuildWhenDrawn();
    EXPECT_EQ(generator->GeneratedMesh().VertexCount(), 60u);
    EXPECT_FALSE(generator->IsDirty());
}
