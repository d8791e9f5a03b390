// Race times as shown, and the best-time rule with its storage.
#include "Engine/Core/Log.h"
#include "Engine/Save/SaveStore.h"
#include "Runtime/Race/Timing/LevelBestTimes.h"
#include "Runtime/Race/Timing/TimeManagementHelper.h"
#include "Tests/Support/EngineReset.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Tarvio::Race;

TEST(TimeFormat, MinutesWithinTheHourAndSeconds) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{75, "01:15"}, {59, "00:59"}, {3725, "02:05"}, {0, "00:00"}, {-3, "00:00"}};
    for (auto& c : cases)
        EXPECT_EQ(TimeManagementHelper::ConvertSecondsToTimeFormat(c.seconds), c.text) << c.seconds;
}

TEST(BestTimes, OnlyAFirstOrFasterWinIsStored) {
    struct Case {
        float stored, race;
        bool won;
        float best;
        bool store;
    } cases[] = {
        {-10.f, 42.f, true, 42.f, true},    // first win
        {40.f, 42.f, true, 40.f, false},    // slower win keeps the old best
        {40.f, 40.f, true, 40.f, false},    // equal is not stored again
        {40.f, 30.f, true, 30.f, true},     // faster
        {-10.f, 30.f, false, -10.f, false}, // a loss never writes
        {40.f, 30.f, false, 40.f, false},
    };
    for (auto& c : cases) {
        bool store = true;
        EXPECT_FLOAT_EQ(LevelBestTimes::Resolve(c.stored, c.race, c.won, store), c.best);
        EXPECT_EQ(store, c.store);
    }
}

TEST(BestTimes, StoredPerLevelIndexUnderItsKey) {
    EXPECT_FLOAT_EQ(LevelBestTimes::Load(3), -10.f);
    LevelBestTimes::Store(3, 41.5f);
    EXPECT_FLOAT_EQ(LevelBestTimes::Load(3), 41.5f);
    EXPECT_FLOAT_EQ(LevelBestTimes::Load(4), -10.f);
    EXPECT_TRUE(Engine::SaveStore::Main().HasKey("LevelBestTime3"));
}

// A stored best of -0, 0 or 1e-30 would be an unbeatable 0.00 s, NaN or infinity no time at all:
// each reads as no best time yet (and leaves the store), so the next win is stored.
TEST(BestTimes, AStoredBestThatIsNoRaceTimeIsRefused) {
    const struct {
        float stored;
        float loaded;
    } cases[] = {
        {-0.f, -10.f},
        {0.f, -10.f},
        {1e-30f, -10.f},
        {0.009f, -10.f},
        {std::numeric_limits<float>::quiet_NaN(), -10.f},
        {std::numeric_limits<float>::infinity(), -10.f},
        {-std::numeric_limits<float>::infinity(), -10.f},
        {0.01f, 0.01f},
        {41.5f, 41.5f},
        {-10.f, -10.f},
        {-3.f, -3.f},
    };
    Engine::Log::SetEnabled(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Testing::ForgetSaves();
        LevelBestTimes::Store(2, c.stored);
        EXPECT_FLOAT_EQ(LevelBestTimes::Load(2), c.loaded);
        EXPECT_EQ(Engine::SaveStore::Main().HasKey("LevelBestTime2"), c.loaded == c.stored);
    }
    Engine::Log::SetEnabled(true);
}

} // namespace
