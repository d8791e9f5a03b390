/*
 * Routes each analytics event to the callbacks subscribed for its marker types and can render it
 * as text for the log. Subscribers and settings are static state shared by the whole program.
 * SendEvent in the header calls Dispatch once per marker, then logs through DebugEvent if
 * DebugEnabled allows it. An event with two markers is therefore dispatched twice, under different
 * keys, but logged at most once.
 */
#include "Runtime/Services/Analytics/AnalyticsManager.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"
#include "Runtime/Framework/Core/InvokeOnAppLaunch.h"

namespace Corvex::Scripts::Systems::Analytics {

namespace {
// The provider markers an event may carry, with the test for each.
struct Marker {
    const char* interfaceName;
    // The tests use dynamic_cast because the markers inherit IAnalyticsEvent virtually, and
    // static_cast cannot go down from a virtual base.
    bool (*carriedBy)(const IAnalyticsEvent&);
};
constexpr Marker Markers[] = {
    {IAnalyticsSdkEvent::InterfaceName,
     [](const IAnalyticsEvent& e) { return dynamic_cast<const IAnalyticsSdkEvent*>(&e) != nullptr; }},
    {IAttributionEvent::InterfaceName,
     [](const IAnalyticsEvent& e) { return dynamic_cast<const IAttributionEvent*>(&e) != nullptr; }},
};

// "IAnalyticsSdkEvent" -> "AnalyticsSdk": without every "Event" and without the leading letter.
std::string ShortMarkerName(std::string name) {
    for (size_t at; (at = name.find("Event")) != std::string::npos;)
        name.erase(at, 5);
    // An empty name is returned as it is, since substr(1) on an empty string would throw.
    return name.empty() ? name : name.substr(1);
}
} // namespace

std::string FormatAnalyticsValue(const AnalyticsValue& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    return std::get<std::string>(value);
}

void AnalyticsManager::Initialize() {
    settings_ = Engine::AssetDatabase::TryLoad<AnalyticsSettings>(AnalyticsSettings::ResourceName);
}

std::map<std::type_index, std::vector<AnalyticsManager::Callback>>& AnalyticsManager::Subscribers() {
    // Built on the first call, so code that subscribes during static initialisation finds a
    // constructed map.
    static std::map<std::type_index, std::vector<Callback>> subscribers;
    return subscribers;
}

void AnalyticsManager::Dispatch(std::type_index marker, const IAnalyticsEvent& data) {
    auto it = Subscribers().find(marker);
    if (it == Subscribers().end()) return;
    // A copy: a callback may subscribe another.
    const std::vector<Callback> callbacks = it->second;
    // A callback added for this marker during the loop is not in the copy and first runs in a
    // later dispatch.
    for (const Callback& callback : callbacks)
        callback(data);
}

bool AnalyticsManager::DebugEnabled() {
    // Null settings, as before Initialize or after Reset, turn the debug log off.
    return settings_ && settings_->debugMode && Engine::Log::Enabled();
}

std::string AnalyticsManager::DebugText(const IAnalyticsEvent& data) {
    std::string text = "Analytics Event Name: " + data.GetEventName() + "\n" + "Type(s):";
    for (const Marker& marker : Markers)
        if (marker.carriedBy(data))
            text.append(" ").append(ShortMarkerName(marker.interfaceName)).append(",");
    text.pop_back();
    text += "\nParameters:\n";
    for (const auto& [key, value] : data.GetEventParameters())
        text += "[" + key + "]: " + FormatAnalyticsValue(value) + "\n";
    return text;
}

void AnalyticsManager::DebugEvent(const IAnalyticsEvent& data) {
    Engine::Log::Info(DebugText(data));
}

void AnalyticsManager::Reset() {
    Subscribers().clear();
    settings_ = nullptr;
}

TARVIO_REGISTER_ASSET(AnalyticsSettings);

} // namespace Corvex::Scripts::Systems::Analytics

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Services, 530,
                                           "Corvex::Scripts::Systems::Analytics::AnalyticsManager",
                                           &Corvex::Scripts::Systems::Analytics::AnalyticsManager::Reset};
} // namespace
