// Settings asset: scale and offset of the road meshes, either one general entry for every tile
// type or one entry per type.
#pragma once

#include "Engine/Core/Asset.h"
#include "Runtime/Levels/Meshes/SplineMeshGenerationInformationCell.h"
#include "Runtime/Levels/Meshes/TileTypeTable.h"

#include <optional>

namespace Tarvio::Levels {

class SimpleMeshGenerationSettingsSo : public Engine::Asset {
public:
    bool applyGeneralSettings = false;
    SplineMeshGenerationInformationCell generalSettings;
    TileTypeTable<SplineMeshGenerationInformationCell> specificSplineMeshGenerationSettings;

    std::optional<SplineMeshGenerationInformationCell> GetMeshGenerationSetting(TileType type) const;
    std::optional<SplineMeshGenerationInformationCell> GetSpecificMeshGenerationSettings(TileType type) const;

    // Fields: "applyGeneralSettings", "generalSettings" {xScale, yScale, zScale, yOffset},
    // "specificSplineMeshGenerationSettings" [{"key": "Road", "value": {...}}].
    void Load(const Engine::AssetReader& reader) override;
};

} // namespace Tarvio::Levels
