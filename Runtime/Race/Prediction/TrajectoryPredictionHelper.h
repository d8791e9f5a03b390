// Finds the two prediction settings assets under the resource folder "TrajectoryPrediction"
// once and hands them to every prediction display. Missing content is reported with the folder.
#pragma once

namespace Tarvio::Race {

class TrajectoryPredictionAccuracyInformationSo;
class TrajectoryPredictionOutOfTrackSettingsSo;

class TrajectoryPredictionHelper {
public:
    static constexpr const char* TrajectoryPredictionAccuracyInformationPath = "TrajectoryPrediction";
    static constexpr const char* TrajectoryPredictionOutOfTrackSettingsPath = "TrajectoryPrediction";

    // Runs at start-up; the accessors also load on first use, so a scene built without the boot
    // sequence (tests, tools) still finds its settings.
    static void LoadData();
    static TrajectoryPredictionAccuracyInformationSo* TrajectoryPredictionAccuracyInformation();
    static TrajectoryPredictionOutOfTrackSettingsSo* PredictionOutOfTrackSettingsSo();
    static void Reset();
};

} // namespace Tarvio::Race
