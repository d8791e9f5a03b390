// The frame statistics: nearest-rank percentiles of interval and busy time, a record that keeps
// only the most recent frames once full, and a report with both figures, over all frames and over
// race frames apart from loading.
#include "Engine/Core/FrameStats.h"
#include "Engine/Core/RasterizerThreads.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Engine::FrameStats;

// Frame times go into a FrameStats record and come back as percentiles, counts, shares and report
// text, either for all frames or for one FrameKind. The thread tests are separate: they check how
// a thread count is derived from the cores and when LP_NUM_THREADS is set or removed. That
// variable belongs to the whole process, so the last test saves the value it finds and restores it
// at the end.
TEST(FrameStatsTest, PercentilesAreNearestRank) {
    struct Case {
        std::vector<float> times;
        float median, p90, p99, max;
    };
    std::vector<float> hundred;
    for (int i = 100; i >= 1; --i) // out of order on purpose
        hundred.push_back(static_cast<float>(i));
    // The nearest rank is the share times the number of frames, rounded up. With four frames the
    // median is rank 2, so 2, and p90 is rank 3.6 rounded up to 4, so 4. With no frames, every
    // figure is zero.
    const Case cases[] = {
        {{}, 0.f, 0.f, 0.f, 0.f},
        {{7.f}, 7.f, 7.f, 7.f, 7.f},
        {{4.f, 1.f, 3.f, 2.f}, 2.f, 4.f, 4.f, 4.f},
        {hundred, 50.f, 90.f, 99.f, 100.f},
    };
    for (const Case& c : cases) {
        const auto s = FrameStats::Summarize(c.times);
        // Exact comparison works because a nearest-rank figure is one of the recorded times and is
        // never interpolated.
        EXPECT_EQ(s.median, c.median) << c.times.size() << " frames";
        EXPECT_EQ(s.p90, c.p90) << c.times.size() << " frames";
        EXPECT_EQ(s.p99, c.p99) << c.times.size() << " frames";
        EXPECT_EQ(s.max, c.max) << c.times.size() << " frames";
    }
}

TEST(FrameStatsTest, FullRecordKeepsTheMostRecentFrames) {
    FrameStats stats(4);
    for (int i = 0; i < 3; ++i)
        stats.Add(100.f, 90.f);
    EXPECT_EQ(stats.Count(), 3u);
    EXPECT_EQ(stats.Interval().max, 100.f);
    // The first of these frames, 16, takes the last free place, and 17, 18 and 19 push out the
    // three 100 ms frames. A single one left behind would show as a maximum of 100.
    for (int i = 0; i < 4; ++i)
        stats.Add(16.f + static_cast<float>(i), 5.f);
    EXPECT_EQ(stats.Count(), 4u);
    // Seen goes on counting after the record is full: 3 + 4 = 7, while Count stays at the capacity
    // of 4.
    EXPECT_EQ(stats.Seen(), 7u);
    EXPECT_EQ(stats.Interval().max, 19.f);
    EXPECT_EQ(stats.Interval().median, 17.f);
    EXPECT_EQ(stats.Busy().max, 5.f);
}

TEST(FrameStatsTest, BusyTimeNeverExceedsTheIntervalAndTheReportNamesBoth) {
    FrameStats stats;
    stats.Add(10.f, 12.f); // a clock step can make the sleep look negative
    // The busy time of 12 is cut down to the interval of 10.
    EXPECT_EQ(stats.Busy().max, 10.f);
    const std::string report = stats.Report();
    EXPECT_NE(report.find("frame interval: median 10.00 ms, p90 10.00 ms, p99 10.00 ms, max 10.00 ms"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("busy time:"), std::string::npos) << report;
}

TEST(FrameStatsTest, RaceFramesAreSummedApartFromLoadingAndTheLateShareIsOver18Ms) {
    using Engine::FrameKind;
    FrameStats stats;
    stats.Add(900.f, 900.f, FrameKind::Loading); // the frame that loads the level
    for (int i = 0; i < 8; ++i)
        stats.Add(16.9f, 6.f, FrameKind::Race); // timer jitter just over a period: not late
    stats.Add(18.5f, 7.f, FrameKind::Race);
    stats.Add(25.f, 9.f, FrameKind::Race);
    stats.Add(16.7f, 4.f, FrameKind::Menu);
    EXPECT_EQ(stats.Count(FrameKind::Race), 10u);
    EXPECT_EQ(stats.Count(FrameKind::Loading), 1u);
    EXPECT_EQ(stats.Interval(FrameKind::Race).max, 25.f);
    // Without a kind, all frames count, so the loading frame sets the maximum.
    EXPECT_EQ(stats.Interval().max, 900.f);
    EXPECT_EQ(stats.Busy(FrameKind::Race).max, 9.f);
    // Two of the ten race frames, 18.5 and 25, are over the limit, which gives 0.2.
    EXPECT_DOUBLE_EQ(stats.ShareOver(FrameStats::LateMs, FrameKind::Race), 0.2);
    EXPECT_DOUBLE_EQ(stats.ShareOver(FrameStats::LateMs, FrameKind::Menu), 0.0);
    // The 900 ms loading frame counts here as well, so 3 of all 12 frames are late.
    EXPECT_DOUBLE_EQ(stats.ShareOver(FrameStats::LateMs), 3.0 / 12.0);

    const std::string report = stats.Report(true);
    EXPECT_NE(report.find("12 frames (10 racing, 1 loading, 1 in menus)"), std::string::npos) << report;
    // With ten race frames the median is rank 5, p90 rank 9 and p99 rank 10, hence 16.90, 18.50
    // and 25.00.
    EXPECT_NE(
        report.find("racing (10 frames):\n    frame interval: median 16.90 ms, p90 18.50 ms, p99 25.00 ms, "
                    "max 25.00 ms; over 18 ms: 20.0 %"),
        std::string::npos)
        << report;
    EXPECT_NE(report.find("wait for its drawing to finish"), std::string::npos) << report;
    // The argument of Report decides whether the remark about waiting for drawing appears.
    EXPECT_EQ(stats.Report(false).find("wait for its drawing"), std::string::npos);
}

TEST(RasterizerThreadsTest, TwiceTheCoresWithinWhatTheRasterizerAccepts) {
    // Doubling is held between 2 and 16: zero cores still give 2, and 64 cores give 16 instead of
    // 128.
    EXPECT_EQ(Engine::SoftwareRasterizerThreads(1), 2);
    EXPECT_EQ(Engine::SoftwareRasterizerThreads(2), 4);
    EXPECT_EQ(Engine::SoftwareRasterizerThreads(0), 2);
    EXPECT_EQ(Engine::SoftwareRasterizerThreads(64), 16);
    EXPECT_GE(Engine::AllowedCores(), 1);
}

TEST(RasterizerThreadsTest, UserChoiceIsKeptAndOursIsTakenBackOffTheSoftwareRasterizer) {
    const char* before = std::getenv("LP_NUM_THREADS");
    // Copied because later setenv calls may invalidate the pointer. After this, `before` serves
    // only to tell whether the variable was set.
    const std::string saved = before ? before : "";
    setenv("LP_NUM_THREADS", "3", 1);
    EXPECT_FALSE(Engine::ChooseSoftwareRasterizerThreads());
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "3");
    Engine::KeepRasterizerThreadsFor("Some GPU");
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "3"); // not ours to take back

    unsetenv("LP_NUM_THREADS");
    // With the variable unset, the choice is made and reported as true, which also lets a later
    // KeepRasterizerThreadsFor remove it.
    EXPECT_TRUE(Engine::ChooseSoftwareRasterizerThreads());
    EXPECT_EQ(std::getenv("LP_NUM_THREADS"),
              std::to_string(Engine::SoftwareRasterizerThreads(Engine::AllowedCores())));
    // The renderer's name decides: llvmpipe keeps the chosen count, while any other name, as in
    // the next call, removes the variable.
    Engine::KeepRasterizerThreadsFor("llvmpipe (LLVM 15.0.6, 256 bits)");
    EXPECT_NE(std::getenv("LP_NUM_THREADS"), nullptr);
    Engine::KeepRasterizerThreadsFor("Some GPU");
    EXPECT_EQ(std::getenv("LP_NUM_THREADS"), nullptr);

    // If the variable was not set at the start, nothing needs restoring, since the last
    // KeepRasterizerThreadsFor call has just removed it.
    if (before) setenv("LP_NUM_THREADS", saved.c_str(), 1);
}

} // namespace
