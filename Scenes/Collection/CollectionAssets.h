// Resource names of the car collection's content: the item database's collection, the player's
// inventory and coin, the shop's stock, the car list and the channels they talk on.
#pragma once

namespace Scenes::CollectionAssets {

inline constexpr const char* ItemCollection = "Collection/ItemCollection";
inline constexpr const char* PlayerInventory = "Collection/PlayerInventory";
inline constexpr const char* Coin = "Collection/Items/Coin";
inline constexpr const char* ShopStockFolder = "Collection/Shop/Stock";
inline constexpr const char* Cars = "Collection/Cars/Cars";
inline constexpr const char* OpenCarCustomizationChannel = "Collection/Channels/OpenCarCustomization";
inline constexpr const char* ItemSelectedChannel = "Collection/Channels/ItemSelected";
inline constexpr const char* ItemBoughtChannel = "Collection/Channels/ItemBought";
inline constexpr const char* NewCarUnlockedChannel = "Services/Channels/NewCarUnlocked";
inline constexpr const char* OpenGarageChannel = "GameFlow/Channels/OpenGarage";
inline constexpr const char* ExitGarageChannel = "GameFlow/Channels/ExitGarage";

// The coins one watched shop advertisement pays.
inline constexpr int ShopRewardCoins = 100;

} // namespace Scenes::CollectionAssets
