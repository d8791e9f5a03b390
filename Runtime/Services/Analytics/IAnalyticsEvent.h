// Analytics event records and the provider markers that choose which bridges receive them: a
// record implements IAnalyticsEvent plus one marker per provider (the analytics SDK, the
// attribution SDK). Parameter values are integers, booleans or text, in a fixed order.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Corvex::Scripts::Systems::Analytics {

using AnalyticsValue = std::variant<int, bool, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;
    virtual std::string GetEventName() const = 0;
    virtual AnalyticsParameters GetEventParameters() const = 0;
};

// Received by the analytics SDK bridge.
class IAnalyticsSdkEvent : public virtual IAnalyticsEvent {
public:
    static constexpr const char* InterfaceName = "IAnalyticsSdkEvent";
    // True lets the event wait in the SDK's send buffer; false sends the buffer right after it.
    virtual bool GetCanSendEventsBuffer() const = 0;
};

// Received by the attribution SDK bridge.
class IAttributionEvent : public virtual IAnalyticsEvent {
public:
    static constexpr const char* InterfaceName = "IAttributionEvent";
};

} // namespace Corvex::Scripts::Systems::Analytics
