/*
 * Feeds damaged, undecodable and interrupted saves to SaveStore and checks what survives. A table
 * of broken files drives one parameterised test: the bytes are written first, the store then loads
 * them as it is constructed, and the folder, the captured errors and a reopened store are compared
 * with the row. Two shorter tests cover repeated damage and text that is not UTF-8. The last one
 * forks a child that saves without end and kills it at spread-out moments, so it needs POSIX
 * process calls.
 */
#include "SaveFolderFixture.h"

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>

using Engine::SaveStore;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// One row of the damage table. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct DamagedFile {
    const char* name;
    std::string bytes;
    const char* reason;            // expected in the error line
    // Any key the test probes that is not listed here must be absent after loading, so an
    // incomplete list fails the row as surely as a wrong one.
    std::vector<std::string> kept; // keys that were still readable
};

// A valid save with two entries. The Truncated row cuts it at half its length, which leaves the
// JSON unclosed.
const std::string GoodFile = R"({"version":1,"values":{"CurrentLevel":{"type":"int","value":3},)"
                             R"("IsActiveMusic":{"type":"bool","value":false}}})";

// Rows whose file cannot be read as a whole keep nothing; rows with one bad entry keep its
// neighbour. Garbage passes its length because it begins with a zero byte, at which a plain C
// string would end. The numbers sit just past a limit: 4294967296 is 2 to the 32nd and would wrap
// to 0 in a 32-bit int, -2147483649 is one below the smallest int, and 1e39 fits a double but not
// a float, whose largest value is about 3.4e38.
const DamagedFile DamagedFiles[] = {
    {"Truncated", GoodFile.substr(0, GoodFile.size() / 2), "not valid JSON", {}},
    {"Garbage", std::string("\x00\xff\x13 garbage {{", 15), "not valid JSON", {}},
    {"Empty", "", "not valid JSON", {}},
    {"TopLevelArray", "[1,2]", "top level", {}},
    {"NoVersion", R"({"values":{}})", "'version'", {}},
    {"NewerVersion", R"({"version":2,"values":{}})", "'version'", {}},
    {"ValuesNotObject", R"({"version":1,"values":[]})", "'values'", {}},
    {"BadValue",
     R"({"version":1,"values":{"CurrentLevel":{"type":"int","value":3},"Best":{"type":"float","value":"fast"}}})",
     "'values.Best.value'",
     {"CurrentLevel"}},
    {"UnknownType",
     R"({"version":1,"values":{"IsActiveMusic":{"type":"bool","value":true},"Car":{"type":"car","value":1}}})",
     "'values.Car.type'",
     {"IsActiveMusic"}},
    {"IntOutOfRange",
     R"({"version":1,"values":{"CurrentLevel":{"type":"int","value":4294967296}}})",
     "'values.CurrentLevel.value'",
     {}},
    // A number no type can hold stops the JSON parser itself; the field is named, and only its
    // entry is lost.
    {"NumberTooLargeForAnyType",
     R"({"version":1,"values":{"CurrentLevel":{"type":"int","value":3},"Best":{"type":"double","value":1e400}}})",
     "'values.Best.value' holds a number too large to read",
     {"CurrentLevel"}},
    {"NumberTooLargeInsideAnObject",
     R"({"version":1,"values":{"IsActiveMusic":{"type":"bool","value":true},"Car":{"type":"json","value":{"a":[1,-1e999]}}}})",
     "'values.Car.value.a[1]' holds a number too large to read",
     {"IsActiveMusic"}},
    // Nesting no save needs is refused before anything walks it, and costs its entry only.
    {"NestedTooDeep",
     R"({"version":1,"values":{"CurrentLevel":{"type":"int","value":3},"Car":{"type":"json","value":)" +
         std::string(100000, '[') + std::string(100000, ']') + "}}}",
     "'values.Car.value[0][0][0]",
     {"CurrentLevel"}},
    {"OnlyBrackets",
     std::string(65536, '[') + std::string(65536, ']'),
     "is nested deeper than 64 levels",
     {}},
    {"VersionTooLargeForAnyType", R"({"version":1e400,"values":{}})", "version", {}},
    {"FloatPastFloatRange",
     R"({"version":1,"values":{"CurrentLevel":{"type":"int","value":3},"Best":{"type":"float","value":1e39}}})",
     "'values.Best.value'",
     {"CurrentLevel"}},
    {"NegativeIntOutOfRange",
     R"({"version":1,"values":{"CurrentLevel":{"type":"int","value":-2147483649}}})",
     "'values.CurrentLevel.value'",
     {}},
};

class DamagedSaveFile : public SaveFolder, public testing::WithParamInterface<DamagedFile> {};

} // namespace

// Loading has to report the damage exactly once, keep the original bytes under another name and
// carry on with the readable entries.
TEST_P(DamagedSaveFile, IsMovedAsideWithItsBytesAndStoreStartsFromWhatIsReadable) {
    const DamagedFile& damaged = GetParam();
    WriteBytes(file_, damaged.bytes);
    {
        // The store lives in its own scope so that it is closed before the same file is opened
        // again below.
        SaveStore store(file_);
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_THAT(errors_[0], HasSubstr(file_.string()));
        EXPECT_THAT(errors_[0], HasSubstr(damaged.reason));
        // These four names cover every entry used in the table, so the loop checks both that good
        // entries stay and that bad ones are gone.
        for (const char* key : {"CurrentLevel", "IsActiveMusic", "Best", "Car"}) {
            const bool kept = std::find(damaged.kept.begin(), damaged.kept.end(), key) != damaged.kept.end();
            EXPECT_EQ(store.HasKey(key), kept) << key;
        }
        // Automatic saving writes the file anew here, which puts a fresh save.json beside the copy
        // that was moved aside.
        store.SetInt("Fresh", 1);
    }
    const auto names = Files();
    ASSERT_EQ(names.size(), 2u);
    // The sorted list puts save.json first because it is a prefix of the other name.
    EXPECT_EQ(names[0], "save.json");
    EXPECT_THAT(names[1], StartsWith("save.json.corrupt-"));
    EXPECT_EQ(ReadBytes(dir_ / names[1]), damaged.bytes);

    // Cleared so that the reopen is judged alone: the rewritten file must load without a single
    // error.
    errors_.clear();
    SaveStore reopened(file_);
    EXPECT_THAT(errors_, ElementsAre());
    EXPECT_EQ(reopened.GetInt("Fresh", 0), 1);
    for (const auto& key : damaged.kept)
        EXPECT_TRUE(reopened.HasKey(key)) << key;
}

INSTANTIATE_TEST_SUITE_P(SaveStore, DamagedSaveFile, testing::ValuesIn(DamagedFiles),
                         [](const auto& test) { return std::string(test.param.name); });

// No value is set in these stores, so the folder ends with the three copies and no save.json.
TEST_F(SaveFolder, RepeatedDamageNeverOverwritesAnEarlierCopy) {
    for (const std::string bytes : {"first garbage", "second garbage", "third garbage"}) {
        WriteBytes(file_, bytes);
        SaveStore store(file_);
    }
    std::vector<std::string> kept;
    for (const auto& name : Files())
        kept.push_back(ReadBytes(dir_ / name));
    // The copies' names need not sort in the order they were made, so the contents are sorted and
    // compared instead.
    std::sort(kept.begin(), kept.end());
    EXPECT_THAT(kept, ElementsAre("first garbage", "second garbage", "third garbage"));
}

TEST_F(SaveFolder, TextThatIsNotUtf8IsRefusedAndLaterSavesStillWork) {
    SaveStore store(file_);
    // The bytes 0xff and 0xfe occur nowhere in valid UTF-8. The value must be turned down when it
    // is set, or it would spoil the later save of CurrentLevel.
    store.SetString("Name", "\xff\xfe");
    EXPECT_THAT(errors_, ElementsAre(HasSubstr("'Name'")));
    EXPECT_FALSE(store.HasKey("Name"));
    store.SetInt("CurrentLevel", 2);
    EXPECT_EQ(SaveStore(file_).GetInt("CurrentLevel", 0), 2);
}

// A process killed at any moment of a save must leave the previous or the new values, whole.
TEST_F(SaveFolder, KillDuringSaveLeavesOldOrNewValuesWhole) {
    // Eight blobs of 256 KiB make a save of about 2 MiB, long enough for kills to land inside it.
    constexpr int blobs = 8;
    constexpr int rounds = 16;
    // Ties each blob's letter to the generation, so a mix of two saves shows. For generation 3,
    // blob 2 is filled with 'a' + 5, which is 'f'.
    const auto setGeneration = [&](SaveStore& store, int generation) {
        for (int i = 0; i < blobs; ++i)
            store.SetString("Blob" + std::to_string(i),
                            std::string(256 * 1024, static_cast<char>('a' + (generation + i) % 26)));
        store.SetInt("Generation", generation);
    };
    const auto expectWhole = [&](const SaveStore& store, int round) {
        const int generation = store.GetInt("Generation", -1);
        for (int i = 0; i < blobs; ++i) {
            const std::string value = store.GetString("Blob" + std::to_string(i), "");
            ASSERT_EQ(value.size(), 256u * 1024) << "round " << round << ", blob " << i;
            ASSERT_EQ(value[0], 'a' + (generation + i) % 26) << "round " << round << ", blob " << i;
        }
    };

    auto store = std::make_unique<SaveStore>(file_);
    // With automatic saving on, each blob would be written on its own; off, a whole generation
    // goes out in one save.
    store->SetAutoSave(false);
    setGeneration(*store, 0);
    // The kills are spread over one save, timed here.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(store->Save());
    const auto saveTime = std::chrono::steady_clock::now() - started;

    for (int round = 0; round < rounds; ++round) {
        // The child reports through this pipe just before each save, which gives the parent a
        // starting point for its delay.
        int aboutToSave[2];
        ASSERT_EQ(::pipe(aboutToSave), 0);
        const int before = store->GetInt("Generation", -1);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child carries on from the parent's store: new values, then a save, again and again.
            for (int generation = before + 1;; ++generation) {
                setGeneration(*store, generation);
                // _exit leaves at once, without running the exit handlers the child copied from
                // the test process.
                if (::write(aboutToSave[1], &generation, sizeof generation) < 0) ::_exit(1);
                store->Save();
            }
        }
        ::close(aboutToSave[1]);
        int saving = 0;
        // Blocks until the child is about to save. The parent closed its own write end first, so a
        // child that died early gives a short read and a failure instead of an endless wait.
        ASSERT_EQ(::read(aboutToSave[0], &saving, sizeof saving), static_cast<ssize_t>(sizeof saving));
        // Aims at the middle of 16 equal slices of the measured time. If a save took 32 ms, round
        // 0 would wait 1 ms, round 1 would wait 3 ms and round 15 would wait 31 ms.
        std::this_thread::sleep_for(saveTime * (2 * round + 1) / (2 * rounds));
        ::kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before the file is opened again, or it could still be writing.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(aboutToSave[0]);
        // Tells the kill apart from the child's own exit after a failed pipe write.
        ASSERT_TRUE(WIFSIGNALED(status));

        store = std::make_unique<SaveStore>(file_);
        store->SetAutoSave(false);
        ASSERT_THAT(errors_, ElementsAre()) << "round " << round;
        ASSERT_GE(store->GetInt("Generation", -1), before) << "round " << round;
        expectWhole(*store, round);
        // An ASSERT inside the lambda only returns from the lambda, so the test has to stop itself
        // here.
        if (HasFatalFailure()) return;
    }
    EXPECT_THAT(Files(), ElementsAre("save.json")) << "a temporary file left by a kill is cleared on open";
}
