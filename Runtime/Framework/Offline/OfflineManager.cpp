/*
 * Measures absences from two saved departure times. Leaving runs ProcessGoToOfflineAction, which
 * saves them; returning or launching runs CheckOfflineThreshold, which loads them and works out
 * the time away and the rate before notifying subscribers. One time marks the latest departure;
 * the other marks the start of the counted absence and stays put once the threshold has passed,
 * until ResetLastTimeOnline.
 */
#include "Runtime/Framework/Offline/OfflineManager.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/LocalClock.h"
#include "Engine/Core/StateRegistry.h"
#include "Runtime/Framework/Core/CorvexCore.h"
#include "Runtime/Framework/Save/SaveManager.h"

#include <algorithm>

namespace Corvex::Scripts::Systems::Offline {

void OfflineManager::Initialize() {
    // Null settings are allowed: both limits then read as 0, so the rate stays 0 and
    // onOfflineThresholdPassed is not raised.
    settings_ = Engine::AssetDatabase::TryLoad<OfflineSettings>(OfflineSettings::ResourceName);
    auto* created = CorvexCore::InitializeManagerBehaviour<OfflineManagerBehaviour>();
    created->wiring.goToOfflineAction = &ProcessGoToOfflineAction;
    created->wiring.returnToOnlineAction = &CheckOfflineThreshold;
    behaviour_ = created;
    CheckOfflineThreshold();
}

void OfflineManager::ProcessGoToOfflineAction() {
    const double now = Engine::LocalClock::NowSeconds();
    SaveManager::Save(LastTimeOnlineKey, now);
    // Once the threshold has passed, the counted start is kept so later absences extend it. Leave
    // at 1000, return at 1100 with a minimum of 60, leave at 1200 and return at 1210: the time
    // away is 10, but the counted time is 210.
    if (!isOfflineThresholdPassed_) SaveManager::Save(LastTimeOnlineEarningsKey, now);
    onGoToOffline.Invoke();
}

void OfflineManager::CheckOfflineThreshold() {
    // Differences are taken in double and only then narrowed: at about 6.4e10 seconds since year
    // 1, neighbouring floats lie 4096 seconds apart.
    const double now = Engine::LocalClock::NowSeconds();
    // A missing key loads as now, which makes a first launch an absence of zero.
    lastTimeOnlineEarnings_ = SaveManager::Load(LastTimeOnlineEarningsKey, now);
    lastTimeOnline_ = SaveManager::Load(LastTimeOnlineKey, now);
    // A clock set backwards gives a negative absence, which counts as none.
    offlineTime_ = static_cast<float>(std::max(0.0, now - lastTimeOnline_));
    const float counted = static_cast<float>(std::max(0.0, now - lastTimeOnlineEarnings_));
    const int minDelta = settings_ ? settings_->minDeltaSeconds : 0;
    const int maxDelta = settings_ ? settings_->maxDeltaSeconds : 0;
    // Only ever set here, never cleared, so a short absence after a long one still notifies below.
    if (offlineTime_ >= static_cast<float>(minDelta)) isOfflineThresholdPassed_ = true;
    // With no cap authored there is no rate to give (and no division by zero).
    offlineTimeRate_ =
        maxDelta > 0 ? std::min(counted, static_cast<float>(maxDelta)) / static_cast<float>(maxDelta) : 0.f;
    onReturnToOnline.Invoke();
    if (maxDelta >= 1 && isOfflineThresholdPassed_) onOfflineThresholdPassed.Invoke();
}

// Without the saved key, a return before the next departure counts zero seconds.
void OfflineManager::ResetLastTimeOnline() {
    isOfflineThresholdPassed_ = false;
    SaveManager::Delete(LastTimeOnlineEarningsKey);
}

TARVIO_REGISTER_ASSET(OfflineSettings);

void OfflineManager::Reset() {
    settings_ = nullptr;
    if (auto* live = behaviour_.Get()) Engine::Object::DestroyImmediate(live->GetGameObject());
    behaviour_.Reset();
    lastTimeOnline_ = lastTimeOnlineEarnings_ = 0.0;
    isOfflineThresholdPassed_ = false;
    offlineTime_ = offlineTimeRate_ = 0.f;
    onGoToOffline.Clear();
    onOfflineThresholdPassed.Clear();
    onReturnToOnline.Clear();
}

} // namespace Corvex::Scripts::Systems::Offline

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Services, 540,
                                           "Corvex::Scripts::Systems::Offline::OfflineManager",
                                           &Corvex::Scripts::Systems::Offline::OfflineManager::Reset};
} // namespace
