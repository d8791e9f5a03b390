/*
 * Scans C++ source as plain text, without a parser, for the string literals the player sees and
 * for those that name string-table keys. Both scans first blank the comments in place, so offsets
 * and line numbers still match the source they were given, then work on that copy. One finds calls
 * by name, splits their arguments and collects the literals in the shown one; the other goes by
 * the code before a literal and by its dotted form. Separate helpers list and read the files.
 */
#include "Tests/Texts/SourceTexts.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace Testing::Texts {

namespace {

// The calls that show a text, with the index of the argument that is the text.
struct TextCall {
    const char* name;
    size_t argument;
};
// Indexes count from 0, so 5 means the sixth argument. The scan knows nothing of the real
// signatures, so a text argument that moves needs its index changed here.
constexpr TextCall TextCalls[] = {
    {"SetText", 0},    // Engine::UI::Text
    {"Label", 1},      // Scenes::UiKit
    {"PillFor", 1},    // Scenes::UiKit
    {"PillButton", 5}, // Scenes::UiKit
};

struct Quoted {
    size_t at; // the opening quote
    std::string text;
};

bool IdentifierChar(char c) {
    // The cast matters because std::isalnum is undefined for negative values, which bytes outside
    // ASCII have where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The end of the string or character literal opening at `at` (one past its closing quote).
size_t LiteralEnd(const std::string& s, size_t at) {
    const char quote = s[at];
    size_t i = at + 1;
    // An escape counts as two characters, so an escaped quote does not end the literal: "a\"b"
    // opening at 0 gives 6. An unclosed literal ends at the end of the text.
    while (i < s.size() && s[i] != quote)
        i += s[i] == '\\' ? 2 : 1;
    return std::min(i + 1, s.size());
}

// `source` with every comment blanked (newlines kept), literals untouched.
std::string WithoutComments(const std::string& source) {
    std::string out = source;
    size_t i = 0;
    while (i < out.size()) {
        if (out[i] == '"' || out[i] == '\'') {
            // A raw string: R"tag( ... )tag".
            if (out[i] == '"' && i > 0 && out[i - 1] == 'R') {
                // Backslashes and quotes are plain text in a raw string, so its end is found by
                // its own closing mark: for R"x(a)x" that is )x" and the scan resumes after it.
                const size_t open = out.find('(', i);
                const std::string close = ")" + out.substr(i + 1, open - i - 1) + "\"";
                const size_t end = out.find(close, open);
                i = end == std::string::npos ? out.size() : end + close.size();
                continue;
            }
            i = LiteralEnd(out, i);
        } else if (out.compare(i, 2, "//") == 0) {
            while (i < out.size() && out[i] != '\n')
                out[i++] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            // An unclosed comment makes find return npos; min then picks size - 2, and adding 2
            // blanks up to the end of the text.
            const size_t end = std::min(out.find("*/", i + 2), out.size() - 2) + 2;
            for (; i < end; ++i)
                if (out[i] != '\n') out[i] = ' ';
        } else {
            ++i;
        }
    }
    return out;
}

std::vector<Quoted> StringsIn(const std::string& code, size_t begin, size_t end) {
    std::vector<Quoted> found;
    for (size_t i = begin; i < end;) {
        // Character literals are stepped over so that a quote written as '"' does not open a
        // string.
        if (code[i] == '\'') {
            i = LiteralEnd(code, i);
        } else if (code[i] == '"') {
            const size_t close = LiteralEnd(code, i);
            // `close` is one past the closing quote, so both quotes come off the length: "ab" at 0
            // has close 4 and length 2.
            found.push_back({i, code.substr(i + 1, close - i - 2)});
            i = close;
        } else {
            ++i;
        }
    }
    return found;
}

// The argument ranges of the call whose '(' is at `open`.
std::vector<std::pair<size_t, size_t>> Arguments(const std::string& code, size_t open) {
    std::vector<std::pair<size_t, size_t>> arguments;
    // The opening bracket itself raises the depth to 1, so only commas at depth 1 separate
    // arguments. In f(a, g(b, c)) the comma inside g is at depth 2, which leaves two arguments. An
    // empty pair of brackets still yields one empty range.
    int depth = 0;
    size_t start = open + 1;
    for (size_t i = open; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"' || c == '\'') {
            // One less than the literal's end, because the loop's own ++i then lands just past it.
            i = LiteralEnd(code, i) - 1;
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) {
                arguments.emplace_back(start, i);
                break;
            }
        } else if (c == ',' && depth == 1) {
            arguments.emplace_back(start, i);
            start = i + 1;
        }
    }
    return arguments;
}

// Whether a literal, read as the player would see it, holds a word: escapes and rich-text tags
// are no words; accented Latin letters written as they are count.
bool HoldsALetter(const std::string& literal) {
    static const std::regex escapes(R"(\\(u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|x[0-9A-Fa-f]+|.))");
    static const std::regex tags("<[^<>]*>");
    // Escapes go first, then tags, each leaving a space: \n<b>{0}</b> comes down to spaces and
    // {0}, so it holds no word.
    const std::string shown = std::regex_replace(std::regex_replace(literal, escapes, " "), tags, " ");
    return std::any_of(shown.begin(), shown.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes 0xC3 to 0xC9 are the UTF-8 lead bytes for U+00C0 to U+027F, which is how accented
        // Latin letters are recognised one byte at a time.
        return std::isalpha(u) || (u >= 0xC3 && u <= 0xC9);
    });
}

int LineOf(const std::string& code, size_t at) {
    return 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<long>(at), '\n'));
}

// Only leading whitespace goes, which is enough for IsKeyArgument because it tests just the start.
std::string Trimmed(const std::string& code, size_t begin, size_t end) {
    while (begin < end && std::isspace(static_cast<unsigned char>(code[begin])))
        ++begin;
    return code.substr(begin, end - begin);
}

bool IsKeyArgument(const std::string& argument) {
    return argument.rfind("Key{", 0) == 0 || argument.rfind("Key {", 0) == 0;
}

// Each place `name(` is called in `code`: the position of its '('.
std::vector<size_t> CallsOf(const std::string& code, const std::string& name) {
    std::vector<size_t> opens;
    for (size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
        // A name that is the tail of a longer identifier is no call. The check for '(' below rules
        // out longer names the other way, such as SetTextKey when looking for SetText.
        if (at > 0 && IdentifierChar(code[at - 1])) continue;
        size_t i = at + name.size();
        while (i < code.size() && std::isspace(static_cast<unsigned char>(code[i])))
            ++i;
        if (i < code.size() && code[i] == '(') opens.push_back(i);
    }
    return opens;
}

} // namespace

std::vector<Literal> ShownLiterals(const std::string& source, const std::string& file) {
    const std::string code = WithoutComments(source);
    std::vector<Literal> found;
    for (const TextCall& call : TextCalls) {
        for (size_t open : CallsOf(code, call.name)) {
            const auto arguments = Arguments(code, open);
            // A call with too few arguments has no text at this index.
            if (arguments.size() <= call.argument) continue;
            const auto [begin, end] = arguments[call.argument];
            if (IsKeyArgument(Trimmed(code, begin, end))) continue;
            // One argument can give several results, as with the two branches of a conditional.
            // Results are grouped by the order of TextCalls, not by line.
            for (const Quoted& q : StringsIn(code, begin, end))
                if (HoldsALetter(q.text)) found.push_back({file, LineOf(code, q.at), call.name, q.text});
        }
    }
    return found;
}

std::vector<Literal> KeyLiterals(const std::string& source, const std::string& file,
                                 const std::vector<std::string>& namespaces) {
    const std::string code = WithoutComments(source);
    std::vector<Literal> found;
    // Offsets of the literals already reported. Key{"ui.play"} can match both passes below but is
    // added once, while the same key written in two places is added twice.
    std::vector<size_t> seen;
    auto add = [&](const Quoted& q, const char* how) {
        if (std::find(seen.begin(), seen.end(), q.at) != seen.end()) return;
        seen.push_back(q.at);
        found.push_back({file, LineOf(code, q.at), how, q.text});
    };
    static const std::regex keyed(
        R"(\bKey\s*\{\s*(?=")|\bSetTextKey\s*\(\s*(?=")|\bLocalization::(Text|Format)\s*\(\s*(?="))");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), keyed); it != std::sregex_iterator();
         ++it) {
        // The lookahead leaves the quote out of the match, so the match's end is exactly the
        // opening quote that LiteralEnd and StringsIn need.
        const size_t at = static_cast<size_t>(it->position() + it->length());
        const auto quoted = StringsIn(code, at, LiteralEnd(code, at));
        if (!quoted.empty()) add(quoted.front(), "key");
    }
    // The first group cannot contain a dot, so "ui.menu.play" is checked against the namespaces as
    // "ui". Digits and capitals do not match.
    static const std::regex dotted(R"(^([a-z_]+)\.[a-z_.]+$)");
    for (const Quoted& q : StringsIn(code, 0, code.size())) {
        std::smatch m;
        if (std::regex_match(q.text, m, dotted) &&
            std::find(namespaces.begin(), namespaces.end(), m[1].str()) != namespaces.end())
            add(q, "key");
    }
    return found;
}

std::vector<std::filesystem::path> GameSources(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    // A missing folder throws here, since the iterator is made without an error code.
    for (const char* folder : {"Engine", "Runtime", "Scenes", "App"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
        }
    // Directory order is unspecified; sorting makes the list repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace Testing::Texts
