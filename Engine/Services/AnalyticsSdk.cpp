/*
 * Turns reported events into JSON lines, holds them in a buffer and appends them in batches to a
 * file that is rotated by size. One shared state carries the session from Start to Reset, and
 * ReportEvent sends the buffer when enough lines have gathered. Losing focus, pausing, quitting
 * and Shutdown send it too, whatever its size. A failed write leaves the lines buffered for a
 * later try, while a successful one moves them to a short in-memory history. A separate reader
 * loads such files and sets aside the lines that are not whole events.
 */
#include "Engine/Services/AnalyticsSdk.h"

#include "Engine/Core/CheckedJson.h"
#include "Engine/Core/LocalClock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"
#include "Engine/Platform/Application.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <unistd.h>

namespace Engine::Services {

namespace fs = std::filesystem;

namespace {

// Everything one session knows. Reset replaces it whole, so a field added here starts fresh with
// the next session. `buffer` holds finished lines not yet sent, `written` the latest ones sent.
struct SdkState {
    bool started = false;
    fs::path directory;
    AnalyticsSdkConfig config;
    std::string session;
    int64_t sequence = 0;
    std::deque<std::string> buffer;
    std::deque<std::string> written;
    bool writeFailed = false;
    // While writing fails, the next try waits for another buffer's worth of events, so a failing
    // disk is not asked (and the whole buffer not rebuilt) on every event.
    size_t sendAt = 0;
    size_t dropped = 0;
};

// Built on first use, so it does not depend on the order in which static objects of the program
// are initialised.
SdkState& S() {
    static SdkState state;
    return state;
}

std::string NewSessionId() {
    // Four 32-bit draws give 32 hex digits, which fit the buffer with their terminator.
    std::random_device device;
    char text[40];
    std::snprintf(text, sizeof text, "%08x%08x%08x%08x", device(), device(), device(), device());
    return text;
}

// The local clock as "YYYY-MM-DDThh:mm:ss.mmm".
std::string LocalTimeText() {
    const double local = LocalClock::NowSeconds() - LocalClock::UnixEpochSeconds;
    // Floor rather than truncation keeps the fraction from going negative for times before 1970,
    // so the milliseconds stay within 0 to 999.
    const double whole = std::floor(local);
    const std::time_t seconds = static_cast<std::time_t>(whole);
    std::tm parts{};
    gmtime_r(&seconds, &parts); // already shifted to local time
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", parts.tm_year + 1900,
                  parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec,
                  static_cast<int>((local - whole) * 1000.0) % 1000);
    return text;
}

// Parameters go into an array, which keeps the caller's order and repeated names. The sequence
// number rises with each line built, even if that line is later dropped, so a gap in the file
// shows where events were lost.
std::string EventLine(const std::string& name, const AnalyticsSdkParameters& parameters) {
    SdkState& s = S();
    nlohmann::json params = nlohmann::json::array();
    for (const auto& [key, value] : parameters) {
        nlohmann::json p = {{"name", key}};
        if (const int64_t* i = std::get_if<int64_t>(&value))
            p["type"] = "int", p["value"] = *i;
        else if (const bool* b = std::get_if<bool>(&value))
            p["type"] = "bool", p["value"] = *b;
        else
            p["type"] = "string", p["value"] = std::get<std::string>(value);
        params.push_back(std::move(p));
    }
    nlohmann::json line = {{"event", name},
                           {"params", std::move(params)},
                           {"time", LocalTimeText()},
                           {"session", s.session},
                           {"seq", ++s.sequence}};
    // Invalid UTF-8 in a name or value is replaced rather than refused: a line is always written.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Moves events.jsonl to events.1.jsonl (and older ones up, the oldest dropped).
void Rotate(const fs::path& file) {
    const SdkState& s = S();
    std::error_code error;
    auto numbered = [&](int n) { return s.directory / ("events." + std::to_string(n) + ".jsonl"); };
    fs::remove(numbered(s.config.keptFiles), error);
    // Runs from the highest number down so that no file is overwritten before it has moved. With
    // three kept files, 3 is removed, 2 becomes 3, 1 becomes 2, and the current file then becomes
    // 1.
    for (int n = s.config.keptFiles - 1; n >= 1; --n)
        if (fs::exists(numbered(n), error)) fs::rename(numbered(n), numbered(n + 1), error);
    // Each call sets `error` anew, so the warning concerns this last move only. If it fails, the
    // caller still appends to the file where it is.
    fs::rename(file, numbered(1), error);
    if (error) Log::Warning("Analytics: cannot rotate " + file.string() + ": " + error.message());
}

// An empty or unreadable file counts as ending well, so no stray blank line is put in front of the
// new ones.
bool LastByteIsNewline(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(-1, std::ios::end);
    char last = '\n';
    return !in.get(last) || last == '\n';
}

// Appends the lines and makes them durable; earlier content is never touched.
bool Append(const fs::path& file, const std::string& text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    // write may accept only part of the data, so the loop goes on from where it stopped.
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when the sync failed; success
    // needs both.
    return ::close(fd) == 0 && synced;
}

// These handlers are plain functions so that Reset can remove the same addresses that Start added.
void OnFocus(bool hasFocus) {
    if (!hasFocus) AnalyticsSdk::SendBufferedEvents();
}

void OnPause(bool paused) {
    if (paused) AnalyticsSdk::SendBufferedEvents();
}

void OnQuit() {
    AnalyticsSdk::SendBufferedEvents();
}

} // namespace

void AnalyticsSdk::Start(const fs::path& directory, const AnalyticsSdkConfig& config) {
    // Ends any earlier session first, so the handlers are not added twice. Lines still buffered
    // from it are discarded, not sent; call Shutdown first to keep them.
    Reset();
    SdkState& s = S();
    s.started = true;
    s.directory = directory;
    s.config = config;
    if (s.config.bufferSize == 0) s.config.bufferSize = 1;
    if (s.config.keptFiles < 1) s.config.keptFiles = 1;
    // With room for at least one full buffer, a send is always tried before the limit is reached,
    // so lines are dropped only after a write has failed.
    if (s.config.maxUnsent < s.config.bufferSize) s.config.maxUnsent = s.config.bufferSize;
    s.session = NewSessionId();
    if (!directory.empty()) {
        std::error_code error;
        fs::create_directories(directory, error);
        if (error) Log::Warning("Analytics: cannot create " + directory.string() + ": " + error.message());
    }
    Application::FocusChanged.Add(&OnFocus);
    Application::PauseChanged.Add(&OnPause);
    Application::Quitting.Add(&OnQuit);
}

bool AnalyticsSdk::Started() {
    return S().started;
}

void AnalyticsSdk::ReportEvent(const std::string& name, const AnalyticsSdkParameters& parameters) {
    SdkState& s = S();
    if (!s.started) return;
    if (s.buffer.size() >= s.config.maxUnsent) {
        if (s.dropped == 0)
            Log::Warning("Analytics: cannot write " + FilePath().string() + "; holding the last " +
                         std::to_string(s.config.maxUnsent) + " events and dropping older ones");
        s.buffer.pop_front();
        ++s.dropped;
        // Dropping a line stops the buffer from growing, so the threshold comes down instead. With
        // the defaults, a failure at 1000 lines sets it to 1020, and after 20 more events it meets
        // the size of 1000 and writing is tried again.
        if (s.sendAt > 0) --s.sendAt;
    }
    s.buffer.push_back(EventLine(name, parameters));
    if (s.buffer.size() >= std::max(s.sendAt, s.config.bufferSize)) SendBufferedEvents();
}

// Ignores `sendAt`, so a call from outside ReportEvent tries the disk at once even while writes
// are failing.
void AnalyticsSdk::SendBufferedEvents() {
    SdkState& s = S();
    if (!s.started || s.buffer.empty()) return;
    std::string text;
    for (const std::string& line : s.buffer)
        text += line + "\n";
    if (!s.directory.empty()) {
        const fs::path file = FilePath();
        std::error_code error;
        const uintmax_t size = fs::exists(file, error) ? fs::file_size(file, error) : 0;
        // An empty file is not rotated, so a single batch larger than the cap is still written,
        // and no empty file pushes out an older one.
        if (size > 0 && size + text.size() > s.config.maxFileBytes) Rotate(file);
        // A crash may have left a line without its end: close it off so ours start clean.
        else if (size > 0 && !LastByteIsNewline(file))
            text.insert(0, "\n");
        if (!Append(file, text)) {
            // Kept in the buffer for the next send; said once, not on every event.
            if (!s.writeFailed) Log::Warning("Analytics: cannot write " + file.string());
            s.writeFailed = true;
            // With a buffer size of 20, a first failure at 20 lines puts the next try at 40.
            s.sendAt = s.buffer.size() + s.config.bufferSize;
            return;
        }
        if (s.writeFailed && s.dropped > 0)
            Log::Warning("Analytics: writing works again; " + std::to_string(s.dropped) +
                         " events were dropped unsent");
        s.writeFailed = false;
        s.sendAt = 0;
    }
    // Reached only after a successful append, or straight away when there is no directory and
    // memory is the only destination.
    for (std::string& line : s.buffer) {
        s.written.push_back(std::move(line));
        if (s.written.size() > AnalyticsSdk::KeptWrittenLines) s.written.pop_front();
    }
    s.buffer.clear();
}

size_t AnalyticsSdk::BufferedCount() {
    return S().buffer.size();
}

const std::string& AnalyticsSdk::SessionId() {
    return S().session;
}

// An empty path means that the session writes no file.
fs::path AnalyticsSdk::FilePath() {
    return S().directory.empty() ? fs::path() : S().directory / FileName;
}

// Refers to the live history: a later send changes it and Reset empties it, so copy it to keep a
// snapshot.
const std::deque<std::string>& AnalyticsSdk::WrittenLines() {
    return S().written;
}

size_t AnalyticsSdk::DroppedCount() {
    return S().dropped;
}

void AnalyticsSdk::Shutdown() {
    SendBufferedEvents();
    Reset();
}

// Sends nothing: buffered lines are lost, along with the session id, sequence and counts.
void AnalyticsSdk::Reset() {
    Application::FocusChanged.Remove(&OnFocus);
    Application::PauseChanged.Remove(&OnPause);
    Application::Quitting.Remove(&OnQuit);
    S() = SdkState{};
}

AnalyticsEventsFile AnalyticsEventsFile::Read(const fs::path& file) {
    AnalyticsEventsFile result;
    // A file that cannot be opened yields no lines and no problems, just like an empty one.
    std::ifstream in(file, std::ios::binary);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines are skipped, so reported numbers match the file.
        ++number;
        if (line.empty()) continue;
        // Through the checked reader: a line nested past its depth limit is not a line of ours.
        nlohmann::json parsed;
        try {
            parsed = CheckedJson::Parse(line);
        } catch (const CheckedJson::Error&) {
            parsed = nlohmann::json::value_t::discarded;
        }
        // Only the presence of "event" is required; its value may be of another type.
        if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("event")) {
            result.problems.push_back(file.string() + ":" + std::to_string(number) +
                                      ": not a whole event line (skipped)");
            continue;
        }
        result.lines.push_back(line);
    }
    for (const std::string& problem : result.problems)
        Log::Warning(problem);
    return result;
}

std::vector<std::string> AnalyticsEventsFile::EventNames() const {
    std::vector<std::string> names;
    for (const std::string& line : lines) {
        const auto parsed = nlohmann::json::parse(line, nullptr, false);
        const auto name = parsed.find("event");
        // A name that is not a string becomes an empty one, so the result stays index for index
        // with `lines`.
        names.push_back(name != parsed.end() && name->is_string() ? name->get<std::string>() : std::string());
    }
    return names;
}

} // namespace Engine::Services

namespace {
// Registers Reset, not Shutdown, so a reset through the registry drops unsent lines.
const Engine::StateRegistration Registered{Engine::StateScope::Services, 560,
                                           "Engine::Services::AnalyticsSdk",
                                           &Engine::Services::AnalyticsSdk::Reset};
} // namespace
