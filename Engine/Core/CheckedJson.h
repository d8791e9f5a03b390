// Checked reading of JSON from files: parsing that names the field a number too large for any
// type sits in, and number reads that refuse what does not fit the field's type (a float past
// the float range, an integer out of range, a count past its bound) instead of turning it into
// infinity or a wrapped value. Every loader of content or save data reads through these, so
// the JSON library's exceptions (parse errors, overflows, type errors) never escape a loader.
// Depends on nlohmann-json only.
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine::CheckedJson {

// What a parse or a read refused; the message names the field (a path such as
// "tiles[2].points[0].position[1]") where it is known, never the file: callers add that.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Arrays and objects nested deeper than this are refused before anything walks them: every
// reader of the document recurses, and no file of the game needs more than a handful of levels.
inline constexpr int MaxDepth = 64;

// Throws Error on malformed text, a number no type can hold (1e400) or nesting past MaxDepth,
// naming the field.
nlohmann::json Parse(std::string_view text);

// A value ParseKeepingWhatFits could not read: its field and why.
struct Unreadable {
    std::string field;
    std::string reason;
};

// Like Parse, but a value nested past MaxDepth or a number no type can hold reads as null and is
// listed in `unreadable`, so the rest of the document stays usable (the save store keeps every
// other entry). Malformed text still throws Error.
nlohmann::json ParseKeepingWhatFits(std::string_view text, std::vector<Unreadable>& unreadable);

// Wraps any exception of the JSON library thrown by `read` into Error, so code that reads
// values with the library's own accessors cannot let one escape.
template <class F> decltype(auto) Guard(F&& read) {
    try {
        return read();
    } catch (const nlohmann::json::exception& e) {
        throw Error(e.what());
    }
}

std::string Shown(const nlohmann::json& value);

// Reads a number into T. False, with `problem` saying why ("is 1e+39, which does not fit a
// float"), when the value is not a number, not a whole number for an integer type, or out of T's
// range.
template <class T> bool ReadNumber(const nlohmann::json& value, T& out, std::string* problem = nullptr) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    auto refuse = [&](const std::string& why) {
        if (problem) *problem = why;
        return false;
    };
    if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) return refuse("has the wrong kind of value (a number is needed)");
        const double d = value.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            return refuse("is " + Shown(value) + ", which does not fit a " +
                          (sizeof(T) == sizeof(float) ? "float" : "double"));
        out = static_cast<T>(d);
        return true;
    } else {
        if (!value.is_number_integer())
            return refuse("has the wrong kind of value (a whole number is needed)");
        const auto outside = [&] {
            return refuse("is " + Shown(value) + ", outside the range " +
                          std::to_string(std::numeric_limits<T>::min()) + " to " +
                          std::to_string(std::numeric_limits<T>::max()));
        };
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return outside();
            out = static_cast<T>(u);
            return true;
        }
        const auto i = value.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (i < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                i > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                return outside();
        } else {
            if (i < 0 || static_cast<std::uint64_t>(i) > std::numeric_limits<T>::max()) return outside();
        }
        out = static_cast<T>(i);
        return true;
    }
}

// A count or size the game allocates from: a whole number in [min, max].
bool ReadCount(const nlohmann::json& value, int& out, int min, int max, std::string* problem = nullptr);

// Why a value of a composite field (a vector, a colour, a list) was refused: the first number in
// it that fits no float, else "has the wrong kind of value".
std::string RefusalReason(const nlohmann::json& value);

} // namespace Engine::CheckedJson
