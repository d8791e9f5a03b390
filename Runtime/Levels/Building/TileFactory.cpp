// Tile object trees.
#include "Runtime/Levels/Building/TileFactory.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Spline/SplineMeshGenerator.h"
#include "Engine/Spline/TrackNode.h"
#include "Engine/Spline/TrackSpline.h"
#include "Runtime/Levels/Meshes/TileMeshGenerator.h"
#include "Runtime/Levels/Tile.h"
#include "Runtime/Levels/TileGameplay.h"

namespace Tarvio::Levels {

// Assembles the object tree of one tile: the tile, then its spline and end node as children, then
// the optional parts chosen by TileParts. The new spline has no points from here, so the caller
// sets them and then calls LinkEndNode to tie the end node to the last one.
Tile* TileFactory::CreateTile(Engine::Transform* parent, TileType type, const std::string& name,
                              TileParts parts) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    Tile* tile = object->AddComponent<Tile>();
    tile->SetType(type);

    Engine::GameObject* splineObject = Engine::GameObject::Create("Spline", object->GetTransform());
    tile->SetSplineInstance(splineObject->AddComponent<Engine::TrackSpline>());
    Engine::GameObject* nodeObject = Engine::GameObject::Create("End Node", object->GetTransform());
    tile->SetNode(nodeObject->AddComponent<Engine::TrackNode>());

    // The road mesh comes first under the tile: it is the one whose width bounds the road.
    if (parts.roadMesh) {
        Engine::GameObject* meshObject = Engine::GameObject::Create("Road Mesh", object->GetTransform());
        auto* renderer = meshObject->AddComponent<Engine::MeshRenderer>();
        auto* generator = meshObject->AddComponent<Engine::SplineMeshGenerator>();
        // Setup is handed the renderer and the generator, so both components are added before it.
        meshObject->AddComponent<TileMeshGenerator>()->Setup(renderer, generator);
    }
    if (parts.gameplay) object->AddComponent<TileGameplay>()->SetAttachedTile(tile);
    return tile;
}

// A null tile, a missing spline or node, or a spline without points is passed over silently.
void TileFactory::LinkEndNode(Tile* tile) {
    auto* spline = tile ? tile->Spline() : nullptr;
    auto* node = tile ? tile->Node() : nullptr;
    if (!spline || !node || spline->PointCount() == 0) return;
    // The index is that of the last point at the time of the call, 3 for a spline of four points.
    // The test for zero points above keeps the subtraction from going below 0.
    node->AddLink(spline, spline->PointCount() - 1);
}

} // namespace Tarvio::Levels
