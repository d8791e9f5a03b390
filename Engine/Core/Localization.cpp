/*
 * Looks up display texts by key in per-language JSON tables, falling back from the current
 * language to English and then to the key itself. One static state holds the current language, a
 * revision counter, the tables read so far and the messages already logged. Changing the language
 * only swaps the name and moves the counter; a table is read from disk at its first lookup and
 * then kept until Reset. Problems with a table are logged once and leave it empty or short of some
 * keys, so lookups still return something to show.
 */
#include "Engine/Core/Localization.h"

#include "Engine/Core/AssetFolder.h"
#include "Engine/Core/CheckedJson.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace Engine {

namespace {

// The transparent comparator lets a string_view key be looked up without building a std::string
// first.
struct Table {
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, std::string, std::less<>> content;
};

struct State {
    std::string systemLanguage = Localization::Fallback;
    std::string language = Localization::Fallback;
    int revision = 0;
    std::map<std::string, Table, std::less<>> tables; // read on first use
    std::set<std::string, std::less<>> said;          // messages given once
};

State& S() {
    static State state;
    return state;
}

// Messages are told apart by their full text, so the same missing key is reported once per
// language file, however often it is drawn.
void SayOnce(LogLevel level, const std::string& message) {
    if (S().said.insert(message).second) Log::Write(level, message);
}

std::filesystem::path TablePath(const std::string& language) {
    return AssetFolder::Get("Resources/Text/" + language + ".json");
}

// Reads the string pairs of `field`; a value that is not a text is refused, naming the key.
void ReadPairs(const nlohmann::json& root, const char* field, const std::string& file,
               std::map<std::string, std::string, std::less<>>& out) {
    const auto it = root.find(field);
    // An absent field is silently fine here; ReadTable insists on "texts" itself, which leaves
    // "content" optional.
    if (it == root.end()) return;
    if (!it->is_object()) {
        SayOnce(LogLevel::Error,
                file + ": \"" + field + "\" is not an object of texts; its texts are not used");
        return;
    }
    for (const auto& [key, value] : it->items()) {
        // One bad value costs only its own key; the other pairs of the field are still taken.
        if (value.is_string())
            out.emplace(key, value.get<std::string>());
        else
            SayOnce(LogLevel::Error, file + ": " + field + "." + key + " " + CheckedJson::Shown(value) +
                                         " is not a text; the key is not used");
    }
}

Table ReadTable(const std::string& language) {
    Table table;
    const std::string file = Localization::TableFile(language);
    std::ifstream in(TablePath(language), std::ios::binary);
    if (!in) {
        SayOnce(LogLevel::Error,
                file + ": cannot read the string table (missing?); " +
                    (language == Localization::Fallback ? "texts show their keys" : "English is shown"));
        return table;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        const nlohmann::json root = CheckedJson::Parse(text.str());
        if (!root.is_object()) throw CheckedJson::Error("the table is not a JSON object");
        if (!root.contains("texts")) throw CheckedJson::Error("it has no \"texts\"");
        CheckedJson::Guard([&] {
            ReadPairs(root, "texts", file, table.texts);
            ReadPairs(root, "content", file, table.content);
            return 0;
        });
    } catch (const CheckedJson::Error& e) {
        SayOnce(LogLevel::Error,
                file + ": damaged string table (" + e.what() + "); " +
                    (language == Localization::Fallback ? "texts show their keys" : "English is shown"));
        // A fresh table is returned, not the partly filled one, so a table that fails midway
        // contributes nothing at all.
        return Table{};
    }
    return table;
}

const Table& TableOf(const std::string& language) {
    auto& tables = S().tables;
    auto it = tables.find(language);
    // A failed read is stored too, as an empty table, so the file is not tried again on each
    // lookup. References to map elements survive later inserts, which lets Text hold the chosen
    // table while the English one is loaded.
    if (it == tables.end()) it = tables.emplace(language, ReadTable(language)).first;
    return it->second;
}

std::string LanguageCode(std::string_view locale) {
    // Without a separator, end is npos and the whole name is kept: "C" becomes "c", while
    // "de@euro" is cut to "de".
    const auto end = locale.find_first_of("_.@");
    std::string code(locale.substr(0, end));
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    return code;
}

} // namespace

std::string Localization::LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang,
                                             const std::vector<std::string>& available) {
    for (const char* locale : {lcAll, lcMessages, lang}) {
        if (!locale || !*locale) continue;
        const std::string code = LanguageCode(locale);
        // The first variable that is set decides, even when its language has no table: with tables
        // for en and es, LC_ALL "fr_FR" and LANG "es_ES" give "en", not "es".
        return std::find(available.begin(), available.end(), code) != available.end() ? code : Fallback;
    }
    return Fallback;
}

std::string Localization::LanguageOfEnvironment() {
    return LanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"),
                              Languages());
}

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> found;
    std::error_code ec;
    // With the error code passed in, a folder that can't be opened yields an empty range instead
    // of an exception, and the list is then just English.
    for (const auto& entry : std::filesystem::directory_iterator(AssetFolder::Get("Resources/Text"), ec))
        if (entry.path().extension() == ".json") found.push_back(entry.path().stem().string());
    std::sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
        // When exactly one of the two is English it goes first, otherwise the codes compare
        // alphabetically: es, en, de sorts to en, de, es.
        return (a == Fallback) != (b == Fallback) ? a == Fallback : a < b;
    });
    // English is listed even without a file, so SetLanguage can always select it.
    if (found.empty() || found.front() != Fallback) found.insert(found.begin(), Fallback);
    return found;
}

void Localization::SetSystemLanguage(const std::string& language) {
    // Only remembers the choice: the current language and the revision stay as they are until
    // SetLanguage is called.
    S().systemLanguage = language.empty() ? Fallback : language;
}

const std::string& Localization::SystemLanguage() {
    return S().systemLanguage;
}

void Localization::SetLanguage(const std::string& language) {
    auto& s = S();
    const auto languages = Languages();
    std::string chosen = language;
    if (std::find(languages.begin(), languages.end(), chosen) == languages.end()) {
        SayOnce(LogLevel::Warning, "There is no string table " + TableFile(language) + ": English is shown");
        chosen = Fallback;
    }
    // The comparison uses the language after fallback, so asking for an unknown one while English
    // is shown doesn't move the revision or make readers refresh.
    if (chosen == s.language) return;
    s.language = chosen;
    ++s.revision;
}

const std::string& Localization::Language() {
    return S().language;
}

int Localization::Revision() {
    return S().revision;
}

std::string Localization::Text(std::string_view key) {
    const std::string& language = S().language;
    if (language != Fallback) {
        const Table& chosen = TableOf(language);
        if (auto it = chosen.texts.find(key); it != chosen.texts.end()) return it->second;
    }
    const Table& english = TableOf(Fallback);
    if (auto it = english.texts.find(key); it != english.texts.end()) {
        // Under English this is the normal hit; in another language it means the chosen table
        // lacks the key, which earns the warning.
        if (language != Fallback)
            SayOnce(LogLevel::Warning, TableFile(language) + ": no text for \"" + std::string(key) +
                                           "\"; the English one is shown");
        return it->second;
    }
    SayOnce(LogLevel::Error,
            TableFile(Fallback) + ": no text for \"" + std::string(key) + "\"; the key is shown");
    return std::string(key);
}

std::string Localization::Format(std::string_view key, const std::vector<Argument>& arguments) {
    // A key found in no table comes back from Text as itself, so the placeholders are then looked
    // for in the key.
    return FillPlaceholders(Text(key), arguments);
}

std::string Localization::Content(const std::string& english) {
    const std::string& language = S().language;
    // Content names are written in English already, so no table is read for them in that language.
    if (language == Fallback || english.empty()) return english;
    const Table& chosen = TableOf(language);
    if (auto it = chosen.content.find(english); it != chosen.content.end()) return it->second;
    SayOnce(LogLevel::Warning,
            TableFile(language) + ": no content translation for \"" + english + "\"; it is shown as written");
    return english;
}

std::string Localization::TableFile(const std::string& language) {
    return "Resources/Text/" + language + ".json";
}

void Localization::Reset() {
    S() = State{};
}

// Copies the text in one pass, with i marking the first character not yet copied. For "LV {n}!"
// and n = "5", open is 3 and close is 5, so "LV " and "5" are added, i becomes 6 and the tail adds
// "!". Inserted values are not scanned again, so braces inside an argument stay as they are.
std::string FillPlaceholders(std::string_view text, const std::vector<Localization::Argument>& arguments) {
    std::string out;
    out.reserve(text.size() + 16);
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('{', i);
        if (open == std::string_view::npos) break;
        const size_t close = text.find('}', open + 1);
        // A brace that is never closed ends the search, and the tail copy below keeps it as
        // written.
        if (close == std::string_view::npos) break;
        out.append(text.substr(i, open - i));
        const std::string_view name = text.substr(open + 1, close - open - 1);
        // If a name is given twice, the first argument wins.
        const auto found = std::find_if(arguments.begin(), arguments.end(),
                                        [&](const Localization::Argument& a) { return a.first == name; });
        if (found != arguments.end())
            out += found->second;
        else
            out.append(text.substr(open, close - open + 1));
        i = close + 1;
    }
    out.append(text.substr(std::min(i, text.size())));
    return out;
}

} // namespace Engine

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Engine, 157, "Engine::Localization",
                                           &Engine::Localization::Reset};
} // namespace
