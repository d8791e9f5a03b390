// The visible road of a tile: configures the spline mesh generator on its object with the source
// mesh, scale and offset of the tile's type, and reports the road width those settings give.
#pragma once

#include "Engine/Core/Weak.h"
#include "Runtime/Levels/Meshes/MeshInformationCell.h"
#include "Runtime/Levels/Meshes/SplineMeshGenerationInformationCell.h"
#include "Runtime/Levels/Meshes/TileMesh.h"

#include <optional>

namespace Engine {
class MeshRenderer;
class SplineMeshChannel;
class SplineMeshGenerator;
} // namespace Engine

namespace Tarvio::Levels {

class TileMeshGenerator : public TileMesh {
public:
    // Both default to the components on this object.
    void Setup(Engine::MeshRenderer* renderer, Engine::SplineMeshGenerator* generator);
    Engine::SplineMeshGenerator* Generator() const { return meshGenerator_.Get(); }
    TileType AttachedTileType() const { return attachedTileType_; }

    void SetMaterial(Engine::Material* material) override;
    void Refresh(Engine::TrackSpline* spline) override;
    // Source width × x scale of the tile type; 0 when either setting is missing.
    float MeshXSize() override;
    void ApplyGenerationSettings(TileType type) override;

    std::optional<MeshInformationCell> GetMeshInformation() const;
    std::optional<SplineMeshGenerationInformationCell> GetMeshGenerationInformation() const;

    void Awake() override;

private:
    // Channel `layer` holding only the tile type's source mesh, made if missing; null when the
    // type has no source mesh (the channels are then left as they are).
    Engine::SplineMeshChannel* GetOrCreateAvailableChannelToApplySettings(int layer);

    Engine::Weak<Engine::MeshRenderer> meshRenderer_;
    Engine::Weak<Engine::SplineMeshGenerator> meshGenerator_;
    TileType attachedTileType_ = TileType::Road;
};

} // namespace Tarvio::Levels
