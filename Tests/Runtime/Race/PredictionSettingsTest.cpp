// The prediction settings: derived steps, colour by distance, and bad content.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/AssetReader.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionAccuracyInformationSo.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionOutOfTrackSettingsSo.h"

#include <gtest/gtest.h>

namespace {

using namespace Tarvio::Race;

// Checks the two prediction settings objects without asset files, using either default
// construction or JSON built in the test. The first test pins the steps a default object derives.
// The second requires a load error that names both its source and the bad field, and the third
// follows a distance through clamping and the gradient to a colour.
TEST(PredictionSettings, DefaultsGiveHalfMetreStepsAndA25MetreGap) {
    TrajectoryPredictionAccuracyInformationSo s;
    EXPECT_FLOAT_EQ(s.GetDistanceStepDeltaFuture(), 0.5f);
    EXPECT_FLOAT_EQ(s.GetTimeStepDeltaFuture(), 0.05f);
    EXPECT_FLOAT_EQ(s.GetMaxBetweenPointsDistance(), 25.f);
}

TEST(PredictionSettings, ZeroStepsIsReportedWithFileAndField) {
    TrajectoryPredictionAccuracyInformationSo s;
    nlohmann::json j = {{"accuracyStepsCount", 0}};
    try {
        s.Load(Engine::AssetReader(j, "TrajectoryPrediction/Accuracy.json"));
        // FAIL returns from the test at once, so a load that accepts zero steps cannot pass by
        // skipping the catch block.
        FAIL() << "no error";
    } catch (const Engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("TrajectoryPrediction/Accuracy.json"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("accuracyStepsCount"), std::string::npos);
    }
}

TEST(PredictionSettings, ColourIsTakenAtTheClampedDistance) {
    TrajectoryPredictionOutOfTrackSettingsSo s;
    nlohmann::json j = {
        {"colourGradient",
         {{"colors", {{{"color", "#FF0000"}, {"time", 0.0}}, {{"color", "#00FF00"}, {"time", 1.0}}}}}}};
    s.Load(Engine::AssetReader(j, "x.json"));
    // Below the minimum: the colour at 50 / 250 = 0.2.
    EXPECT_NEAR(s.GetColorByDistance(0.f).r, 0.8f, 1e-4f);
    // 125 / 250 = 0.5 is halfway from red to green, so green reads 0.5.
    EXPECT_NEAR(s.GetColorByDistance(125.f).g, 0.5f, 1e-4f);
    // 1000 is clamped to 250, which gives position 1 and full green.
    EXPECT_NEAR(s.GetColorByDistance(1000.f).g, 1.f, 1e-4f);
}

} // namespace
