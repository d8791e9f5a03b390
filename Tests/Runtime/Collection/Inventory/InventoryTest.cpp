// The inventory: limits, static and dynamic items, notifications, its stored form and restoring
// it with a database that lacks an item, and the item database itself.
#include "Runtime/Collection/Inventory/InventoryData.h"
#include "Runtime/Collection/Inventory/InventoryUtility.h"
#include "Tests/Runtime/Collection/CollectionFixture.h"

#include <limits>
#include <set>

using namespace InventorySystem;

namespace {

// Adds two listeners to the collection fixture: one records the item and the change, the other
// counts plain notifications.
class InventoryTest : public Testing::CollectionFixture {
protected:
    // Called by the tests that check notifications; the others leave the inventory without these
    // listeners. A later deltas_.clear() separates the preparation from the step under test.
    void Listen() {
        inventory_->Register(InventorySO::ChangedDeltaAction::Bind(this, [this](ItemSO* item, int64_t delta) {
            deltas_.push_back({item, delta});
        }));
        inventory_->Register(InventorySO::ChangedAction::Bind(this, [this] { ++plainCalls_; }));
    }
    // In the order heard; the amount is the change that took place, not the one asked for.
    std::vector<std::pair<ItemSO*, int64_t>> deltas_;
    int plainCalls_ = 0;
};

TEST_F(InventoryTest, AnEmptyInventoryHoldsNothingAndHasNoLimits) {
    // Asking about an unknown item must not create an entry for it, which the empty stored form at
    // the end confirms. Holding at least 0 of an item is true even then.
    EXPECT_EQ(inventory_->GetAmount(coin_), 0);
    EXPECT_EQ(inventory_->GetLimit(coin_), -1);
    EXPECT_TRUE(inventory_->Contains(coin_, 0));
    EXPECT_FALSE(inventory_->Contains(coin_, 1));
    const InventoryData data = inventory_->Serialize();
    EXPECT_TRUE(data.IsEmpty());
    EXPECT_TRUE(data.amounts.empty());
}

TEST_F(InventoryTest, StaticAmountsStayWithinTheLimitAndReportWhatChanged) {
    Listen();
    inventory_->SetLimit(coin_, 3);
    // Only 3 of the 5 fit, and listeners are told 3.
    inventory_->Add(coin_, 5);
    EXPECT_EQ(inventory_->GetAmount(coin_), 3);
    ASSERT_EQ(deltas_.size(), 1u);
    EXPECT_EQ(deltas_[0], (std::pair<ItemSO*, int64_t>{coin_, 3}));
    EXPECT_EQ(plainCalls_, 1);

    inventory_->Add(coin_, -2); // a negative add removes
    EXPECT_EQ(inventory_->GetAmount(coin_), 1);
    EXPECT_EQ(deltas_.back().second, -2);

    inventory_->Add(coin_, 5); // already full: nothing changes, nobody hears
    inventory_->Add(coin_, 0);
    // Three changes so far: 3, then -2, then 2 from the add that filled 1 up to the limit of 3.
    // Adding 0 gave none.
    EXPECT_EQ(deltas_.size(), 3u);
    EXPECT_EQ(inventory_->GetAmount(coin_), 3);
    // Now the item is at its limit, so even a single one more is dropped without a notification.
    inventory_->Add(coin_, 1);
    EXPECT_EQ(deltas_.size(), 3u);
}

// An addition past the amount's type once set the amount to the type's top, past the limit.
TEST_F(InventoryTest, AnAdditionPastTheTypeStaysWithinTheLimit) {
    inventory_->SetLimit(coin_, 5);
    inventory_->Add(coin_, 2);
    // 2 plus the largest value does not fit the type, so the sum must be bounded before the limit
    // of 5 is applied.
    inventory_->Add(coin_, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(inventory_->GetAmount(coin_), 5);
    inventory_->Add(gem_, 2); // no limit: the top of the type
    inventory_->Add(gem_, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(inventory_->GetAmount(gem_), std::numeric_limits<int64_t>::max());
}

// A stored limit below -1 (no limit) is read as no limit, as SetLimit stores it; it was copied raw
// and clamped every amount to it.
TEST_F(InventoryTest, RestoringANegativeLimitReadsItAsNoLimit) {
    InventoryData data;
    data.staticIDs = {coin_->StaticID()};
    data.limits = {-7};
    data.dynamicIDs = {{coin_->DynamicID()}};
    data.amounts = {4};
    // If -7 were used as a real limit, the 4 restored here and the 3 added below could not remain;
    // read as no limit, they give 7.
    inventory_->Deserialize(data);
    EXPECT_EQ(inventory_->GetLimit(coin_), -1);
    inventory_->Add(coin_, 3);
    EXPECT_EQ(inventory_->GetAmount(coin_), 7);
}

// A static item's slot under another id counted towards the item but could never be removed, so
// the amount stayed past a lower limit.
TEST_F(InventoryTest, RestoringAStaticItemSkipsASlotThatIsNotItsOwn) {
    InventoryData data;
    data.staticIDs = {gem_->StaticID()};
    data.limits = {-1};
    // The gem's entry lists two slots, the first under the coin's id. The amounts run parallel to
    // the slots, 300 for the coin's and 3 for the gem's, so skipping a slot must also step over
    // its amount.
    data.dynamicIDs = {{coin_->StaticID(), gem_->StaticID()}};
    data.amounts = {300, 3};
    inventory_->Deserialize(data);
    EXPECT_EQ(inventory_->GetAmount(gem_), 3);
    // Lowering the limit proves that what was restored can be removed: 3 goes down to 2.
    inventory_->SetLimit(gem_, 2);
    EXPECT_EQ(inventory_->GetAmount(gem_), 2);
}

// A stored amount past the stored limit was restored as it was, past what any change allows.
TEST_F(InventoryTest, RestoringKeepsAmountsWithinTheirLimit) {
    InventoryData data;
    data.staticIDs = {gem_->StaticID(), numbered_->StaticID()};
    data.limits = {2, 1};
    data.dynamicIDs = {{gem_->StaticID()}, {501, 502}};
    // One flat list for all items, in slot order: 3 for the gem's single slot, then 1 for each of
    // the instances 501 and 502.
    data.amounts = {3, 1, 1};
    // One entry per slot, as with the amounts; null means there is no instance data to read.
    data.dynamicItemsData = {nullptr, nullptr, nullptr};
    inventory_->Deserialize(data);
    // The gem's 3 is cut to its limit of 2, and of the two instances one is kept under the limit
    // of 1.
    EXPECT_EQ(inventory_->GetAmount(gem_), 2);
    EXPECT_EQ(inventory_->GetAmount(numbered_), 1);
}

TEST_F(InventoryTest, RemovingBeyondTheAmountLeavesZeroAndDropsTheSlotOnlyWithoutALimit) {
    inventory_->Add(coin_, 4);
    // Removing 10 from 4 stops at 0 and does not go negative.
    inventory_->Remove(coin_, 10);
    EXPECT_EQ(inventory_->GetAmount(coin_), 0);
    const InventoryData coinOnly = inventory_->Serialize();
    ASSERT_EQ(coinOnly.dynamicIDs.size(), 1u);
    EXPECT_TRUE(coinOnly.dynamicIDs[0].empty()); // the id stays, its slot is gone

    // The limit is what keeps the gem's slot: it belongs to the slot's item and would have nothing
    // to apply to if the entry were dropped.
    inventory_->SetLimit(gem_, 9);
    inventory_->Add(gem_, 2);
    inventory_->Remove(gem_, 5);
    const InventoryData data = inventory_->Serialize();
    // The coin comes first although it is empty, because items keep the order in which they were
    // first used; the gem is therefore entry 1.
    ASSERT_EQ(data.staticIDs.size(), 2u);
    ASSERT_EQ(data.dynamicIDs.size(), 2u);
    EXPECT_EQ(data.dynamicIDs[1], std::vector<int>{gem_->StaticID()}); // the limited slot stays at 0
    ASSERT_FALSE(data.amounts.empty());
    EXPECT_EQ(data.amounts.back(), 0);
}

TEST_F(InventoryTest, RemovingWhatWasNeverAddedChangesNothing) {
    Listen();
    // Checked for a static and a dynamic item, as neither may create an entry, an instance or a
    // notification.
    inventory_->Remove(key_, 1);
    inventory_->Remove(numbered_, 2);
    EXPECT_TRUE(deltas_.empty());
    EXPECT_EQ(plainCalls_, 0);
    EXPECT_TRUE(inventory_->Serialize().IsEmpty());
}

TEST_F(InventoryTest, DynamicItemsGetOneRegisteredInstanceEachWithinTheLimit) {
    Listen();
    inventory_->Add(numbered_, 3);
    // Each unit of a dynamic item is an instance of its own with its own dynamic id, so an amount
    // of 3 means three objects. The set below shows that no id is used twice.
    const std::vector<ItemSO*> instances = inventory_->GetInstances();
    ASSERT_EQ(instances.size(), 3u);
    std::set<int> ids;
    for (ItemSO* instance : instances) {
        EXPECT_TRUE(instance->IsDynamic());
        EXPECT_TRUE(instance->isInstance);
        EXPECT_EQ(InventoryUtility::GetItem(instance->DynamicID()), instance); // registered
        ids.insert(instance->DynamicID());
    }
    EXPECT_EQ(ids.size(), 3u);
    // The hook runs on the template, once per instance.
    EXPECT_EQ(numbered_->createdFromTemplate.size(), 3u);
    EXPECT_EQ(inventory_->GetAmount(numbered_), 3);
    // The three instances are reported as one change of 3.
    EXPECT_EQ(deltas_.back().second, 3);

    inventory_->SetLimit(numbered_, 4);
    // 3 are held and the limit is 4, so of the 5 asked for one instance is made.
    inventory_->Add(numbered_, 5); // only one more fits
    EXPECT_EQ(inventory_->GetAmount(numbered_), 4);
    // Remembered so that the next add can be shown to be silent without depending on how many
    // changes came before.
    const size_t heard = deltas_.size();
    inventory_->Add(numbered_, -2); // a negative amount creates nothing and tells nobody
    EXPECT_EQ(inventory_->GetAmount(numbered_), 4);
    EXPECT_EQ(deltas_.size(), heard);
}

TEST_F(InventoryTest, LoweringALimitRemovesTheSurplusWithOneNegativeChange) {
    Listen();
    inventory_->Add(gem_, 7);
    inventory_->Add(numbered_, 3);
    // The gem was added first, so entry 1 is the numbered item and its slot 0 the oldest instance.
    const int firstInstance = inventory_->Serialize().dynamicIDs[1][0];
    // Forgets the two adds, leaving just the changes made by the limits.
    deltas_.clear();
    inventory_->SetLimit(gem_, 2);
    inventory_->SetLimit(numbered_, 2);
    EXPECT_EQ(inventory_->GetAmount(gem_), 2);
    EXPECT_EQ(inventory_->GetAmount(numbered_), 2);
    ASSERT_EQ(deltas_.size(), 2u);
    // 7 down to 2 is one change of -5, and 3 instances down to 2 is one of -1; the surplus is not
    // reported piece by piece.
    EXPECT_EQ(deltas_[0].second, -5);
    EXPECT_EQ(deltas_[1].second, -1);
    // Slot 0 now holds another id: the surplus is taken from the front, so the first instance is
    // the one that went.
    EXPECT_NE(inventory_->Serialize().dynamicIDs[1][0], firstInstance); // removed in table order

    inventory_->SetLimit(gem_, -7); // any negative limit is no limit
    EXPECT_EQ(inventory_->GetLimit(gem_), -1);
    inventory_->Add(gem_, 100);
    // The 2 left by the earlier limit plus 100; lifting a limit does not bring back what it
    // removed.
    EXPECT_EQ(inventory_->GetAmount(gem_), 102);
}

TEST_F(InventoryTest, CallbacksAreHeldOnceAndStopWhenUnregistered) {
    int calls = 0;
    // The same action object is used for both registrations and for the removal, since that is how
    // the inventory recognises it.
    auto action = InventorySO::ChangedAction::Bind(this, [&calls] { ++calls; });
    inventory_->Register(action);
    inventory_->Register(action);
    // Registered twice but called once; after one Unregister it is not called at all, so no second
    // copy was kept.
    inventory_->Add(coin_, 1);
    EXPECT_EQ(calls, 1);
    inventory_->Unregister(action);
    inventory_->Add(coin_, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(InventoryTest, RestoringItsStoredFormGivesBackSlotsAmountsLimitsAndInstanceData) {
    inventory_->SetLimit(coin_, 500);
    inventory_->Add(coin_, 120);
    inventory_->Add(gem_, 2);
    inventory_->Add(numbered_, 2);
    // Only the second instance gets a number, so a restore that mixed up the instances or lost
    // their data would show.
    static_cast<Testing::NumberedItem*>(inventory_->GetInstances<Testing::NumberedItem>()[1])->number = 7;
    // Goes through JSON and not just the struct, so the conversion both ways is tested as well.
    const nlohmann::json stored = inventory_->Serialize();

    auto* restored = Engine::AssetDatabase::Create<DynamicInventorySO>("restored");
    restored->Register(InventorySO::ChangedAction::Bind(this, [this] { ++plainCalls_; }));
    // Counted apart from the plain calls, because a restore is not a change of any one item and
    // has no delta to report.
    int deltaCalls = 0;
    restored->Register(
        InventorySO::ChangedDeltaAction::Bind(this, [&deltaCalls](ItemSO*, int64_t) { ++deltaCalls; }));
    restored->Deserialize(stored.get<InventoryData>());

    // Storing the restored inventory must give the same JSON, which covers ids, order, limits,
    // amounts and instance data at once.
    EXPECT_EQ(nlohmann::json(restored->Serialize()), stored);
    EXPECT_EQ(restored->GetAmount(coin_), 120);
    EXPECT_EQ(restored->GetLimit(coin_), 500);
    const auto instances = restored->GetInstances<Testing::NumberedItem>();
    ASSERT_EQ(instances.size(), 2u);
    EXPECT_EQ(instances[1]->number, 7);
    EXPECT_EQ(plainCalls_, 1); // restoring tells the plain listeners only
    EXPECT_EQ(deltaCalls, 0);
}

TEST_F(InventoryTest, RestoringWithoutTheFirstOfTwoItemsStillRestoresTheSecond) {
    // Added first on purpose: its two slots come before the gem's in the flat amount list. A
    // restore that skips the unknown item without stepping over its amounts would give the gem a
    // wrong amount.
    inventory_->Add(numbered_, 2);
    inventory_->Add(gem_, 5);
    const InventoryData data = inventory_->Serialize();

    // The full database is switched off first, so that lookups go to the partial one, which knows
    // the gem alone.
    database_->GetGameObject()->SetActive(false);
    auto* partial = Engine::AssetDatabase::Create<ReferenceDatabaseCollectionSO>("partial");
    partial->items = {gem_};
    InstallDatabase({partial});
    CaptureLog();
    auto* restored = Engine::AssetDatabase::Create<DynamicInventorySO>("restored");
    restored->Deserialize(data);
    EXPECT_EQ(restored->GetAmount(gem_), 5);
    // The unknown item is left out with a warning, and the restore carries on with the next one.
    EXPECT_EQ(restored->GetAmount(numbered_), 0);
    EXPECT_TRUE(LogContains("Trying to deserialize an item with id 10 but is doesn't exist in the database! "
                            "Maybe you changed the Static ID, or are trying to load before the database was "
                            "initialized."));
}

TEST_F(InventoryTest, ListingInstancesTheDatabaseLacksWarnsAndSkipsThem) {
    inventory_->Add(coin_, 1);
    inventory_->Add(numbered_, 1);
    // Entry 1 is the numbered item. Its id is noted before the removal, as the messages below are
    // checked against it.
    const int lost = inventory_->Serialize().dynamicIDs[1][0];
    // Takes the instance out of the database but not out of the inventory, which still has a slot
    // pointing to it.
    database_->RemoveItem(InventorySystem::InventoryUtility::GetItem(lost));
    CaptureLog();
    EXPECT_EQ(inventory_->GetInstances(), std::vector<ItemSO*>{coin_});
    EXPECT_TRUE(LogContains("Failed to load item with dynamic id: " + std::to_string(lost)));
    // The typed listing skips the lost instance too, but words its warning differently, so both
    // texts are checked.
    EXPECT_TRUE(inventory_->GetInstances<Testing::NumberedItem>().empty());
    EXPECT_TRUE(LogContains("Failed to load item with DynamicID: " + std::to_string(lost)));
}

TEST_F(InventoryTest, ADatabaseEnabledAgainWarnsForEveryItemAndKeepsTheFirst) {
    CaptureLog();
    // Switching the object off makes the database unavailable: lookups give null and log a
    // message.
    database_->GetGameObject()->SetActive(false);
    EXPECT_FALSE(InventoryUtility::IsInitialized());
    EXPECT_EQ(InventoryUtility::GetItem(1), nullptr);
    EXPECT_TRUE(LogContains("Inventory database is not initialized!"));
    // Enabling registers the whole collection a second time. The items of the first time are still
    // there, so each is reported as a duplicate and the registered one stays.
    database_->GetGameObject()->SetActive(true);
    EXPECT_TRUE(InventoryUtility::IsInitialized());
    EXPECT_TRUE(LogContains("Item with ID: [1] already registered!"));
    EXPECT_TRUE(LogContains("Item with ID: [10] already registered!"));
    EXPECT_EQ(InventoryUtility::GetItem(1), coin_);
}

TEST(InventoryDataTest, AStoredFormWhoseListsDisagreeIsRefused) {
    // In these braces a list whose elements are all pairs starting with a string becomes a JSON
    // object; the others become arrays.
    const nlohmann::json good = {{"StaticIDs", {1, 2}},
                                 {"Limits", {-1, 5}},
                                 {"DynamicIDs", {{1}, {2}}},
                                 {"Amounts", {10, 3}},
                                 {"DynamicItemsData", {nullptr, nullptr}}};
    EXPECT_EQ(good.get<InventoryData>().amounts, (std::vector<int64_t>{10, 3}));
    // Each entry replaces one field of the good form: lists that are too short for the two ids, a
    // negative amount, or a string where a list belongs.
    const struct {
        const char* field;
        nlohmann::json value;
    } bad[] = {{"Limits", {-1}},
               {"DynamicIDs", {{1}}},
               {"Amounts", {10}},
               {"Amounts", {10, -3}},
               {"StaticIDs", "1"}};
    for (const auto& c : bad) {
        // A new copy each time, so that just one field is wrong.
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
    // The messages are parts of the full text. Some stop at "range" or "to", which leaves the
    // upper bound of the type out of the comparison.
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
    // Covers fractions and floats, numbers just past a type, such as 4294967296 for a 32-bit id, a
    // nested value that is no list, and a repeated id. A float is refused by its kind, so 1e10
    // fails although it is a whole number.
    for (const auto& c : bad) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
        nlohmann::json damaged = good;
        damaged[c.field] = c.value;
        // Written out because the text is checked as well as the type. An exception of another
        // type is not caught here and fails the test.
        try {
            (void)damaged.get<InventoryData>();
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            // The message must name the field and the index of the bad value, so that damage in a
            // long list can be found.
            EXPECT_THAT(e.what(), testing::HasSubstr(c.message));
        }
    }
}

} // namespace
