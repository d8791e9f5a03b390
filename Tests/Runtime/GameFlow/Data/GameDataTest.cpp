// The game's saved data: the stored keys with their types and defaults, values surviving a
// restart, and the switches that save and announce on every set.
#include "Engine/Core/Log.h"
#include "Engine/Save/SaveStore.h"
#include "Runtime/Framework/Save/SaveManager.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Tests/Support/EngineFixture.h"
#include "Tests/Support/GameBoot.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using Corvex::Scripts::Systems::SaveManager;
using Tarvio::GameFlow::GameDataManager;
namespace fs = std::filesystem;

namespace {

class GameDataTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("tarvio-gamedata-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        Restart();
    }
    void TearDown() override {
        fs::remove_all(dir_);
        EngineFixture::TearDown();
    }

    // A new run of the game: the store is read again from its file, then the saved data.
    void Restart() {
        Testing::ResetGameFlow();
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

// A stored level outside 1 to MaxLevel (an edited or damaged save) plays level 1: level 0 or
// below would be an endless untimed race, the top of the int range would overflow on the next
// win. The refusal names the file and the field, and the file as it was is kept aside.
TEST_F(GameDataTest, AStoredLevelOutsideItsRangeIsRefusedNamingTheField) {
    const struct {
        const char* stored;
        int plays;
    } cases[] = {
        {"0", 1}, {"-0", 1}, {"-5", 1}, {"2147483647", 1}, {"1000000001", 1}, {"1000000000", 1000000000},
        {"9", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Testing::ResetGameFlow(); // the game closed, its store let go of the folder
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::ofstream(dir_ / "save.json")
            << R"({"version":1,"values":{"IsActiveMusic":{"type":"bool","value":false},)"
            << R"("CurrentLevel":{"type":"int","value":)" << c.stored << "}}}";
        std::vector<std::string> errors;
        Engine::Log::SetSink([&](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(line);
        });
        Restart();
        Engine::Log::SetSink(nullptr);
        EXPECT_EQ(GameDataManager::CurrentLevel(), c.plays);
        EXPECT_FALSE(GameDataManager::IsActiveMusic()) << "the other values stay";
        if (c.plays != 1) {
            EXPECT_TRUE(errors.empty());
            continue;
        }
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], testing::HasSubstr("'values.CurrentLevel.value'"));
        EXPECT_THAT(errors[0], testing::HasSubstr((dir_ / "save.json").string()));
        EXPECT_THAT(errors[0], testing::HasSubstr("outside the range 1 to 1000000000"));
        size_t asideCopies = 0;
        for (const auto& entry : fs::directory_iterator(dir_))
            asideCopies += entry.path().filename().string().rfind("save.json.corrupt-", 0) == 0;
        EXPECT_EQ(asideCopies, 1u);
        // The top level wins on to itself, never past the range.
        GameDataManager::SetCurrentLevel(GameDataManager::MaxLevel);
        GameDataManager::SetCurrentLevel(GameDataManager::CurrentLevel() + 1);
        EXPECT_EQ(GameDataManager::CurrentLevel(), GameDataManager::MaxLevel);
    }
}

// The command line's level jump: saved level 9, a session started at level 1 and won leaves the
// save at 9 (it went back to 2 once); a jump forward that is won moves the save on.
TEST_F(GameDataTest, ALevelJumpNeverLowersTheSavedLevel) {
    GameDataManager::SetCurrentLevel(9);
    Testing::Relaunch();
    GameDataManager::SetStartLevelOverride(1);
    GameDataManager::LoadData();
    EXPECT_EQ(GameDataManager::CurrentLevel(), 1);
    GameDataManager::SetCurrentLevel(GameDataManager::CurrentLevel() + 1); // a win
    EXPECT_EQ(GameDataManager::CurrentLevel(), 2) << "the session plays on from the jump";
    EXPECT_EQ(Engine::SaveStore::Main().GetInt("CurrentLevel", 0), 9);
    Restart();
    EXPECT_EQ(GameDataManager::CurrentLevel(), 9);

    Testing::Relaunch();
    GameDataManager::SetStartLevelOverride(20);
    GameDataManager::LoadData();
    GameDataManager::SetCurrentLevel(GameDataManager::CurrentLevel() + 1);
    EXPECT_EQ(Engine::SaveStore::Main().GetInt("CurrentLevel", 0), 21);
}

} // namespace
