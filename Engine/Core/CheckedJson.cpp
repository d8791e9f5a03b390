/*
 * Parses JSON text through event callbacks that build the document while a stack of open
 * containers records the current position. That stack lets a number overflow be reported by field.
 * The other functions check values already parsed and word the reasons for refusing them.
 * Exceptions the library raises during parsing leave as Error.
 */
#include "Engine/Core/CheckedJson.h"

#include <vector>

namespace Engine::CheckedJson {

namespace {
using json = nlohmann::json;

// Builds the document like the library's own parser, but keeps the path to the value being
// read, so an overflow can name its field.
class PathTrackingBuilder {
public:
    explicit PathTrackingBuilder(json& root) : root_(root) {}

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
    // The key is kept until the next one replaces it, so it both places the coming value and names
    // it if reading that value fails.
    bool key(json::string_t& k) {
        frames_.back().key = k;
        return true;
    }
    // Throwing ends the parse at once, so Parse needs no check of the result. In {"tiles": [1,
    // 1e400]} the index is already 1 when the overflow is met, giving "tiles[1]".
    bool parse_error(std::size_t position, const std::string&, const json::exception& e) {
        if (e.id == 406) // number overflow: the lexer read a number, the path says where
            throw Error("field \"" + Path() + "\" holds a number too large to read (" + e.what() + ")");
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
        // A repeated key reaches the same slot, so the last value wins.
        return &(*f.value)[f.key];
    }
    // The index counts finished elements, which makes it the position of the element being read.
    void Advance() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    }
    template <class V> bool Put(V&& v) {
        *Slot() = json(std::forward<V>(v));
        Advance();
        return true;
    }
    bool Open(json container, bool array) {
        // The slot is taken before the new frame is pushed, since Slot looks at the top frame and
        // must see the parent.
        json* slot = Slot();
        *slot = std::move(container);
        frames_.push_back({slot, array, 0, {}});
        return true;
    }
    bool Close() {
        // Popping comes first so that Advance counts the closed container in its parent.
        frames_.pop_back();
        Advance();
        return true;
    }
    std::string Path() const {
        std::string path;
        for (const Frame& f : frames_) {
            if (f.array)
                path += "[" + std::to_string(f.index) + "]";
            else
                path += (path.empty() ? "" : ".") + f.key;
        }
        return path.empty() ? "(top level)" : path;
    }

    json& root_;
    std::vector<Frame> frames_;
};

// Searches depth first and returns a pointer into the given value, or null when no number is out
// of range. Whole numbers are held to the int range, others to the float range.
const json* FirstUnfitNumber(const json& value) {
    if (value.is_number_float()) {
        const double d = value.get<double>();
        return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max() ? nullptr : &value;
    }
    if (value.is_number_integer()) {
        // Unsigned values are tested apart because one above the int64 maximum would turn negative
        // if read as signed.
        if (value.is_number_unsigned())
            return value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                       ? &value
                       : nullptr;
        const auto i = value.get<std::int64_t>();
        return i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max() ? &value : nullptr;
    }
    if (value.is_structured())
        for (const auto& element : value)
            if (const json* unfit = FirstUnfitNumber(element)) return unfit;
    return nullptr;
}
} // namespace

json Parse(std::string_view text) {
    json root;
    PathTrackingBuilder builder(root);
    try {
        json::sax_parse(text, &builder);
    } catch (const json::exception& e) {
        throw Error(std::string("not valid JSON (") + e.what() + ")");
    }
    return root;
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
