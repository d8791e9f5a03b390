// Loading and lookups of the road-mesh settings.
#include "Runtime/Levels/Meshes/SplineMeshGenerationHelper.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/StateRegistry.h"
#include "Runtime/Framework/Core/AfterFirstSceneLoad.h"
#include "Runtime/Levels/Meshes/SimpleMeshGenerationSettingsSo.h"
#include "Runtime/Levels/Meshes/TileMeshesContainerSo.h"

namespace Tarvio::Levels {

namespace {
// A resource name may be a single asset or a folder of them; the first of the kind wins.
template <class T> T* LoadFirst(const std::string& name) {
    if (Engine::AssetDatabase::Exists(name)) return Engine::AssetDatabase::TryLoad<T>(name);
    try {
        auto all = Engine::AssetDatabase::LoadAll<T>(name);
        return all.empty() ? nullptr : all.front();
    } catch (const Engine::AssetError&) {
        return nullptr;
    }
}
} // namespace

// Loaded once the first scene is in, like the other settings the services read.
CORVEX_AFTER_FIRST_SCENE_LOAD(SplineMeshGenerationHelper, LoadData);

void SplineMeshGenerationHelper::LoadData() {
    simpleMeshGenerationSettingsSo_ =
        LoadFirst<SimpleMeshGenerationSettingsSo>(SimpleMeshGenerationSettingsPath);
    tileMeshesContainerSo_ = LoadFirst<TileMeshesContainerSo>(TileMeshesContainerPath);
    editorDataLoaded_ = true;
}

void SplineMeshGenerationHelper::EditorLoadData() {
    if (!editorDataLoaded_) LoadData();
}

std::optional<MeshInformationCell> SplineMeshGenerationHelper::GetTileMesh(TileType type) {
    EditorLoadData();
    // One look through the weak handle: the road test asks every step.
    const TileMeshesContainerSo* container = tileMeshesContainerSo_.Get();
    return container ? container->GetTileMesh(type) : std::nullopt;
}

std::optional<SplineMeshGenerationInformationCell>
SplineMeshGenerationHelper::GetSimpleGenerationSettings(TileType type) {
    // Our tools and the game share one process model, so the lazy load covers both.
    EditorLoadData();
    return GetSimpleGenerationSettingsPreload(type);
}

std::optional<SplineMeshGenerationInformationCell>
SplineMeshGenerationHelper::GetSimpleGenerationSettingsPreload(TileType type) {
    const SimpleMeshGenerationSettingsSo* settings = simpleMeshGenerationSettingsSo_.Get();
    return settings ? settings->GetMeshGenerationSetting(type) : std::nullopt;
}

std::optional<SplineMeshGenerationInformationCell>
SplineMeshGenerationHelper::GetSimpleGenerationSettingsWithLoad(TileType type) {
    EditorLoadData();
    return GetSimpleGenerationSettingsPreload(type);
}

void SplineMeshGenerationHelper::Reset() {
    editorDataLoaded_ = false;
    simpleMeshGenerationSettingsSo_ = nullptr;
    tileMeshesContainerSo_ = nullptr;
}

} // namespace Tarvio::Levels

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Engine, 300,
                                           "Tarvio::Levels::SplineMeshGenerationHelper",
                                           &Tarvio::Levels::SplineMeshGenerationHelper::Reset};
} // namespace
