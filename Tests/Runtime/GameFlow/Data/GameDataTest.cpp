// The game's saved data: the stored keys with their types and defaults, values surviving a
// restart, and the switches that save and announce on every set.
#include "Engine/Save/SaveStore.h"
#include "Runtime/Framework/Save/SaveManager.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Tests/Support/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <unistd.h>

using Corvex::Scripts::Systems::SaveManager;
using Tarvio::GameFlow::GameDataManager;
namespace fs = std::filesystem;

namespace {

// Each test works on a save folder of its own and goes through the real store and managers, not
// through fakes. Setters write to the store, and Restart then throws away the state in memory and
// loads it again, so a value that is still there must have come from the file. SetUp ends with one
// Restart, which means every test body begins with the data already loaded from an empty folder.
class GameDataTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep test programs running side by side out of each
        // other's saves.
        dir_ = fs::temp_directory_path() /
               ("tarvio-gamedata-" + std::to_string(::getpid()) + "-" + info->name());
        // A folder left by an earlier run with the same process id would turn a first start into a
        // later one, so it goes before the store is opened.
        fs::remove_all(dir_);
        Restart();
    }
    void TearDown() override {
        // The store and the manager are reset before the folder is removed, so neither still holds
        // data from a folder that is gone.
        Engine::SaveStore::ResetMain();
        GameDataManager::Reset();
        fs::remove_all(dir_);
        EngineFixture::TearDown();
    }

    // A new run of the game: the store is read again from its file, then the saved data.
    void Restart() {
        // The order matters: both static holders are emptied first, then the store is opened on
        // the folder, and only then can LoadData read from it.
        Engine::SaveStore::ResetMain();
        GameDataManager::Reset();
        Engine::SaveStore::OpenMain(dir_);
        GameDataManager::LoadData();
    }

    fs::path dir_;
};

TEST_F(GameDataTest, AFirstStartPlaysLevelOneWithMusicAndSoundsOn) {
    EXPECT_EQ(GameDataManager::CurrentLevel(), 1);
    EXPECT_TRUE(GameDataManager::IsActiveMusic());
    EXPECT_TRUE(GameDataManager::IsActiveSounds());
    EXPECT_FALSE(SaveManager::Exists("CurrentLevel")) << "loading writes nothing";
}

TEST_F(GameDataTest, EveryChangeIsStoredUnderItsKeyAndSurvivesARestart) {
    GameDataManager::SetCurrentLevel(7);
    GameDataManager::SetIsActiveMusic(false);
    GameDataManager::SetIsActiveSounds(false);
    auto& store = Engine::SaveStore::Main();
    // The fallbacks of -1 and true differ from the values just set, so a missing or misnamed key
    // is noticed.
    EXPECT_EQ(store.GetInt("CurrentLevel", -1), 7);
    EXPECT_FALSE(store.GetBool("IsActiveMusic", true));
    EXPECT_FALSE(store.GetBool("IsActiveSounds", true));

    Restart();
    EXPECT_EQ(GameDataManager::CurrentLevel(), 7);
    EXPECT_FALSE(GameDataManager::IsActiveMusic());
    EXPECT_FALSE(GameDataManager::IsActiveSounds());
}

TEST_F(GameDataTest, SettingASwitchToItsValueSavesAndAnnouncesAgain) {
    std::vector<bool> heard;
    GameDataManager::soundsAvailableStatusChanged.Add(
        Engine::Delegate<void(bool)>::Bind(this, [&](bool on) { heard.push_back(on); }));
    // Sounds are already on, and removing the key leaves that value in memory. The key being there
    // again at the end therefore proves that setting an unchanged value still writes it.
    SaveManager::Delete("IsActiveSounds");
    GameDataManager::SetIsActiveSounds(true);
    GameDataManager::SetIsActiveSounds(true);
    // Two sets give two entries. A setter that returned early on an equal value would leave this
    // list empty.
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
    EXPECT_TRUE(SaveManager::Exists("IsActiveSounds"));
}

// A type the save wrapper knows nothing about; the JSON library finds the two functions below by
// argument-dependent lookup, so they must stay in the same namespace as the struct.
struct Garage {
    int carId = 0;
    std::string colour;
    bool operator==(const Garage&) const = default;
};
void to_json(nlohmann::json& j, const Garage& g) {
    j = {{"carId", g.carId}, {"colour", g.colour}};
}
void from_json(const nlohmann::json& j, Garage& g) {
    // at() throws when a field is missing, so an incomplete object is not quietly read as a
    // default one.
    j.at("carId").get_to(g.carId);
    j.at("colour").get_to(g.colour);
}

TEST_F(GameDataTest, TheSaveWrapperKeepsEveryTypeAndFallsBackToTheDefault) {
    // The type to load follows from the fallback argument: -10.f asks for a float here, while 0.0
    // further down asks for a double.
    EXPECT_EQ(SaveManager::Load("Missing", -10.f), -10.f);
    SaveManager::Save("Flag", true);
    SaveManager::Save("Count", 3);
    // 12.5 and 1234567.25 are exact in binary, which is why the loaded values can be compared for
    // plain equality.
    SaveManager::Save("Time", 12.5f);
    SaveManager::Save("Online", 1234567.25);
    SaveManager::Save("Garage", Garage{4, "red"});
    Restart();
    EXPECT_TRUE(SaveManager::Load("Flag", false));
    EXPECT_EQ(SaveManager::Load("Count", 0), 3);
    EXPECT_EQ(SaveManager::Load("Time", 0.f), 12.5f);
    EXPECT_EQ(SaveManager::Load("Online", 0.0), 1234567.25);
    EXPECT_EQ(SaveManager::Load("Garage", Garage{}), (Garage{4, "red"}));

    SaveManager::Delete("Count");
    EXPECT_FALSE(SaveManager::Exists("Count"));
    SaveManager::DeleteAll();
    EXPECT_FALSE(SaveManager::Exists("Flag"));
    // The second restart shows that DeleteAll reached the file too. "Time" is checked because it
    // was never deleted by itself.
    Restart();
    EXPECT_FALSE(SaveManager::Exists("Time"));
}

} // namespace
