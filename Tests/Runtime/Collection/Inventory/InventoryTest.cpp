// The inventory: limits, static and dynamic items, notifications, its stored form and restoring
// it with a database that lacks an item, and the item database itself.
#include "Runtime/Collection/Inventory/InventoryData.h"
#include "Runtime/Collection/Inventory/InventoryUtility.h"
#include "Tests/Runtime/Collection/CollectionFixture.h"

#include <limits>
#include <set>

using namespace InventorySystem;

namespace {

class InventoryTest : public Testing::CollectionFixture {
protected:
    void Listen() {
        inventory->Register(InventorySO::ChangedDeltaAction::Bind(this, [this](ItemSO* item, int64_t delta) {
            deltas.push_back({item, delta});
        }));
        inventory->Register(InventorySO::ChangedAction::Bind(this, [this] { ++plainCalls; }));
    }
    std::vector<std::pair<ItemSO*, int64_t>> deltas;
    int plainCalls = 0;
};

TEST_F(InventoryTest, AnEmptyInventoryHoldsNothingAndHasNoLimits) {
    EXPECT_EQ(inventory->GetAmount(coin), 0);
    EXPECT_EQ(inventory->GetLimit(coin), -1);
    EXPECT_TRUE(inventory->Contains(coin, 0));
    EXPECT_FALSE(inventory->Contains(coin, 1));
    const InventoryData data = inventory->Serialize();
    EXPECT_TRUE(data.IsEmpty());
    EXPECT_TRUE(data.amounts.empty());
}

TEST_F(InventoryTest, StaticAmountsStayWithinTheLimitAndReportWhatChanged) {
    Listen();
    inventory->SetLimit(coin, 3);
    inventory->Add(coin, 5);
    EXPECT_EQ(inventory->GetAmount(coin), 3);
    ASSERT_EQ(deltas.size(), 1u);
    EXPECT_EQ(deltas[0], (std::pair<ItemSO*, int64_t>{coin, 3}));
    EXPECT_EQ(plainCalls, 1);

    inventory->Add(coin, -2); // a negative add removes
    EXPECT_EQ(inventory->GetAmount(coin), 1);
    EXPECT_EQ(deltas.back().second, -2);

    inventory->Add(coin, 5); // already full: nothing changes, nobody hears
    inventory->Add(coin, 0);
    EXPECT_EQ(deltas.size(), 3u);
    EXPECT_EQ(inventory->GetAmount(coin), 3);
    inventory->Add(coin, 1);
    EXPECT_EQ(deltas.size(), 3u);
}

// An addition past the amount's type once set the amount to the type's top, past the limit.
TEST_F(InventoryTest, AnAdditionPastTheTypeStaysWithinTheLimit) {
    inventory->SetLimit(coin, 5);
    inventory->Add(coin, 2);
    inventory->Add(coin, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(inventory->GetAmount(coin), 5);
    inventory->Add(gem, 2); // no limit: the top of the type
    inventory->Add(gem, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(inventory->GetAmount(gem), std::numeric_limits<int64_t>::max());
}

// A stored limit below -1 (no limit) is read as no limit, as SetLimit stores it; it was copied raw
// and clamped every amount to it.
TEST_F(InventoryTest, RestoringANegativeLimitReadsItAsNoLimit) {
    InventoryData data;
    data.staticIDs = {coin->StaticID()};
    data.limits = {-7};
    data.dynamicIDs = {{coin->DynamicID()}};
    data.amounts = {4};
    inventory->Deserialize(data);
    EXPECT_EQ(inventory->GetLimit(coin), -1);
    inventory->Add(coin, 3);
    EXPECT_EQ(inventory->GetAmount(coin), 7);
}

// A static item's slot under another id counted towards the item but could never be removed, so
// the amount stayed past a lower limit.
TEST_F(InventoryTest, RestoringAStaticItemSkipsASlotThatIsNotItsOwn) {
    InventoryData data;
    data.staticIDs = {gem->StaticID()};
    data.limits = {-1};
    data.dynamicIDs = {{coin->StaticID(), gem->StaticID()}};
    data.amounts = {300, 3};
    inventory->Deserialize(data);
    EXPECT_EQ(inventory->GetAmount(gem), 3);
    inventory->SetLimit(gem, 2);
    EXPECT_EQ(inventory->GetAmount(gem), 2);
}

// A stored amount past the stored limit was restored as it was, past what any change allows.
TEST_F(InventoryTest, RestoringKeepsAmountsWithinTheirLimit) {
    InventoryData data;
    data.staticIDs = {gem->StaticID(), numbered->StaticID()};
    data.limits = {2, 1};
    data.dynamicIDs = {{gem->StaticID()}, {501, 502}};
    data.amounts = {3, 1, 1};
    data.dynamicItemsData = {nullptr, nullptr, nullptr};
    inventory->Deserialize(data);
    EXPECT_EQ(inventory->GetAmount(gem), 2);
    EXPECT_EQ(inventory->GetAmount(numbered), 1);
}

TEST_F(InventoryTest, RemovingBeyondTheAmountLeavesZeroAndDropsTheSlotOnlyWithoutALimit) {
    inventory->Add(coin, 4);
    inventory->Remove(coin, 10);
    EXPECT_EQ(inventory->GetAmount(coin), 0);
    const InventoryData coinOnly = inventory->Serialize();
    ASSERT_EQ(coinOnly.dynamicIDs.size(), 1u);
    EXPECT_TRUE(coinOnly.dynamicIDs[0].empty()); // the id stays, its slot is gone

    inventory->SetLimit(gem, 9);
    inventory->Add(gem, 2);
    inventory->Remove(gem, 5);
    const InventoryData data = inventory->Serialize();
    ASSERT_EQ(data.staticIDs.size(), 2u);
    ASSERT_EQ(data.dynamicIDs.size(), 2u);
    EXPECT_EQ(data.dynamicIDs[1], std::vector<int>{gem->StaticID()}); // the limited slot stays at 0
    ASSERT_FALSE(data.amounts.empty());
    EXPECT_EQ(data.amounts.back(), 0);
}

TEST_F(InventoryTest, RemovingWhatWasNeverAddedChangesNothing) {
    Listen();
    inventory->Remove(key, 1);
    inventory->Remove(numbered, 2);
    EXPECT_TRUE(deltas.empty());
    EXPECT_EQ(plainCalls, 0);
    EXPECT_TRUE(inventory->Serialize().IsEmpty());
}

TEST_F(InventoryTest, DynamicItemsGetOneRegisteredInstanceEachWithinTheLimit) {
    Listen();
    inventory->Add(numbered, 3);
    const std::vector<ItemSO*> instances = inventory->GetInstances();
    ASSERT_EQ(instances.size(), 3u);
    std::set<int> ids;
    for (ItemSO* instance : instances) {
        EXPECT_TRUE(instance->IsDynamic());
        EXPECT_TRUE(instance->isInstance);
        EXPECT_EQ(InventoryUtility::GetItem(instance->DynamicID()), instance); // registered
        ids.insert(instance->DynamicID());
    }
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(numbered->createdFromTemplate.size(), 3u);
    EXPECT_EQ(inventory->GetAmount(numbered), 3);
    EXPECT_EQ(deltas.back().second, 3);

    inventory->SetLimit(numbered, 4);
    inventory->Add(numbered, 5); // only one more fits
    EXPECT_EQ(inventory->GetAmount(numbered), 4);
    const size_t heard = deltas.size();
    inventory->Add(numbered, -2); // a negative amount creates nothing and tells nobody
    EXPECT_EQ(inventory->GetAmount(numbered), 4);
    EXPECT_EQ(deltas.size(), heard);
}

TEST_F(InventoryTest, LoweringALimitRemovesTheSurplusWithOneNegativeChange) {
    Listen();
    inventory->Add(gem, 7);
    inventory->Add(numbered, 3);
    const int firstInstance = inventory->Serialize().dynamicIDs[1][0];
    deltas.clear();
    inventory->SetLimit(gem, 2);
    inventory->SetLimit(numbered, 2);
    EXPECT_EQ(inventory->GetAmount(gem), 2);
    EXPECT_EQ(inventory->GetAmount(numbered), 2);
    ASSERT_EQ(deltas.size(), 2u);
    EXPECT_EQ(deltas[0].second, -5);
    EXPECT_EQ(deltas[1].second, -1);
    EXPECT_NE(inventory->Serialize().dynamicIDs[1][0], firstInstance); // removed in table order

    inventory->SetLimit(gem, -7); // any negative limit is no limit
    EXPECT_EQ(inventory->GetLimit(gem), -1);
    inventory->Add(gem, 100);
    EXPECT_EQ(inventory->GetAmount(gem), 102);
}

TEST_F(InventoryTest, CallbacksAreHeldOnceAndStopWhenUnregistered) {
    int calls = 0;
    auto action = InventorySO::ChangedAction::Bind(this, [&calls] { ++calls; });
    inventory->Register(action);
    inventory->Register(action);
    inventory->Add(coin, 1);
    EXPECT_EQ(calls, 1);
    inventory->Unregister(action);
    inventory->Add(coin, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(InventoryTest, RestoringItsStoredFormGivesBackSlotsAmountsLimitsAndInstanceData) {
    inventory->SetLimit(coin, 500);
    inventory->Add(coin, 120);
    inventory->Add(gem, 2);
    inventory->Add(numbered, 2);
    static_cast<Testing::NumberedItem*>(inventory->GetInstances<Testing::NumberedItem>()[1])->number = 7;
    const nlohmann::json stored = inventory->Serialize();

    auto* restored = Engine::AssetDatabase::Create<DynamicInventorySO>("restored");
    restored->Register(InventorySO::ChangedAction::Bind(this, [this] { ++plainCalls; }));
    int deltaCalls = 0;
    restored->Register(
        InventorySO::ChangedDeltaAction::Bind(this, [&deltaCalls](ItemSO*, int64_t) { ++deltaCalls; }));
    restored->Deserialize(stored.get<InventoryData>());

    EXPECT_EQ(nlohmann::json(restored->Serialize()), stored);
    EXPECT_EQ(restored->GetAmount(coin), 120);
    EXPECT_EQ(restored->GetLimit(coin), 500);
    const auto instances = restored->GetInstances<Testing::NumberedItem>();
    ASSERT_EQ(instances.size(), 2u);
    EXPECT_EQ(instances[1]->number, 7);
    EXPECT_EQ(plainCalls, 1); // restoring tells the plain listeners only
    EXPECT_EQ(deltaCalls, 0);
}

TEST_F(InventoryTest, RestoringWithoutTheFirstOfTwoItemsStillRestoresTheSecond) {
    inventory->Add(numbered, 2);
    inventory->Add(gem, 5);
    const InventoryData data = inventory->Serialize();

    database->GetGameObject()->SetActive(false);
    auto* partial = Engine::AssetDatabase::Create<ReferenceDatabaseCollectionSO>("partial");
    partial->items = {gem};
    InstallDatabase({partial});
    CaptureLog();
    auto* restored = Engine::AssetDatabase::Create<DynamicInventorySO>("restored");
    restored->Deserialize(data);
    EXPECT_EQ(restored->GetAmount(gem), 5);
    EXPECT_EQ(restored->GetAmount(numbered), 0);
    EXPECT_TRUE(LogContains("Trying to deserialize an item with id 10 but is doesn't exist in the database! "
                            "Maybe you changed the Static ID, or are trying to load before the database was "
                            "initialized."));
}

TEST_F(InventoryTest, ListingInstancesTheDatabaseLacksWarnsAndSkipsThem) {
    inventory->Add(coin, 1);
    inventory->Add(numbered, 1);
    const int lost = inventory->Serialize().dynamicIDs[1][0];
    database->RemoveItem(InventorySystem::InventoryUtility::GetItem(lost));
    CaptureLog();
    EXPECT_EQ(inventory->GetInstances(), std::vector<ItemSO*>{coin});
    EXPECT_TRUE(LogContains("Failed to load item with dynamic id: " + std::to_string(lost)));
    EXPECT_TRUE(inventory->GetInstances<Testing::NumberedItem>().empty());
    EXPECT_TRUE(LogContains("Failed to load item with DynamicID: " + std::to_string(lost)));
}

TEST_F(InventoryTest, ADatabaseEnabledAgainWarnsForEveryItemAndKeepsTheFirst) {
    CaptureLog();
    database->GetGameObject()->SetActive(false);
    EXPECT_FALSE(InventoryUtility::IsInitialized());
    EXPECT_EQ(InventoryUtility::GetItem(1), nullptr);
    EXPECT_TRUE(LogContains("Inventory database is not initialized!"));
    database->GetGameObject()->SetActive(true);
    EXPECT_TRUE(InventoryUtility::IsInitialized());
    EXPECT_TRUE(LogContains("Item with ID: [1] already registered!"));
    EXPECT_TRUE(LogContains("Item with ID: [10] already registered!"));
    EXPECT_EQ(InventoryUtility::GetItem(1), coin);
}

TEST(InventoryDataTest, AStoredFormWhoseListsDisagreeIsRefused) {
    const nlohmann::json good = {{"StaticIDs", {1, 2}},
                                 {"Limits", {-1, 5}},
                                 {"DynamicIDs", {{1}, {2}}},
                                 {"Amounts", {10, 3}},
                                 {"DynamicItemsData", {nullptr, nullptr}}};
    EXPECT_EQ(good.get<InventoryData>().amounts, (std::vector<int64_t>{10, 3}));
    const struct {
        const char* field;
        nlohmann::json value;
    } bad[] = {{"Limits", {-1}},
               {"DynamicIDs", {{1}}},
               {"Amounts", {10}},
               {"Amounts", {10, -3}},
               {"StaticIDs", "1"}};
    for (const auto& c : bad) {
        nlohmann::json damaged = good;
        damaged[c.field] = c.value;
        EXPECT_ANY_THROW(damaged.get<InventoryData>()) << c.field << " = " << c.value.dump();
    }
}

// Every number of the stored form goes through the checked reader: a float is never truncated
// into an integer (1e300 was undefined behaviour, 100.5 became 100), a value past the type is
// refused as such (2^64-1 was called negative), and a limit below -1 (no limit) is refused.
TEST(InventoryDataTest, EveryStoredNumberIsReadCheckedWithItsPlaceAndTheTrueReason) {
    const nlohmann::json good = {
        {"StaticIDs", {1, 2}}, {"Limits", {-1, 5}}, {"DynamicIDs", {{1}, {2}}}, {"Amounts", {10, 3}}};
    const struct {
        const char* field;
        nlohmann::json value;
        const char* message;
    } bad[] = {
        {"Amounts", {1e300, 3}, "\"Amounts\"[0] has the wrong kind of value (a whole number is needed)"},
        {"Amounts", {100.5, 3}, "\"Amounts\"[0] has the wrong kind of value (a whole number is needed)"},
        {"Amounts", {10, 18446744073709551615u}, "\"Amounts\"[1] is 18446744073709551615, outside the range"},
        {"Amounts", {10, -3}, "\"Amounts\"[1] is -3, outside the range 0 to"},
        {"Limits", {-1, -5}, "\"Limits\"[1] is -5, outside the range -1 to"},
        {"Limits", {-1, 2.5}, "\"Limits\"[1] has the wrong kind of value"},
        {"StaticIDs", {1, 4294967296}, "\"StaticIDs\"[1] is 4294967296, outside the range"},
        {"DynamicIDs", {{1}, {1e10}}, "\"DynamicIDs\"[1][0] has the wrong kind of value"},
        {"DynamicIDs", {{1}, 2}, "\"DynamicIDs\"[1] is not a list"},
        {"StaticIDs", "1", "\"StaticIDs\" is not a list"},
        {"StaticIDs", {2, 2}, "\"StaticIDs\"[1] is 2, listed before"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
        nlohmann::json damaged = good;
        damaged[c.field] = c.value;
        try {
            (void)damaged.get<InventoryData>();
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(c.message));
        }
    }
}

} // namespace
