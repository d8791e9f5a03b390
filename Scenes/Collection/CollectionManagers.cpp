/*
 * Builds the collection's managers under one root object and answers which car name to report to
 * analytics. The item database is created before the stored inventory that looks items up in it,
 * and the inventory store and the paint wearer are handed the same inventory asset. The name
 * lookup works apart from these objects, through static callables on the car customization
 * controller, so it needs no reference to the scene.
 */
#include "Scenes/Collection/CollectionManagers.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/Collection/Channels/ItemChannelSO.h"
#include "Runtime/Collection/Channels/OpenCarCustomizationChannelSo.h"
#include "Runtime/Collection/Customization/CarCustomizationCell.h"
#include "Runtime/Collection/Customization/PlayerCarCustomizationController.h"
#include "Runtime/Collection/Inventory/DynamicInventorySO.h"
#include "Runtime/Collection/Inventory/PlayerInventoryStore.h"
#include "Runtime/Collection/Inventory/SceneDatabase.h"
#include "Runtime/Collection/RewardedAds.h"
#include "Runtime/Collection/Shop/CarPaint.h"
#include "Runtime/Services/Advertising/AdvertisingManager.h"
#include "Scenes/Collection/CollectionAssets.h"
#include "Scenes/Wire.h"

namespace Scenes {

// Goes from the current car's id to its customization cell to the name. Both callables are tested
// before use, and an id without a cell also gives an empty string.
std::string CurrentCarAnalyticsName() {
    using Tarvio::Collection::PlayerCarCustomizationController;
    if (!PlayerCarCustomizationController::GetCurrentCarCustomizationInformation ||
        !PlayerCarCustomizationController::GetCustomizationCellById)
        return "";
    const int id = PlayerCarCustomizationController::GetCurrentCarCustomizationInformation().CurrentCarId();
    const auto* cell = PlayerCarCustomizationController::GetCustomizationCellById(id);
    return cell ? cell->AnalyticsCarName() : "";
}

void BuildCollectionManagers(Engine::Scene& scene) {
    using Engine::AssetDatabase;
    using namespace Tarvio::Collection;
    namespace A = CollectionAssets;
    auto* root = Engine::GameObject::Create("Car Collection", &scene);
    // The handler captures nothing, so it does not depend on the objects built here. The result
    // callback is moved on to the advertising manager, which reports back to the caller directly.
    RewardedAds::Install([](const std::string& placement, std::function<void(bool)> onResult) {
        Corvex::Scripts::Systems::Advertising::AdvertisingManager::ShowRewardedAd(placement,
                                                                                  std::move(onResult));
    });

    // The database first: the inventory's restore looks its items up.
    auto* database = Engine::GameObject::Create("Item Database", root->GetTransform())
                         ->AddComponent<InventorySystem::ReferenceDatabase>();
    database->wiring.collections = {
        AssetDatabase::Load<InventorySystem::ReferenceDatabaseCollectionSO>(A::ItemCollection)};

    // Loaded once into a local because two components below take a copy of this pointer. It has to
    // be filled in before either of them is wired, and both must get the same inventory for the
    // paint to go by the player's own items.
    InventorySystem::InventorySO* inventory = nullptr;
    WireRequired(inventory, A::PlayerInventory);
    Engine::GameObject::Create("Player Inventory", root->GetTransform())
        ->AddComponent<InventorySystem::PlayerInventoryStore>()
        ->wiring = {.inventory = inventory};

    auto* cars = Engine::GameObject::Create("Player Cars", root->GetTransform())
                     ->AddComponent<PlayerCarCustomizationController>();
    WireRequired(cars->wiring.carCustomizationContainer, A::Cars);
    WireRequired(cars->wiring.openCarCustomizationChannel, A::OpenCarCustomizationChannel);
    Wire(cars->wiring.carCollectedChannel, A::NewCarUnlockedChannel);

    auto* paint =
        Engine::GameObject::Create("Car Paint", root->GetTransform())->AddComponent<CarPaintWearer>();
    paint->wiring.inventory = inventory;
    WireRequired(paint->wiring.onItemSelected, A::ItemSelectedChannel);
    WireRequired(paint->wiring.onItemBought, A::ItemBoughtChannel);
}

} // namespace Scenes
