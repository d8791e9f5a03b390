// Spline hot paths: evaluation, projection and travel on a 20-point road spline at sample rate 10,
// rebuilding that spline, and bending a road mesh along 200 m.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mesh.h"
#include "Engine/Spline/SplineMeshGenerator.h"
#include "Engine/Spline/TrackSpline.h"
#include "Tests/Support/EngineReset.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace Engine;

namespace {

// A winding road: `count` points `spacing` metres apart along z, swinging left and right and up
// and down, with smooth handles a third of the way to the neighbours.
TrackSpline* MakeRoad(int count, float spacing) {
    std::vector<TrackPoint> points;
    for (int i = 0; i < count; ++i) {
        const float z = spacing * i;
        points.push_back(TrackPoint::At({12.0f * std::sin(z * 0.05f), 2.0f * std::sin(z * 0.02f), z}));
    }
    // Handles need a second pass, since a point's tangent depends on the next point's position.
    for (int i = 0; i < count; ++i) {
        // The indices are clamped, so an end point stands in for its own missing neighbour: of 20
        // points, point 0 uses 0 and 1, and point 19 uses 18 and 19.
        const Vector3 prev = points[std::max(i - 1, 0)].position,
                      next = points[std::min(i + 1, count - 1)].position;
        // The direction runs from neighbour to neighbour. With 10 m spacing each handle is 3.33 m
        // long, and the two lie opposite each other, so the road has no kink at the point.
        const Vector3 tangent = (next - prev).Normalized() * (spacing / 3.0f);
        points[i].backHandle = points[i].position - tangent;
        points[i].forwardHandle = points[i].position + tangent;
    }
    auto* spline = GameObject::Create("Road")->AddComponent<TrackSpline>();
    spline->SetPoints(points);
    spline->SetSampleRate(10);
    // Points and sample rate go in first, so this rebuild uses both and the caller gets a spline
    // that is ready to query.
    spline->RebuildImmediate();
    return spline;
}

void BM_Evaluate(benchmark::State& state) {
    Testing::ResetEngine();
    const TrackSpline* spline = MakeRoad(20, 10.0f);
    TrackSample sample;
    double percent = 0.0;
    for (auto _ : state) {
        percent += 0.0137;
        // Subtracting 1 keeps the remainder: the 73rd step reaches 1.0001 and wraps to 0.0001, so
        // each lap samples slightly different places than the last.
        if (percent > 1.0) percent -= 1.0;
        spline->Evaluate(percent, sample);
        benchmark::DoNotOptimize(sample);
    }
    Testing::ResetEngine();
}
BENCHMARK(BM_Evaluate);

void BM_ProjectOnto20PointSpline(benchmark::State& state) {
    Testing::ResetEngine();
    const TrackSpline* spline = MakeRoad(20, 10.0f);
    std::vector<Vector3> points;
    // Queries are prepared before timing starts. They are spread evenly by percent, then pushed up
    // to 3 m in x, 0.5 m up and up to 2 m in z, so they lie off the curve.
    for (int i = 0; i < 64; ++i) {
        const Vector3 on = spline->Evaluate(i / 64.0).position;
        points.push_back(on + Vector3{3.0f * std::sin(i * 1.7f), 0.5f, 2.0f * std::cos(i * 0.9f)});
    }
    TrackSample sample;
    size_t i = 0;
    for (auto _ : state) {
        // The mask works as a modulo because 64 is a power of two: query 64 reads point 0 again.
        // It must stay one less than the number of points.
        spline->Project(points[i++ & 63], sample);
        benchmark::DoNotOptimize(sample);
    }
    Testing::ResetEngine();
}
BENCHMARK(BM_ProjectOnto20PointSpline);

void BM_Travel20Metres(benchmark::State& state) {
    Testing::ResetEngine();
    const TrackSpline* spline = MakeRoad(20, 10.0f);
    double percent = 0.0;
    for (auto _ : state) {
        percent = spline->Travel(percent, 20.0f);
        // Each trip starts where the previous one ended; at the end of the road it starts over, so
        // the travel always has road ahead.
        if (percent >= 1.0) percent = 0.0;
        benchmark::DoNotOptimize(percent);
    }
    Testing::ResetEngine();
}
BENCHMARK(BM_Travel20Metres);

void BM_Rebuild20PointSpline(benchmark::State& state) {
    Testing::ResetEngine();
    TrackSpline* spline = MakeRoad(20, 10.0f);
    for (auto _ : state) {
        spline->RebuildImmediate();
        benchmark::DoNotOptimize(spline->Samples().data());
    }
    Testing::ResetEngine();
}
BENCHMARK(BM_Rebuild20PointSpline)->Unit(benchmark::kMicrosecond);

// A road slab 8 m wide and 4 m long: five cross-sections of a top, two sides and a bottom.
Mesh MakeRoadSlab() {
    Mesh mesh("slab");
    // Together xs and ys trace one closed outline: up the left side, across the top from -4 to 4,
    // down the right side, then the middle of the bottom.
    const float xs[] = {-4.0f, -4.0f, -2.0f, 0.0f, 2.0f, 4.0f, 4.0f, 0.0f};
    const float ys[] = {-0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -0.5f, -0.5f};
    const int across = 8, sections = 5;
    for (int s = 0; s < sections; ++s)
        for (int k = 0; k < across; ++k) {
            mesh.vertices.push_back({xs[k], ys[k], 4.0f * s / (sections - 1)});
            // The float casts matter: k / 7 in integers would be 0 for every column but the last.
            mesh.uvs.push_back({k / float(across - 1), s / float(sections - 1)});
        }
    // Each section is joined to the following one, so the last starts no quads: 4 gaps of 8 quads
    // make 64 triangles.
    for (int s = 0; s + 1 < sections; ++s)
        for (int k = 0; k < across; ++k) {
            // The modulo closes the outline: for s = 0 and k = 7, a is 7 and b is 0, which joins
            // the bottom back to the left side.
            const uint32_t a = s * across + k, b = s * across + (k + 1) % across;
            // Both triangles of a quad wind the same way. For s = 0 and k = 0 they are 0, 8, 1 and
            // 1, 8, 9.
            for (uint32_t i : {a, a + across, b, b, a + across, b + across})
                mesh.triangles.push_back(i);
        }
    // Runs last because normals are derived from the finished triangles.
    mesh.RecalculateNormals();
    return mesh;
}

void BM_Generate200MetreRoadMesh(benchmark::State& state) {
    Testing::ResetEngine();
    // 21 points leave 20 gaps of 9.2 m, 184 m along z; the swings bring the curve close to 200 m,
    // and length_m reports the real figure.
    TrackSpline* spline = MakeRoad(21, 9.2f);
    const Mesh slab = MakeRoadSlab();
    auto* generator = GameObject::Create("Road mesh")->AddComponent<SplineMeshGenerator>();
    generator->SetSpline(spline);
    generator->AddChannel(&slab, "Road");
    for (auto _ : state) {
        generator->RebuildImmediate();
        benchmark::DoNotOptimize(generator->GeneratedMesh().vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(generator->GeneratedMesh().VertexCount());
    state.counters["length_m"] = spline->CalculateLength();
    Testing::ResetEngine();
}
BENCHMARK(BM_Generate200MetreRoadMesh)->Unit(benchmark::kMicrosecond);

} // namespace
