/*
 * Finds mutable static variables in C++ text with a small scanner rather than a parser. The source
 * is first reduced to bare code with its line breaks kept, then walked character by character
 * while a stack of scopes records what the open braces mean and a string gathers the text since
 * the last statement boundary. At a semicolon outside an initializer that text is tested as a
 * declaration, and a match is recorded with its kind, name and line. The brace rules and the
 * declaration test depend on each other: whatever text survives a brace is what the test later
 * sees.
 */
#include "Tests/Engine/Core/StaticStateScan.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>

namespace Testing {

namespace {

// The source without comments, string and character literals or preprocessor lines; line
// breaks stay, so lines still count.
std::string Code(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    bool lineStart = true;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        // Whitespace leaves lineStart as it is, so an indented # still opens a directive. A line
        // break after a backslash does not end it but is still copied, which keeps later line
        // numbers right.
        if (lineStart && c == '#') { // a directive, with its continuation lines
            while (i < s.size() && !(s[i] == '\n' && s[i - 1] != '\\')) {
                if (s[i] == '\n') out += '\n';
                ++i;
            }
            out += '\n';
            continue;
        }
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            while (i < s.size() && s[i] != '\n')
                ++i;
            out += '\n';
            lineStart = true;
            continue;
        }
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            for (i += 2; i + 1 < s.size() && !(s[i] == '*' && s[i + 1] == '/'); ++i)
                if (s[i] == '\n') out += '\n';
            ++i;
            continue;
        }
        if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"') { // a raw string
            const size_t open = s.find('(', i);
            // The end mark depends on the delimiter between the quote and the parenthesis: in
            // R"x(a)x" the delimiter is x, so the literal ends at )x" and a plain quote before
            // that is text.
            const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
            const size_t end = s.find(close, open);
            for (size_t k = i; k < end + close.size() && k < s.size(); ++k)
                if (s[k] == '\n') out += '\n';
            out += "\"\"";
            i = end + close.size() - 1;
            continue;
        }
        // The quotes stay and their contents go, so braces and semicolons in a literal cannot
        // disturb the scan; extern "C" becomes extern "", which still reads as a linkage block.
        if (c == '"' || c == '\'') {
            out += c;
            for (++i; i < s.size() && s[i] != c; ++i)
                if (s[i] == '\\') ++i;
            out += c;
            continue;
        }
        out += c;
        if (c == '\n')
            lineStart = true;
        else if (!std::isspace(static_cast<unsigned char>(c)))
            lineStart = false;
    }
    return out;
}

// `text` without what stands between angle brackets (template arguments).
std::string WithoutTemplateArguments(const std::string& text) {
    std::string out;
    // Depth handles nesting: std::map<int, std::vector<int>> m becomes std::map m. Parentheses
    // inside the brackets go too, so std::function<void(int)> f is not taken for a function later.
    int depth = 0;
    for (char c : text) {
        if (c == '<')
            ++depth;
        else if (c == '>' && depth > 0)
            --depth;
        else if (depth == 0)
            out += c;
    }
    return out;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// What an open brace belongs to. Block takes function bodies and whatever fits no other rule;
// Initializer takes braces that are part of a statement, enum bodies included, so their text is
// kept up to the semicolon.
enum class Scope { Namespace, Class, Block, Initializer };

// The character after the word must not continue an identifier: const matches "const int" but not
// "constexpr int".
bool StartsWithWord(const std::string& text, const std::string& word) {
    return text.rfind(word, 0) == 0 &&
           (text.size() == word.size() ||
            !(std::isalnum(static_cast<unsigned char>(text[word.size()])) || text[word.size()] == '_'));
}

// The declaration's variable name when `statement` declares mutable static state in `scope`.
std::optional<std::string> StateName(std::string statement, bool namespaceScope) {
    static const std::regex access(R"(^\s*(public|protected|private)\s*:)");
    // A label ends in a colon, so it stays attached to the declaration after it; the loop removes
    // several in a row.
    while (std::regex_search(statement, access))
        statement = std::regex_replace(statement, access, "");
    statement = std::regex_replace(Trimmed(statement), std::regex(R"(\s+)"), " ");
    if (statement.empty()) return std::nullopt;
    for (const char* word : {"using", "typedef", "template", "friend", "static_assert", "extern", "return",
                             "namespace", "class", "struct", "enum", "union", "delete", "goto"})
        if (StartsWithWord(statement, word)) return std::nullopt;
    bool isStatic = false;
    // Repeats until a pass strips nothing, because specifiers come in different orders: static
    // inline int x loses static in the first pass and inline in the second. On its own, inline
    // does not make a member static here.
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (const char* word : {"inline", "static", "thread_local"}) {
            if (!StartsWithWord(statement, word)) continue;
            isStatic = isStatic || std::string(word) != "inline";
            statement = Trimmed(statement.substr(std::string(word).size()));
            stripped = true;
        }
    }
    if (!namespaceScope && !isStatic) return std::nullopt; // a member or a local of one object or call
    if (StartsWithWord(statement, "const") || StartsWithWord(statement, "constexpr") ||
        StartsWithWord(statement, "constinit") || statement.find("constexpr ") != std::string::npos)
        return std::nullopt;
    // Cuts the statement down to type and name: std::map<int, int> table = {} gives std::map
    // table. With neither = nor { present both finds return npos and the whole text stays.
    std::string declarator = WithoutTemplateArguments(statement);
    declarator = declarator.substr(0, std::min(declarator.find('='), declarator.find('{')));
    if (declarator.find('(') != std::string::npos || declarator.find("operator") != std::string::npos)
        return std::nullopt; // a function
    declarator = std::regex_replace(declarator, std::regex(R"(\[[^\]]*\])"), "");
    // The name must come last with a type before it, which is why array extents were removed
    // above; a lone word gives no match.
    static const std::regex nameAtEnd(R"(^[\w:]+.*[\s*&]([A-Za-z_]\w*)\s*$)");
    std::smatch m;
    if (!std::regex_match(declarator, m, nameAtEnd)) return std::nullopt;
    return m[1].str();
}

} // namespace

std::vector<StaticState> FindStaticState(const std::string& source) {
    const std::string code = Code(source);
    std::vector<StaticState> found;
    std::vector<Scope> scopes;
    std::string statement;
    int line = 1;
    const auto top = [&] { return scopes.empty() ? Scope::Namespace : scopes.back(); };
    const auto atNamespaceScope = [&] {
        for (Scope s : scopes)
            if (s != Scope::Namespace) return false;
        return true;
    };
    static const std::regex namespaceHead(R"((^|\s)(namespace|extern)(\s|$))");
    static const std::regex typeHead(R"(^(template\s*<.*>\s*)?(class|struct|union)\b)");
    static const std::regex enumHead(R"(^enum\b)");
    static const std::regex variableHead(R"([\w>\]]\s*$)");
    for (char c : code) {
        if (c == '\n') ++line;
        if (c == '{') {
            const std::string head = Trimmed(
                std::regex_replace(statement, std::regex(R"(^\s*(public|protected|private)\s*:)"), ""));
            const bool inDeclaration = top() == Scope::Namespace || top() == Scope::Class;
            const std::string bare = WithoutTemplateArguments(head);
            // An = inside angle brackets does not count, so template <class T = int> struct S
            // still opens a class. Operator heads are excluded because operator== contains the
            // sign without assigning.
            const bool assigns =
                bare.find('=') != std::string::npos && bare.find("operator") == std::string::npos;
            // The order of these tests matters: inside an initializer a brace is more initializer,
            // whatever stands before it. Elsewhere a brace either opens a scope and drops its
            // head, or belongs to a value and stays in the statement.
            if (top() == Scope::Initializer) {
                scopes.push_back(Scope::Initializer);
                statement += c;
            } else if (std::regex_search(head, namespaceHead) && inDeclaration) {
                scopes.push_back(Scope::Namespace);
                statement.clear();
            } else if (std::regex_search(head, typeHead) && !assigns) {
                scopes.push_back(Scope::Class);
                statement.clear();
            } else if (std::regex_search(head, enumHead) ||
                       (inDeclaration && (assigns || (bare.find('(') == std::string::npos &&
                                                      std::regex_search(bare, variableHead) &&
                                                      bare.find(' ') != std::string::npos))) ||
                       (top() == Scope::Block && StartsWithWord(head, "static"))) {
                // The head of int x{0} has a space, no parenthesis and a word at its end, so the
                // braces hold a value, while void F() { falls through to Block. Inside a block a
                // leading static is enough, which keeps static auto f = [] { ... }; in one piece,
                // inner semicolons included.
                scopes.push_back(Scope::Initializer);
                statement += c;
            } else {
                scopes.push_back(Scope::Block);
                statement.clear();
            }
            continue;
        }
        if (c == '}') {
            const Scope closed = top();
            if (!scopes.empty()) scopes.pop_back();
            // An initializer's closing brace does not end the statement, so the text runs on to
            // the semicolon. After a class or block the text starts afresh, and the semicolon
            // behind a class body meets an empty statement.
            if (closed == Scope::Initializer)
                statement += c;
            else
                statement.clear();
            continue;
        }
        if (c == ';' && top() != Scope::Initializer) {
            const Scope scope = top();
            const bool namespaceScope = atNamespaceScope();
            if (const auto name = StateName(statement, namespaceScope)) {
                const auto kind = namespaceScope          ? StaticState::Kind::NamespaceScope
                                  : scope == Scope::Class ? StaticState::Kind::Member
                                                          : StaticState::Kind::FunctionLocal;
                found.push_back({kind, *name, line});
            }
            statement.clear();
            continue;
        }
        statement += c;
    }
    return found;
}

std::vector<StaticState> FindStaticStateInFile(const std::filesystem::path& file) {
    // A file that cannot be opened reads as empty text and gives an empty list, as a file without
    // static state does.
    std::ifstream in(file);
    return FindStaticState(std::string(std::istreambuf_iterator<char>(in), {}));
}

} // namespace Testing
