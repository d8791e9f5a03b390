/*
 * Decides which paint the car wears and builds the repainted meshes. CarPaintWearer turns shop
 * events into a saved paint id; Worn reads that id back, resolves it through the item database and
 * checks ownership again. PaintedModel takes a colour and returns a cached mesh, which Repainted
 * makes on the first request.
 */
#include "Runtime/Collection/Shop/CarPaint.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/AssetReader.h"
#include "Engine/Render/Models.h"
#include "Runtime/Collection/Channels/ItemChannelSO.h"
#include "Runtime/Collection/Inventory/InventorySO.h"
#include "Runtime/Collection/Inventory/InventoryUtility.h"
#include "Runtime/Framework/Save/SaveManager.h"

#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace Tarvio::Collection {

TARVIO_REGISTER_ASSET(PaintJobItemSO);

using Corvex::Scripts::Systems::SaveManager;

void PaintJobItemSO::Load(const Engine::AssetReader& reader) {
    StaticItemSO::Load(reader);
    reader.ReadRequired("color", color);
}

namespace CarPaint {

std::optional<Engine::Color> Worn(const InventorySystem::InventorySO* owner) {
    // No stored key means no paint was ever chosen; the 0 passed to Load below is therefore not
    // taken for a choice.
    if (!owner || !SaveManager::Exists(SaveKey)) return std::nullopt;
    InventorySystem::ItemSO* item = nullptr;
    if (!InventorySystem::InventoryUtility::IsInitialized() ||
        !InventorySystem::InventoryUtility::TryGetItem(SaveManager::Load<int>(SaveKey, 0), item))
        return std::nullopt;
    auto* paint = dynamic_cast<PaintJobItemSO*>(item);
    if (!paint || !owner->Contains(paint, 1)) return std::nullopt;
    return paint->color;
}

void SetWorn(const PaintJobItemSO* paint) {
    // The static id is what authored items are registered under, so Worn can find the paint again
    // after a restart.
    if (paint) SaveManager::Save<int>(SaveKey, paint->StaticID());
}

Engine::Mesh Repainted(const Engine::Mesh& mesh, Engine::Color paint) {
    Engine::Mesh out = mesh;
    // The body colour is the one most vertices carry.
    std::map<std::tuple<int, int, int>, std::pair<int, Engine::Color>> counts;
    for (const Engine::Color& c : mesh.colors) {
        // Channels are rounded to steps of 1/255, so 0.500 and 0.501 both count as 128. Alpha
        // plays no part.
        auto& entry =
            counts[{static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
                    static_cast<int>(std::lround(c.b * 255))}];
        if (entry.first++ == 0) entry.second = c;
    }
    if (counts.empty()) return out;
    // The comparison below is strict, so on a tie the lowest colour key wins and the result does
    // not depend on vertex order.
    auto best = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it->second.first > best->second.first) best = it;
    const Engine::Vector3 body{best->second.second.r, best->second.second.g, best->second.second.b};
    const float bodyLengthSq = Engine::Vector3::Dot(body, body);
    // A nearly black body has no usable direction to compare shades with, and the division below
    // would blow up.
    if (bodyLengthSq < 1e-4f) return out;
    for (Engine::Color& c : out.colors) {
        // A shade of the body colour is the body colour scaled; anything else keeps its colour.
        const Engine::Vector3 v{c.r, c.g, c.b};
        // Projects the vertex colour on the body colour. With body (0.8, 0.2, 0.2), the vertex
        // (0.6, 0.15, 0.15) gives 0.54 / 0.72 = 0.75 with no remainder, so it becomes 0.75 of the
        // paint. Grey (0.5, 0.5, 0.5) gives about 0.83 but lies about 0.5 away from that shade, so
        // it stays grey.
        const float k = Engine::Vector3::Dot(v, body) / bodyLengthSq;
        if (k < 0.6f || k > 1.15f || (v - body * k).Magnitude() > 0.04f) continue;
        c = {paint.r * k, paint.g * k, paint.b * k, c.a};
    }
    return out;
}

const Engine::Mesh* PaintedModel(const std::string& model, Engine::Color paint) {
    static std::map<std::tuple<std::string, float, float, float>, std::unique_ptr<Engine::Mesh>> cache;
    const Engine::Mesh* source = Engine::Models::GetMesh(model);
    if (!source) return nullptr;
    // Alpha is left out of the key because Repainted ignores the paint's alpha. The mesh sits
    // behind a unique_ptr, so returned pointers stay valid as the cache grows.
    auto& slot = cache[{model, paint.r, paint.g, paint.b}];
    if (!slot) slot = std::make_unique<Engine::Mesh>(Repainted(*source, paint));
    return slot.get();
}

} // namespace CarPaint

void CarPaintWearer::OnEnable() {
    ListenWhileEnabled(wiring.onItemSelected, &CarPaintWearer::OnItem);
    ListenWhileEnabled(wiring.onItemBought, &CarPaintWearer::OnItem);
}

void CarPaintWearer::OnItem(InventorySystem::ItemSO* item) {
    auto* paint = dynamic_cast<PaintJobItemSO*>(item);
    // Shop announces selections of items not owned yet, so ownership is checked here.
    if (paint && wiring.inventory->Contains(paint, 1)) CarPaint::SetWorn(paint);
}

} // namespace Tarvio::Collection
