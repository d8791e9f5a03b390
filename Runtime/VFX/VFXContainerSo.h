// Maps effect kinds to the object templates that make them (smoke puffs, confetti).
// Authored as {"vfxContainer": {"CarSmokeParticle": "VFX/CarSmoke", ...}}; keys may also be the
// kinds' numbers.
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Runtime/VFX/CustomVFXType.h"

#include <utility>
#include <vector>

namespace Tarvio::VFX {

class VFXContainerSo : public Engine::Asset {
public:
    // The template stored for `type`, or an empty one when there is none.
    Engine::ObjectTemplate GetVFXPrefab(CustomVFXType type) const;
    bool Contains(CustomVFXType type) const;
    void Set(CustomVFXType type, Engine::ObjectTemplate prefab);

    void Load(const Engine::AssetReader& reader) override;

private:
    std::vector<std::pair<CustomVFXType, Engine::ObjectTemplate>> vfxContainer_;
};

} // namespace Tarvio::VFX
