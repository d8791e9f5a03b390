/*
 * Builds the debug record of a raise: the Create functions capture the call stack as text, and the
 * constructors add a random id and the current time. ToString later puts the time and any value in
 * front of that stack.
 */
#include "Runtime/Architecture/StackTraceEntry.h"

#include "Engine/Core/Time.h"

#include <execinfo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <random>

namespace SOArchitecture {

namespace {

// Its own stream, so debug records never shift the game's seeded random draws.
int32_t DrawId() {
    static std::mt19937 engine{std::random_device{}()};
    // Whole signed range, upper bound excluded.
    std::uniform_int_distribution<int64_t> range(std::numeric_limits<int32_t>::min(),
                                                 int64_t(std::numeric_limits<int32_t>::max()) - 1);
    // The distribution includes both of its ends, so the minus one above is what keeps the maximum
    // out.
    return static_cast<int32_t>(range(engine));
}

float Now() {
    return static_cast<float>(Engine::Time::TimeSinceStart());
}

} // namespace

StackTraceEntry::StackTraceEntry(std::string trace)
    : id(DrawId()), time(Now()), stackTrace(std::move(trace)), constructedWithValue(false) {}

StackTraceEntry::StackTraceEntry(std::string trace, DebugValue raised)
    : id(DrawId()), time(Now()), stackTrace(std::move(trace)), value(std::move(raised)),
      constructedWithValue(true) {}

StackTraceEntry StackTraceEntry::Create() {
    return StackTraceEntry(CurrentStackTrace());
}

StackTraceEntry StackTraceEntry::Create(DebugValue raised) {
    return StackTraceEntry(CurrentStackTrace(), std::move(raised));
}

std::string StackTraceEntry::ToString() const {
    std::string text;
    text.append("[").append(FormatTimeSpan(time)).append("] ");
    if (constructedWithValue) text.append("[").append(value.text).append("] ");
    return text.append(stackTrace);
}

std::string FormatTimeSpan(float seconds) {
    // Casting NaN or infinity to long is undefined, so those print as 00:00:00. The sign is
    // dropped, and 90061.5 gives 01:01:01 because the full day is lost.
    const long total = std::isfinite(seconds) ? std::labs(static_cast<long>(seconds)) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", (total / 3600) % 24, (total / 60) % 60, total % 60);
    return text;
}

std::string CurrentStackTrace() {
    void* frames[32];
    const int count = backtrace(frames, 32);
    // The array and its strings share one malloc'ed block, so a single free releases both. On
    // failure the pointer is null and the text stays empty.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    std::string text;
    // Frame 0 is this function.
    for (int i = 1; symbols && i < count; ++i) {
        text += symbols.get()[i];
        text += '\n';
    }
    return text;
}

} // namespace SOArchitecture
