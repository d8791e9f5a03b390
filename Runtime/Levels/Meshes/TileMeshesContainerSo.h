// Settings asset: the source road mesh of each tile type and its width at scale 1.
#pragma once

#include "Engine/Core/Asset.h"
#include "Runtime/Levels/Meshes/MeshInformationCell.h"
#include "Runtime/Levels/Meshes/TileTypeTable.h"

#include <optional>

namespace Tarvio::Levels {

class TileMeshesContainerSo : public Engine::Asset {
public:
    TileTypeTable<MeshInformationCell> tileMeshes;

    std::optional<MeshInformationCell> GetTileMesh(TileType type) const;

    // Field "tileMeshes": [{"key": "Road", "value": {"attachedMesh": "<model name>" or null,
    // "xSizeMultiple": 2}}]. A model that cannot be loaded is an error naming the entry.
    void Load(const Engine::AssetReader& reader) override;
};

} // namespace Tarvio::Levels
