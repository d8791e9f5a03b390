/*
 * Collects hooks registered by static objects and runs them in registration order when CorvexCore
 * calls RunAll.
 */
#include "Runtime/Framework/Core/AfterFirstSceneLoad.h"

#include <utility>

namespace Corvex::Scripts::Systems {

namespace {
// A function-local static exists from its first use, so registrations from other files can arrive
// in whatever order.
std::vector<std::pair<std::string, void (*)()>>& Hooks() {
    static std::vector<std::pair<std::string, void (*)()>> hooks;
    return hooks;
}
} // namespace

AfterFirstSceneLoad::AfterFirstSceneLoad(const char* name, void (*hook)()) {
    Hooks().emplace_back(name, hook);
}

std::vector<std::string> AfterFirstSceneLoad::Names() {
    std::vector<std::string> names;
    for (const auto& [name, hook] : Hooks())
        names.push_back(name);
    return names;
}

void AfterFirstSceneLoad::RunAll() {
    for (const auto& [name, hook] : Hooks())
        hook();
}

} // namespace Corvex::Scripts::Systems
