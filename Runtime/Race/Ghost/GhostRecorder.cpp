/*
 * Records the car frame by frame once the race clock runs, then decides on leaving gameplay
 * whether the run is worth storing. Leaving ends the recording for good whatever the outcome, as
 * nothing sets finished_ back to false.
 */
#include "Runtime/Race/Ghost/GhostRecorder.h"

#include "Engine/Core/GameObject.h"
#include "Runtime/Cars/Car.h"
#include "Runtime/Cars/Channels/CarChannelSO.h"
#include "Runtime/GameFlow/Channels/LeaveGameplayChannelSo.h"
#include "Runtime/GameFlow/Data/GameDataManager.h"
#include "Runtime/Race/Ghost/GhostStore.h"
#include "Runtime/Race/Timing/LevelBestTimes.h"
#include "Runtime/Race/Timing/TimerManager.h"
#include "Runtime/VFX/WheelsController.h"

namespace Tarvio::Race::Ghost {

GhostSample PlacementOf(const Cars::Car& car, float time) {
    const Engine::Transform* transform = car.GetTransform();
    GhostSample sample{time, transform->Position(), transform->Rotation(), 0.f};
    if (auto* wheels = car.GetGameObject()->GetComponentInChildren<VFX::WheelsController>()) {
        const Engine::Vector3 steer = wheels->FrontWheelsForwardDir();
        // A direction of almost no length has no usable angle, so the steer stays 0.
        if (steer.SqrMagnitude() > 1e-8f)
            sample.steer = Engine::Vector3::SignedAngle(transform->Forward(), steer, transform->Up());
    }
    return sample;
}

void GhostRecorder::Awake() {
    ListenWhileAlive(wiring.playerSpawned, &GhostRecorder::OnPlayerSpawned);
    ListenWhileAlive(wiring.leaveGameplay, &GhostRecorder::OnLeaveGameplay);
}

void GhostRecorder::OnPlayerSpawned(Cars::CarSpawnInformation information) {
    car_ = information.GetCar();
}

void GhostRecorder::LateUpdate() {
    const Cars::Car* car = car_.Get();
    if (finished_ || !car || !wiring.timer->Initialized()) return;
    if (!recording_) {
        // The race has started: the best time it has to beat is the one stored before it.
        recording_ = true;
        run_.Clear();
        levelIndex_ = GameFlow::GameDataManager::CurrentRaceLevelIndex();
        bestBefore_ = LevelBestTimes::Load(levelIndex_);
    }
    // Kept on every frame, even when Offer refuses it. With the last sample at 10.00 s, a frame at
    // 10.03 s is too early to be sampled, but a win right after it can still close the run there.
    lastDrawn_ = PlacementOf(*car, wiring.timer->TimeSinceLevelStart());
    run_.Offer(lastDrawn_);
}

void GhostRecorder::OnLeaveGameplay(GameFlow::LeaveGameplayStatus status) {
    // A race left before its clock started has nothing to store.
    if (finished_ || !recording_) return;
    finished_ = true;
    recording_ = false;
    if (status != GameFlow::LeaveGameplayStatus::Win) return;
    const float raceTime = wiring.timer->TimeSinceLevelStart();
    bool newBest = false;
    LevelBestTimes::Resolve(bestBefore_, raceTime, true, newBest);
    if (!newBest) return;
    // The run ends with the last frame drawn before the line, however soon after the last sample.
    if (lastDrawn_.time > run_.Duration()) run_.Append(lastDrawn_);
    // The level index was taken at the race start, so the run is filed under the level it was
    // driven on.
    if (auto store = GhostStore::ForMainSave()) store->Store(levelIndex_, run_, raceTime);
}

} // namespace Tarvio::Race::Ghost
