// A data folder the game cannot write: play goes on, and the player is told once, on screen, that
// progress cannot be kept and where it was to be written, however many saves fail after.
#include "Engine/Save/SaveStore.h"
#include "Runtime/UI/Screens/Toast.h"
#include "Tests/Game/MenuDriver.h"
#include "Tests/Support/GameBoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class SaveFailureNoticeTest : public Testing::MenuDriver {
protected:
    void SetUp() override {
        MenuDriver::SetUp();
        blocker_ = fs::temp_directory_path() / ("tarvio-unwritable-" + std::to_string(::getpid()));
        fs::remove_all(blocker_);
        std::ofstream(blocker_) << "a file where the data folder's parent should be";
    }
    void TearDown() override {
        MenuDriver::TearDown();
        fs::remove_all(blocker_);
    }
    fs::path blocker_;
};

TEST_F(SaveFailureNoticeTest, TheUnwritableSaveIsToldOnceNamingItsFile) {
    const fs::path dataDir = blocker_ / "data";
    Engine::SaveStore::OpenMain(dataDir); // cannot be made: a file stands in its way
    const std::string file = (dataDir / Engine::SaveStore::MainFileName).string();
    Scenes::RegisterAll({});
    Corvex::Scripts::Systems::CorvexCore::Initialize({});
    Engine::SceneManager::LoadSceneAsync(Scenes::FirstScene(), Engine::LoadSceneMode::Single);
    ASSERT_TRUE(UntilState("PreGame", 10 * 60));

    auto* toast = Testing::FindInScenes<Tarvio::UI::Toast>();
    ASSERT_TRUE(toast);
    Engine::SaveStore::Main().SetInt("CurrentLevel", 2); // a save that fails now, if none did before
    int shownFrames = 0;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        if (frame % 30 == 0) Engine::SaveStore::Main().SetInt("CurrentLevel", 2 + frame); // more failures
        Frame();
        if (toast->Showing().empty()) continue;
        ++shownFrames;
        EXPECT_NE(toast->Showing().find("PROGRESS CANNOT BE KEPT"), std::string::npos) << toast->Showing();
        EXPECT_NE(toast->Showing().find(file), std::string::npos) << "names " << file;
    }
    // Shown for its few seconds once, then never again.
    EXPECT_GT(shownFrames, 4 * 60);
    EXPECT_LT(shownFrames, 12 * 60);
}

} // namespace
