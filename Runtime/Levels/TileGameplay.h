// Raises a tile's sample rate by the gameplay factor when the tile is raced on.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Weak.h"

namespace Tarvio::Levels {

class Tile;

class TileGameplay : public Engine::Component {
public:
    void SetAttachedTile(Tile* tile) { attachedTile_ = tile; }

    void OnEnable() override;

private:
    Engine::Weak<Tile> attachedTile_;
};

} // namespace Tarvio::Levels
