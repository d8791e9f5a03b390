// One piece of road: its own spline (a piece of the road's centre line), the junction node at its
// end, links to its neighbours in driving order and the road meshes bent along it. The game only
// reads tiles; the join operations below are what the level tools use to keep a chain of tiles
// meeting end to start with smooth handles.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Weak.h"
#include "Engine/Math/Vector3.h"
#include "Runtime/Levels/IRacePath.h"
#include "Runtime/Levels/TileType.h"

#include <vector>

namespace Engine {
class Material;
class Texture;
class TrackNode;
class TrackSpline;
class Transform;
} // namespace Engine

namespace Tarvio::Levels {

class TileMesh;

class Tile : public Engine::Component, public IRacePath {
public:
    TileType Type() const { return type_; }
    const Engine::Texture* Icon() const { return icon_; }
    bool CanAppendTile() const { return NextTile() == nullptr; }
    // Position and rotation of the end node; null when the tile has none.
    Engine::Transform* NodeTransform() const;
    Tile* PreviousTile() const { return previousTile_.Get(); }
    Tile* NextTile() const { return nextTile_.Get(); }
    Engine::TrackSpline* Spline() const { return splineInstance_.Get(); }
    Engine::TrackNode* Node() const { return node_.Get(); }
    // The first road mesh found by the last refresh, or null when there is none.
    TileMesh* FirstOrClosestTileMesh() const;
    const std::vector<TileMesh*>& Meshes() const { return meshes_; }
    bool IsDirty() const { return isDirty_; }

    IRacePath* SplineEndReached() override { return NextTile(); }
    Engine::TrackSpline* GetSpline() override { return Spline(); }

    // Length of the tile's spline from percent 0 to 1 (0 without a spline).
    float GetLength() const;
    void SetMaterial(Engine::Material* material);
    // Collects the road-mesh components under the tile and has each take this tile's settings
    // and follow its spline.
    void RefreshTileMesh() { RefreshMeshes(); }

    // Set up by whoever builds the tile (level tools, location builder), before it wakes.
    void SetType(TileType type) { type_ = type; }
    void SetSplineInstance(Engine::TrackSpline* spline);
    void SetNode(Engine::TrackNode* node);

    // Restores the links as stored with a level, without moving anything.
    void RestoreLinks(Tile* previous, Tile* next);

    // Authoring operations.
    // Places this tile at the end of `tile` (its last control point, its end node's rotation).
    void ConnectPrevious(Tile* tile);
    // Links this tile's end node to the first control point of `tile`.
    void ConnectNext(Tile* tile);
    // The spline changed: the joins are recomputed at the next frame (or by UpdateJoins).
    void OnSplineRebuilt() { isDirty_ = true; }
    // Resolution, connection to the next tile, end node; then clean.
    void UpdateJoins();
    void UpdateResolution();
    void UpdateConnections();
    void UpdateEndNode();
    // Moves the end node to `position` and turns it along the spline's last sample.
    void UpdateEndNodeTransform(Engine::Vector3 position);

    void OnEnable() override;
    void Update() override;

private:
    void RefreshMeshes();

    TileType type_ = TileType::Road;
    const Engine::Texture* icon_ = nullptr;
    Engine::Weak<Engine::TrackNode> node_;
    Engine::Weak<Tile> nextTile_;
    Engine::Weak<Tile> previousTile_;
    Engine::Weak<Engine::TrackSpline> splineInstance_;
    std::vector<TileMesh*> meshes_;
    bool isDirty_ = false;
};

} // namespace Tarvio::Levels
