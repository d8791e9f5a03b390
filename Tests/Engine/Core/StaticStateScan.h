// Finds the static state a C++ source keeps, by reading it as text: static data members,
// variables at namespace scope and function-local statics that are not constant. The state
// registry's check runs it over Engine/ and Runtime/, so no static state is left without a reset
// or a written reason.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

struct StaticState {
    enum class Kind { Member, NamespaceScope, FunctionLocal };
    Kind kind;
    std::string name; // the variable's name
    int line;         // 1-based, where its declaration ends
};

// The static state declared in `source` (the text of one file).
std::vector<StaticState> FindStaticState(const std::string& source);

// The same for a file on disk.
std::vector<StaticState> FindStaticStateInFile(const std::filesystem::path& file);

} // namespace Testing
