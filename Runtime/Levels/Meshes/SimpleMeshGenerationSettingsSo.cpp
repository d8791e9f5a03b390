// Road-mesh scale and offset settings.
#include "Runtime/Levels/Meshes/SimpleMeshGenerationSettingsSo.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/AssetReader.h"

namespace Tarvio::Levels {

// Answers which scale and offset a tile type's road mesh gets, from values read out of a settings
// asset. One flag chooses between a single entry shared by all types and a table with an entry per
// type.
TARVIO_REGISTER_ASSET(SimpleMeshGenerationSettingsSo);

namespace {
void ReadCell(const Engine::AssetReader& reader, SplineMeshGenerationInformationCell& cell) {
    reader.Read("xScale", cell.xScale);
    reader.Read("yScale", cell.yScale);
    reader.Read("zScale", cell.zScale);
    reader.Read("yOffset", cell.yOffset);
}
} // namespace

std::optional<SplineMeshGenerationInformationCell>
SimpleMeshGenerationSettingsSo::GetMeshGenerationSetting(TileType type) const {
    // The flag outranks the table: while it is set, even a type without an entry gets a value, so
    // an empty result can only come from the per-type lookup.
    if (applyGeneralSettings) return generalSettings;
    return GetSpecificMeshGenerationSettings(type);
}

std::optional<SplineMeshGenerationInformationCell>
SimpleMeshGenerationSettingsSo::GetSpecificMeshGenerationSettings(TileType type) const {
    if (const auto* cell = specificSplineMeshGenerationSettings.Find(type)) return *cell;
    return std::nullopt;
}

void SimpleMeshGenerationSettingsSo::Load(const Engine::AssetReader& reader) {
    reader.Read("applyGeneralSettings", applyGeneralSettings);
    // Without this object the general cell keeps its defaults.
    if (reader.Has("generalSettings")) ReadCell(reader.Child("generalSettings"), generalSettings);
    specificSplineMeshGenerationSettings.Load(reader, "specificSplineMeshGenerationSettings", ReadCell);
}

} // namespace Tarvio::Levels
