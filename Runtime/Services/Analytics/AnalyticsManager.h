// The framework's analytics dispatch: each event record goes to the bridges subscribed for the
// provider markers its type implements, synchronously; with the settings' debug mode on (and
// logging enabled) every event is also logged in a fixed text form.
#pragma once

#include "Runtime/Services/Analytics/AnalyticsSettings.h"
#include "Runtime/Services/Analytics/IAnalyticsEvent.h"

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Corvex::Scripts::Systems::Analytics {

class AnalyticsManager {
public:
    using Callback = std::function<void(const IAnalyticsEvent&)>;

    // Start-up initialiser: loads the settings.
    static void Initialize();

    template <class T> static void SendEvent(const T& eventData) {
        static_assert(std::is_base_of_v<IAnalyticsEvent, T>, "an analytics event record");
        if constexpr (std::is_base_of_v<IAnalyticsSdkEvent, T>)
            Dispatch(typeid(IAnalyticsSdkEvent), eventData);
        if constexpr (std::is_base_of_v<IAttributionEvent, T>) Dispatch(typeid(IAttributionEvent), eventData);
        if (DebugEnabled()) DebugEvent(eventData);
    }

    // Marker is a provider marker interface; the callback receives every event carrying it.
    template <class Marker> static void Subscribe(std::function<void(const Marker&)> callback) {
        static_assert(std::is_base_of_v<IAnalyticsEvent, Marker> && !std::is_same_v<IAnalyticsEvent, Marker>,
                      "a provider marker interface");
        Subscribers()[typeid(Marker)].push_back(
            [callback](const IAnalyticsEvent& e) { callback(dynamic_cast<const Marker&>(e)); });
    }

    // "Analytics Event Name: <name>\nType(s): <markers>\nParameters:\n[<key>]: <value>\n..."
    static std::string DebugText(const IAnalyticsEvent& data);
    static void DebugEvent(const IAnalyticsEvent& data);

    static AnalyticsSettings* Settings() { return settings_; }
    static void SetSettings(AnalyticsSettings* value) { settings_ = value; }
    static void Reset();

private:
    static std::map<std::type_index, std::vector<Callback>>& Subscribers();
    static void Dispatch(std::type_index marker, const IAnalyticsEvent& data);
    static bool DebugEnabled();

    static inline AnalyticsSettings* settings_ = nullptr;
};

// An analytics value as text: integers in decimal, booleans as "True" or "False", text as is.
std::string FormatAnalyticsValue(const AnalyticsValue& value);

} // namespace Corvex::Scripts::Systems::Analytics
