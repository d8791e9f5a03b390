// The player's inventory kept in the save store: it survives a restart, and a stored record that
// cannot be read is reported and kept aside while the game starts empty.
#include "Runtime/Collection/Inventory/PlayerInventoryStore.h"
#include "Engine/Save/SaveStore.h"
#include "Tests/Runtime/Collection/CollectionFixture.h"

#include <filesystem>

using namespace InventorySystem;

namespace {

class PlayerInventoryStoreTest : public Testing::CollectionFixture {
protected:
    void SetUp() override {
        CollectionFixture::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("tarvio-inventory-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        Engine::SaveStore::OpenMain(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        CollectionFixture::TearDown();
    }
    PlayerInventoryStore* Start(DynamicInventorySO* into) {
        Engine::ConstructionScope scope;
        auto* store = Engine::GameObject::Create("Store")->AddComponent<PlayerInventoryStore>();
        store->wiring = {.inventory = into};
        return store;
    }
    std::filesystem::path dir;
};

TEST_F(PlayerInventoryStoreTest, CoinsAndBoughtItemsSurviveARestart) {
    Start(inventory);
    inventory->Add(coin, 350);
    inventory->Add(gem, 1);
    Testing::ForgetSaves(); // the game closes
    Engine::SaveStore::OpenMain(dir);
    auto* next = Engine::AssetDatabase::Create<DynamicInventorySO>("next run");
    Start(next);
    EXPECT_EQ(next->GetAmount(coin), 350);
    EXPECT_EQ(next->GetAmount(gem), 1);
}

TEST_F(PlayerInventoryStoreTest, AnUnreadableStoredInventoryIsReportedKeptAsideAndTheGameStartsEmpty) {
    const nlohmann::json damaged = {
        {"StaticIDs", {1}}, {"Limits", {}}, {"DynamicIDs", {{1}}}, {"Amounts", {5}}};
    Engine::SaveStore::Main().SetJson("PlayerInventory", damaged);
    CaptureLog();
    Start(inventory);
    EXPECT_EQ(inventory->GetAmount(coin), 0);
    EXPECT_TRUE(LogContains("save.json: \"PlayerInventory\" is not a readable inventory"));
    EXPECT_EQ(Engine::SaveStore::Main().GetJson(PlayerInventoryStore::AsideKey("PlayerInventory"), nullptr),
              damaged);
    inventory->Add(coin, 10); // new progress is written; the damaged record stays aside
    EXPECT_EQ(Engine::SaveStore::Main().GetJson("PlayerInventory", nullptr)["Amounts"], nlohmann::json({10}));
    EXPECT_EQ(Engine::SaveStore::Main().GetJson(PlayerInventoryStore::AsideKey("PlayerInventory"), nullptr),
              damaged);
}

} // namespace
