// An auxiliary spline attached to a tile's end, made by the level tools (a trajectory piece the
// tile's end node ties to).
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Weak.h"

namespace Engine {
class TrackNode;
class TrackSpline;
class Transform;
} // namespace Engine

namespace Tarvio::Levels {

class Tile;

class RaceTrajectoryTile : public Engine::Component {
public:
    void SetSplinePrefab(Engine::ObjectTemplate prefab) { splinePrefab_ = std::move(prefab); }
    void SetConnectionNode(Engine::TrackNode* node) { connectionNode_ = node; }

    Engine::TrackSpline* SplineInstance() const { return splineInstance_.Get(); }
    Engine::Transform* NodeTransform() const;

    // Makes the spline from the template, then ties it to the tile's end.
    void InitializeTile(Tile* tile);
    void AddAttachedTileConnection(Tile* tile);
    void ResetTile(Tile* tile);
    // Flattens the handles to height 0.
    void AlignWithGround();
    void UpdateTangents();
    void UpdateResolution();

private:
    Engine::ObjectTemplate splinePrefab_;
    Engine::Weak<Engine::TrackNode> connectionNode_;
    Engine::Weak<Engine::TrackSpline> splineInstance_;
};

} // namespace Tarvio::Levels
