// The currency service: the number display with and without a table of units, the multiplier
// rule for gains and losses, the saved amount, and the display table read from its file.
#include "Runtime/Framework/Currency/GameCurrencyManager.h"
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Save/SaveStore.h"
#include "Runtime/Framework/Offline/OfflineManager.h"
#include "Tests/Support/EngineFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <unistd.h>

using Corvex::Scripts::Systems::GameCurrencyManager;
using Corvex::Scripts::Systems::GameCurrencySettings;

namespace {

// Drives the currency service through its static interface, so amount, multiplier, settings and
// listeners are shared state that a test has to set or reset for itself. Display tests point the
// service at a table held by the test and compare strings. Amount tests go through
// SetCurrencyAmount, which applies the multiplier, updates the session total and tells the
// listeners, while the save store changes when the game is left. The last test redirects the asset
// root to feed malformed tables to the loader.
class GameCurrencyManagerTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Units stand in ascending order of amount, the order that the loader also demands of a
        // file.
        table_.currencyDisplaySettings = {{"K", 1000.f}, {"M", 1000000.f}, {"B", 1000000000.f}};
    }

    GameCurrencySettings table_;
};

// withoutTable is expected both when the settings are null and when they hold an empty list of
// units.
struct DisplayCase {
    float number;
    const char* withTable;
    const char* withoutTable;
};

TEST_F(GameCurrencyManagerTest, DisplayStrings) {
    // With a unit the value is cut, not rounded, to one decimal: 12480 / 1000 is 12.48 and shows
    // as 12.4K, and 999999 gives 999.9K instead of 1000.0K. Below the first unit, whole rounding
    // applies, so 12.6 gives 13, but fractions under one keep a decimal: 0.96 gives 1.0, while
    // 0.05 gives 0. Negative numbers get no unit, so -1500 stays as it is with or without a table.
    const DisplayCase cases[] = {
        {0.f, "0", "0"},
        {0.5f, "0.5", "0.5"},
        {0.96f, "1.0", "1.0"},
        {0.05f, "0", "0"},
        {12.6f, "13", "13"},
        {2.5f, "3", "3"}, // halves away from zero
        {999.f, "999", "999"},
        {1000.f, "1.0K", "1000"},
        {1500.f, "1.5K", "1500"},
        {1990.f, "1.9K", "1990"}, // 1.99 units never round up
        {12480.f, "12.4K", "12480"},
        {999999.f, "999.9K", "999999"},
        {2500000.f, "2.5M", "2500000"},
        {3000000000.f, "3.0B", "3000000000"},
        {-0.4f, "0", "0"},
        {-1500.f, "-1500", "-1500"},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.number);
        GameCurrencyManager::SetSettings(&table_);
        EXPECT_EQ(GameCurrencyManager::GetDisplayString(c.number), c.withTable);
        // The call without an argument returns the string made by the GetDisplayString call just
        // before it, so these two lines cannot be swapped.
        EXPECT_EQ(GameCurrencyManager::DisplayString(), c.withTable);
        GameCurrencyManager::SetSettings(nullptr);
        EXPECT_EQ(GameCurrencyManager::GetDisplayString(c.number), c.withoutTable);
        GameCurrencySettings empty;
        GameCurrencyManager::SetSettings(&empty);
        EXPECT_EQ(GameCurrencyManager::GetDisplayString(c.number), c.withoutTable);
    }
}

// amount is the balance expected at the end; change is the difference expected both in the session
// total and in the notification.
struct ChangeCase {
    float from;
    float to;
    float multiplier;
    float amount;
    float change;
};

TEST_F(GameCurrencyManagerTest, GainsAreMultipliedAndLossesAreNot) {
    // From 10 to 15 with multiplier 2, the gain of 5 counts as 10 and the balance ends at 20. From
    // 20 to 5 the loss stays 15. From 20 to -7 the balance stops at 0, so the change is -20 and
    // not -27. Setting 3 over 3 still notifies, with a change of 0.
    const ChangeCase cases[] = {
        {10.f, 15.f, 2.f, 20.f, 10.f},   {20.f, 5.f, 2.f, 5.f, -15.f}, {20.f, -7.f, 2.f, 0.f, -20.f},
        {0.f, 100.f, 1.f, 100.f, 100.f}, {3.f, 3.f, 2.f, 3.f, 0.f},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        Testing::ResetGameFlow(); // a fresh manager for each case
        // The starting amount is set before the multiplier, because going from 0 to 10 is itself a
        // gain and would be doubled to 20. The session total is then cleared, so it holds the
        // tested change alone.
        GameCurrencyManager::SetCurrencyAmount(c.from);
        GameCurrencyManager::ResetSessionCurrencyAmount();
        GameCurrencyManager::SetCurrencyMultiplier(c.multiplier);
        std::vector<std::pair<float, float>> heard;
        auto listener = [&](float amount, float change) { heard.emplace_back(amount, change); };
        // The event takes an object and a member function, so this small type passes the call on
        // to the lambda.
        struct Relay {
            std::function<void(float, float)> f;
            void On(float a, float c) { f(a, c); }
        } relay{listener};
        GameCurrencyManager::onGameCurrencyChange.Add({&relay, &Relay::On});
        GameCurrencyManager::SetCurrencyAmount(c.to);
        EXPECT_FLOAT_EQ(GameCurrencyManager::CurrencyAmount(), c.amount);
        EXPECT_FLOAT_EQ(GameCurrencyManager::SessionCurrencyAmount(), c.change);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_FLOAT_EQ(heard[0].first, c.amount);
        EXPECT_FLOAT_EQ(heard[0].second, c.change);
        // relay ends with this pass of the loop, so it is unsubscribed first; otherwise the event
        // would keep a pointer to a dead object.
        GameCurrencyManager::onGameCurrencyChange.Remove({&relay, &Relay::On});
    }
}

TEST_F(GameCurrencyManagerTest, ANonNumberLeavesTheAmountAlone) {
    GameCurrencyManager::SetCurrencyAmount(40.f);
    CaptureLog();
    GameCurrencyManager::SetCurrencyAmount(std::numeric_limits<float>::quiet_NaN());
    // Infinity is refused like NaN, and neither resets the balance: it stays at 40.
    GameCurrencyManager::SetCurrencyAmount(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(GameCurrencyManager::CurrencyAmount(), 40.f);
    EXPECT_TRUE(LogContains("not a number"));
}

TEST_F(GameCurrencyManagerTest, TheAmountIsSavedOnlyWhenAskedAndReadAtStart) {
    auto& store = Engine::SaveStore::Main();
    // Stored before Initialize, which is the call that reads it.
    store.SetFloat(GameCurrencyManager::CurrencyAmountKey, 75.f);
    GameCurrencyManager::Initialize();
    EXPECT_FLOAT_EQ(GameCurrencyManager::CurrencyAmount(), 75.f);
    EXPECT_FLOAT_EQ(GameCurrencyManager::CurrencyMultiplier(), 1.f);
    ASSERT_NE(GameCurrencyManager::Settings(), nullptr);
    EXPECT_EQ(GameCurrencyManager::Settings()->currencyDisplaySettings.size(), 3u);
    GameCurrencyManager::SetCurrencyAmount(80.f);
    // Still 75: setting the amount changes memory, not the store.
    EXPECT_FLOAT_EQ(store.GetFloat(GameCurrencyManager::CurrencyAmountKey, 0.f), 75.f);
    // Leaving the game saves it.
    Corvex::Scripts::Systems::Offline::OfflineManager::ProcessGoToOfflineAction();
    EXPECT_FLOAT_EQ(store.GetFloat(GameCurrencyManager::CurrencyAmountKey, 0.f), 80.f);
}

TEST_F(GameCurrencyManagerTest, ANegativeSavedAmountStartsFromZero) {
    Engine::SaveStore::Main().SetFloat(GameCurrencyManager::CurrencyAmountKey, -5.f);
    CaptureLog();
    GameCurrencyManager::Initialize();
    EXPECT_FLOAT_EQ(GameCurrencyManager::CurrencyAmount(), 0.f);
    EXPECT_TRUE(LogContains("CX_CA"));
}

TEST_F(GameCurrencyManagerTest, ABadDisplayTableIsRefusedNamingTheEntry) {
    struct BadCase {
        const char* json;
        const char* field;
    };
    // The cases break one rule each: an amount of zero, a second unit smaller than the first, a
    // missing suffix, and an object where a list is expected. field is the path the error must
    // name; with 1000 followed by 10 the blame falls on entry 1, not entry 0.
    const BadCase cases[] = {
        {R"({"type":"GameCurrencySettings","currencyDisplaySettings":[{"suffix":"K","amount":0}]})",
         "currencyDisplaySettings[0].amount"},
        {R"({"type":"GameCurrencySettings","currencyDisplaySettings":[{"suffix":"K","amount":1000},{"suffix":"M","amount":10}]})",
         "currencyDisplaySettings[1].amount"},
        {R"({"type":"GameCurrencySettings","currencyDisplaySettings":[{"amount":1000}]})",
         "currencyDisplaySettings[0].suffix"},
        {R"({"type":"GameCurrencySettings","currencyDisplaySettings":{"K":1000}})",
         "currencyDisplaySettings"},
    };
    const std::filesystem::path root = Engine::AssetDatabase::Root();
    const auto dir =
        std::filesystem::temp_directory_path() / ("tarvio-currency-" + std::to_string(::getpid()));
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.json);
        std::filesystem::create_directories(dir / "Game Currency System");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before it is loaded.
        std::ofstream(dir / "Game Currency System" / "Settings.json") << c.json;
        // Without the reset, a table loaded for an earlier case could be returned again instead of
        // this case's file.
        Testing::ResetEngine(); // nothing read yet
        Engine::AssetDatabase::SetRoot(dir);
        try {
            Engine::AssetDatabase::Load<GameCurrencySettings>(GameCurrencyManager::SettingsPath);
            // Reached when Load does not throw. The failure is not fatal, so the remaining cases
            // and the clean-up after the loop still run.
            ADD_FAILURE() << "accepted";
        } catch (const Engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("Settings.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
    Engine::AssetDatabase::SetRoot(root);
    std::filesystem::remove_all(dir);
}

} // namespace
