/*
 * Checks the everyday contract of SaveStore: typed values, defaults, deletion, saving by hand or
 * automatically, failed writes and the main store. Most tests set values in one store and then
 * read the same file through another, since the first would answer from memory and prove nothing
 * about the disk. Log lines caught by the fixture are part of the expectations, so a test clears
 * them before a step it wants to judge alone.
 */
#include "SaveFolderFixture.h"

#include <cmath>
#include <functional>
#include <limits>

using Engine::SaveStore;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Sample object for SetObject and GetObject. The defaulted comparison checks all three fields, so
// a lost lap time shows as a difference.
struct CarRecord {
    std::string name;
    int wins = 0;
    std::vector<float> lapTimes;
    bool operator==(const CarRecord&) const = default;
};
// Generates the JSON conversions, with the field names as keys. It must stand in the same
// namespace as CarRecord, where nlohmann's lookup finds them. Reading throws when a field is
// absent.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CarRecord, name, wins, lapTimes)

} // namespace

// The values sit at the edges of their types: both int limits, the smallest positive double, text
// that needs escaping, and numbers JSON has no notation for.
TEST_F(SaveFolder, EveryTypeSurvivesReopen) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const CarRecord car{"Vesper \"GT\"", 12, {31.25f, 0.1f}};
    {
        SaveStore store(file_);
        store.SetBool("IsActiveMusic", false);
        store.SetInt("CurrentLevel", 3);
        store.SetInt("Min", std::numeric_limits<int>::min());
        store.SetInt("Max", std::numeric_limits<int>::max());
        store.SetFloat("Best", 0.1f);
        // nlohmann writes NaN and infinity as null, so these come back only if the store gives
        // them a form of its own.
        store.SetFloat("NaN", nan);
        store.SetDouble("Tiny", 4.9e-324);
        store.SetDouble("Inf", -inf);
        store.SetString("Name", "Ünïcode\n\"quoted\"\\");
        store.SetString("Empty", "");
        store.SetJson("Json", {{"a", {1, 2}}, {"b", nullptr}});
        store.SetObject("Car", car);
    }
    SaveStore store(file_);
    EXPECT_FALSE(store.GetBool("IsActiveMusic", true));
    EXPECT_EQ(store.GetInt("CurrentLevel", 0), 3);
    EXPECT_EQ(store.GetInt("Min", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("Max", 0), std::numeric_limits<int>::max());
    // Exact equality is meant: 0.1f has to return as the same float, not merely a close one.
    EXPECT_EQ(store.GetFloat("Best", 0), 0.1f);
    // NaN is not equal even to itself, so a plain comparison would fail here.
    EXPECT_TRUE(std::isnan(store.GetFloat("NaN", 0)));
    EXPECT_EQ(store.GetDouble("Tiny", 0), 4.9e-324);
    EXPECT_EQ(store.GetDouble("Inf", 0), -inf);
    EXPECT_EQ(store.GetString("Name", ""), "Ünïcode\n\"quoted\"\\");
    // Reading it with an empty default could not tell a stored empty string from a missing key.
    EXPECT_TRUE(store.HasKey("Empty"));
    EXPECT_EQ(store.GetJson("Json", nullptr), nlohmann::json({{"a", {1, 2}}, {"b", nullptr}}));
    EXPECT_EQ(store.GetObject("Car", CarRecord{}), car);
    EXPECT_THAT(errors_, ElementsAre());
    EXPECT_THAT(warnings_, ElementsAre());

    // The file keeps each value with its type, and no temporary file is left beside it.
    const auto root = nlohmann::json::parse(ReadBytes(file_));
    EXPECT_EQ(root["version"], 1);
    EXPECT_EQ(root["values"]["CurrentLevel"], nlohmann::json({{"type", "int"}, {"value", 3}}));
    EXPECT_THAT(Files(), ElementsAre("save.json"));
}

// Tries every reader on every stored type, 36 pairs in all. Types are not converted into each
// other, so even an int read as a float gives the default.
TEST_F(SaveFolder, ValueReadAsAnotherTypeGivesDefaultAndNamesKey) {
    SaveStore store(file_);
    store.SetBool("b", true);
    store.SetInt("i", 7);
    store.SetFloat("f", 1.5f);
    store.SetDouble("d", 2.5);
    store.SetString("s", "text");
    store.SetJson("j", {{"a", 1}});

    // Each reader returns true when it got its default back.
    const std::vector<std::pair<std::string, std::function<bool(std::string_view)>>> readers = {
        {"b", [&](std::string_view k) { return !store.GetBool(k, false); }},
        {"i", [&](std::string_view k) { return store.GetInt(k, -99) == -99; }},
        {"f", [&](std::string_view k) { return store.GetFloat(k, -9.5f) == -9.5f; }},
        {"d", [&](std::string_view k) { return store.GetDouble(k, -9.25) == -9.25; }},
        {"s", [&](std::string_view k) { return store.GetString(k, "def") == "def"; }},
        {"j", [&](std::string_view k) { return store.GetJson(k, "def") == "def"; }},
    };
    for (const auto& [readerKey, readsDefault] : readers) {
        for (const auto& [storedKey, unused] : readers) {
            warnings_.clear();
            const bool sameType = readerKey == storedKey;
            // The defaults differ from the stored values, so getting one back proves the stored
            // value was not used. The int reader on "i" sees 7 rather than -99 and returns false,
            // while the float reader on "i" gets -9.5 and returns true.
            EXPECT_EQ(readsDefault(storedKey), !sameType)
                << storedKey << " read by the " << readerKey << " reader";
            if (sameType)
                EXPECT_THAT(warnings_, ElementsAre());
            else
                EXPECT_THAT(warnings_, ElementsAre(HasSubstr("'" + storedKey + "'")));
        }
        warnings_.clear();
        EXPECT_TRUE(readsDefault("Missing"));
        EXPECT_THAT(warnings_, ElementsAre()) << "an absent key is not worth a warning";
    }

    warnings_.clear();
    const CarRecord fallback{"fallback", 0, {}};
    // This key does hold JSON, but without the fields CarRecord needs, so the conversion fails.
    // The next line fails earlier, on the type. Both end in the fallback and one warning each.
    EXPECT_EQ(store.GetObject("j", fallback), fallback);
    EXPECT_EQ(store.GetObject("i", fallback), fallback);
    EXPECT_THAT(warnings_, ElementsAre(HasSubstr("'j'"), HasSubstr("'i'")));
}

TEST_F(SaveFolder, DeleteKeyAndDeleteFile) {
    {
        SaveStore store(file_);
        store.SetInt("CurrentLevel", 4);
        store.SetBool("IsActiveSounds", false);
        store.DeleteKey("CurrentLevel");
        // Deleting a key that was never stored must pass quietly; the error check at the end
        // covers it.
        store.DeleteKey("NeverStored");
    }
    SaveStore store(file_);
    EXPECT_FALSE(store.HasKey("CurrentLevel"));
    EXPECT_TRUE(store.HasKey("IsActiveSounds"));

    // Has to clear the values in memory as well as the file, or the next write would bring the old
    // ones back.
    store.DeleteFile();
    EXPECT_FALSE(store.HasKey("IsActiveSounds"));
    EXPECT_THAT(Files(), ElementsAre());
    EXPECT_FALSE(SaveStore(file_).HasKey("IsActiveSounds"));

    store.SetInt("CurrentLevel", 1);
    EXPECT_EQ(SaveStore(file_).GetInt("CurrentLevel", 0), 1) << "the store keeps working after DeleteFile";
    EXPECT_THAT(errors_, ElementsAre());
}

TEST_F(SaveFolder, AutoSaveWritesThroughAndManualModeWaitsForSave) {
    SaveStore store(file_);
    store.SetInt("CurrentLevel", 2);
    // The temporary store shows what is on disk at this moment, while the first one is still open.
    EXPECT_EQ(SaveStore(file_).GetInt("CurrentLevel", 0), 2);
    EXPECT_FALSE(store.Dirty());

    store.SetAutoSave(false);
    store.SetInt("CurrentLevel", 5);
    EXPECT_TRUE(store.Dirty());
    // The disk still holds 2 while memory holds 5, so the change waits for Save.
    EXPECT_EQ(SaveStore(file_).GetInt("CurrentLevel", 0), 2);
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.Dirty());
    EXPECT_EQ(SaveStore(file_).GetInt("CurrentLevel", 0), 5);
}

TEST_F(SaveFolder, FailedWriteIsReportedAndStaysPending) {
    // A plain file stands where the save's folder should be, so the folder cannot be created and
    // the write has to fail.
    WriteBytes(dir_ / "blocker", "a file where a folder should be");
    SaveStore store(dir_ / "blocker" / "save.json");
    store.SetInt("CurrentLevel", 2);
    EXPECT_FALSE(store.Save());
    // The change stays marked as unsaved, which leaves it for a later attempt.
    EXPECT_TRUE(store.Dirty());
    ASSERT_FALSE(errors_.empty());
    EXPECT_THAT(errors_.back(), HasSubstr("blocker/save.json"));
}

TEST_F(SaveFolder, MainStoreLivesInDataFolder) {
    // Main is shared by the whole process, and this test relies on it being unopened at this
    // point. A value set this early is warned about and does not carry over into the opened store.
    SaveStore::Main().SetInt("CurrentLevel", 9);
    EXPECT_THAT(warnings_, ElementsAre(HasSubstr("before it was opened")));
    EXPECT_FALSE(SaveStore::Main().Save()) << "an unopened store has nowhere to write";

    const fs::path dataDir = dir_ / "nested" / "data";
    // Neither nested nor data exists yet, so the folders have to come into being for the save to
    // work.
    SaveStore::OpenMain(dataDir);
    EXPECT_FALSE(SaveStore::Main().HasKey("CurrentLevel"));
    SaveStore::Main().SetInt("CurrentLevel", 3);
    EXPECT_EQ(SaveStore::Main().File(), dataDir / "save.json");
    Testing::ForgetSaves(); // the game closes
    SaveStore::OpenMain(dataDir);
    EXPECT_EQ(SaveStore::Main().GetInt("CurrentLevel", 0), 3);
    EXPECT_THAT(errors_, ElementsAre());
}
