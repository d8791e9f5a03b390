// The shaping of the drawn predicted line: gap limits, smoothing and growth, the path length
// the colour is taken from.
#include "Runtime/Race/Prediction/TrajectoryLineShaping.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector3;
namespace Shaping = Tarvio::Race::TrajectoryLineShaping;

TEST(TrajectoryLineShaping, GapsAreLimitedFromTheAlreadyMovedPoint) {
    std::vector<Vector3> points{{0, 0, 0}, {0, 0, 30}, {0, 0, 60}};
    Shaping::LimitGaps(points, 25.f);
    EXPECT_NEAR(points[1].z, 25.f, 1e-4f);
    EXPECT_NEAR(points[2].z, 50.f, 1e-4f);
}

TEST(TrajectoryLineShaping, FlattenPutsEveryPointAtTheLineHeight) {
    std::vector<Vector3> points{{1, 3, 2}, {4, -2, 5}};
    Shaping::Flatten(points, 0.05f);
    for (auto& p : points)
        EXPECT_FLOAT_EQ(p.y, 0.05f);
    EXPECT_FLOAT_EQ(points[1].x, 4.f);
}

TEST(TrajectoryLineShaping, SmoothFollowsTheCarAndPullsTowardTheTarget) {
    std::vector<Vector3> cached{{0, 0.05f, 0}, {0, 0.05f, 1}};
    std::vector<Vector3> target{{2, 0.05f, 0}, {2, 0.05f, 1}};
    Shaping::Smooth(cached, target, {1, 5, 0}, 0.5f, 0.f);
    // Shifted by the horizontal movement only (x 0 -> 1), then half way to x = 2.
    EXPECT_NEAR(cached[0].x, 1.5f, 1e-5f);
    EXPECT_NEAR(cached[0].y, 0.05f, 1e-5f);
    EXPECT_EQ(cached.size(), 2u);
}

struct GrowthCase {
    size_t cachedCount;
    size_t targetCount;
    float appendShare;
    size_t expected;
};

class SmoothGrowth : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(SmoothGrowth, LengthFollowsTheTruncatedShare) {
    const auto& c = GetParam();
    std::vector<Vector3> cached(c.cachedCount), target(c.targetCount, Vector3{0, 0, 7});
    Shaping::Smooth(cached, target, {}, 1.f, c.appendShare);
    EXPECT_EQ(cached.size(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SmoothGrowth,
                         ::testing::Values(GrowthCase{0, 20, 0.2f, 4},   // after a respawn: 10 x 0.02 x 20
                                           GrowthCase{0, 20, 0.04f, 0},  // 0.8 truncates to nothing
                                           GrowthCase{18, 20, 0.2f, 18}, // 0.4 more points: none yet
                                           GrowthCase{5, 20, 10.f, 20},  // never beyond the target
                                           GrowthCase{20, 5, 0.2f, 5})); // a shorter target cuts

TEST(TrajectoryLineShaping, PathLengthStopsBeforeTheGivenIndex) {
    std::vector<Vector3> points{{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5}};
    // Fifth point (index 4) off the road: length up to the fourth point.
    EXPECT_NEAR(Shaping::PathLengthBefore({}, points, 4), 4.f, 1e-5f);
    EXPECT_NEAR(Shaping::PathLengthBefore({}, points, 0), 1.f, 1e-5f);
    EXPECT_FLOAT_EQ(Shaping::PathLengthBefore({}, {}, 0), 0.f);
}

} // namespace
