/*
 * Empties both subscriber tables, at app launch and again whenever the registered reset runs.
 */
#include "Runtime/Framework/PubSub/PubSubManager.h"

#include "Engine/Core/StateRegistry.h"
#include "Runtime/Framework/Core/InvokeOnAppLaunch.h"

namespace Corvex::Scripts::Systems {

// Whatever was subscribed before this runs is dropped, so a subscriber has to register after it,
// and again after a Reset.
void PubSubManager::Initialize() {
    parameterizedSubscribers_.clear();
    nonParameterizedSubscribers_.clear();
}

void PubSubManager::Reset() {
    Initialize();
}

CORVEX_INVOKE_ON_APP_LAUNCH(PubSubManager, Initialize);

} // namespace Corvex::Scripts::Systems

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::GameFlow, 720,
                                           "Corvex::Scripts::Systems::PubSubManager",
                                           &Corvex::Scripts::Systems::PubSubManager::Reset};
} // namespace
