// Holds the meshes a location's theme built for it (its ground) for as long as the location's
// scene lives; the scene's renderers draw them.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Mesh.h"

#include <memory>
#include <vector>

namespace Tarvio::Levels {

class ThemedMeshes : public Engine::Component {
public:
    Engine::Mesh* Keep(std::unique_ptr<Engine::Mesh> mesh) {
        meshes_.push_back(std::move(mesh));
        return meshes_.back().get();
    }

private:
    std::vector<std::unique_ptr<Engine::Mesh>> meshes_;
};

} // namespace Tarvio::Levels
