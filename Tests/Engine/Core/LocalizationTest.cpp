// The string tables: the language a locale names, the English fallback for a missing key, clear
// messages (naming the file and the key) for missing and damaged tables, and the placeholders.
#include "Engine/Core/Localization.h"
#include "Engine/Core/AssetFolder.h"
#include "Tests/Support/EngineFixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Engine::Localization;

// Drives the static Localization calls, partly with plain values and partly with JSON tables on
// disk. The locale and placeholder tests are pure calls that need no files. The rest share a
// fixture that writes an English and a Spanish table into a temporary folder and makes it the
// asset folder, so that lookups read those files. The fixture captures the log, and tests count
// its lines to show that a problem is reported once, however often a key is asked for. A test that
// replaces or removes a table does so before the lookup meant to notice it.
struct LocaleCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
};

class LocaleLanguage : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleLanguage, TheFirstSetVariableNamesIt) {
    const LocaleCase& c = GetParam();
    // The tables on offer are passed in, so the result does not depend on the asset folder.
    // Region, encoding and modifier do not count: es_MX and es_AR.UTF-8@euro both give es.
    EXPECT_EQ(Localization::LanguageFromLocale(c.lcAll, c.lcMessages, c.lang, {"en", "es"}), c.expected);
}

// A null variable is passed over, but "C" counts as set: it ends the search with English although
// both later variables name Spanish.
INSTANTIATE_TEST_SUITE_P(Cases, LocaleLanguage,
                         ::testing::Values(LocaleCase{nullptr, nullptr, "es_ES.UTF-8", "es"},
                                           LocaleCase{"", "", "es_ES.UTF-8", "es"},
                                           LocaleCase{nullptr, nullptr, "en_GB.UTF-8", "en"},
                                           // LC_ALL wins over LC_MESSAGES, which wins over LANG.
                                           LocaleCase{"C", "es_ES.UTF-8", "es_ES.UTF-8", "en"},
                                           LocaleCase{nullptr, "es_MX", "en_US.UTF-8", "es"},
                                           LocaleCase{"es_AR.UTF-8@euro", nullptr, nullptr, "es"},
                                           // A language without a table, or no locale at all, gives English.
                                           LocaleCase{nullptr, nullptr, "fr_FR.UTF-8", "en"},
                                           LocaleCase{nullptr, nullptr, "POSIX", "en"},
                                           LocaleCase{nullptr, nullptr, nullptr, "en"},
                                           LocaleCase{"", "", "", "en"}));

TEST(Placeholders, EachNamedOneIsFilledAndAnUnknownOneStays) {
    EXPECT_EQ(Engine::FillPlaceholders("LEVEL {level}", {{"level", "12"}}), "LEVEL 12");
    // A value can be used more than once, and placeholders may touch: the tail {a}{b} becomes 12.
    EXPECT_EQ(Engine::FillPlaceholders("{a}+{b}={a}{b}", {{"a", "1"}, {"b", "2"}}), "1+2=12");
    EXPECT_EQ(Engine::FillPlaceholders("HOLD {button} {other}", {{"button", "A"}}), "HOLD A {other}");
    EXPECT_EQ(Engine::FillPlaceholders("open { and }", {}), "open { and }");
    // An opening brace with no closing one must end the search and keep the rest of the text.
    EXPECT_EQ(Engine::FillPlaceholders("tail {", {}), "tail {");
}

// Tables written into a folder of the test's own, set as the asset folder.
class LocalizationTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // tables.
        root_ = fs::temp_directory_path() / ("tarvio-texts-" + std::to_string(::getpid()));
        // Tests in one process share the folder name, so leftovers of an earlier one go first.
        fs::remove_all(root_);
        previous_ = Engine::AssetFolder::Root();
        Engine::AssetFolder::Set(root_);
        Write("en", R"({"texts": {"hello": "HELLO", "level": "LEVEL {level}", "only.english": "ONLY"}})");
        // This table leaves out "only.english" so that the fallback has a key to act on.
        Write("es", R"({"texts": {"hello": "HOLA", "level": "NIVEL {level}"},
                        "content": {"Ocean Blue": "Azul Océano"}})");
        CaptureLog();
    }
    // The asset folder is put back before its files are deleted, so the engine is not left
    // pointing at a removed folder.
    void TearDown() override {
        Engine::AssetFolder::Set(previous_);
        fs::remove_all(root_);
        EngineFixture::TearDown();
    }
    void Write(const std::string& language, const std::string& text) {
        fs::create_directories(root_ / "Resources/Text");
        // The stream is a temporary: it closes at the end of the statement, so the whole text is
        // on disk before the next lookup. An existing table is replaced, not extended.
        std::ofstream(root_ / "Resources/Text" / (language + ".json")) << text;
    }
    // Counts log lines of exactly this level that contain the text. Each comparison adds 0 or 1,
    // so a line holding the text twice still counts once.
    int Lines(Engine::LogLevel level, const std::string& text) const {
        int n = 0;
        for (const auto& line : logLines_)
            n += line.level == level && line.text.find(text) != std::string::npos;
        return n;
    }
    fs::path root_, previous_;
};

TEST_F(LocalizationTest, EnglishUntilALanguageIsChosen) {
    EXPECT_EQ(Localization::Language(), "en");
    EXPECT_EQ(Localization::Text("hello"), "HELLO");
    const int before = Localization::Revision();
    Localization::SetLanguage("es");
    EXPECT_EQ(Localization::Text("hello"), "HOLA");
    EXPECT_EQ(Localization::Format("level", {{"level", "3"}}), "NIVEL 3");
    EXPECT_NE(Localization::Revision(), before);
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"en", "es"}));
    // Keys found in the chosen table must not log anything.
    EXPECT_TRUE(logLines_.empty());
}

TEST_F(LocalizationTest, AKeyMissingInTheChosenTableFallsBackToEnglishWithOneWarning) {
    Localization::SetLanguage("es");
    EXPECT_EQ(Localization::Text("only.english"), "ONLY");
    // The second lookup is deliberate: it must give the same text without a second warning.
    EXPECT_EQ(Localization::Text("only.english"), "ONLY");
    EXPECT_EQ(Lines(Engine::LogLevel::Warning, "Resources/Text/es.json: no text for \"only.english\""), 1);
}

TEST_F(LocalizationTest, AKeyNoTableHasShowsTheKeyWithAnErrorNamingTheFile) {
    EXPECT_EQ(Localization::Text("no.such.key"), "no.such.key");
    EXPECT_EQ(Lines(Engine::LogLevel::Error, "Resources/Text/en.json: no text for \"no.such.key\""), 1);
}

TEST_F(LocalizationTest, AMissingTableShowsEnglishAndSaysWhichFile) {
    fs::remove(root_ / "Resources/Text/es.json");
    // An empty "texts" still makes a valid table, so "de" can be chosen further down.
    Write("de", R"({"texts": {}})");
    Localization::SetLanguage("es");
    EXPECT_EQ(Localization::Language(), "en");
    EXPECT_EQ(Lines(Engine::LogLevel::Warning, "Resources/Text/es.json"), 1);
    // A table that goes missing after it was chosen: English, and one error naming it.
    Localization::SetLanguage("de");
    fs::remove(root_ / "Resources/Text/de.json");
    EXPECT_EQ(Localization::Text("hello"), "HELLO");
    // A second key meets the same unreadable file, yet the error count below stays at 1: the
    // failure is reported per table, not per key.
    EXPECT_EQ(Localization::Text("level"), "LEVEL {level}");
    EXPECT_EQ(Lines(Engine::LogLevel::Error, "Resources/Text/de.json: cannot read the string table"), 1);
}

struct DamageCase {
    const char* table;
    const char* message; // in the error line
    const char* hello;   // what "hello" then shows
};

// LocalizationTest already brings in the gtest base class, so only the parameter interface is
// added; TestWithParam would bring that base in twice.
class DamagedTable : public LocalizationTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedTable, IsSaidWithItsFileAndTheKeyAndNeverThrows) {
    Write("es", GetParam().table);
    Localization::SetLanguage("es");
    // Declared outside the macro so that the text is still there to compare afterwards.
    std::string shown;
    EXPECT_NO_THROW(shown = Localization::Text("hello"));
    EXPECT_EQ(shown, GetParam().hello);
    EXPECT_EQ(Lines(Engine::LogLevel::Error, std::string("Resources/Text/es.json: ") + GetParam().message), 1)
        << (logLines_.empty() ? "no log line" : logLines_.front().text);
}

// The damage ranges from broken syntax to a wrong type for one key. In the last row "hello" itself
// is sound, but 1e400 is beyond the range of a double (about 1.8e308), so the whole table is
// refused and HELLO is shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedTable,
    ::testing::Values(DamageCase{R"({"texts": {"hello": "HOLA",)", "damaged string table", "HELLO"},
                      DamageCase{R"([1, 2])", "damaged string table", "HELLO"},
                      DamageCase{R"({"content": {}})", "damaged string table (it has no \"texts\")", "HELLO"},
                      DamageCase{R"({"texts": {"hello": 5, "level": "NIVEL"}})",
                                 "texts.hello 5 is not a text", "HELLO"},
                      DamageCase{R"({"texts": ["HOLA"]})", "\"texts\" is not an object", "HELLO"},
                      DamageCase{R"({"texts": {"hello": "HOLA"}, "content": {"Mint": 1e400}})",
                                 "damaged string table", "HELLO"}));

TEST_F(LocalizationTest, AuthoredNamesAreTranslatedByTheirEnglishText) {
    // In English the authored name is its own text, so no translation is needed.
    EXPECT_EQ(Localization::Content("Ocean Blue"), "Ocean Blue");
    Localization::SetLanguage("es");
    EXPECT_EQ(Localization::Content("Ocean Blue"), "Azul Océano");
    EXPECT_EQ(Localization::Content("Gold Rush"), "Gold Rush");
    // Asked twice so that the count below proves the warning is not repeated.
    EXPECT_EQ(Localization::Content("Gold Rush"), "Gold Rush");
    EXPECT_EQ(Lines(Engine::LogLevel::Warning, "no content translation for \"Gold Rush\""), 1);
}

TEST_F(LocalizationTest, AnUnknownLanguageIsEnglish) {
    Localization::SetLanguage("xx");
    EXPECT_EQ(Localization::Language(), "en");
    EXPECT_EQ(Localization::Text("hello"), "HELLO");
    EXPECT_EQ(Lines(Engine::LogLevel::Warning, "Resources/Text/xx.json"), 1);
}

} // namespace
