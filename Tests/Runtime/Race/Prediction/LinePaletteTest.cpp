// The predicted line's warning colours read for every eye: under simulated protanopia,
// deuteranopia and tritanopia (Machado et al. 2009, severity 1.0, in linear RGB) each two of its
// steps (clear, orange, red) stay at least 40 apart in CIE 1976 ΔE, and the warning reads as one
// in lightness too: the nearer the exit, the darker the line. The colours are read from the
// authored settings, as the game reads them.
#include "Engine/Core/AssetDatabase.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionOutOfTrackSettingsSo.h"
#include "Tests/Support/ColourVision.h"
#include "Tests/Support/EngineFixture.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

using namespace Testing::ColourVision;
using Tarvio::Race::TrajectoryPredictionOutOfTrackSettingsSo;

constexpr double LeastDifference = 40.0;
constexpr const char* StepNames[] = {"clear", "orange", "red"};

class LinePaletteTest : public Testing::EngineFixture {
protected:
    static Engine::Color Step(const TrajectoryPredictionOutOfTrackSettingsSo& s, int level) {
        return s.WarningColour(level);
    }
};

TEST_F(LinePaletteTest, TheSimulationGivesTheFiguresMeasuredOnTheFormerPalette) {
    // The former red and orange, #E3101C and #FF8A00: 46 apart for normal vision, 26 under
    // deuteranopia.
    const Engine::Color red{227 / 255.f, 16 / 255.f, 28 / 255.f, 1.f};
    const Engine::Color orange{1.f, 138 / 255.f, 0.f, 1.f};
    EXPECT_NEAR(DeltaE76(Seen(red, Vision::Normal), Seen(orange, Vision::Normal)), 46.4, 0.2);
    EXPECT_NEAR(DeltaE76(Seen(red, Vision::Deuteranopia), Seen(orange, Vision::Deuteranopia)), 25.8, 0.2);
    EXPECT_NEAR(DeltaE2000(Seen(red, Vision::Normal), Seen(orange, Vision::Normal)), 29.2, 0.2);
    // Reference pair of the CIEDE2000 implementation notes (Sharma et al. 2005, pair 1).
    EXPECT_NEAR(DeltaE2000({50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}), 2.0425, 1e-4);
}

TEST_F(LinePaletteTest, EveryTwoWarningStepsStayApartForEveryEye) {
    auto* settings = Engine::AssetDatabase::Load<TrajectoryPredictionOutOfTrackSettingsSo>(
        "TrajectoryPrediction/PredictionOutOfTrack");
    ASSERT_TRUE(settings);
    std::printf("predicted line palette, CIE76 (CIEDE2000):\n");
    for (Vision vision : Visions) {
        std::printf("  %-13s", Name(vision));
        for (int a = 0; a < 3; ++a)
            for (int b = a + 1; b < 3; ++b) {
                const Lab x = Seen(Step(*settings, a), vision), y = Seen(Step(*settings, b), vision);
                const double difference = DeltaE76(x, y);
                std::printf("  %s-%s %5.1f (%4.1f)", StepNames[a], StepNames[b], difference,
                            DeltaE2000(x, y));
                EXPECT_GE(difference, LeastDifference)
                    << StepNames[a] << " and " << StepNames[b] << " under " << Name(vision);
            }
        std::printf("\n");
    }
}

TEST_F(LinePaletteTest, TheWarningDarkensTowardRedForEveryEyeAndKeepsItsHues) {
    auto* settings = Engine::AssetDatabase::Load<TrajectoryPredictionOutOfTrackSettingsSo>(
        "TrajectoryPrediction/PredictionOutOfTrack");
    ASSERT_TRUE(settings);
    for (Vision vision : Visions) {
        const double clear = Seen(Step(*settings, 0), vision).L, orange = Seen(Step(*settings, 1), vision).L,
                     red = Seen(Step(*settings, 2), vision).L;
        EXPECT_GE(orange - red, 15.0) << Name(vision) << ": the red is not clearly darker than the orange";
        EXPECT_GE(clear - orange, 5.0) << Name(vision) << ": the clear line is not the lightest";
    }
    // For normal vision the steps keep the hues of a warning: red, orange (to amber), not yellow.
    const auto hue = [&](int level) {
        const Lab seen = Seen(Step(*settings, level), Vision::Normal);
        const double degrees = std::atan2(seen.b, seen.a) * 180.0 / std::numbers::pi;
        return degrees < 0.0 ? degrees + 360.0 : degrees;
    };
    EXPECT_TRUE(hue(2) <= 45.0 || hue(2) >= 345.0) << "red hue " << hue(2);
    EXPECT_GE(hue(1), 50.0) << "orange hue";
    EXPECT_LE(hue(1), 85.0) << "orange hue";
}

} // namespace
