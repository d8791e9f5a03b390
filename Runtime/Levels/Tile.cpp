// Tiles: road-mesh refresh, lengths, and the join operations that keep a chain of tiles meeting
// end to start.
#include "Runtime/Levels/Tile.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Spline/TrackNode.h"
#include "Engine/Spline/TrackSpline.h"
#include "Runtime/Levels/Meshes/TileMesh.h"
#include "Runtime/Levels/TileHelper.h"

namespace Tarvio::Levels {

Engine::Transform* Tile::NodeTransform() const {
    auto* node = node_.Get();
    return node ? node->GetTransform() : nullptr;
}

TileMesh* Tile::FirstOrClosestTileMesh() const {
    return meshes_.empty() ? nullptr : meshes_.front();
}

void Tile::SetSplineInstance(Engine::TrackSpline* spline) {
    splineInstance_ = spline;
}

void Tile::SetNode(Engine::TrackNode* node) {
    node_ = node;
}

void Tile::RestoreLinks(Tile* previous, Tile* next) {
    previousTile_ = previous;
    nextTile_ = next;
}

float Tile::GetLength() const {
    auto* spline = Spline();
    return spline ? spline->CalculateLength(0.0, 1.0) : 0.f;
}

void Tile::SetMaterial(Engine::Material* material) {
    for (TileMesh* mesh : meshes_)
        mesh->SetMaterial(material);
}

void Tile::OnEnable() {
    RefreshMeshes();
}

// OnSplineRebuilt only marks the tile, so several rebuilds before this call cost one pass over the
// joins.
void Tile::Update() {
    if (isDirty_) UpdateJoins();
}

// Without a spline the earlier mesh list is kept. Otherwise the list is replaced, and each mesh
// gets the settings for this tile's type before it is refreshed along the spline.
void Tile::RefreshMeshes() {
    auto* spline = Spline();
    if (!spline) return;
    meshes_ = GetGameObject()->GetComponentsInChildren<TileMesh>();
    for (TileMesh* mesh : meshes_) {
        mesh->ApplyGenerationSettings(type_);
        mesh->Refresh(spline);
    }
}

// Position and rotation come from different sources, and each is skipped on its own when its
// source is missing; the link is recorded regardless. Only this tile's side is set: the other
// tile's next link needs its own ConnectNext call.
void Tile::ConnectPrevious(Tile* tile) {
    if (!tile) return;
    auto* previousSpline = tile->Spline();
    auto* previousNode = tile->NodeTransform();
    if (previousSpline && previousSpline->PointCount() > 0) {
        const auto end =
            previousSpline->GetPoint(previousSpline->PointCount() - 1, Engine::SplineSpace::World);
        GetTransform()->SetPosition(end.position);
    }
    if (previousNode) GetTransform()->SetRotation(previousNode->Rotation());
    previousTile_ = tile;
}

// The neighbour is recorded even when this tile has no end node to link.
void Tile::ConnectNext(Tile* tile) {
    if (!tile) return;
    if (auto* node = Node()) node->AddLink(tile->Spline(), 0);
    nextTile_ = tile;
}

// The order matters: UpdateConnections can move the last control point, and UpdateEndNode then
// reads that point to place the node. Clearing the flag last also drops a mark set while these
// steps run.
void Tile::UpdateJoins() {
    UpdateResolution();
    UpdateConnections();
    UpdateEndNode();
    isDirty_ = false;
}

void Tile::UpdateResolution() {
    TileHelper::UpdateResolution(Spline());
}

// The next tile's first point wins: it overwrites this tile's last point, and the neighbour is not
// changed.
void Tile::UpdateConnections() {
    auto* spline = Spline();
    auto* next = NextTile();
    auto* nextSpline = next ? next->Spline() : nullptr;
    if (!spline || !nextSpline || spline->PointCount() == 0 || nextSpline->PointCount() == 0) return;
    // Every field, handles included: the two splines meet in one point with the same handles.
    spline->SetPoint(spline->PointCount() - 1, nextSpline->GetPoint(0, Engine::SplineSpace::World),
                     Engine::SplineSpace::World);
}

// The node follows the spline only if it already holds a link to it; otherwise it stays where it
// is. If a spline grows from 3 to 4 points, the link still names index 2 while the last is 3, so
// it is made again.
void Tile::UpdateEndNode() {
    auto* node = Node();
    auto* spline = Spline();
    if (!node || !spline || spline->PointCount() == 0) return;
    const Engine::TrackNode::Link* own = nullptr;
    for (const auto& link : node->Links())
        if (link.spline.Get() == spline) {
            own = &link;
            break;
        }
    if (!own) return;
    const int last = spline->PointCount() - 1;
    const Engine::Vector3 end = spline->GetPoint(last, Engine::SplineSpace::World).position;
    if (own->pointIndex != last) {
        // The stored index is read before the removal, and the link pointer is not used
        // afterwards, since the removal may invalidate it.
        node->RemoveLink(spline, own->pointIndex);
        UpdateEndNodeTransform(end);
        node->AddLink(spline, last);
    } else {
        UpdateEndNodeTransform(end);
    }
}

// The position is the caller's, but the rotation comes from the last cached sample; with no
// samples the node moves and keeps its rotation.
void Tile::UpdateEndNodeTransform(Engine::Vector3 position) {
    auto* node = Node();
    auto* spline = Spline();
    if (!node || !spline) return;
    Engine::Transform* t = node->GetTransform();
    t->SetPosition(position);
    const auto& samples = spline->Samples();
    if (!samples.empty())
        t->SetRotation(Engine::Quaternion::LookRotation(samples.back().forward, samples.back().up));
}

} // namespace Tarvio::Levels
