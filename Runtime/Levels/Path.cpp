// Path refresh: which children are its start, finish and road tiles, and its length.
#include "Runtime/Levels/Path.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Runtime/Levels/Tile.h"

namespace Tarvio::Levels {

int Path::TileCount() const {
    return static_cast<int>(road_.size()) + (Start() ? 1 : 0) + (Finish() ? 1 : 0);
}

void Path::RefreshTiles() {
    road_.clear();
    Engine::GameObject* self = GetGameObject();
    for (int i = 0; i < self->ChildCount(); ++i) {
        Engine::GameObject* child = self->ChildAt(i);
        if (child->IsMarkedForDestroy()) continue;
        if (auto* tile = child->GetComponent<Tile>()) AddTile(tile);
    }
    CalculatePathLength();
}

void Path::AddTile(Tile* tile) {
    if (!tile) return;
    // One start and one finish per path: a second one is an authoring slip and goes at once.
    auto takeUnique = [tile](Engine::Weak<Tile>& slot) {
        if (!slot) {
            slot = tile;
        } else if (slot.Get() != tile) {
            Engine::Object::Destroy(tile->GetGameObject());
        }
    };
    switch (tile->Type()) {
    case TileType::Start:
        takeUnique(start_);
        break;
    case TileType::Finish:
        takeUnique(finish_);
        break;
    case TileType::Road:
    case TileType::InVisible:
        road_.push_back(tile);
        break;
    default:
        Engine::Log::Warning("Tile of unknown type!", tile);
        break;
    }
}

void Path::CalculatePathLength() {
    float length = 0.f;
    if (Start()) length += Start()->GetLength();
    if (Finish()) length += Finish()->GetLength();
    for (Tile* tile : road_)
        length += tile->GetLength();
    length_ = length;
}

void Path::RefreshMeshes() {
    if (Start()) Start()->RefreshTileMesh();
    if (Finish()) Finish()->RefreshTileMesh();
    for (Tile* tile : road_)
        tile->RefreshTileMesh();
}

} // namespace Tarvio::Levels
