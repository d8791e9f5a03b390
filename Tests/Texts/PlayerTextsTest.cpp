// Every text a player reads comes from the string tables: no shown literal is left in the code,
// every key the code names is in the tables, every language has every key with the same
// placeholders, and the names written in other assets have their translations.
#include "Engine/Core/AssetFolder.h"
#include "Engine/Core/CheckedJson.h"
#include "Tests/Texts/SourceTexts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;
using namespace Testing::Texts;

// Checks two sources against each other: the C++ code under Root, scanned for literals by the
// helpers of SourceTexts.h, and the JSON string tables in the asset folder. The English table is
// the reference for the keys, and the other languages are compared with it in both directions. The
// scanning tests gather their finds in a list and print it whole through Describe, so one run
// shows everything to be corrected. Minimum counts keep a scan that found too little from passing
// as a success.
const fs::path Root = fs::path(TARVIO_TEST_DATA) / ".." / "..";

// Shown literals that stay as they are, with why.
struct Exemption {
    const char* file; // relative to the repository
    const char* text;
    // Not read by the checks; it tells the reader why the literal may stay.
    const char* reason;
};
// The file is compared as a whole string with the path relative to Root, so it is written with
// forward slashes.
const Exemption Exemptions[] = {
    {"Engine/Services/AdsView.cpp", "X", "the advertisement's close mark, a symbol in every language"},
};

// File and text must both match exactly, so the same text in another file is still reported.
bool Exempt(const Literal& literal) {
    return std::any_of(std::begin(Exemptions), std::end(Exemptions),
                       [&](const Exemption& e) { return literal.file == e.file && literal.text == e.text; });
}

// Reads the file anew on each call, so tests that use a table repeatedly keep it in a local.
nlohmann::json Table(const std::string& language) {
    const fs::path file = Engine::AssetFolder::Get("Resources/Text/" + language + ".json");
    return Engine::CheckedJson::Parse(ReadFile(file));
}

// The languages are the .json files found in the folder, named by their stem: es.json gives "es".
// A newly added table is therefore covered by the tests without a change here.
std::vector<std::string> Languages() {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(Engine::AssetFolder::Get("Resources/Text")))
        if (entry.path().extension() == ".json") found.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting keeps the order of the checks the same on every
    // machine.
    std::sort(found.begin(), found.end());
    return found;
}

// Collects names in braces made of lower-case letters and underscores, such as {level}. As a set
// it ignores order and repeats, so a translation may move a placeholder or use it twice.
std::set<std::string> Placeholders(const std::string& text) {
    // Static, so the expression is compiled once and not for every text.
    static const std::regex placeholder(R"(\{[a-z_]+\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it)
        found.insert(it->str());
    return found;
}

// One line per literal with its file, line, call and text, so a failure leads straight to the
// place in the code.
std::string Describe(const std::vector<Literal>& literals) {
    std::string out;
    for (const Literal& l : literals)
        out += "  " + l.file + ":" + std::to_string(l.line) + ": " + l.call + "(\"" + l.text + "\")\n";
    return out;
}

TEST(PlayerTexts, NoShownLiteralIsLeftInTheCode) {
    std::vector<Literal> left;
    const auto files = GameSources(Root);
    // Without this floor a wrong root would give few or no files, and the test would pass having
    // checked nothing.
    ASSERT_GT(files.size(), 200u) << "the scan of the source tree found too little: is the path right?";
    for (const fs::path& file : files) {
        // The generic form has forward slashes on every platform, as the exemption list needs.
        const std::string relative = fs::relative(file, Root).generic_string();
        for (const Literal& literal : ShownLiterals(ReadFile(file), relative))
            if (!Exempt(literal)) left.push_back(literal);
    }
    EXPECT_TRUE(left.empty()) << "texts a player reads belong in Assets/Resources/Text/en.json and es.json, "
                                 "shown by key (UiKit::Key, Text::SetTextKey, Localization::Text):\n"
                              << Describe(left);
}

TEST(PlayerTexts, TheScanFindsAPlantedTextAndLetsKeysNumbersAndNamesBe) {
    const std::string source = R"cpp(
        label->SetText("HELLO THERE");                         // planted: found
        Label(Place(panel, "Title", {}, {}), "PAUSED", 72.f);   // planted: found, the object name not
        PillButton(root, "Back", a, s, p, "\u25C0 BACK", c);    // planted: found
        text->SetText(ready ? std::string("GO") : "WAIT " + n); // both found
        Label(rect, Key{"pause.title"}, 72.f, c);
        PillButton(root, "Next Paint", a, s, p, ">", c);
        label->SetText("0");
        label->SetText(std::to_string(v) + "/" + std::to_string(n) + "<size=60%>%</size>");
        // label->SetText("IN A COMMENT");
        /* Label(rect, "IN A BLOCK COMMENT", 1.f, c); */
        SetTextKey("win.title");
    )cpp";
    std::vector<std::string> found;
    for (const Literal& l : ShownLiterals(source, "Planted.cpp"))
        found.push_back(l.call + ":" + std::to_string(l.line) + ":" + l.text);
    // Sorted as text to match the order of the expected list. Comparing the whole list catches a
    // planted text that was missed as well as a key, number or comment wrongly reported.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"Label:3:PAUSED", "PillButton:4:\\u25C0 BACK",
                                               "SetText:2:HELLO THERE", "SetText:5:GO", "SetText:5:WAIT "}));
}

TEST(PlayerTexts, EveryKeyTheCodeNamesIsInTheTables) {
    const nlohmann::json english = Table("en");
    std::vector<std::string> namespaces;
    for (const auto& [key, text] : english["texts"].items()) {
        // The namespace is the part before the first dot: "pause.title" gives "pause". The list
        // tells the scan below which literals look like keys.
        const std::string ns = key.substr(0, key.find('.'));
        if (std::find(namespaces.begin(), namespaces.end(), ns) == namespaces.end()) namespaces.push_back(ns);
    }
    std::vector<Literal> unknown;
    size_t named = 0;
    for (const fs::path& file : GameSources(Root)) {
        const std::string relative = fs::relative(file, Root).generic_string();
        for (const Literal& literal : KeyLiterals(ReadFile(file), relative, namespaces)) {
            // Counts each mention, known or not, so the floor below measures the scan and not the
            // tables.
            ++named;
            if (!english["texts"].contains(literal.text)) unknown.push_back(literal);
        }
    }
    EXPECT_GT(named, 30u) << "the scan found too few keys";
    EXPECT_TRUE(unknown.empty()) << "keys with no text in Assets/Resources/Text/en.json:\n"
                                 << Describe(unknown);
}

TEST(PlayerTexts, EveryLanguageHasEveryKeyWithTheSamePlaceholders) {
    const nlohmann::json english = Table("en");
    const auto languages = Languages();
    // With English alone the loop would only compare the table with itself.
    ASSERT_GE(languages.size(), 2u);
    for (const std::string& language : languages) {
        const nlohmann::json table = Table(language);
        // Has to stop the test here: indexing a const json object with a key it lacks is
        // undefined.
        ASSERT_TRUE(table.contains("texts") && table["texts"].is_object()) << language;
        for (const auto& [key, text] : english["texts"].items()) {
            // Guards the lookup on the next line in the same way.
            ASSERT_TRUE(table["texts"].contains(key)) << language << ".json has no \"" << key << "\"";
            const auto& translated = table["texts"][key];
            ASSERT_TRUE(translated.is_string()) << language << ".json: " << key;
            EXPECT_FALSE(translated.get<std::string>().empty()) << language << ".json: " << key;
            // Compares sets, so the word order is free, but a dropped or misspelt placeholder
            // fails.
            EXPECT_EQ(Placeholders(translated.get<std::string>()), Placeholders(text.get<std::string>()))
                << language << ".json: " << key;
        }
        // The other direction: finds keys that remain in a translation after English has lost or
        // renamed them.
        for (const auto& [key, text] : table["texts"].items())
            EXPECT_TRUE(english["texts"].contains(key))
                << language << ".json has \"" << key << "\", English not";
    }
}

// The texts the game's own rules quote, in English as they are quoted.
TEST(PlayerTexts, TheQuotedEnglishTextsAreAsQuoted) {
    const nlohmann::json english = Table("en")["texts"];
    const std::map<std::string, std::string> quoted = {
        {"level.title", "LEVEL {level}"}, {"result.time", "TIME: {time}"}, {"result.best", "BEST: {time}"}};
    for (const auto& [key, text] : quoted)
        EXPECT_EQ(english.value(key, ""), text) << key;
}

// Names written in English in other assets: every one has its Spanish.
TEST(PlayerTexts, EveryAuthoredNameHasItsTranslation) {
    // Gathers the names from three places: the cars, the items and the house ads. The English name
    // itself serves as the key in a table's "content" section, so renaming an asset also means
    // renaming that key.
    std::vector<std::string> names;
    const fs::path resources = Engine::AssetFolder::Get("Resources");
    for (const auto& entry : fs::directory_iterator(resources / "Collection/Cars")) {
        const nlohmann::json car = Engine::CheckedJson::Parse(ReadFile(entry.path()));
        // The folder may hold other kinds of asset; only car cells contribute a name.
        if (car.value("type", "") == "CarCustomizationCell")
            names.push_back(car.value("analyticsCarName", ""));
    }
    for (const auto& entry : fs::directory_iterator(resources / "Collection/Items"))
        names.push_back(Engine::CheckedJson::Parse(ReadFile(entry.path())).value("name", ""));
    const nlohmann::json ads =
        Engine::CheckedJson::Parse(ReadFile(resources / "Ads Mediation/Settings.json"));
    // Each house ad adds three names, so two ads add six.
    for (const auto& ad : ads["houseAds"])
        for (const char* field : {"title", "tagline", "action"})
            names.push_back(ad.value(field, ""));
    // Guards against folders that yield too few names, which would leave little to check.
    ASSERT_GT(names.size(), 15u);
    for (const std::string& language : Languages()) {
        // The names are already written in English, so that table needs no entries for them.
        if (language == "en") continue;
        // A table without a "content" section counts as an empty one, so each name is reported as
        // lacking instead of the lookup throwing.
        const nlohmann::json content = Table(language).value("content", nlohmann::json::object());
        for (const std::string& name : names)
            EXPECT_TRUE(content.contains(name)) << language << ".json: \"content\" has no \"" << name << "\"";
    }
}

} // namespace
