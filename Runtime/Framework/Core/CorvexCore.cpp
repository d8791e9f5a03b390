/*
 * Brings the framework up in a fixed order, with the registered initialisers sorted so that each
 * runs after those it depends on, cycles aside. The load hooks wait for a scene-loaded handler
 * that Initialize adds last. The remaining helpers derive readable object names from C++ types and
 * keep the shared parent object for the managers.
 */
#include "Runtime/Framework/Core/CorvexCore.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/StateRegistry.h"
#include "Runtime/Framework/Core/AfterFirstSceneLoad.h"
#include "Runtime/Framework/Debugging/DebuggingManager.h"

#include <algorithm>
#include <clocale>
#include <cxxabi.h>
#include <locale>
#include <memory>
#include <regex>

namespace Corvex::Scripts::Systems {

namespace {
bool initialized = false;
bool logStartup = false;

void OnFirstSceneLoaded(Engine::Scene*, Engine::LoadSceneMode) {
    // Takes itself off first, so later scene loads don't run the hooks again.
    Engine::SceneManager::SceneLoaded.Remove(&OnFirstSceneLoaded);
    if (logStartup) {
        // Sorted: the hooks run in no promised order, the log reads the same every run.
        std::vector<std::string> sorted = AfterFirstSceneLoad::Names();
        std::sort(sorted.begin(), sorted.end());
        std::string names;
        for (const std::string& name : sorted)
            names += (names.empty() ? "" : ", ") + name;
        Engine::Log::Info("Load hooks: " + names);
    }
    AfterFirstSceneLoad::RunAll();
}
} // namespace

void CorvexCore::Initialize(const StartupOptions& options) {
    if (initialized) return;
    // Set before the managers run, so a nested call to Initialize returns at once too.
    initialized = true;
    logStartup = options.logStartup;
    // Numbers are written and read with a decimal point whatever the player's locale.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    BehavioursHolder();
    DebuggingManager::InitializeDebuggers();
    InitializeManagers(options);
    Engine::SceneManager::SceneLoaded.Add(&OnFirstSceneLoaded);
}

// Settles one position at a time: while the class at i depends on a later one, the two swap and
// the newcomer is checked in turn. If A needs C, the list A, B, C becomes C, B, A. A settled
// position needs nothing behind it, cycles aside, so later swaps can't upset it.
std::vector<AppLaunchInitializer> CorvexCore::OrderInitializers(std::vector<AppLaunchInitializer> list) {
    const size_t count = list.size();
    for (size_t i = 0; i + 1 < count; ++i) {
        // Without cycles each swap brings a new class to position i, so more swaps than the
        // classes after it means a cycle longer than two: report it instead of looping for ever.
        size_t swaps = 0;
        bool restart = true;
        while (restart) {
            restart = false;
            for (size_t j = count - 1; j > i; --j) {
                if (!list[i].DependsOn(list[j].className)) continue;
                if (list[j].DependsOn(list[i].className)) {
                    Engine::Log::Error("Reciprocal Interdependence between " + list[i].className + " and " +
                                       list[j].className);
                    // Skips only this pair; other dependencies of the class at i are still looked
                    // for.
                    continue;
                }
                // For three classes at position 0 the fourth swap is refused. As restart is still
                // false, the break ends the outer loop as well and the sort moves on to the next
                // position.
                if (++swaps > count - i) {
                    Engine::Log::Error("Cyclic dependencies among start-up initialisers around " +
                                       list[i].className + "; their order is left as found");
                    break;
                }
                std::swap(list[i], list[j]);
                restart = true;
                break;
            }
        }
    }
    return list;
}

void CorvexCore::InitializeManagers(const StartupOptions& options) {
    for (const AppLaunchInitializer& initializer : OrderInitializers(InvokeOnAppLaunch::Collect())) {
        // Written before the call, so the last such line names the initialiser that was running if
        // one fails.
        if (options.logStartup) Engine::Log::Info("Start-up: " + initializer.className);
        initializer.initialize();
    }
}

std::string CorvexCore::SpacedName(const std::string& className) {
    // \B keeps a leading capital from getting a blank, but splits each capital of a run: "UIText"
    // becomes "U I Text".
    static const std::regex innerCapital("\\B([A-Z])");
    return std::regex_replace(className, innerCapital, " $1");
}

std::string CorvexCore::ClassNameOf(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with std::free. If it
    // fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Keeps what follows the last "::", so "Corvex::Scripts::Systems::AudioManager" gives
    // "AudioManager".
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

Engine::Transform* CorvexCore::BehavioursHolder() {
    // The weak reference turns null if the holder is destroyed, and the next call then makes a new
    // one.
    if (auto* holder = behavioursHolder_.Get()) return holder->GetTransform();
    auto* holder = Engine::GameObject::Create(ManagersBehavioursParentName);
    // Keeps the holder, and the managers under it, through scene changes.
    Engine::SceneManager::DontDestroyOnLoad(holder);
    behavioursHolder_ = holder;
    return holder->GetTransform();
}

void CorvexCore::Reset() {
    initialized = false;
    behavioursHolder_.Reset();
    // Needed when no scene has loaded since Initialize: the handler would still be attached and
    // the next start-up would add it again.
    Engine::SceneManager::SceneLoaded.Remove(&OnFirstSceneLoaded);
}

} // namespace Corvex::Scripts::Systems

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::GameFlow, 510,
                                           "Corvex::Scripts::Systems::CorvexCore",
                                           &Corvex::Scripts::Systems::CorvexCore::Reset};
} // namespace
