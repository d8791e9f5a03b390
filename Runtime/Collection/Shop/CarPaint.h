// Paint jobs: shop items that give the car's body a colour of the player's choice. The car wears
// the last owned paint selected in the shop (kept in the save store), in the garage and in
// races; a car without one wears its own colours.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Mesh.h"
#include "Engine/Math/Color.h"
#include "Runtime/Collection/Inventory/ItemSO.h"

#include <optional>
#include <string>

namespace InventorySystem {
class InventorySO;
}

namespace Tarvio::Collection {

namespace Channels {
class ItemChannelSO;
}

class PaintJobItemSO : public InventorySystem::StaticItemSO {
public:
    // Also "color".
    void Load(const Engine::AssetReader& reader) override;
    Engine::Color color = Engine::Color::White();
};

namespace CarPaint {
inline constexpr const char* SaveKey = "CarPaintJob";
// The paint the player's car wears now, if any: the one selected last, when `owner` holds it (a
// stored paint the inventory does not hold is not worn).
std::optional<Engine::Color> Worn(const InventorySystem::InventorySO* owner);
void SetWorn(const PaintJobItemSO* paint);
// `mesh` with its main body colour (the most used vertex colour, in all its shades) in `paint`.
Engine::Mesh Repainted(const Engine::Mesh& mesh, Engine::Color paint);
// The body mesh of `model` in `paint`, made once per model and colour and kept for the run.
const Engine::Mesh* PaintedModel(const std::string& model, Engine::Color paint);
} // namespace CarPaint

// Follows the shop: an owned paint job selected, or one just bought, becomes the one worn.
class CarPaintWearer : public Engine::Component {
public:
    struct Wiring {
        InventorySystem::InventorySO* inventory = nullptr;
        Channels::ItemChannelSO* onItemSelected = nullptr;
        Channels::ItemChannelSO* onItemBought = nullptr;
    } wiring;

    void OnEnable() override;

private:
    void OnItem(InventorySystem::ItemSO* item);
};

} // namespace Tarvio::Collection
