// The two road-mesh settings assets, loaded once and read by every tile from static fields.
#pragma once

#include "Engine/Core/Weak.h"
#include "Runtime/Levels/Meshes/MeshInformationCell.h"
#include "Runtime/Levels/Meshes/SplineMeshGenerationInformationCell.h"
#include "Runtime/Levels/TileType.h"

#include <optional>

namespace Tarvio::Levels {

class SimpleMeshGenerationSettingsSo;
class TileMeshesContainerSo;

class SplineMeshGenerationHelper {
public:
    static constexpr const char* SimpleMeshGenerationSettingsPath = "MeshGeneration/SplineMeshGeneration";
    static constexpr const char* TileMeshesContainerPath = "MeshGeneration/Meshes";

    // Loads the first settings asset of each kind found under the two names.
    static void LoadData();
    // LoadData, unless it has run already.
    static void EditorLoadData();

    static std::optional<MeshInformationCell> GetTileMesh(TileType type);
    static std::optional<SplineMeshGenerationInformationCell> GetSimpleGenerationSettings(TileType type);
    static std::optional<SplineMeshGenerationInformationCell>
    GetSimpleGenerationSettingsPreload(TileType type);
    static std::optional<SplineMeshGenerationInformationCell>
    GetSimpleGenerationSettingsWithLoad(TileType type);

    static SimpleMeshGenerationSettingsSo* SimpleSettings() { return simpleMeshGenerationSettingsSo_.Get(); }
    static TileMeshesContainerSo* TileMeshes() { return tileMeshesContainerSo_.Get(); }

    // Forgets the loaded assets (tests reset the asset database under them).
    static void Reset();

private:
    static inline bool editorDataLoaded_ = false;
    // Weak: an asset database reset takes the assets with it, and these then read as absent.
    static inline Engine::Weak<SimpleMeshGenerationSettingsSo> simpleMeshGenerationSettingsSo_;
    static inline Engine::Weak<TileMeshesContainerSo> tileMeshesContainerSo_;
};

} // namespace Tarvio::Levels
