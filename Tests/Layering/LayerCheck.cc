// The layering check on its own, for CI to run before anything is built: the same table and rules
// as test_layering, compiled alone with LayerTable.cpp (no game, no test framework):
//     g++ -std=c++20 -I. Tests/Layering/LayerCheck.cc Tests/Layering/LayerTable.cpp -o layer-check
//     ./layer-check [repository root]
// Prints each include against the table, each unplaced file and each unused allowance; exits 1 on
// any, 2 when the table cannot be read.
#include "Tests/Layering/LayerTable.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace {

int Report(const char* what, const std::vector<std::string>& lines) {
    if (lines.empty()) return 0;
    std::cerr << what << ":\n";
    for (const std::string& line : lines)
        std::cerr << "  " << line << "\n";
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const fs::path root = argc > 1 ? fs::path(argv[1]) : fs::current_path();
    std::ifstream in(root / "layers.txt");
    if (!in) {
        std::cerr << "layer-check: no layers.txt in " << root << "\n";
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        const auto table = Layering::LayerTable::Parse(text.str(), "layers.txt");
        const Layering::Sources sources = Layering::ReadSources(root, table.TopLayers());
        if (sources.empty()) {
            std::cerr << "layer-check: no sources under " << root << "\n";
            return 2;
        }
        const auto result = table.Check(Layering::FindIncludes(sources), sources);
        const int failed = Report("includes against the layers", result.upward) |
                           Report("files the table does not place", result.unplaced) |
                           Report("allowances to delete from layers.txt", result.unusedAllowances);
        if (!failed) std::cout << "layers: " << sources.size() << " files include only down the table\n";
        return failed;
    } catch (const std::runtime_error& e) {
        std::cerr << "layer-check: " << e.what() << "\n";
        return 2;
    }
}
