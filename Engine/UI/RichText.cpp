/*
 * Turns label text into runs of one style each. The bytes are decoded to code points first, then
 * scanned for angle brackets; plain stretches are appended in the style in force, and each
 * accepted tag changes that style for what follows. Open sizes and colours are stacks and bold is
 * a counter, so each kind of tag closes independently of the others.
 */
#include "Engine/UI/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

namespace Engine::UI {

namespace {

// Matching is exact, and the table is lower case; it works for any case in the markup because
// ParseRichText lowers the tag first.
std::optional<Color> NamedColor(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Color>, 12> names{{
        {"white", Color::White()},
        {"black", Color::Black()},
        {"red", Color::Red()},
        {"green", Color::Green()},
        {"blue", Color::Blue()},
        {"yellow", Color::Yellow()},
        {"orange", {1.f, 0.5f, 0.f, 1.f}},
        {"purple", {0.63f, 0.13f, 0.94f, 1.f}},
        {"grey", Color::Gray()},
        {"gray", Color::Gray()},
        {"cyan", {0.f, 1.f, 1.f, 1.f}},
        {"magenta", {1.f, 0.f, 1.f, 1.f}},
    }};
    for (const auto& [n, c] : names)
        if (n == name) return c;
    return std::nullopt;
}

std::string_view Unquote(std::string_view v) {
    // The length check stops a lone quote character from counting as both the opening and the
    // closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// A size value: "40", "40px" (absolute) or "60%" (of `current`).
std::optional<float> ParseSize(std::string_view v, float current) {
    v = Unquote(v);
    bool percent = false;
    if (v.ends_with('%')) {
        percent = true;
        v.remove_suffix(1);
    } else if (v.ends_with("px")) {
        v.remove_suffix(2);
    }
    float number = 0.f;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), number);
    // The whole remainder must be a number: "40abc", an out-of-range value or a negative one is
    // refused, and the tag then stays visible as text.
    if (v.empty() || ec != std::errc() || end != v.data() + v.size() || number < 0.f) return std::nullopt;
    return percent ? current * number / 100.f : number;
}

std::optional<Color> ParseColor(std::string_view v) {
    v = Unquote(v);
    if (v.starts_with('#')) return Color::FromHex(v);
    return NamedColor(v);
}

struct Parser {
    TextStyle base;
    // Holds absolute sizes, with percentages already resolved when the tag opened.
    std::vector<float> sizes;
    std::vector<Color> colors;
    int bold = 0;
    std::vector<TextRun> runs;

    TextStyle Current() const {
        TextStyle s = base;
        if (!sizes.empty()) s.size = sizes.back();
        if (!colors.empty()) s.color = colors.back();
        // A base style that is bold stays bold, since closing tags only lower the counter.
        s.bold = base.bold || bold > 0;
        return s;
    }

    void Append(std::u32string_view text) {
        if (text.empty()) return;
        const TextStyle style = Current();
        // Text in an unchanged style extends the last run, so "a<b></b>b" gives one run, not two.
        if (runs.empty() || !(runs.back().style == style)) runs.push_back({{}, style});
        runs.back().text.append(text);
    }

    // True when `tag` (without the angle brackets) is markup, applied.
    bool Apply(std::string_view tag) {
        if (tag == "b") return ++bold, true;
        if (tag == "/b") {
            // A stray closing tag is still consumed, and the counter never goes below zero.
            if (bold > 0) --bold;
            return true;
        }
        if (tag == "/size") {
            if (!sizes.empty()) sizes.pop_back();
            return true;
        }
        if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
            return true;
        }
        if (tag.starts_with("size=")) {
            // Percentages compound: with a base of 32, two nested <size=50%> tags give 16 and then
            // 8.
            auto size = ParseSize(tag.substr(5), Current().size);
            if (!size) return false;
            sizes.push_back(*size);
            return true;
        }
        if (tag.starts_with("color=")) {
            auto color = ParseColor(tag.substr(6));
            if (!color) return false;
            colors.push_back(*color);
            return true;
        }
        return false;
    }
};

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot start a sequence.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + extra >= text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The shift keeps only the lead byte's payload: five, four or three bits for one, two or
        // three extra bytes. For C3 A9 that is 3, and 3 * 64 + 0x29 gives U+00E9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc >> 6) != 0x2) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Only the lead byte is skipped, so the byte that broke the sequence is read afresh:
            // C3 41 yields U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::vector<TextRun> PlainText(std::string_view text, const TextStyle& base) {
    if (text.empty()) return {};
    return {TextRun{DecodeUtf8(text), base}};
}

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base) {
    Parser parser{base, {}, {}, 0, {}};
    const std::u32string cps = DecodeUtf8(text);
    size_t start = 0; // first code point not yet appended
    for (size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] != U'<') continue;
        const size_t close = cps.find(U'>', i + 1);
        // Without a later '>' no further tag can exist; the rest is appended after the loop.
        if (close == std::u32string::npos) break;
        std::string tag;
        bool ascii = true;
        for (size_t k = i + 1; k < close && ascii; ++k) {
            if (cps[k] > 0x7F)
                ascii = false;
            else
                tag.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(cps[k]))));
        }
        // Spaces are dropped anywhere in the tag, so "< size = 40 >" reads as "size=40".
        std::erase(tag, ' ');
        if (!ascii || tag.empty()) continue;
        // The text before the tag keeps the style in effect before it; a tag that does not
        // apply stays in the text from `start` on.
        parser.Append(std::u32string_view(cps.data() + start, i - start));
        start = i;
        // After a refusal the scan resumes just past this '<', so in "a < b <b>c" the real tag
        // inside the failed match is still found.
        if (!parser.Apply(tag)) continue;
        start = close + 1;
        // The loop's increment then steps past the '>'.
        i = close;
    }
    parser.Append(std::u32string_view(cps.data() + start, cps.size() - start));
    return parser.runs;
}

} // namespace Engine::UI
