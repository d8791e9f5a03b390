// The advertising events: availability, start and watch result of an interstitial or a rewarded
// advertisement. They are not buffered: each sends the analytics SDK's buffer at once.
#pragma once

#include "Runtime/Services/Analytics/IAnalyticsEvent.h"

namespace Corvex::Scripts::Systems::Analytics {

class VideoAdsEvent : public IAnalyticsSdkEvent {
public:
    VideoAdsEvent(std::string adType, std::string placement, std::string result, bool connection)
        : AdType(std::move(adType)), Placement(std::move(placement)), Result(std::move(result)),
          Connection(connection) {}

    std::string GetEventName() const override { return ""; }
    AnalyticsParameters GetEventParameters() const override {
        return {
            {"ad_type", AdType}, {"placement", Placement}, {"result", Result}, {"connection", Connection}};
    }
    bool GetCanSendEventsBuffer() const override { return false; }

    std::string AdType;
    std::string Placement;
    std::string Result;
    bool Connection = false;
};

class VideoAdsAvailableEvent : public VideoAdsEvent {
public:
    using VideoAdsEvent::VideoAdsEvent;
    std::string GetEventName() const override { return "video_ads_available"; }
};

class VideoAdsStartedEvent : public VideoAdsEvent {
public:
    using VideoAdsEvent::VideoAdsEvent;
    std::string GetEventName() const override { return "video_ads_started"; }
};

class VideoAdsWatchEvent : public VideoAdsEvent {
public:
    using VideoAdsEvent::VideoAdsEvent;
    std::string GetEventName() const override { return "video_ads_watch"; }
};

} // namespace Corvex::Scripts::Systems::Analytics
