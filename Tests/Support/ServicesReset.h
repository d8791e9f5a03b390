// Puts the analytics, advertising and offline services (and their SDK stand-ins) back to a
// clean start, for tests that boot the game or a service.
#pragma once

#include "Runtime/Services/Advertising/AdvertisingManager.h"
#include "Runtime/Services/Analytics/AnalyticsManager.h"

namespace Testing {

inline void ResetServices() {
    Corvex::Scripts::Systems::Advertising::AdvertisingManager::Reset();
    Corvex::Scripts::Systems::Analytics::AnalyticsManager::Reset();
}

} // namespace Testing
