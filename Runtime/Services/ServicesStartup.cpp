// Start-up of the analytics, advertising and offline services: their initialisers with the
// classes each needs started first (the framework orders the whole table).
#include "Runtime/Framework/Core/InvokeOnAppLaunch.h"
#include "Runtime/Framework/Offline/OfflineManager.h"
#include "Runtime/Services/Advertising/AdvertisingManager.h"
#include "Runtime/Services/Analytics/AnalyticsManager.h"
#include "Runtime/Services/Analytics/AnalyticsSdkManager.h"
#include "Runtime/Services/Analytics/SocialSdkManager.h"

namespace Corvex::Scripts::Systems {

using Advertising::AdvertisingManager;
using Analytics::AnalyticsManager;
using Analytics::AnalyticsSdkManager;
using Analytics::AttributionManager;
using Analytics::SocialSdkManager;
using Offline::OfflineManager;

CORVEX_INVOKE_ON_APP_LAUNCH(OfflineManager, Initialize);
CORVEX_INVOKE_ON_APP_LAUNCH(AnalyticsManager, Initialize);
CORVEX_INVOKE_ON_APP_LAUNCH(AnalyticsSdkManager, Initialize, "AnalyticsManager");
CORVEX_INVOKE_ON_APP_LAUNCH(AttributionManager, Initialize);
CORVEX_INVOKE_ON_APP_LAUNCH(SocialSdkManager, Initialize);
CORVEX_INVOKE_ON_APP_LAUNCH(AdvertisingManager, Initialize, "PubSubManager");

} // namespace Corvex::Scripts::Systems
