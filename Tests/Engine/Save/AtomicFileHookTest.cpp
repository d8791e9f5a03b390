// The durable-change hook (the browser copies its files into IndexedDB there): called once per
// replacement, move aside and removal that happened, never for a write that failed.
#include "Engine/Save/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace AtomicFile = Engine::AtomicFile;

// Counts hook calls while real files are written, moved and removed in a temporary folder. The
// hook is a plain function, so its count sits in a global that SetUp zeroes before installing it.
// TearDown uninstalls the hook before deleting the folder, so it does not stay set for later
// tests.
int g_calls = 0;
void Count() {
    ++g_calls;
}

class AtomicFileHookTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("tarvio-hook-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The seed and test name can repeat between runs, so leftovers from an earlier run are
        // cleared first.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        g_calls = 0;
        AtomicFile::SetDurableHook(&Count);
    }
    void TearDown() override {
        AtomicFile::SetDurableHook(nullptr);
        fs::remove_all(folder_);
    }
    fs::path folder_;
};

TEST_F(AtomicFileHookTest, CalledAfterEachChangeThatHappened) {
    const fs::path file = folder_ / "save.json";
    std::string error;
    struct Op {
        const char* name;
        std::function<bool()> run;
        int callsAfter;
    };
    // The order matters: each step works on the file the previous one left, and callsAfter is the
    // running total. Moving the file aside leaves nothing to remove, so that removal succeeds with
    // the total still 3. The failed write is negated, so true means the expected outcome for every
    // row.
    const Op ops[] = {
        {"write", [&] { return AtomicFile::WriteAll(file, "{}\n", error); }, 1},
        {"replace", [&] { return AtomicFile::WriteAll(file, "{\"a\": 1}\n", error); }, 2},
        {"move aside", [&] { return AtomicFile::MoveAside(file, error).has_value(); }, 3},
        {"remove missing", [&] { return AtomicFile::Remove(file, error); }, 3},
        {"write again", [&] { return AtomicFile::WriteAll(file, "{}\n", error); }, 4},
        {"remove", [&] { return AtomicFile::Remove(file, error); }, 5},
        // A folder that does not exist: nothing was written, nothing to copy.
        {"failed write", [&] { return !AtomicFile::WriteAll(folder_ / "none" / "save.json", "{}", error); },
         5},
    };
    for (const Op& op : ops) {
        EXPECT_TRUE(op.run()) << op.name << ": " << error;
        EXPECT_EQ(g_calls, op.callsAfter) << op.name;
    }
}

TEST_F(AtomicFileHookTest, NoHookNoCall) {
    // Undoes the installation made in SetUp; the write must still succeed with no hook set.
    AtomicFile::SetDurableHook(nullptr);
    std::string error;
    EXPECT_TRUE(AtomicFile::WriteAll(folder_ / "save.json", "{}\n", error)) << error;
    EXPECT_EQ(g_calls, 0);
}

} // namespace
