#include "Engine/Core/CheckedJson.h"

#include <algorithm>
#include <vector>

namespace Engine::CheckedJson {

namespace {
using json = nlohmann::json;

// A number the lexer could not hold, met while reading tolerantly: where it ended and its field.
struct NumberOverflow {
    std::size_t position;
    std::string field;
};

// Builds the document like the library's own parser (whose SAX driver keeps its own stack, so
// nothing here recurses), but keeps the path to the value being read, so an overflow or a value
// nested too deep can name its field. Tolerant, a value nested too deep is skipped (read as null)
// and listed instead of refusing the text.
class PathTrackingBuilder {
public:
    PathTrackingBuilder(json& root, std::vector<Unreadable>* unreadable)
        : root_(root), unreadable_(unreadable) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(json::number_integer_t v) { return Put(v); }
    bool number_unsigned(json::number_unsigned_t v) { return Put(v); }
    bool number_float(json::number_float_t v, const json::string_t&) { return Put(v); }
    bool string(json::string_t& v) { return Put(std::move(v)); }
    bool binary(json::binary_t& v) { return Put(json::binary(std::move(v))); }
    bool start_object(std::size_t) { return Open(json::object(), false); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(json::array(), true); }
    bool end_array() { return Close(); }
    bool key(json::string_t& k) {
        if (skipping_ == 0) frames_.back().key = k;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const json::exception& e) {
        if (e.id == 406) { // number overflow: the lexer read a number, the path says where
            if (unreadable_) throw NumberOverflow{position, Path()};
            throw Error("field \"" + Path() + "\" holds a number too large to read (" + e.what() + ")");
        }
        throw Error("not valid JSON at byte " + std::to_string(position) + " (" + e.what() + ")");
    }

private:
    // The pointer leads into the tree being built. It stays valid because a parent array grows
    // only after the child's frame is popped.
    struct Frame {
        json* value;
        bool array;
        std::size_t index = 0;
        std::string key;
    };

    // Where the next value goes: the root, the next array element, or the current key.
    json* Slot() {
        if (frames_.empty()) return &root_;
        Frame& f = frames_.back();
        if (f.array) {
            f.value->push_back(nullptr);
            return &f.value->back();
        }
        return &(*f.value)[f.key];
    }
    void Advance() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    }
    template <class V> bool Put(V&& v) {
        if (skipping_ > 0) return true;
        *Slot() = json(std::forward<V>(v));
        Advance();
        return true;
    }
    bool Open(json container, bool array) {
        if (skipping_ > 0) {
            ++skipping_;
            return true;
        }
        if (frames_.size() >= static_cast<std::size_t>(MaxDepth)) {
            const std::string why = "is nested deeper than " + std::to_string(MaxDepth) + " levels";
            if (!unreadable_) throw Error("field \"" + Path() + "\" " + why);
            unreadable_->push_back({Path(), why});
            Put(nullptr);
            skipping_ = 1;
            return true;
        }
        json* slot = Slot();
        *slot = std::move(container);
        frames_.push_back({slot, array, 0, {}});
        return true;
    }
    bool Close() {
        if (skipping_ > 0) {
            --skipping_;
            return true;
        }
        frames_.pop_back();
        Advance();
        return true;
    }
    std::string Path() const {
        std::string path;
        for (const Frame& f : frames_) {
            if (f.array) {
                path += '[';
                path += std::to_string(f.index);
                path += ']';
            } else {
                if (!path.empty()) path += '.';
                path += f.key;
            }
        }
        return path.empty() ? "(top level)" : path;
    }

    json& root_;
    std::vector<Unreadable>* unreadable_;
    std::vector<Frame> frames_;
    // Depth inside a skipped value; 0 while building.
    int skipping_ = 0;
};

json ParseWith(std::string_view text, std::vector<Unreadable>* unreadable) {
    json root;
    PathTrackingBuilder builder(root, unreadable);
    try {
        json::sax_parse(text, &builder);
    } catch (const json::exception& e) {
        throw Error(std::string("not valid JSON (") + e.what() + ")");
    }
    return root;
}

bool IsNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Overwrites the number that ends at `position` with null (padded with spaces, so every later
// position stays put); false when no number token is found there.
bool BlankNumber(std::string& text, std::size_t position) {
    std::size_t end = std::min(position, text.size());
    while (end > 0 && !IsNumberCharacter(text[end - 1]) && position - end < 4)
        --end;
    std::size_t start = end;
    while (start > 0 && IsNumberCharacter(text[start - 1]))
        --start;
    // The shortest number past a double's range ("1e309") is five characters.
    if (end - start < 4) return false;
    text.replace(start, end - start, "null" + std::string(end - start - 4, ' '));
    return true;
}

const json* FirstUnfitNumber(const json& value, int depth = 0) {
    if (value.is_number_float()) {
        const double d = value.get<double>();
        return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max() ? nullptr : &value;
    }
    if (value.is_number_integer()) {
        if (value.is_number_unsigned())
            return value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                       ? &value
                       : nullptr;
        const auto i = value.get<std::int64_t>();
        return i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max() ? &value : nullptr;
    }
    // A document from Parse is never deeper; one built in code gets the same bound.
    if (value.is_structured() && depth < MaxDepth)
        for (const auto& element : value)
            if (const json* unfit = FirstUnfitNumber(element, depth + 1)) return unfit;
    return nullptr;
}
} // namespace

json Parse(std::string_view text) {
    return ParseWith(text, nullptr);
}

json ParseKeepingWhatFits(std::string_view text, std::vector<Unreadable>& unreadable) {
    // The library's lexer stops at a number it cannot hold: blank it out and read again. A file
    // full of them is refused whole rather than read over and over.
    constexpr int maxOverflows = 64;
    std::string patched(text);
    std::vector<Unreadable> overflows;
    for (;;) {
        std::vector<Unreadable> deep;
        try {
            json root = ParseWith(patched, &deep);
            unreadable = std::move(overflows);
            unreadable.insert(unreadable.end(), deep.begin(), deep.end());
            return root;
        } catch (const NumberOverflow& overflow) {
            if (overflows.size() >= maxOverflows || !BlankNumber(patched, overflow.position))
                throw Error("field \"" + overflow.field + "\" holds a number too large to read");
            overflows.push_back({overflow.field, "holds a number too large to read"});
        }
    }
}

std::string Shown(const json& value) {
    std::string text = value.dump();
    // Long values are cut to 40 bytes plus dots to keep messages short.
    return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

bool ReadCount(const json& value, int& out, int min, int max, std::string* problem) {
    // Reading into a local leaves out unchanged when the number is valid but outside the bounds.
    // With bounds 1 to 64, 500 gives "is 500, outside the allowed 1 to 64".
    int n = 0;
    if (!ReadNumber(value, n, problem)) return false;
    if (n < min || n > max) {
        if (problem)
            *problem = "is " + std::to_string(n) + ", outside the allowed " + std::to_string(min) + " to " +
                       std::to_string(max);
        return false;
    }
    out = n;
    return true;
}

std::string RefusalReason(const json& value) {
    // Meant for a value already refused: it explains and does not decide. For [1, 1e39, 2] it
    // names 1e+39; a list of fitting numbers with the wrong length gets the general reason.
    if (const json* unfit = FirstUnfitNumber(value))
        return "holds " + Shown(*unfit) + ", a number that does not fit its field";
    return "has the wrong kind of value";
}

} // namespace Engine::CheckedJson
