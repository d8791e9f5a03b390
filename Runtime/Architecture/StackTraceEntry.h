// The debug record of one channel raise: a random id, the time, the call stack and, when the raise
// carried one, the raised value. Only the debug tooling records them; the game build keeps none.
#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <typeinfo>

namespace SOArchitecture {

// A raised value kept for a debug record: the value itself (boxed) and its text.
struct DebugValue {
    std::any value;
    std::string text = "null";

    template <class T> static DebugValue Of(const T& v) {
        DebugValue boxed;
        boxed.value = v;
        if constexpr (std::is_pointer_v<T>) {
            if (!v) return boxed;
        }
        if constexpr (requires(std::ostream & os) { os << v; }) {
            std::ostringstream os;
            if constexpr (std::same_as<T, bool>) os << std::boolalpha;
            os << v;
            boxed.text = os.str();
        } else {
            boxed.text = typeid(T).name();
        }
        return boxed;
    }
};

class StackTraceEntry {
public:
    explicit StackTraceEntry(std::string stackTrace);
    StackTraceEntry(std::string stackTrace, DebugValue value);

    // Capture the current call stack.
    static StackTraceEntry Create();
    static StackTraceEntry Create(DebugValue value);

    // "[hh:mm:ss] [value] stack" with a value, "[hh:mm:ss] stack" without.
    std::string ToString() const;
    explicit operator std::string() const { return ToString(); }

    // Entries are the same record when their ids match.
    bool operator==(const StackTraceEntry& other) const { return id == other.id; }

    int32_t id;
    float time;
    std::string stackTrace;
    DebugValue value;
    bool constructedWithValue;
};

// Formats seconds as a time span, "hh:mm:ss" (hours wrap at a day, as a span's hour field does).
std::string FormatTimeSpan(float seconds);

// The call-stack text of the caller.
std::string CurrentStackTrace();

} // namespace SOArchitecture

template <> struct std::hash<SOArchitecture::StackTraceEntry> {
    size_t operator()(const SOArchitecture::StackTraceEntry& e) const noexcept {
        return std::hash<int32_t>()(e.id);
    }
};
