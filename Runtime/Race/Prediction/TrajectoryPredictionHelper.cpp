#include "Runtime/Race/Prediction/TrajectoryPredictionHelper.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionAccuracyInformationSo.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionOutOfTrackSettingsSo.h"

#include <string>

namespace Tarvio::Race {

namespace {
bool loaded = false;
TrajectoryPredictionAccuracyInformationSo* accuracy = nullptr;
TrajectoryPredictionOutOfTrackSettingsSo* outOfTrack = nullptr;

template <class T> T* FirstIn(const char* folder, const char* kind) {
    auto all = Engine::AssetDatabase::LoadAll<T>(folder);
    if (all.empty()) {
        std::string message = "Assets/Resources/";
        message.append(folder).append(": no ").append(kind).append(" settings asset found");
        Engine::Log::Error(message);
        return nullptr;
    }
    return all.front();
}
} // namespace

void TrajectoryPredictionHelper::LoadData() {
    loaded = true;
    try {
        accuracy = FirstIn<TrajectoryPredictionAccuracyInformationSo>(
            TrajectoryPredictionAccuracyInformationPath, "TrajectoryPredictionAccuracyInformationSo");
        outOfTrack = FirstIn<TrajectoryPredictionOutOfTrackSettingsSo>(
            TrajectoryPredictionOutOfTrackSettingsPath, "TrajectoryPredictionOutOfTrackSettingsSo");
    } catch (const Engine::AssetError& e) {
        Engine::Log::Error(e.what());
    }
}

TrajectoryPredictionAccuracyInformationSo*
TrajectoryPredictionHelper::TrajectoryPredictionAccuracyInformation() {
    if (!loaded) LoadData();
    return accuracy;
}

TrajectoryPredictionOutOfTrackSettingsSo* TrajectoryPredictionHelper::PredictionOutOfTrackSettingsSo() {
    if (!loaded) LoadData();
    return outOfTrack;
}

void TrajectoryPredictionHelper::Reset() {
    loaded = false;
    accuracy = nullptr;
    outOfTrack = nullptr;
}

} // namespace Tarvio::Race
