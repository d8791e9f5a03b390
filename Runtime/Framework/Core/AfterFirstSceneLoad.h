// Load hooks that run once the first scene has loaded, before any component's first frame (the
// saved data, and settings that other services read). Registered from the owner's .cpp:
//   CORVEX_AFTER_FIRST_SCENE_LOAD(GameDataManager, LoadData);
#pragma once

#include <string>
#include <vector>

namespace Corvex::Scripts::Systems {

class AfterFirstSceneLoad {
public:
    AfterFirstSceneLoad(const char* name, void (*hook)());

    // The registered hooks, by name; no order is promised to them.
    static std::vector<std::string> Names();
    static void RunAll();
};

} // namespace Corvex::Scripts::Systems

#define CORVEX_HOOK_CONCAT2(a, b) a##b
#define CORVEX_HOOK_CONCAT(a, b) CORVEX_HOOK_CONCAT2(a, b)
#define CORVEX_AFTER_FIRST_SCENE_LOAD(Class, Method)                                                         \
    static const ::Corvex::Scripts::Systems::AfterFirstSceneLoad CORVEX_HOOK_CONCAT(                         \
        corvexAfterLoad_, __LINE__)(#Class "." #Method, &Class::Method)
