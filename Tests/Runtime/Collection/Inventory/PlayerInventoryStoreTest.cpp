// The player's inventory kept in the save store: it survives a restart, and a stored record that
// cannot be read is reported and kept aside while the game starts empty.
#include "Runtime/Collection/Inventory/PlayerInventoryStore.h"
#include "Engine/Save/SaveStore.h"
#include "Tests/Runtime/Collection/CollectionFixture.h"

#include <filesystem>

using namespace InventorySystem;

namespace {

// Runs an inventory store against a save directory made for the test, so progress can be written,
// dropped from memory and read back. SetUp opens the main save store on that directory; Start then
// ties a store component to an inventory, after which plain Add calls reach the saved record with
// no explicit save. A restart is played by forgetting the saves, opening the same directory again
// and calling Start with a blank inventory.
class PlayerInventoryStoreTest : public Testing::CollectionFixture {
protected:
    void SetUp() override {
        CollectionFixture::SetUp();
        dir_ = std::filesystem::temp_directory_path() /
               ("tarvio-inventory-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same seed and test name may have left, which
        // OpenMain would otherwise find as stored progress.
        std::filesystem::remove_all(dir_);
        Engine::SaveStore::OpenMain(dir_);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        CollectionFixture::TearDown();
    }
    PlayerInventoryStore* Start(DynamicInventorySO* into) {
        Engine::ConstructionScope scope;
        auto* store = Engine::GameObject::Create("Store")->AddComponent<PlayerInventoryStore>();
        store->wiring = {.inventory = into};
        return store;
    }
    std::filesystem::path dir_;
};

TEST_F(PlayerInventoryStoreTest, CoinsAndBoughtItemsSurviveARestart) {
    Start(inventory_);
    inventory_->Add(coin_, 350);
    inventory_->Add(gem_, 1);
    Testing::ForgetSaves(); // the game closes
    Engine::SaveStore::OpenMain(dir_);
    // A new, empty inventory: the 350 and 1 expected below can come from the save alone.
    auto* next = Engine::AssetDatabase::Create<DynamicInventorySO>("next run");
    Start(next);
    EXPECT_EQ(next->GetAmount(coin_), 350);
    EXPECT_EQ(next->GetAmount(gem_), 1);
}

TEST_F(PlayerInventoryStoreTest, AnUnreadableStoredInventoryIsReportedKeptAsideAndTheGameStartsEmpty) {
    // StaticIDs, DynamicIDs and Amounts hold one entry, Limits none.
    const nlohmann::json damaged = {
        {"StaticIDs", {1}}, {"Limits", {}}, {"DynamicIDs", {{1}}}, {"Amounts", {5}}};
    Engine::SaveStore::Main().SetJson("PlayerInventory", damaged);
    CaptureLog();
    Start(inventory_);
    EXPECT_EQ(inventory_->GetAmount(coin_), 0);
    EXPECT_TRUE(LogContains("save.json: \"PlayerInventory\" is not a readable inventory"));
    EXPECT_EQ(Engine::SaveStore::Main().GetJson(PlayerInventoryStore::AsideKey("PlayerInventory"), nullptr),
              damaged);
    inventory_->Add(coin_, 10); // new progress is written; the damaged record stays aside
    // Exactly 10, not 15: the 5 in the damaged record is not added to the new progress.
    EXPECT_EQ(Engine::SaveStore::Main().GetJson("PlayerInventory", nullptr)["Amounts"], nlohmann::json({10}));
    EXPECT_EQ(Engine::SaveStore::Main().GetJson(PlayerInventoryStore::AsideKey("PlayerInventory"), nullptr),
              damaged);
}

} // namespace
