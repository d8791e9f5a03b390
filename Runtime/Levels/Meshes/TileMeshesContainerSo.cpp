// Source road meshes per tile type.
#include "Runtime/Levels/Meshes/TileMeshesContainerSo.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/AssetReader.h"
#include "Engine/Render/Models.h"

namespace Tarvio::Levels {

// Maps each tile type to its source road mesh and width, read from an asset; a type without an
// entry yields an empty result.
TARVIO_REGISTER_ASSET(TileMeshesContainerSo);

std::optional<MeshInformationCell> TileMeshesContainerSo::GetTileMesh(TileType type) const {
    if (const auto* cell = tileMeshes.Find(type)) return *cell;
    return std::nullopt;
}

void TileMeshesContainerSo::Load(const Engine::AssetReader& reader) {
    tileMeshes.Load(reader, "tileMeshes", [](const Engine::AssetReader& value, MeshInformationCell& cell) {
        value.Read("xSizeMultiple", cell.xSizeMultiple);
        // The width is read first, so an entry with no mesh still keeps it.
        if (!value.Has("attachedMesh") || value.Json()["attachedMesh"].is_null()) return;
        std::string model;
        value.Read("attachedMesh", model);
        cell.attachedMesh = Engine::Models::GetMesh(model);
        // A mesh that is named but doesn't load is reported as an error, unlike one left out.
        if (!cell.attachedMesh)
            value.Fail("attachedMesh", "names a model that cannot be loaded (\"" + model + "\")");
    });
}

} // namespace Tarvio::Levels
