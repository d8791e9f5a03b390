/*
 * Checks that source files include only what their place in a layer table permits. ReadSources
 * loads the files into a map, FindIncludes keeps the includes that lead to another entry of that
 * map, and Check compares both ends of each against the table that Parse built. Everything is
 * matched by path relative to the root with forward slashes, so the map's keys and the table's
 * names must be written alike. Layers are listed from the bottom up: a later line may include an
 * earlier one, not the reverse. Mistakes in the table throw, while broken layering comes back as
 * text in the result.
 */
#include "Tests/Layering/LayerTable.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace Layering {

namespace fs = std::filesystem;

namespace {

// A unit covers its folder and, named without extension, its own files ("Engine/EngineSystems"
// covers Engine/EngineSystems.h and .cpp).
bool Covers(const std::string& unit, const std::string& path) {
    if (path.size() < unit.size() || path.compare(0, unit.size(), unit) != 0) return false;
    // A shared prefix is not enough: "Engine/UI" covers "Engine/UI/Graphic.h" and "Engine/UI.h"
    // but not "Engine/UITools/A.h".
    return path.size() == unit.size() || path[unit.size()] == '/' || path[unit.size()] == '.';
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

bool IsSource(const fs::path& path) {
    static const std::set<std::string> extensions = {".h", ".hpp", ".cpp", ".cc", ".inl"};
    return extensions.count(path.extension().string()) > 0;
}

// The target of an #include line, or empty for any other line.
std::string IncludeTarget(const std::string& line) {
    // Blanks may stand before and after the hash, so "  #  include <x>" counts as well.
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return {};
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
    i = line.find_first_not_of(" \t", i + 7);
    // Requiring a quote or bracket here also drops includes named by a macro and directives such
    // as #include_next.
    if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) return {};
    const char close = line[i] == '"' ? '"' : '>';
    const size_t end = line.find(close, i + 1);
    if (end == std::string::npos) return {};
    return line.substr(i + 1, end - i - 1);
}

} // namespace

Sources ReadSources(const fs::path& root, const std::vector<std::string>& folders) {
    Sources sources;
    for (const std::string& folder : folders) {
        // A folder that does not exist adds nothing and is no error.
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            // An empty file still gets an entry, so Check can report it as unplaced and includes
            // of it are found.
            sources[fs::relative(entry.path(), root).generic_string()] = text.str();
        }
    }
    return sources;
}

std::vector<Include> FindIncludes(const Sources& sources) {
    std::vector<Include> includes;
    for (const auto& [file, text] : sources) {
        std::istringstream in(text);
        int lineNumber = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            const std::string target = IncludeTarget(line);
            if (target.empty()) continue;
            // The path from the root is tried first and the including file's own folder second. A
            // target found in neither, such as a standard header, is dropped.
            if (sources.count(target)) {
                includes.push_back({file, lineNumber, target});
                continue;
            }
            // Normalising works on the text alone: "../Core/B.h" in "Engine/UI/A.h" becomes
            // "Engine/Core/B.h", the form the map's keys have.
            const std::string beside =
                (fs::path(file).parent_path() / target).lexically_normal().generic_string();
            if (sources.count(beside)) includes.push_back({file, lineNumber, beside});
        }
    }
    return includes;
}

// Each line of names is one rank, and names on the same line share it. "[Layer]" starts the
// ordering of that layer's own folders, "allow" lines add exceptions and "#" starts a comment. The
// first mistake throws with the source name and line number.
LayerTable LayerTable::Parse(const std::string& text, const std::string& source) {
    LayerTable table;
    table.source_ = source;
    std::string list; // the layer whose folders the lines order; "" for the top list
    table.lists_[list];
    std::istringstream in(text);
    int lineNumber = 0;
    auto fail = [&](const std::string& why) {
        throw std::runtime_error(source + ":" + std::to_string(lineNumber) + ": " + why);
    };
    auto declared = [&](const std::string& path) {
        for (const auto& [name, units] : table.lists_)
            for (const Unit& unit : units)
                if (unit.path == path) return true;
        return false;
    };
    std::map<std::string, int> ranks;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        const std::vector<std::string> words = Words(line.substr(0, line.find('#')));
        if (words.empty()) continue;
        if (words[0] == "allow") {
            if (words.size() != 4 || words[2] != "->") fail("an allowance reads `allow FROM -> TO`");
            table.allowances_.push_back({words[1], words[3], source + ":" + std::to_string(lineNumber)});
            continue;
        }
        if (words[0].front() == '[') {
            if (words.size() != 1 || words[0].back() != ']') fail("a section is one `[Layer]`");
            list = words[0].substr(1, words[0].size() - 2);
            // Sections are named by full path, so a folder listed under [Runtime] can have its own
            // section as [Runtime/Cars], but only after it has been listed.
            if (!declared(list)) fail("section [" + list + "] is no layer listed above it");
            if (table.lists_.count(list)) fail("section [" + list + "] comes twice");
            // Creates the list even if no names follow; Chain then finds no unit in it and the
            // layer's files count as unplaced.
            table.lists_[list];
            continue;
        }
        // Ranks start at 0 in each list and mean nothing between lists. Blank, allow and section
        // lines use none up.
        const int rank = ranks[list]++;
        for (const std::string& name : words) {
            const std::string path = list.empty() ? name : list + "/" + name;
            if (declared(path)) fail("'" + name + "' is listed twice");
            table.lists_[list].push_back({path, rank});
            if (list.empty()) table.topLayers_.push_back(name);
        }
    }
    if (table.topLayers_.empty()) fail("no layers listed");
    return table;
}

// Walks from the top list into the section of each unit found, giving for example Runtime, then
// Runtime/Cars. It ends at a unit without a section, or with placed false where a list has no unit
// for the path; the units found so far are still returned. The pointers lead into lists_, so they
// hold only while the table is unchanged.
std::vector<const LayerTable::Unit*> LayerTable::Chain(const std::string& path, bool& placed) const {
    std::vector<const Unit*> chain;
    placed = true;
    std::string list;
    for (auto it = lists_.find(list); it != lists_.end(); it = lists_.find(list)) {
        const Unit* best = nullptr;
        // The longest match wins: with "Engine" and "Engine/UI" in one list, a file in Engine/UI
        // belongs to the second.
        for (const Unit& unit : it->second)
            if (Covers(unit.path, path) && (!best || unit.path.size() > best->path.size())) best = &unit;
        if (!best) {
            placed = false;
            break;
        }
        chain.push_back(best);
        list = best->path;
    }
    return chain;
}

CheckResult LayerTable::Check(const std::vector<Include>& includes, const Sources& sources) const {
    CheckResult result;
    for (const auto& [file, text] : sources) {
        bool placed;
        Chain(file, placed);
        if (!placed) result.unplaced.push_back(file + " is in no layer of " + source_);
    }
    std::vector<bool> used(allowances_.size(), false);
    for (const Include& include : includes) {
        bool placed;
        const auto from = Chain(include.file, placed);
        const auto to = Chain(include.target, placed);
        // Ranks compare only within one list, so this skips the units both chains share and stops
        // at the first list where they part. Comparing pointers works because both chains point
        // into the same table.
        size_t level = 0;
        while (level < from.size() && level < to.size() && from[level] == to[level])
            ++level;
        // A chain cut short by an unplaced file can end here too; that file was already reported
        // above.
        if (level == from.size() || level == to.size()) continue; // the same unit
        const Unit* a = from[level];
        const Unit* b = to[level];
        if (a->rank > b->rank) continue;
        bool allowed = false;
        // Goes on after a match so that overlapping allowances all count as used. Includes the
        // ranks permit never get here, so an allowance covering only those is reported as unused.
        for (size_t i = 0; i < allowances_.size(); ++i) {
            if (Covers(allowances_[i].from, include.file) && Covers(allowances_[i].to, include.target)) {
                used[i] = true;
                allowed = true;
            }
        }
        if (allowed) continue;
        const std::string why = a->rank == b->rank ? a->path + " and " + b->path + " are side by side"
                                                   : a->path + " sits below " + b->path;
        result.upward.push_back(include.file + ":" + std::to_string(include.line) + " includes " +
                                include.target + ": " + why + " in " + source_);
    }
    for (size_t i = 0; i < allowances_.size(); ++i)
        if (!used[i])
            result.unusedAllowances.push_back(allowances_[i].where + ": allow " + allowances_[i].from +
                                              " -> " + allowances_[i].to + " is used by no include any more");
    return result;
}

} // namespace Layering
