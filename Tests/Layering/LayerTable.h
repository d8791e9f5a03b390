// The layer table (layers.txt at the root) and the check of #include lines against it: a source
// file may include headers of its own layer and of the layers below it, never of one above or of
// one side by side with it, unless the table allows that one include by name.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Layering {

// One quoted or angled #include whose target is a file of the tree (repository-relative paths).
struct Include {
    std::string file;
    int line = 0;
    std::string target;
};

// Source texts by repository-relative path.
using Sources = std::map<std::string, std::string>;

// Reads every C++ source and header under `folders` of `root`.
Sources ReadSources(const std::filesystem::path& root, const std::vector<std::string>& folders);

// The includes of `sources` that name one of its files: from the repository root first, then
// beside the including file. System and library headers are not in `sources` and drop out.
std::vector<Include> FindIncludes(const Sources& sources);

struct CheckResult {
    // "file:line includes target: why", one per include against the table.
    std::vector<std::string> upward;
    // Files under a layer that orders its folders but in none of them.
    std::vector<std::string> unplaced;
    // Allowances no include uses any more: the table should drop them.
    std::vector<std::string> unusedAllowances;
};

class LayerTable {
public:
    // Throws std::runtime_error naming `source` and the line for a line it cannot read.
    static LayerTable Parse(const std::string& text, const std::string& source);

    // The layers of the first list: the folders to read.
    const std::vector<std::string>& TopLayers() const { return topLayers_; }

    CheckResult Check(const std::vector<Include>& includes, const Sources& sources) const;

private:
    struct Unit {
        std::string path; // "Engine/Core", "Engine/Core/Application"
        int rank = 0;     // line in its list, lowest first
    };
    struct Allowance {
        std::string from, to, where;
    };
    // The units a path falls in, outermost first (the top layer, then its folder, ...).
    std::vector<const Unit*> Chain(const std::string& path, bool& placed) const;

    std::string source_;
    std::vector<std::string> topLayers_;
    // Units by the layer whose list they order ("" for the top list).
    std::map<std::string, std::vector<Unit>> lists_;
    std::vector<Allowance> allowances_;
};

} // namespace Layering
