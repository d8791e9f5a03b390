// The material of a render component: a shared material (many renderers, one asset) or, once
// GetMaterial() is asked for, this renderer's own copy that the game may change (line colour,
// texture offset) without touching anyone else.
#pragma once

#include "Engine/Render/Material.h"

#include <memory>

namespace Engine {

class MaterialSlot {
public:
    // The material drawn with: the own copy if there is one, else the shared one, else Default.
    const Material* Drawn() const {
        if (instance_) return instance_.get();
        return shared_ ? shared_ : Material::Default();
    }
    Material* Shared() const { return shared_; }
    // Drops any own copy, so later changes to the shared material show.
    void SetShared(Material* material) {
        shared_ = material;
        instance_.reset();
    }
    Material& Instance() {
        if (!instance_) instance_ = (shared_ ? shared_ : Material::Default())->Clone();
        return *instance_;
    }

private:
    Material* shared_ = nullptr;
    std::unique_ptr<Material> instance_;
};

} // namespace Engine
