// Resetting progress from the settings: every saved value goes but the player's settings, which
// are written back at once; a save that cannot be written says so.
#include "Runtime/UI/Screens/ProgressReset.h"
#include "Engine/Save/SaveStore.h"
#include "Tests/Support/EngineFixture.h"

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Tarvio::UI::ProgressReset;

// Checks a progress reset against a real save directory. The test fills the main store with
// progress and settings, clears it, opens the same directory again and looks at what was read back
// from disk. The values in memory before the reopening therefore prove nothing.
class ProgressResetTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The process id keeps test processes running side by side out of each other's files.
        dir_ = fs::temp_directory_path() / ("tarvio-reset-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        Engine::SaveStore::OpenMain(dir_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        EngineFixture::TearDown();
    }
    fs::path dir_;
};

TEST_F(ProgressResetTest, EverythingGoesButTheSettings) {
    auto& store = Engine::SaveStore::Main();
    store.SetInt("CurrentLevel", 41);
    store.SetFloat("LevelBestTime3", 22.5f);
    store.SetFloat("CX_CA", 900.f);
    store.SetJson("PlayerInventory", {{"items", nlohmann::json::array({1, 2})}});
    store.SetBool("IsActiveMusic", false);
    store.SetBool("CX_V", false);
    store.SetBool("Fullscreen", true);
    store.SetFloat("MusicVolume", 0.3f);
    store.SetString("HoldKey", "J");
    ASSERT_TRUE(ProgressReset::ClearSavedProgress());

    // As the next start reads the file.
    Engine::SaveStore::OpenMain(dir_);
    auto& read = Engine::SaveStore::Main();
    for (const char* key : {"CurrentLevel", "LevelBestTime3", "CX_CA", "PlayerInventory"})
        EXPECT_FALSE(read.HasKey(key)) << key;
    // The fallbacks here differ from the stored values, so a setting lost in the reset fails its
    // check instead of passing by default.
    EXPECT_FALSE(read.GetBool("IsActiveMusic", true));
    EXPECT_FALSE(read.GetBool("CX_V", true));
    EXPECT_TRUE(read.GetBool("Fullscreen", false));
    EXPECT_FLOAT_EQ(read.GetFloat("MusicVolume", 1.f), 0.3f);
    EXPECT_EQ(read.GetString("HoldKey", ""), "J");
    EXPECT_FALSE(read.HasKey("EffectsVolume")) << "a setting never saved stays unsaved";
    EXPECT_TRUE(ProgressReset::IsSetting("HoldKey"));
    EXPECT_FALSE(ProgressReset::IsSetting("CurrentLevel"));
}

} // namespace
