#include "Runtime/Framework/Core/InvokeOnAppLaunch.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Corvex::Scripts::Systems {

namespace {
// The classes that carry start-up initialisers, in the order they are declared in the game's
// code: registrations arrive in whatever order the program's files are initialised, and are
// collected in this order (a class not listed here comes after these, by name).
constexpr std::array<std::string_view, 18> DeclarationOrder = {
    "PubSubManager",    "UpgradesManager",    "TimerManager",        "ScoreManager",
    "VibrationManager", "PoolingManager",     "OfflineManager",      "InputManager",
    "GraphicsManager",  "FadeGameManager",    "CreativeManager",     "ConsoleDefaultActionsAndVariables",
    "AudioManager",     "AnalyticsManager",   "AnalyticsSdkManager", "AttributionManager",
    "SocialSdkManager", "AdvertisingManager",
};

size_t DeclarationIndex(const std::string& className) {
    auto it = std::find(DeclarationOrder.begin(), DeclarationOrder.end(), className);
    return static_cast<size_t>(it - DeclarationOrder.begin());
}

std::vector<AppLaunchInitializer>& Registered() {
    static std::vector<AppLaunchInitializer> registered;
    return registered;
}
} // namespace

bool AppLaunchInitializer::DependsOn(const std::string& other) const {
    return std::find(dependencies.begin(), dependencies.end(), other) != dependencies.end();
}

InvokeOnAppLaunch::InvokeOnAppLaunch(const char* className, void (*initialize)(),
                                     std::vector<std::string> dependencies) {
    Registered().push_back({className, std::move(dependencies), initialize});
}

std::vector<AppLaunchInitializer> InvokeOnAppLaunch::Collect() {
    std::vector<AppLaunchInitializer> all = Registered();
    std::stable_sort(
        all.begin(), all.end(), [](const AppLaunchInitializer& a, const AppLaunchInitializer& b) {
            const size_t ia = DeclarationIndex(a.className), ib = DeclarationIndex(b.className);
            return ia != ib ? ia < ib : (ia == DeclarationOrder.size() && a.className < b.className);
        });
    return all;
}

} // namespace Corvex::Scripts::Systems
