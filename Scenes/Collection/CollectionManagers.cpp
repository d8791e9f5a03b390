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

namespace Scenes {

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
    RewardedAds::Install([](const std::string& placement, std::function<void(bool)> onResult) {
        Corvex::Scripts::Systems::Advertising::AdvertisingManager::ShowRewardedAd(placement,
                                                                                  std::move(onResult));
    });

    // The database first: the inventory's restore looks its items up.
    auto* database = Engine::GameObject::Create("Item Database", root->GetTransform())
                         ->AddComponent<InventorySystem::ReferenceDatabase>();
    database->wiring.collections = {
        AssetDatabase::Load<InventorySystem::ReferenceDatabaseCollectionSO>(A::ItemCollection)};

    auto* inventory = AssetDatabase::Load<InventorySystem::InventorySO>(A::PlayerInventory);
    Engine::GameObject::Create("Player Inventory", root->GetTransform())
        ->AddComponent<InventorySystem::PlayerInventoryStore>()
        ->wiring = {.inventory = inventory};

    Engine::GameObject::Create("Player Cars", root->GetTransform())
        ->AddComponent<PlayerCarCustomizationController>()
        ->wiring = {
        .carCustomizationContainer = AssetDatabase::Load<CarCustomizationContainer>(A::Cars),
        .openCarCustomizationChannel =
            AssetDatabase::Load<Channels::OpenCarCustomizationChannelSo>(A::OpenCarCustomizationChannel),
        .carCollectedChannel =
            AssetDatabase::TryLoad<SOArchitecture::Channels::VoidChannelSO>(A::NewCarUnlockedChannel)};

    Engine::GameObject::Create("Car Paint", root->GetTransform())->AddComponent<CarPaintWearer>()->wiring = {
        .inventory = inventory,
        .onItemSelected = AssetDatabase::Load<Channels::ItemChannelSO>(A::ItemSelectedChannel),
        .onItemBought = AssetDatabase::Load<Channels::ItemChannelSO>(A::ItemBoughtChannel)};
}

} // namespace Scenes
