// The analytics events a headless game wrote to its data folder (analytics/events.jsonl), in order.
#pragma once

#include "Engine/Services/AnalyticsSdk.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

// Parses the event lines a game wrote into names, parameters and sessions for tests to check.
struct AnalyticsEvent {
    std::string name;
    nlohmann::json params;
    std::string session;
    // Returns the value of the first entry with this name, or a JSON null when there is none.
    nlohmann::json Param(const std::string& key) const {
        for (const auto& p : params)
            if (p["name"] == key) return p["value"];
        return nullptr;
    }
};

inline std::vector<AnalyticsEvent> ReadAnalyticsEvents(const std::filesystem::path& dataDir) {
    std::vector<AnalyticsEvent> events;
    for (const std::string& line :
         Engine::Services::AnalyticsEventsFile::Read(dataDir / "analytics" / "events.jsonl").lines) {
        // A line that is not valid JSON throws here and fails the test that reads it.
        const auto j = nlohmann::json::parse(line);
        events.push_back({j["event"], j["params"], j["session"]});
    }
    return events;
}

} // namespace Testing
