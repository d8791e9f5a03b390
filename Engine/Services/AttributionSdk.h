// A local stand-in for an attribution SDK: started with the developer key from configuration,
// it tracks installs and events in memory only. The key is a secret: it is held for the SDK
// alone and never logged, shown or written anywhere.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Services {

// Where the developer key comes from: the TARVIO_ATTRIBUTION_KEY environment variable, else the
// file named by TARVIO_ATTRIBUTION_KEY_FILE, else "attribution.key" in the data directory.
struct AttributionKeySource {
    static constexpr const char* EnvironmentVariable = "TARVIO_ATTRIBUTION_KEY";
    static constexpr const char* FileVariable = "TARVIO_ATTRIBUTION_KEY_FILE";
    static constexpr const char* DefaultFileName = "attribution.key";

    // The key, or nothing with a warning that says why (never what the key was).
    static std::optional<std::string> Read(const std::filesystem::path& dataDirectory);
    // 22 letters and digits.
    static bool IsValid(const std::string& key);
};

class AttributionSdk {
public:
    struct SentEvent {
        std::string name;
        std::map<std::string, std::string> values;
    };

    // False (and the SDK stays off) when the key is not a valid developer key.
    static bool Start(const std::string& devKey, const std::string& appId);
    static void StartTracking();
    static void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);

    static bool Started();
    static bool Tracking();
    // The last KeptSentEvents events sent, oldest first.
    static constexpr size_t KeptSentEvents = 256;
    static const std::vector<SentEvent>& SentEvents();
    static void Reset();
};

} // namespace Engine::Services
