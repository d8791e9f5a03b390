// The ghost file: a run stored and read back drives through the recorded placements within a
// centimetre; broken files are ignored with one warning naming the file and the field, kept
// aside byte for byte, and never written over.
#include "Runtime/Race/Ghost/GhostFile.h"
#include "Engine/Math/Mathf.h"
#include "Runtime/Race/Ghost/GhostStore.h"
#include "Tests/Engine/Save/SaveFolderFixture.h"

#include <cmath>
#include <cstring>
#include <functional>

namespace {

using namespace Tarvio::Race::Ghost;
using Engine::Quaternion;
using Engine::Vector3;

// A car drifting round a bend at 28 m/s, its body turned out of the bend, wheels steering.
GhostSample Drive(float t) {
    const float radius = 40.f, speed = 28.f;
    const float angle = speed * t / radius;
    const Vector3 position{radius * std::sin(angle), 0.1f * std::sin(t), radius * (1.f - std::cos(angle))};
    const float heading = angle * Engine::Mathf::Rad2Deg + 12.f * std::sin(t * 1.3f);
    return {t, position, Quaternion::Euler(0.f, heading, 0.f), 25.f * std::sin(t * 2.f)};
}

// Frames of 1/60 s offered to the run, as the recorder does.
GhostRun RecordFrames(float seconds) {
    GhostRun run;
    for (float t = 1.f / 60.f; t < seconds + 1.f / 60.f; t += 1.f / 60.f)
        run.Offer(Drive(t));
    return run;
}

class GhostFileTest : public SaveFolder {};

TEST_F(GhostFileTest, AStoredRunReplaysTheRecordedPlacementsWithinACentimetre) {
    const GhostRun recorded = RecordFrames(30.f);
    // Every third frame of 1/60 s: 20 samples a second.
    ASSERT_NEAR(static_cast<float>(recorded.Samples().size()), 30.f * 20.f, 2.f);
    const GhostStore store(dir_ / "ghosts");
    ASSERT_TRUE(store.Store(3, recorded, 30.f));
    EXPECT_TRUE(fs::exists(dir_ / "ghosts" / "level_3.bin"));

    const auto loaded = store.Load(3);
    ASSERT_TRUE(loaded);
    EXPECT_FLOAT_EQ(loaded->raceTime, 30.f);
    ASSERT_EQ(loaded->run.Samples().size(), recorded.Samples().size());
    for (const GhostSample& original : recorded.Samples()) {
        const GhostSample replayed = loaded->run.At(original.time);
        const GhostSample truth = Drive(original.time);
        ASSERT_LT(Vector3::Distance(replayed.position, truth.position), 0.01f) << "at " << original.time;
        ASSERT_LT(Quaternion::Angle(replayed.rotation, truth.rotation), 0.1f) << "at " << original.time;
        ASSERT_NEAR(replayed.steer, truth.steer, 0.01f) << "at " << original.time;
    }
    // Between the samples the ghost stays on the car's line: the chord of 1.4 m of a 40 m bend.
    for (float t = 0.05f; t < 29.9f; t += 0.0137f)
        ASSERT_LT(Vector3::Distance(loaded->run.At(t).position, Drive(t).position), 0.02f) << "at " << t;
    // Before the first sample and after the last, the nearest one holds.
    EXPECT_EQ(loaded->run.At(-1.f).position, recorded.Samples().front().position);
    EXPECT_EQ(loaded->run.At(99.f).position, recorded.Samples().back().position);
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(GhostFileTest, AMissingFileIsNoGhostAndNoWarning) {
    EXPECT_FALSE(GhostStore(dir_ / "ghosts").Load(0));
    EXPECT_TRUE(warnings_.empty());
    EXPECT_TRUE(errors_.empty());
}

// Rewrites the checksum, so a damage behind it is found by the field check itself.
std::string Resealed(std::string bytes) {
    const size_t body = bytes.size() - GhostFile::ChecksumSize;
    const uint32_t crc = GhostFile::Crc32(std::string_view(bytes).substr(0, body));
    for (int i = 0; i < 4; ++i)
        bytes[body + i] = static_cast<char>((crc >> (8 * i)) & 0xFFu);
    return bytes;
}

void PutU32(std::string& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFFu);
}

void PutF32(std::string& bytes, size_t at, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    PutU32(bytes, at, bits);
}

TEST_F(GhostFileTest, BrokenFilesAreIgnoredWithOneWarningAndKeptAside) {
    const std::string good = GhostFile::Encode(RecordFrames(5.f), 5.f);
    const size_t firstSample = GhostFile::HeaderSize;
    struct Case {
        const char* name;
        std::function<std::string()> bytes;
        const char* named; // what the warning must name
    };
    const Case cases[] = {
        {"empty", [] { return std::string(); }, "empty"},
        {"shorter than the header", [&] { return good.substr(0, 10); }, "truncated"},
        {"truncated mid-sample", [&] { return good.substr(0, good.size() / 2); }, "'sampleCount'"},
        {"trailing bytes", [&] { return good + "xx"; }, "'sampleCount'"},
        {"not a ghost file", [&] { return "{\"json\":" + good.substr(8); }, "'magic'"},
        {"another version",
         [&] {
             std::string b = good;
             PutU32(b, 4, 2);
             return Resealed(b);
         },
         "'version' is 2"},
        {"bad checksum",
         [&] {
             std::string b = good;
             b[firstSample + 5] ^= 0x10;
             return b;
         },
         "'checksum'"},
        {"huge length field",
         [&] {
             std::string b = good;
             PutU32(b, 8, 0xFFFFFFFFu);
             return b;
         },
         "'sampleCount' is 4294967295"},
        {"a number that is not finite",
         [&] {
             std::string b = good;
             PutF32(b, firstSample + 4, std::nanf(""));
             return Resealed(b);
         },
         "'samples[0]'"},
        {"times out of order",
         [&] {
             std::string b = good;
             PutF32(b, firstSample + GhostFile::SampleSize, 0.f);
             return Resealed(b);
         },
         "'samples[1].time'"},
    };
    const GhostStore store(dir_ / "ghosts");
    fs::create_directories(store.Folder());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(store.Folder());
        fs::create_directories(store.Folder());
        warnings_.clear();
        const std::string bytes = c.bytes();
        WriteBytes(store.FileFor(1), bytes);

        EXPECT_FALSE(store.Load(1));
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_THAT(warnings_[0], ::testing::HasSubstr(store.FileFor(1).string()));
        EXPECT_THAT(warnings_[0], ::testing::HasSubstr(c.named));
        // Moved aside whole; the level's own name is free for the next best run.
        EXPECT_FALSE(fs::exists(store.FileFor(1)));
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(store.Folder()))
            aside.push_back(entry.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_THAT(aside[0].filename().string(), ::testing::StartsWith("level_1.bin.corrupt-"));
        EXPECT_EQ(ReadBytes(aside[0]), bytes);

        // The next best run is stored beside the kept copy, and read back.
        EXPECT_TRUE(store.Store(1, RecordFrames(1.f), 1.f));
        EXPECT_TRUE(store.Load(1));
        EXPECT_EQ(ReadBytes(aside[0]), bytes);
        EXPECT_EQ(warnings_.size(), 1u);
    }
    EXPECT_TRUE(errors_.empty());
}

TEST_F(GhostFileTest, StoringOverAnUnreadFileKeepsItAsideFirst) {
    const GhostStore store(dir_ / "ghosts");
    fs::create_directories(store.Folder());
    WriteBytes(store.FileFor(2), "a newer game's ghost");
    ASSERT_TRUE(store.Store(2, RecordFrames(2.f), 2.f));
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(store.Folder()))
        if (ReadBytes(entry.path()) == "a newer game's ghost") ++kept;
    EXPECT_EQ(kept, 1);
    EXPECT_TRUE(store.Load(2));
}

} // namespace
