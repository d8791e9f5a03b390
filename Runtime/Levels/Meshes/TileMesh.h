// The road-mesh interface of a tile: a component that takes the settings of the tile's type,
// follows the tile's spline and reports the road's width, so the drawn road and the drivable
// road are the same.
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/Levels/TileType.h"

namespace Engine {
class Material;
class TrackSpline;
} // namespace Engine

namespace Tarvio::Levels {

class TileMesh : public Engine::Component {
public:
    virtual void SetMaterial(Engine::Material* material) = 0;
    // Follow this spline.
    virtual void Refresh(Engine::TrackSpline* spline) = 0;
    // The road's full width in metres.
    virtual float MeshXSize() = 0;
    virtual void ApplyGenerationSettings(TileType attachedTileType) = 0;
};

} // namespace Tarvio::Levels
