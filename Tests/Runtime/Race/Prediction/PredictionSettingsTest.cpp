// The prediction settings: derived steps, colour by distance, and bad content.
#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/AssetReader.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionAccuracyInformationSo.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionOutOfTrackSettingsSo.h"

#include <gtest/gtest.h>

namespace {

using namespace Tarvio::Race;

// With the default 20 steps, 0.5 m and 0.05 s each span 10 m and 1 s in all.
TEST(PredictionSettings, DefaultsGiveHalfMetreStepsAndA25MetreGap) {
    TrajectoryPredictionAccuracyInformationSo s;
    EXPECT_FLOAT_EQ(s.GetDistanceStepDeltaFuture(), 0.5f);
    EXPECT_FLOAT_EQ(s.GetTimeStepDeltaFuture(), 0.05f);
    EXPECT_FLOAT_EQ(s.GetMaxBetweenPointsDistance(), 25.f);
}

TEST(PredictionSettings, StepCountsOutsideTheirBoundsAreReportedWithFileFieldAndBound) {
    // The step count sizes buffers filled every physics step: a huge one must never be allocated.
    const struct {
        // Kept as JSON so one table can mix whole numbers, a fraction and 5000000000, which is too
        // large for 32 bits and expects a different message from 2000000000, which fits.
        nlohmann::json value;
        const char* problem;
    } cases[] = {
        {0, "is 0, outside the allowed 1 to 1000"},
        {-3, "is -3, outside the allowed 1 to 1000"},
        {1001, "is 1001, outside the allowed 1 to 1000"},
        {2000000000, "is 2000000000, outside the allowed 1 to 1000"},
        {5000000000, "is 5000000000, outside the range"},
        {20.5, "has the wrong kind of value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        // A fresh object for each case, so the count checked at the end cannot come from an
        // earlier one.
        TrajectoryPredictionAccuracyInformationSo s;
        nlohmann::json j = {{"accuracyStepsCount", c.value}};
        try {
            s.Load(Engine::AssetReader(j, "TrajectoryPrediction/Accuracy.json"));
            // Reached only when Load accepts the value; without it a missing exception would go
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const Engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(
                          "TrajectoryPrediction/Accuracy.json: field \"accuracyStepsCount\" " +
                          std::string(c.problem)),
                      std::string::npos)
                << e.what();
        }
        // A refused value leaves the default count in place.
        EXPECT_EQ(s.AccuracyStepsCount(), 20);
    }
    // The upper bound is inclusive: 1000 loads, while 1001 above is refused.
    TrajectoryPredictionAccuracyInformationSo most;
    most.Load(Engine::AssetReader(nlohmann::json{{"accuracyStepsCount", 1000}}, "x.json"));
    EXPECT_EQ(most.AccuracyStepsCount(), 1000);
}

TEST(PredictionSettings, ColourIsTakenAtTheClampedDistance) {
    TrajectoryPredictionOutOfTrackSettingsSo s;
    nlohmann::json j = {
        {"colourGradient",
         {{"colors", {{{"color", "#FF0000"}, {"time", 0.0}}, {{"color", "#00FF00"}, {"time", 1.0}}}}}}};
    s.Load(Engine::AssetReader(j, "x.json"));
    // Below the minimum: the colour at 50 / 250 = 0.2.
    EXPECT_NEAR(s.GetColorByDistance(0.f).r, 0.8f, 1e-4f);
    // 125 lies within the limits and is used as it is: 125 / 250 = 0.5, half way from red to
    // green.
    EXPECT_NEAR(s.GetColorByDistance(125.f).g, 0.5f, 1e-4f);
    // Beyond the maximum the distance is held at 250, so the gradient is read at its end, 1.0.
    EXPECT_NEAR(s.GetColorByDistance(1000.f).g, 1.f, 1e-4f);
}

} // namespace
