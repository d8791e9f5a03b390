/*
 * Measures absences from two saved departure times. One is renewed at every departure and gives
 * the time away; the other stands still once the threshold has passed, until ResetLastTimeOnline,
 * and gives the counted absence behind the rate. The behaviour calls in on departures and returns,
 * and Initialize runs the first check itself.
 */
#include "Runtime/Services/Offline/OfflineManager.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/LocalClock.h"
#include "Runtime/Framework/Core/CorvexCore.h"
#include "Runtime/Framework/Save/SaveManager.h"

#include <algorithm>

namespace Corvex::Scripts::Systems::Offline {

void OfflineManager::Initialize() {
    settings = Engine::AssetDatabase::TryLoad<OfflineSettings>(OfflineSettings::ResourceName);
    auto* created = CorvexCore::InitializeManagerBehaviour<OfflineManagerBehaviour>();
    created->wiring.goToOfflineAction = &ProcessGoToOfflineAction;
    created->wiring.returnToOnlineAction = &CheckOfflineThreshold;
    behaviour = created;
    CheckOfflineThreshold();
}

void OfflineManager::ProcessGoToOfflineAction() {
    const double now = Engine::LocalClock::NowSeconds();
    SaveManager::Save(LastTimeOnlineKey, now);
    // Once the threshold has passed the earlier start is kept, so a short trip away does not
    // shorten the counted absence.
    if (!isOfflineThresholdPassed) SaveManager::Save(LastTimeOnlineEarningsKey, now);
    onGoToOffline.Invoke();
}

void OfflineManager::CheckOfflineThreshold() {
    const double now = Engine::LocalClock::NowSeconds();
    // With nothing saved, the fallback is now, so a first launch measures no absence.
    lastTimeOnlineEarnings = SaveManager::Load(LastTimeOnlineEarningsKey, now);
    lastTimeOnline = SaveManager::Load(LastTimeOnlineKey, now);
    // A clock set backwards gives a negative absence, which counts as none.
    offlineTime = static_cast<float>(std::max(0.0, now - lastTimeOnline));
    // With a cap of 3600, 1800 counted seconds give a rate of 0.5 and 7200 give 1.
    const float counted = static_cast<float>(std::max(0.0, now - lastTimeOnlineEarnings));
    const int minDelta = settings ? settings->minDeltaSeconds : 0;
    const int maxDelta = settings ? settings->maxDeltaSeconds : 0;
    // Set but never cleared here, so later short absences also count as passed until a reset.
    if (offlineTime >= static_cast<float>(minDelta)) isOfflineThresholdPassed = true;
    // With no cap authored there is no rate to give (and no division by zero).
    offlineTimeRate =
        maxDelta > 0 ? std::min(counted, static_cast<float>(maxDelta)) / static_cast<float>(maxDelta) : 0.f;
    onReturnToOnline.Invoke();
    if (maxDelta >= 1 && isOfflineThresholdPassed) onOfflineThresholdPassed.Invoke();
}

void OfflineManager::ResetLastTimeOnline() {
    isOfflineThresholdPassed = false;
    // With the key gone, a check before the next departure counts zero seconds.
    SaveManager::Delete(LastTimeOnlineEarningsKey);
}

TARVIO_REGISTER_ASSET(OfflineSettings);

void OfflineManager::Reset() {
    settings = nullptr;
    if (auto* live = behaviour.Get()) Engine::Object::DestroyImmediate(live->GetGameObject());
    behaviour.Reset();
    lastTimeOnline = lastTimeOnlineEarnings = 0.0;
    isOfflineThresholdPassed = false;
    offlineTime = offlineTimeRate = 0.f;
    onGoToOffline.Clear();
    onOfflineThresholdPassed.Clear();
    onReturnToOnline.Clear();
}

} // namespace Corvex::Scripts::Systems::Offline
