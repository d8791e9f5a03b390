// Two games on one save file, and saving to a disk that is full or read-only: the first game keeps
// the file and its saves whole, the second says so once and runs without saving; a write that
// keeps failing is logged once, then counted, and the last good save stays.
#include "SaveFolderFixture.h"

#include "Engine/Save/AtomicFile.h"
#include "Tests/Support/FaultyFolder.h"

using Engine::SaveStore;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

int Count(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    }));
}

} // namespace

// Two instances on one folder once shared one temporary name, each rewrote the whole file from its
// stale copy, and loading deleted the other's temporary file: progress went from level 162 to 8.
TEST_F(SaveFolder, ASecondGameOnTheSameFileReadsItButNeverWritesOrDeletesAnything) {
    std::vector<std::string> heard;
    const auto listener = Engine::Delegate<void(const std::string&)>::Bind(
        this, [&](const std::string& message) { heard.push_back(message); });
    SaveStore::SavingFailed.Add(listener);

    SaveStore first(file_);
    EXPECT_TRUE(first.Writable());
    first.SetInt("CurrentLevel", 162);
    // The first game's write in progress, as the second one starts.
    const fs::path writing = dir_ / "save.json.999999.tmp";
    WriteBytes(writing, "half a save");

    SaveStore second(file_);
    EXPECT_FALSE(second.Writable());
    EXPECT_EQ(second.GetInt("CurrentLevel", 0), 162) << "it reads what the first one saved";
    ASSERT_EQ(Count(warnings_, "Another game is using"), 1);
    EXPECT_THAT(warnings_.back(), HasSubstr(file_.string()));
    EXPECT_THAT(heard, ElementsAre(HasSubstr("runs without saving")));
    EXPECT_TRUE(fs::exists(writing)) << "loading left the other game's temporary file alone";

    second.SetInt("CurrentLevel", 8);
    EXPECT_FALSE(second.Save());
    first.SetInt("Coins", 5);
    EXPECT_THAT(errors_, ElementsAre()) << "running without saving is said once, as a warning";
    {
        SaveStore reader(file_);
        EXPECT_EQ(reader.GetInt("CurrentLevel", 0), 162);
        EXPECT_EQ(reader.GetInt("Coins", 0), 5);
    }
    SaveStore::SavingFailed.Remove(listener);
}

TEST_F(SaveFolder, TheFileIsFreeForTheNextGameOnceTheFirstClosesAndItClearsStaleTemporaries) {
    WriteBytes(dir_ / "save.json.12345.tmp", "left by a kill");
    WriteBytes(dir_ / "save.json.tmp", "left by an older version");
    WriteBytes(dir_ / "save.json.backup.tmp", "not a temporary of ours");
    { SaveStore first(file_); }
    EXPECT_THAT(Files(), ElementsAre("save.json.backup.tmp"));
    SaveStore next(file_);
    EXPECT_TRUE(next.Writable());
    next.SetInt("CurrentLevel", 3);
    EXPECT_THAT(Files(), ElementsAre("save.json", "save.json.backup.tmp"));
    // Two processes writing beside each other never share a temporary name.
    EXPECT_THAT(Engine::AtomicFile::TempPath(file_).string(),
                HasSubstr("save.json." + std::to_string(::getpid()) + ".tmp"));
}

TEST_F(SaveFolder, AFullDiskKeepsTheLastGoodSaveAndIsLoggedOnceThenCounted) {
    Testing::FullDisk disk(dir_);
    std::vector<std::string> heard;
    const auto listener = Engine::Delegate<void(const std::string&)>::Bind(
        this, [&](const std::string& message) { heard.push_back(message); });
    SaveStore::SavingFailed.Add(listener);
    {
        SaveStore store(file_);
        store.SetInt("CurrentLevel", 4);
        const std::string good = ReadBytes(file_);
        disk.Fill();
        for (int level = 5; level < 2000; ++level)
            store.SetInt("CurrentLevel", level);
        EXPECT_EQ(ReadBytes(file_), good) << "the last good save stays";
        ASSERT_EQ(errors_.size(), 1u) << "once, not on every change";
        EXPECT_THAT(errors_[0], HasSubstr("Cannot write"));
        EXPECT_THAT(errors_[0], HasSubstr(file_.string()));
        EXPECT_EQ(heard.size(), 1u);
        disk.Fill();
    }
    // Closing says how many writes failed (the last try at exit included).
    ASSERT_EQ(errors_.size(), 2u);
    EXPECT_THAT(errors_[1], HasSubstr("failed 1996 times in a row"));
    disk.Free();
    {
        SaveStore store(file_);
        EXPECT_EQ(store.GetInt("CurrentLevel", 0), 4);
        disk.Fill();
        store.SetInt("CurrentLevel", 5);
        disk.Free();
        store.SetInt("CurrentLevel", 6);
        EXPECT_EQ(Count(warnings_, "works again after 1 failed writes"), 1);
    }
    EXPECT_EQ(heard.size(), 2u) << "a new failure after a good save is told again";
    SaveStore::SavingFailed.Remove(listener);
    if (!disk.IsTmpfs())
        GTEST_LOG_(INFO) << "no tmpfs here (not root): the disk was full by a file size limit";
}

TEST_F(SaveFolder, AReadOnlyFolderIsLoggedOnceAndPlayGoesOnInMemory) {
    const fs::path locked = dir_ / "locked";
    fs::create_directories(locked);
    Testing::ReadOnlyFolder readOnly(locked);
    SaveStore store(locked / "save.json");
    for (int level = 1; level < 500; ++level)
        store.SetInt("CurrentLevel", level);
    EXPECT_EQ(store.GetInt("CurrentLevel", 0), 499);
    EXPECT_EQ(errors_.size(), 1u);
}
