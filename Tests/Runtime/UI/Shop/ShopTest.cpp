// The shop: paging by the raw index over a stock taken modulo its size, buying with exactly the
// price, a purchase that cannot be paid, the amount labels, the advertisement reward, and the
// paint the car wears once bought.
#include "Runtime/UI/Shop/Shop.h"
#include "Engine/Save/SaveStore.h"
#include "Runtime/Collection/RewardedAds.h"
#include "Runtime/Collection/Shop/CarPaint.h"
#include "Runtime/Collection/Shop/ShopAssets.h"
#include "Runtime/Framework/Save/SaveManager.h"
#include "Runtime/UI/Shop/RewardForAds.h"
#include "Runtime/UI/Shop/ShopDisplays.h"
#include "Tests/Runtime/Collection/CollectionFixture.h"

using namespace InventorySystem;
using namespace Tarvio::Collection;
using Corvex::Scripts::Systems::SaveManager;

namespace {

// Tests the shop over a stock of three paints, priced at 100, 200 and 300 coins. The collection
// fixture supplies the inventory, the coin, the collection and the database; this one adds paints,
// prices and two item channels. The shop chooses its item on waking inside MakeShop, so a test
// stores the index and fills the inventory before that call. Paging and buying then show in the
// buttons, the inventory, the saved "shop" index and the channels. The amount label, the
// advertisement reward and the worn paint are tested on the same inventory.
class ShopTest : public Testing::CollectionFixture {
protected:
    void SetUp() override {
        CollectionFixture::SetUp();
        selected_ = Engine::AssetDatabase::Create<Channels::ItemChannelSO>("selected");
        bought_ = Engine::AssetDatabase::Create<Channels::ItemChannelSO>("bought");
        for (int i = 0; i < 3; ++i) {
            auto* paint = Engine::AssetDatabase::Create<PaintJobItemSO>("paint " + std::to_string(i));
            paint->id = 100 + i;
            paint->color = {0.1f * static_cast<float>(i), 0.5f, 0.9f, 1.f};
            collection_->items.push_back(paint);
            auto* price = Engine::AssetDatabase::Create<ItemsPriceSO>("price " + std::to_string(i));
            price->item = coin_;
            // Prices rise with the index, so the amount alone tells which item is shown or paid
            // for.
            price->amount = 100 * (i + 1);
            auto* item = Engine::AssetDatabase::Create<ShopItemSO>("stock " + std::to_string(i));
            item->price = price;
            item->content = paint;
            stock_.push_back(item);
            paints_.push_back(paint);
        }
        // The database was already awake when the paints joined the collection, so it has to be
        // enabled afresh to take them in.
        database_->GetGameObject()->SetActive(false); // again, with the paints
        database_->GetGameObject()->SetActive(true);
    }
    Tarvio::UI::Buttons::Button* NewButton(const char* name) {
        return Engine::GameObject::Create(name)->AddComponent<Tarvio::UI::Buttons::Button>();
    }
    Shop* MakeShop() {
        // Covers the buttons, the text and the two content objects as well; the shop wakes fully
        // wired as the function returns.
        Engine::ConstructionScope scope;
        auto* root = Engine::GameObject::Create("Shop");
        shop_ = root->AddComponent<Shop>();
        shop_->wiring.inventory = inventory_;
        shop_->wiring.items = stock_;
        shop_->wiring.priceString = Engine::GameObject::Create("Price")->AddComponent<Engine::UI::Text>();
        shop_->wiring.nextItemButton = NewButton("Next");
        shop_->wiring.previousItemButton = NewButton("Previous");
        shop_->wiring.purchaseButton = NewButton("Buy");
        shop_->wiring.unlockedContent = Engine::GameObject::Create("Unlocked");
        shop_->wiring.lockedContent = Engine::GameObject::Create("Locked");
        shop_->wiring.onItemSelected = selected_;
        shop_->wiring.onCarUnlocked = bought_;
        return shop_;
    }
    Channels::ItemChannelSO* selected_ = nullptr;
    Channels::ItemChannelSO* bought_ = nullptr;
    std::vector<ShopItemSO*> stock_;
    std::vector<PaintJobItemSO*> paints_;
    Shop* shop_ = nullptr;
};

TEST_F(ShopTest, AStoredIndexPastTheStockSelectsModuloWhilePagingComparesTheRawIndex) {
    // Past the stock of three: 4 modulo 3 is 1, so the second item is selected while the raw index
    // stays 4.
    SaveManager::Save<int>("shop", 4);
    MakeShop();
    EXPECT_EQ(shop_->GetSelectedItem(), stock_[1]);
    EXPECT_FALSE(shop_->wiring.nextItemButton->Interactable()); // 4 is past the last index
    EXPECT_TRUE(shop_->wiring.previousItemButton->Interactable());
    // The channel carries the paint inside the shop item, not the shop item itself.
    EXPECT_EQ(selected_->LastValue(), paints_[1]);
    // The steps go 4, 3, 2, 1 on the raw index. Had it been reduced to 1 on loading, the first
    // step would already reach 0.
    shop_->ShowPrevious();
    shop_->ShowPrevious();
    shop_->ShowPrevious(); // raw index 1
    EXPECT_EQ(shop_->GetSelectedItem(), stock_[1]);
    EXPECT_TRUE(shop_->wiring.nextItemButton->Interactable());
    // 1 - 2 = -1. The remainder in C++ would be -1 as well, so the shop has to wrap it to 2 to
    // stay inside the stock.
    shop_->ChangeSelectedVehicle(-2); // -1 selects the last item
    EXPECT_EQ(shop_->GetSelectedItem(), stock_[2]);
}

// Next stays on until the last item, where it goes off (and a press there pages nowhere);
// Previous the same at the first.
TEST_F(ShopTest, PagingToTheLastItemDisablesNextAndToTheFirstDisablesPrevious) {
    MakeShop();
    Tarvio::UI::Buttons::Button* next = shop_->wiring.nextItemButton;
    Tarvio::UI::Buttons::Button* previous = shop_->wiring.previousItemButton;
    const struct {
        int index;
        bool next, previous;
    } pages[] = {{0, true, false}, {1, true, true}, {2, false, true}};
    for (const auto& page : pages) {
        EXPECT_EQ(shop_->SelectedIndex(), page.index);
        EXPECT_EQ(next->Interactable(), page.next) << "item " << page.index;
        EXPECT_EQ(previous->Interactable(), page.previous) << "item " << page.index;
        // Moves on to the next row of the table. On the last row Next is off, so the index stays
        // at 2.
        next->Press();
    }
    EXPECT_EQ(shop_->GetSelectedItem(), stock_[2]); // the last press found Next off
    previous->Press();
    EXPECT_EQ(shop_->SelectedIndex(), 1);
    EXPECT_TRUE(next->Interactable());
}

TEST_F(ShopTest, PagingToAnItemNotOwnedShowsItsPriceAndStoresNothing) {
    inventory_->Add(paints_[0], 1);
    MakeShop(); // index 0, owned: stored
    EXPECT_EQ(SaveManager::Load<int>("shop", -1), 0);
    EXPECT_TRUE(shop_->wiring.unlockedContent->ActiveSelf());
    shop_->ShowNext();
    EXPECT_EQ(shop_->wiring.priceString->GetText(), "200 c");
    EXPECT_FALSE(shop_->wiring.unlockedContent->ActiveSelf());
    EXPECT_TRUE(shop_->wiring.lockedContent->ActiveSelf());
    EXPECT_FALSE(shop_->wiring.purchaseButton->Interactable()); // no coins
    // Looking at an item that is not owned leaves the saved index on the last owned one, so a new
    // start returns to that.
    EXPECT_EQ(SaveManager::Load<int>("shop", -1), 0);
    EXPECT_EQ(shop_->LastValidIndex(), 0);
}

TEST_F(ShopTest, BuyingWithExactlyThePriceSpendsEverythingAndOwnsTheItem) {
    // Exactly the price of the second item, so a check for more coins than the price would wrongly
    // refuse it.
    inventory_->Add(coin_, 200);
    MakeShop();
    shop_->ShowNext();
    ASSERT_TRUE(shop_->wiring.purchaseButton->Interactable());
    std::vector<ItemSO*> boughtItems;
    bought_->Register(
        Engine::Delegate<void(ItemSO*)>::Bind(this, [&](ItemSO* item) { boughtItems.push_back(item); }));
    shop_->wiring.purchaseButton->Press();
    EXPECT_EQ(inventory_->GetAmount(coin_), 0);
    EXPECT_TRUE(inventory_->Contains(paints_[1], 1));
    // Comparing the whole list also catches a purchase announced twice.
    EXPECT_EQ(boughtItems, std::vector<ItemSO*>{paints_[1]});
    // The index is saved now because the item has become owned; merely paging to it would not have
    // stored it.
    EXPECT_EQ(SaveManager::Load<int>("shop", -1), 1);
    EXPECT_TRUE(shop_->wiring.unlockedContent->ActiveSelf());
    EXPECT_FALSE(shop_->wiring.purchaseButton->Interactable()); // owned now
}

TEST_F(ShopTest, APurchaseThatCannotBePaidChangesNothing) {
    // One coin short of the third item's price of 300.
    inventory_->Add(coin_, 299);
    MakeShop();
    shop_->ChangeSelectedVehicle(2);
    EXPECT_FALSE(shop_->wiring.purchaseButton->Interactable());
    // Starts as true, so the check passes only if the callback runs and reports failure.
    bool reported = true;
    stock_[2]->Price()->Purchase(inventory_, [&](bool success) { reported = success; });
    EXPECT_FALSE(reported);
    // Called directly, past the disabled button, so the shop itself must refuse the purchase.
    shop_->PurchaseSelected();
    EXPECT_EQ(inventory_->GetAmount(coin_), 299);
    EXPECT_FALSE(inventory_->Contains(paints_[2], 1));
    // No paint was ever owned in this test, so no index may have been stored.
    EXPECT_FALSE(SaveManager::Exists("shop"));
}

TEST_F(ShopTest, AmountLabelsFollowTheInventoryAndShowTheLimit) {
    auto* label = Engine::GameObject::Create("Amount")->AddComponent<Engine::UI::Text>();
    {
        Engine::ConstructionScope scope;
        auto* display = Engine::GameObject::Create("Display")->AddComponent<UIInventoryItemDisplay>();
        display->wiring.inventory = inventory_;
        display->wiring.item = coin_;
        display->wiring.amountText = label;
        display->wiring.mode = static_cast<int>(ItemDisplayMode::ShowMax);
    }
    EXPECT_EQ(label->GetText(), "0/-1"); // no limit prints -1
    inventory_->Add(coin_, 1500);
    EXPECT_EQ(label->GetText(), "1500/-1");
}

TEST_F(ShopTest, TheRewardButtonPaysOnlyForAnAdvertisementWatchedToTheEnd) {
    bool answer = false;
    std::vector<std::string> placements;
    RewardedAds::Install([&](const std::string& placement, std::function<void(bool)> onResult) {
        placements.push_back(placement);
        onResult(answer);
    });
    Tarvio::UI::Buttons::Button* button = NewButton("Reward");
    {
        Engine::ConstructionScope scope;
        auto* reward = Engine::GameObject::Create("Reward")->AddComponent<RewardForAds>();
        reward->wiring.inventory = inventory_;
        reward->wiring.rewardedButton = button;
        reward->wiring.rewardItem = coin_;
    }
    button->Press();
    EXPECT_EQ(inventory_->GetAmount(coin_), 0);
    answer = true;
    button->Press();
    // The wiring sets no amount, so 100 is the component's own default reward.
    EXPECT_EQ(inventory_->GetAmount(coin_), 100);
    // Both presses asked for an advertisement, including the one that was not watched to the end
    // and paid nothing.
    EXPECT_EQ(placements, (std::vector<std::string>{"shop_reward", "shop_reward"}));
    // Also drops the lambda, which refers to local variables of this test.
    RewardedAds::Install(nullptr);
    button->Press(); // no advertising service: nothing is ever ready, nothing is paid
    EXPECT_EQ(inventory_->GetAmount(coin_), 100);
}

TEST_F(ShopTest, TheCarWearsTheLastOwnedPaintSelected) {
    {
        Engine::ConstructionScope scope;
        // Made before the shop, so it is already listening when the shop announces its first
        // selection.
        Engine::GameObject::Create("Wearer")->AddComponent<CarPaintWearer>()->wiring = {
            .inventory = inventory_, .onItemSelected = selected_, .onItemBought = bought_};
    }
    inventory_->Add(paints_[0], 1);
    inventory_->Add(coin_, 200);
    MakeShop();
    EXPECT_EQ(CarPaint::Worn(inventory_), paints_[0]->color);
    shop_->ShowNext(); // tried on, not owned: the car keeps its paint
    EXPECT_EQ(CarPaint::Worn(inventory_), paints_[0]->color);
    shop_->PurchaseSelected();
    // Buying is enough to change the paint; the item need not be selected again.
    EXPECT_EQ(CarPaint::Worn(inventory_), paints_[1]->color);

    // A stored paint the inventory does not hold (an edited save, a paint taken back) is not worn.
    SaveManager::Save<int>(CarPaint::SaveKey, paints_[2]->StaticID());
    EXPECT_FALSE(inventory_->Contains(paints_[2], 1));
    // The result is no paint at all, not a return to the one worn before.
    EXPECT_EQ(CarPaint::Worn(inventory_), std::nullopt);
    EXPECT_EQ(CarPaint::Worn(nullptr), std::nullopt);
}

} // namespace
