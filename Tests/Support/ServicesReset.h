// Puts the analytics, advertising and offline services (and their SDK stand-ins) back to a
// clean start, for tests that boot the game or a service.
#pragma once

#include "Engine/Core/LocalClock.h"
#include "Engine/Services/AnalyticsSdk.h"
#include "Engine/Services/AttributionSdk.h"
#include "Engine/Services/SocialSdk.h"
#include "Runtime/Services/Advertising/AdvertisingManager.h"
#include "Runtime/Services/Analytics/AnalyticsManager.h"
#include "Runtime/Services/Offline/OfflineManager.h"

namespace Testing {

inline void ResetServices() {
    Corvex::Scripts::Systems::Advertising::AdvertisingManager::Reset();
    Corvex::Scripts::Systems::Analytics::AnalyticsManager::Reset();
    Corvex::Scripts::Systems::Offline::OfflineManager::Reset();
    Engine::LocalClock::Reset();
    Engine::Services::AnalyticsSdk::Reset();
    Engine::Services::AttributionSdk::Reset();
    Engine::Services::SocialSdk::Reset();
}

} // namespace Testing
