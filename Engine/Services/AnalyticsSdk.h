// A local stand-in for an analytics SDK: events are reported into a send buffer and written,
// when it is sent (asked for, the buffer full, the game going to the background, or exit), as
// one JSON object a line to analytics/events.jsonl in the data directory:
//   {"event":"level_start","params":[{"name":"level_number","type":"int","value":3}],
//    "time":"2026-12-24T20:41:07.250","session":"5f0c…","seq":4}
// Lines are appended and flushed to disk, so earlier lines are never rewritten; a torn last line
// left by a crash is closed off before the next write, and readers skip and report it. The file
// is rotated past a size cap. Nothing leaves the machine. Memory stays flat: written lines are not
// kept (only the last few, for tests), and while the file cannot be written the unsent lines are
// bounded, the oldest dropped with one warning.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine::Services {

using AnalyticsSdkValue = std::variant<int64_t, bool, std::string>;
using AnalyticsSdkParameters = std::vector<std::pair<std::string, AnalyticsSdkValue>>;

struct AnalyticsSdkConfig {
    size_t bufferSize = 20;            // events held before the buffer is sent
    uintmax_t maxFileBytes = 4u << 20; // rotate past this size
    int keptFiles = 3;                 // events.1.jsonl … events.N.jsonl
    size_t maxUnsent = 1000;           // lines held while writing fails; the oldest go first
};

class AnalyticsSdk {
public:
    static constexpr const char* FileName = "events.jsonl";

    // Starts a session writing into `directory` (created when needed); an empty directory keeps
    // the lines in memory only.
    static void Start(const std::filesystem::path& directory, const AnalyticsSdkConfig& config = {});
    static bool Started();

    static void ReportEvent(const std::string& name, const AnalyticsSdkParameters& parameters);
    // Writes the buffered events now.
    static void SendBufferedEvents();

    static size_t BufferedCount();
    static const std::string& SessionId();
    static std::filesystem::path FilePath();
    // The last lines written this run (up to KeptWrittenLines), in memory: tests, in-memory sessions.
    static constexpr size_t KeptWrittenLines = 256;
    static const std::deque<std::string>& WrittenLines();
    // Lines dropped unsent because writing kept failing.
    static size_t DroppedCount();

    // Sends the buffer and stops (exit).
    static void Shutdown();
    static void Reset();
};

// Reads an events file: every whole line as JSON; a line that does not parse (a torn line from
// a crash) is skipped and reported with the file name and line number.
struct AnalyticsEventsFile {
    std::vector<std::string> lines; // the raw text of each good line
    std::vector<std::string> problems;

    static AnalyticsEventsFile Read(const std::filesystem::path& file);
    // The event names of the good lines, in order.
    std::vector<std::string> EventNames() const;
};

} // namespace Engine::Services
