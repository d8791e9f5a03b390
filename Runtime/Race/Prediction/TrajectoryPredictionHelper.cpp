/*
 * Loads two settings assets into file-wide weak handles and hands out raw pointers to them. Each
 * accessor asks Stale() first and runs LoadData() when nothing has been tried yet or a loaded
 * asset has since gone; otherwise it reads the handle directly. Reset() returns the shared state
 * to untried, so the next access loads again.
 */
#include "Runtime/Race/Prediction/TrajectoryPredictionHelper.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"
#include "Engine/Core/Weak.h"
#include "Runtime/Framework/Core/AfterFirstSceneLoad.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionAccuracyInformationSo.h"
#include "Runtime/Race/Prediction/TrajectoryPredictionOutOfTrackSettingsSo.h"

#include <string>

namespace Tarvio::Race {

namespace {
bool loaded = false;
// Weak: the asset database can be reset (tests, tools) and take the assets with it; a handle
// that reads as absent then makes the next use load them again instead of reading freed memory.
bool found = false;
Engine::Weak<TrajectoryPredictionAccuracyInformationSo> accuracy;
Engine::Weak<TrajectoryPredictionOutOfTrackSettingsSo> outOfTrack;

// A failed load leaves loaded true and found false, which is not stale: missing content is
// reported once and not searched for again on each access, until Reset().
bool Stale() {
    return !loaded || (found && (!accuracy || !outOfTrack));
}

template <class T> T* FirstIn(const char* folder, const char* kind) {
    auto all = Engine::AssetDatabase::LoadAll<T>(folder);
    if (all.empty()) {
        std::string message = "Assets/Resources/";
        message.append(folder).append(": no ").append(kind).append(" settings asset found");
        Engine::Log::Error(message);
        return nullptr;
    }
    // With several assets of the type in the folder, the first one listed is used and the rest are
    // ignored.
    return all.front();
}
} // namespace

void TrajectoryPredictionHelper::LoadData() {
    // Set before the search, so an AssetError thrown below still counts as an attempt.
    loaded = true;
    found = false;
    try {
        accuracy = FirstIn<TrajectoryPredictionAccuracyInformationSo>(
            TrajectoryPredictionAccuracyInformationPath, "TrajectoryPredictionAccuracyInformationSo");
        outOfTrack = FirstIn<TrajectoryPredictionOutOfTrackSettingsSo>(
            TrajectoryPredictionOutOfTrackSettingsPath, "TrajectoryPredictionOutOfTrackSettingsSo");
        // Needs both: with one missing, a later loss of the other does not trigger a reload.
        found = accuracy && outOfTrack;
    } catch (const Engine::AssetError& e) {
        Engine::Log::Error(e.what());
    }
}

TrajectoryPredictionAccuracyInformationSo*
TrajectoryPredictionHelper::TrajectoryPredictionAccuracyInformation() {
    if (Stale()) LoadData();
    return accuracy.Get();
}

TrajectoryPredictionOutOfTrackSettingsSo* TrajectoryPredictionHelper::PredictionOutOfTrackSettingsSo() {
    if (Stale()) LoadData();
    return outOfTrack.Get();
}

void TrajectoryPredictionHelper::Reset() {
    loaded = found = false;
    accuracy = nullptr;
    outOfTrack = nullptr;
}

CORVEX_AFTER_FIRST_SCENE_LOAD(TrajectoryPredictionHelper, LoadData);

} // namespace Tarvio::Race

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::GameFlow, 740,
                                           "Tarvio::Race::TrajectoryPredictionHelper",
                                           &Tarvio::Race::TrajectoryPredictionHelper::Reset};
} // namespace
