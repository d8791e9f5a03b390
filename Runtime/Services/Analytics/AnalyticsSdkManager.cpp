/*
 * Connects two SDKs to the event dispatch. Each Initialize sets up its SDK and then subscribes its
 * SendEvent for one provider marker, after which AnalyticsManager calls that method synchronously
 * with every matching event. Parameters keep their types on the analytics side and become text on
 * the attribution side.
 */
#include "Runtime/Services/Analytics/AnalyticsSdkManager.h"

#include "Engine/Save/SaveStore.h"
#include "Engine/Services/AnalyticsSdk.h"
#include "Engine/Services/AttributionSdk.h"
#include "Runtime/Services/Analytics/AnalyticsManager.h"

namespace Corvex::Scripts::Systems::Analytics {

namespace {
// Next to the save file; nothing on disk for a store kept in memory.
std::filesystem::path DataDirectory() {
    const auto& file = Engine::SaveStore::Main().File();
    return file.empty() ? std::filesystem::path() : file.parent_path();
}
} // namespace

void AnalyticsSdkManager::Initialize() {
    const auto data = DataDirectory();
    // Joining onto an empty path would give a relative "analytics" folder, so an empty path is
    // passed on unchanged.
    Engine::Services::AnalyticsSdk::Start(data.empty() ? data : data / "analytics");
    AnalyticsManager::Subscribe<IAnalyticsSdkEvent>(&SendEvent);
}

void AnalyticsSdkManager::SendEvent(const IAnalyticsSdkEvent& eventData) {
    Engine::Services::AnalyticsSdkParameters parameters;
    for (auto& [key, value] : eventData.GetEventParameters()) {
        // An int is widened to 64 bits; what is neither int nor bool must be text, or std::get
        // throws.
        if (const int* i = std::get_if<int>(&value))
            parameters.emplace_back(key, static_cast<int64_t>(*i));
        else if (const bool* b = std::get_if<bool>(&value))
            parameters.emplace_back(key, *b);
        else
            parameters.emplace_back(key, std::get<std::string>(value));
    }
    Engine::Services::AnalyticsSdk::ReportEvent(eventData.GetEventName(), parameters);
    if (!eventData.GetCanSendEventsBuffer()) Engine::Services::AnalyticsSdk::SendBufferedEvents();
}

void AttributionManager::Initialize() {
    using Engine::Services::AttributionSdk;
    // Without a key the SDK is not started, yet the subscription below is still made.
    if (auto key = Engine::Services::AttributionKeySource::Read(DataDirectory())) {
        if (AttributionSdk::Start(*key, "")) AttributionSdk::StartTracking();
    }
    AnalyticsManager::Subscribe<IAttributionEvent>(&SendEvent);
}

void AttributionManager::SendEvent(const IAttributionEvent& eventData) {
    // A repeated key keeps its last value; 12 becomes "12" and true becomes "True".
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : eventData.GetEventParameters())
        values[key] = FormatAnalyticsValue(value);
    Engine::Services::AttributionSdk::SendEvent(eventData.GetEventName(), values);
}

} // namespace Corvex::Scripts::Systems::Analytics
