// The game's words in the player's language. Every text a player reads comes from a string table,
// Resources/Text/<language>.json (English "en", Spanish "es"):
//   {"language": "Español", "texts": {"hud.level": "NIVEL {level}", ...},
//    "content": {"Ocean Blue": "Azul océano", ...}}
// "texts" holds the game's own texts by key, with named {placeholders}; "content" translates names
// written in other assets (paints, cars, house advertisements) by their English text, so those
// assets stay as they are. A key the chosen table lacks falls back to English with one warning; a
// missing or damaged table, or a key no table has, is one error naming the file and the key, and
// the player sees the English text or the key itself, never a crash.
//
// The language is English until told otherwise: the program names the locale's language at start
// (`SetSystemLanguage`), the player's saved choice then wins (`SetLanguage`). What shows a text
// re-reads it when `Revision()` moves. Depends on Engine/Core (asset folder, log, checked JSON).
// Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Localization {
public:
    static constexpr const char* Fallback = "en";
    using Argument = std::pair<std::string, std::string>;

    // The language a POSIX locale names: the first of LC_ALL, LC_MESSAGES and LANG that is set
    // and not empty, reduced to its language code ("es_ES.UTF-8" gives "es"); a code with no table
    // among `available` (or "C", "POSIX", nothing at all) gives English.
    static std::string LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang,
                                          const std::vector<std::string>& available);
    // The same, from this process's environment and the tables in the asset folder.
    static std::string LanguageOfEnvironment();

    // The languages that have a table in the asset folder, English first, then by code.
    static std::vector<std::string> Languages();

    // The language to use when the player has chosen none (English until set).
    static void SetSystemLanguage(const std::string& language);
    static const std::string& SystemLanguage();
    // Switches to `language` (unknown ones fall back to English, said once) and moves Revision().
    static void SetLanguage(const std::string& language);
    static const std::string& Language();
    // Moves each time the language changes, so shown texts know to be read again.
    static int Revision();

    // The text of `key` in the current language.
    static std::string Text(std::string_view key);
    // The text of `key` with each {name} replaced by its argument.
    static std::string Format(std::string_view key, const std::vector<Argument>& arguments);
    // An authored name (written in English in its asset) in the current language; unchanged when
    // the table has no translation for it.
    static std::string Content(const std::string& english);

    // The file of a language's table.
    static std::string TableFile(const std::string& language);

    // English, tables forgotten (read again on next use), warnings forgotten.
    static void Reset();
};

// Replaces each {name} of `text` by its argument; an unknown {name} stays as written.
std::string FillPlaceholders(std::string_view text, const std::vector<Localization::Argument>& arguments);

} // namespace Engine
