// Start-up initialisers of the framework services. A service's .cpp registers its initialiser
// with the classes whose initialisers must run first:
//   CORVEX_INVOKE_ON_APP_LAUNCH(FadeGameManager, Initialize, "PubSubManager");
// CorvexCore runs them once, before the first scene loads, in dependency order.
#pragma once

#include <string>
#include <vector>

namespace Corvex::Scripts::Systems {

struct AppLaunchInitializer {
    std::string className;
    std::vector<std::string> dependencies;
    void (*initialize)() = nullptr;

    bool DependsOn(const std::string& other) const;
};

class InvokeOnAppLaunch {
public:
    InvokeOnAppLaunch(const char* className, void (*initialize)(),
                      std::vector<std::string> dependencies = {});

    // Every registered initialiser, in the declaration order of its class.
    static std::vector<AppLaunchInitializer> Collect();
};

} // namespace Corvex::Scripts::Systems

#define CORVEX_LAUNCH_CONCAT2(a, b) a##b
#define CORVEX_LAUNCH_CONCAT(a, b) CORVEX_LAUNCH_CONCAT2(a, b)
#define CORVEX_INVOKE_ON_APP_LAUNCH(Class, Method, ...)                                                      \
    static const ::Corvex::Scripts::Systems::InvokeOnAppLaunch CORVEX_LAUNCH_CONCAT(                         \
        corvexOnAppLaunch_, __LINE__)(#Class, &Class::Method, {__VA_ARGS__})
