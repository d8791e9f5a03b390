// Road mesh settings per tile type.
#include "Runtime/Levels/Meshes/TileMeshGenerator.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Spline/SplineMeshGenerator.h"
#include "Runtime/Levels/Meshes/SplineMeshGenerationHelper.h"

#include <string>

namespace Tarvio::Levels {

// Turns a tile's type into a configured road mesh and a road width, both read from the shared
// settings helper. ApplyGenerationSettings stores the type and fills channel 0, Refresh supplies
// the spline, and each asks for a rebuild. The width is worked out from the settings on every
// call, so it doesn't depend on a mesh having been built.
void TileMeshGenerator::Setup(Engine::MeshRenderer* renderer, Engine::SplineMeshGenerator* generator) {
    meshRenderer_ = renderer;
    meshGenerator_ = generator;
}

void TileMeshGenerator::Awake() {
    // References given through Setup before this runs are kept; only the empty ones are looked up.
    if (!meshRenderer_) meshRenderer_ = GetComponent<Engine::MeshRenderer>();
    if (!meshGenerator_) meshGenerator_ = GetComponent<Engine::SplineMeshGenerator>();
}

std::optional<MeshInformationCell> TileMeshGenerator::GetMeshInformation() const {
    return SplineMeshGenerationHelper::GetTileMesh(attachedTileType_);
}

std::optional<SplineMeshGenerationInformationCell> TileMeshGenerator::GetMeshGenerationInformation() const {
    return SplineMeshGenerationHelper::GetSimpleGenerationSettings(attachedTileType_);
}

void TileMeshGenerator::ApplyGenerationSettings(TileType type) {
    // Must come before the channel call, which takes its mesh and name from this field.
    attachedTileType_ = type;
    Engine::SplineMeshChannel* channel = GetOrCreateAvailableChannelToApplySettings(0);
    auto settings = SplineMeshGenerationHelper::GetSimpleGenerationSettings(type);
    // When only the settings are missing, the channel already holds the new type's mesh, but no
    // rebuild is requested here.
    if (!channel || !settings || channel->MeshCount() == 0) return;
    Engine::SplineMeshDefinition& definition = channel->GetMesh(0);
    definition.scale = {settings->xScale, settings->yScale, settings->zScale};
    definition.offset = Engine::Vector3::Up() * settings->yOffset;
    meshGenerator_->RebuildWhenDrawn();
}

Engine::SplineMeshChannel* TileMeshGenerator::GetOrCreateAvailableChannelToApplySettings(int layer) {
    auto* generator = meshGenerator_.Get();
    auto info = SplineMeshGenerationHelper::GetTileMesh(attachedTileType_);
    if (!generator || !info || !info->attachedMesh) return nullptr;
    const std::string name(TileTypeName(attachedTileType_));
    // With no channels yet, layer 0 meets this test and a new one is added.
    if (layer >= generator->ChannelCount()) return &generator->AddChannel(info->attachedMesh, name);
    Engine::SplineMeshChannel& channel = generator->GetChannel(layer);
    channel.SetName(name);
    // Runs from last to first so that a removal doesn't shift the indices still to be visited.
    for (int i = channel.MeshCount() - 1; i >= 0; --i)
        channel.RemoveMesh(i);
    channel.AddMesh(info->attachedMesh);
    return &channel;
}

void TileMeshGenerator::Refresh(Engine::TrackSpline* spline) {
    auto* generator = meshGenerator_.Get();
    if (!generator) return;
    generator->SetSpline(spline);
    // Built while the level loads, never in the middle of a race (headless: when drawing starts).
    generator->RebuildWhenDrawn();
}

void TileMeshGenerator::SetMaterial(Engine::Material* material) {
    if (auto* renderer = meshRenderer_.Get()) renderer->SetSharedMaterial(material);
}

float TileMeshGenerator::MeshXSize() {
    auto info = GetMeshInformation();
    auto settings = GetMeshGenerationInformation();
    // A driven type needs both entries; without them the road has no width rather than a crash.
    if (!info || !settings) return 0.f;
    // A source mesh 4 wide with an x scale of 1.5 gives a road 6 metres wide.
    return info->xSizeMultiple * settings->xScale;
}

} // namespace Tarvio::Levels
