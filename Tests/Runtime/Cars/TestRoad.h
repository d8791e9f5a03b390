// Small roads for the car tests and benchmarks: tiles with a spline and a road mesh of a chosen
// width, chained in driving order under a path, a level, and a race line. Straight roads run
// along +z from the origin; ring roads are circles split into arcs, with a closed race line on
// the same circle.
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Transform.h"
#include "Engine/Spline/TrackSpline.h"
#include "Runtime/Levels/Level.h"
#include "Runtime/Levels/Meshes/TileMesh.h"
#include "Runtime/Levels/Path.h"
#include "Runtime/Levels/RaceLinePath.h"
#include "Runtime/Levels/Tile.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace Testing {

// A road mesh that only knows its width.
class FixedWidthTileMesh : public Tarvio::Levels::TileMesh {
public:
    explicit FixedWidthTileMesh(float roadWidth) : width(roadWidth) {}
    void SetMaterial(Engine::Material*) override {}
    void Refresh(Engine::TrackSpline*) override {}
    float MeshXSize() override { return width; }
    void ApplyGenerationSettings(Tarvio::Levels::TileType) override {}
    float width;
};

struct TestRoad {
    Tarvio::Levels::Level* level = nullptr;
    Tarvio::Levels::Path* path = nullptr;
    Tarvio::Levels::RaceLinePath* raceLine = nullptr;
    std::vector<Tarvio::Levels::Tile*> tiles;
};

// One arc or straight piece of the road.
struct TilePiece {
    std::vector<Engine::TrackPoint> points;
    float width = 8.f; // 0: no road mesh at all
};

inline Engine::TrackSpline* AddSpline(Engine::GameObject& parent,
                                      const std::vector<Engine::TrackPoint>& points, bool closed) {
    auto* go = Engine::GameObject::Create("Spline", parent.GetTransform());
    auto* spline = go->AddComponent<Engine::TrackSpline>();
    spline->SetPoints(points);
    spline->SetClosed(closed);
    spline->RebuildImmediate();
    return spline;
}

// Pieces in driving order; `ring` links the last tile back to the first.
inline TestRoad BuildRoad(const std::vector<TilePiece>& pieces,
                          const std::vector<Engine::TrackPoint>& raceLinePoints, bool raceLineClosed,
                          bool ring) {
    using namespace Tarvio::Levels;
    TestRoad road;
    {
        Engine::ConstructionScope scope;
        auto* levelObject = Engine::GameObject::Create("Level");
        road.level = levelObject->AddComponent<Level>();
        auto* lineObject = Engine::GameObject::Create("RaceLine", levelObject->GetTransform());
        road.raceLine = lineObject->AddComponent<RaceLinePath>();
        road.raceLine->SetSpline(AddSpline(*lineObject, raceLinePoints, raceLineClosed));
        road.level->SetRacePath(road.raceLine);
        auto* pathObject = Engine::GameObject::Create("Path", levelObject->GetTransform());
        road.path = pathObject->AddComponent<Path>();
        for (size_t i = 0; i < pieces.size(); ++i) {
            auto* tileObject =
                Engine::GameObject::Create("Tile " + std::to_string(i), pathObject->GetTransform());
            auto* tile = tileObject->AddComponent<Tile>();
            tile->SetType(i == 0 ? TileType::Start
                                 : (i + 1 == pieces.size() ? TileType::Finish : TileType::Road));
            tile->SetSplineInstance(AddSpline(*tileObject, pieces[i].points, false));
            if (pieces[i].width > 0.f)
                Engine::GameObject::Create("Road", tileObject->GetTransform())
                    ->AddComponent<FixedWidthTileMesh>(pieces[i].width);
            if (!road.tiles.empty()) road.tiles.back()->ConnectNext(tile);
            road.tiles.push_back(tile);
        }
        if (ring) road.tiles.back()->ConnectNext(road.tiles.front());
    }
    for (auto* tile : road.tiles)
        tile->RefreshTileMesh();
    return road;
}

inline TilePiece StraightPiece(float fromZ, float toZ, float width = 8.f) {
    return {{Engine::TrackPoint::At({0.f, 0.f, fromZ}), Engine::TrackPoint::At({0.f, 0.f, toZ})}, width};
}

// A straight road of `count` tiles of `length` each along +z; the race line is open along it.
inline TestRoad BuildStraightRoad(int count, float length, const std::vector<float>& widths = {}) {
    std::vector<TilePiece> pieces;
    for (int i = 0; i < count; ++i)
        pieces.push_back(
            StraightPiece(i * length, (i + 1) * length, i < (int)widths.size() ? widths[i] : 8.f));
    return BuildRoad(
        pieces, {Engine::TrackPoint::At({0.f, 0.f, 0.f}), Engine::TrackPoint::At({0.f, 0.f, count * length})},
        false, false);
}

// A point of a circle of `radius` about the origin in the ground plane, at `angle` radians,
// with handles for arcs of `arc` radians on either side (travelled counter-clockwise seen from above).
inline Engine::TrackPoint CirclePoint(float radius, float angle, float arc) {
    const float k = 4.f / 3.f * std::tan(arc / 4.f) * radius;
    const Engine::Vector3 p{radius * std::cos(angle), 0.f, radius * std::sin(angle)};
    const Engine::Vector3 tangent{-std::sin(angle), 0.f, std::cos(angle)};
    Engine::TrackPoint point = Engine::TrackPoint::At(p);
    point.forwardHandle = p + tangent * k;
    point.backHandle = p - tangent * k;
    return point;
}

// A ring road of `tileCount` arcs; the race line is the closed circle through the same points.
inline TestRoad BuildRingRoad(float radius, int tileCount, float width = 8.f) {
    const float arc = 2.f * std::numbers::pi_v<float> / tileCount;
    std::vector<TilePiece> pieces;
    std::vector<Engine::TrackPoint> line;
    for (int i = 0; i < tileCount; ++i) {
        pieces.push_back(
            {{CirclePoint(radius, i * arc, arc), CirclePoint(radius, (i + 1) * arc, arc)}, width});
        line.push_back(CirclePoint(radius, i * arc, arc));
    }
    return BuildRoad(pieces, line, true, true);
}

} // namespace Testing
