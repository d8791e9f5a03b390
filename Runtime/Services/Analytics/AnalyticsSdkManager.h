// The analytics SDK bridge: starts the SDK stand-in (writing into the data directory's
// analytics folder) and forwards every event carrying the analytics marker; an unbuffered event
// sends the SDK's buffer at once.
#pragma once

#include "Runtime/Services/Analytics/IAnalyticsEvent.h"

namespace Corvex::Scripts::Systems::Analytics {

class AnalyticsSdkManager {
public:
    static void Initialize();
    static void SendEvent(const IAnalyticsSdkEvent& eventData);
};

class AttributionManager {
public:
    // Starts the attribution SDK with the developer key from configuration (off, with a
    // warning, when there is none or it is not valid).
    static void Initialize();
    static void SendEvent(const IAttributionEvent& eventData);
};

} // namespace Corvex::Scripts::Systems::Analytics
