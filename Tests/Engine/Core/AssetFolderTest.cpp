// The asset folder: which folders can serve as the game's data, and every kind of file read from
// below the one set.
#include "Engine/Core/AssetFolder.h"
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Models.h"
#include "Engine/UI/Font.h"
#include "Tests/Support/EngineFixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class AssetFolderTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root_ = fs::temp_directory_path() / ("tarvio-asset-folder-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        previous_ = Engine::AssetFolder::Root();
    }
    void TearDown() override {
        Engine::AssetFolder::Set(previous_);
        Engine::AssetDatabase::SetRoot({});
        fs::remove_all(root_);
        EngineFixture::TearDown();
    }
    void Write(const fs::path& rel, const std::string& text) {
        fs::create_directories((root_ / rel).parent_path());
        std::ofstream(root_ / rel) << text;
    }
    fs::path root_, previous_;
};

TEST_F(AssetFolderTest, NamesWhatKeepsAFolderFromServing) {
    const std::vector<std::string> required = {"Resources", "Sounds"};
    struct Case {
        const char* what;
        std::vector<const char*> files; // below the folder; a trailing '/' makes an empty folder
        const char* folder;             // checked, below root_
        std::string problem;
    };
    // The cases share `root_` and nothing is removed between them, so each uses a subfolder or
    // name of its own. In the last one `Extra` is empty yet raises no problem, because only the
    // required folders are checked.
    const Case cases[] = {
        {"no folder at all", {}, "missing", "no such folder"},
        {"a file where the folder should be", {"file"}, "file", "no such folder"},
        {"a required folder missing", {"a/Resources/x.json"}, "a", "no Sounds folder"},
        {"a file named like a required folder", {"b/Resources/x.json", "b/Sounds"}, "b", "no Sounds folder"},
        {"a required folder empty", {"c/Resources/x.json", "c/Sounds/"}, "c", "the Sounds folder is empty"},
        {"every folder holding files", {"d/Resources/x.json", "d/Sounds/s.wav", "d/Extra/"}, "d", ""},
    };
    for (const auto& c : cases) {
        for (const char* f : c.files) {
            const std::string rel = f;
            if (rel.back() == '/')
                fs::create_directories(root_ / rel);
            else
                Write(rel, "x");
        }
        EXPECT_EQ(Engine::AssetFolder::Problem(root_ / c.folder, required), c.problem) << c.what;
    }
}

TEST_F(AssetFolderTest, EveryKindOfFileIsReadBelowTheFolderSet) {
    Write("Resources/Materials/Probe.json", R"({"type": "Material"})");
    Engine::AssetFolder::Set(root_);
    Engine::AssetDatabase::SetRoot({});
    Testing::ForgetFiles();

    EXPECT_EQ(Engine::AssetDatabase::Root(), root_ / "Resources");
    EXPECT_NE(Engine::AssetDatabase::TryLoad<Engine::Material>("Materials/Probe"), nullptr);
    EXPECT_EQ(Engine::Models::Directory(), root_ / "Models");
    // Files the folder lacks are reported there, not found in some other copy of the data.
    CaptureLog();
    EXPECT_EQ(Engine::Models::Get("car_sport"), nullptr);
    EXPECT_EQ(Engine::UI::Font::Get("DejaVuSans"), nullptr);
    EXPECT_TRUE(LogContains((root_ / "Models" / "car_sport.obj").string()));
    EXPECT_TRUE(LogContains((root_ / "Fonts" / "DejaVuSans.ttf").string()));
}

} // namespace
