#include "Engine/Services/AttributionSdk.h"

#include "Engine/Core/BoundedFile.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace Engine::Services {

namespace {
constexpr size_t KeyLength = 22;
// Beyond this a "key file" is something else; it is not read at all.
constexpr size_t MaxKeyFileBytes = 1024;

struct SdkState {
    std::string devKey; // never leaves this file
    bool started = false;
    bool tracking = false;
    std::vector<AttributionSdk::SentEvent> sent;
};

SdkState& S() {
    static SdkState state;
    return state;
}

std::string Trimmed(std::string text) {
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    // The base of the reverse iterator points just past the last non-blank character, so the erase
    // takes only the trailing blanks. Text that was all blank is already empty here.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    return text;
}

std::optional<std::string> Checked(std::string key, const std::string& source) {
    key = Trimmed(std::move(key));
    if (AttributionKeySource::IsValid(key)) return key;
    Log::Warning("Attribution is off: the developer key from " + source +
                 " is not a 22-character alphanumeric key");
    return std::nullopt;
}
} // namespace

bool AttributionKeySource::IsValid(const std::string& key) {
    // The lambda takes unsigned char because isalnum is undefined for negative char values.
    return key.size() == KeyLength &&
           std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

std::optional<std::string> AttributionKeySource::Read(const std::filesystem::path& dataDirectory) {
    if (const char* value = std::getenv(EnvironmentVariable); value && *value)
        return Checked(value, std::string("the ") + EnvironmentVariable + " variable");
    std::filesystem::path file;
    if (const char* named = std::getenv(FileVariable); named && *named)
        file = named;
    else if (!dataDirectory.empty())
        file = dataDirectory / DefaultFileName;
    std::error_code error;
    if (file.empty() || !std::filesystem::exists(file, error)) {
        Log::Warning(std::string("Attribution is off: no developer key (set ") + EnvironmentVariable +
                     (file.empty() ? std::string(")") : " or write it to " + file.string() + ")"));
        return std::nullopt;
    }
    // A FIFO would hang the start, a device would never end: only a small regular file is read.
    std::string why;
    const auto text = BoundedFile::Read(file, MaxKeyFileBytes, why);
    if (!text) {
        Log::Warning("Attribution is off: the developer key file " + file.string() + " " + why);
        return std::nullopt;
    }
    return Checked(*text, "the file " + file.string());
}

bool AttributionSdk::Start(const std::string& devKey, const std::string& /*appId*/) {
    SdkState& s = S();
    if (!AttributionKeySource::IsValid(devKey)) {
        Log::Warning("Attribution is off: the developer key is not a 22-character alphanumeric key");
        return false;
    }
    s.devKey = devKey;
    s.started = true;
    return true;
}

void AttributionSdk::StartTracking() {
    if (S().started) S().tracking = true;
}

void AttributionSdk::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    if (!S().tracking) return;
    // The last ones only, for tests: a long session must not grow with every event.
    auto& sent = S().sent;
    if (sent.size() >= AttributionSdk::KeptSentEvents) sent.erase(sent.begin());
    sent.push_back({name, values});
}

bool AttributionSdk::Started() {
    return S().started;
}

bool AttributionSdk::Tracking() {
    return S().tracking;
}

const std::vector<AttributionSdk::SentEvent>& AttributionSdk::SentEvents() {
    return S().sent;
}

void AttributionSdk::Reset() {
    S() = SdkState{};
}

} // namespace Engine::Services

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Services, 570,
                                           "Engine::Services::AttributionSdk",
                                           &Engine::Services::AttributionSdk::Reset};
} // namespace
