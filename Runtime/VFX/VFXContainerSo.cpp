/*
 * Keeps a short list of kind and template pairs, searched from the front. Load checks each key and
 * value of the authored table and stores them through Set, which keeps one entry per kind, so the
 * lookups can stop at the first match.
 */
#include "Runtime/VFX/VFXContainerSo.h"

#include "Engine/Core/AssetReader.h"

#include <string>

namespace Tarvio::VFX {

TARVIO_REGISTER_ASSET(VFXContainerSo);

namespace {
bool ParseType(const std::string& key, CustomVFXType& out) {
    static const std::pair<const char*, CustomVFXType> names[] = {
        {"FinishMiniConfetti", CustomVFXType::FinishMiniConfetti},
        {"FinishConfetti", CustomVFXType::FinishConfetti},
        {"CarSmokeParticle", CustomVFXType::CarSmokeParticle},
    };
    for (auto& [name, type] : names) {
        // Both "CarSmokeParticle" and "2" give the smoke kind; the match is exact, so "02" or
        // another letter case is refused.
        if (key == name || key == std::to_string(static_cast<int>(type))) {
            out = type;
            return true;
        }
    }
    return false;
}
} // namespace

Engine::ObjectTemplate VFXContainerSo::GetVFXPrefab(CustomVFXType type) const {
    for (auto& [key, prefab] : vfxContainer_)
        if (key == type) return prefab;
    return {};
}

bool VFXContainerSo::Contains(CustomVFXType type) const {
    for (auto& entry : vfxContainer_)
        if (entry.first == type) return true;
    return false;
}

void VFXContainerSo::Set(CustomVFXType type, Engine::ObjectTemplate prefab) {
    for (auto& entry : vfxContainer_) {
        if (entry.first == type) {
            // Replaces the earlier template, so if a table names a kind by both word and number,
            // the entry read last wins.
            entry.second = std::move(prefab);
            return;
        }
    }
    vfxContainer_.emplace_back(type, std::move(prefab));
}

void VFXContainerSo::Load(const Engine::AssetReader& reader) {
    // An asset without the table leaves the entries as they are.
    if (!reader.Has("vfxContainer")) return;
    const auto& table = reader.Json()["vfxContainer"];
    if (!table.is_object()) reader.Fail("vfxContainer", "must be an object of effect kind to template name");
    for (auto it = table.begin(); it != table.end(); ++it) {
        CustomVFXType type{};
        const std::string field = "vfxContainer." + it.key();
        if (!ParseType(it.key(), type)) reader.Fail(field, "is not an effect kind");
        if (!it.value().is_string()) reader.Fail(field, "must name an object template");
        Set(type, Engine::ObjectTemplate{it.value().get<std::string>()});
    }
}

} // namespace Tarvio::VFX
