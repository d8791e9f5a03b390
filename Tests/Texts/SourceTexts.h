// Reads the game's sources for the texts they show: the string literals passed as the shown text
// of the text-setting calls (a label's text, a caption, `SetText`), and the string-table keys
// they name. Comments are skipped; rich-text tags and escapes do not count as words.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Testing::Texts {

struct Literal {
    std::string file;
    int line = 0;
    std::string call; // the call it is passed to
    std::string text; // as written between the quotes
};

// Literals holding a letter passed as shown text in `source`, read as the file `file`.
std::vector<Literal> ShownLiterals(const std::string& source, const std::string& file);
// Literals that name string-table keys: the first one given to `Key{...}`, `SetTextKey`,
// `Localization::Text` and `Localization::Format`, and any literal "ns.name" whose first part is
// one of `namespaces`.
std::vector<Literal> KeyLiterals(const std::string& source, const std::string& file,
                                 const std::vector<std::string>& namespaces);

// The C++ files under `root`'s Engine, Runtime, Scenes and App folders.
std::vector<std::filesystem::path> GameSources(const std::filesystem::path& root);
std::string ReadFile(const std::filesystem::path& path);

} // namespace Testing::Texts
