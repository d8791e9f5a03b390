/*
 * Initialises the social SDK when the behaviour awakes and reports an activation then and on each
 * resume. Awake and the pause handler share ActivateOrInitialize, which either activates at once
 * or starts initialisation and activates in its callback.
 */
#include "Runtime/Services/Analytics/SocialSdkManager.h"

#include "Engine/Core/Weak.h"
#include "Engine/Platform/Application.h"
#include "Engine/Services/SocialSdk.h"
#include "Runtime/Framework/Core/CorvexCore.h"

namespace Corvex::Scripts::Systems::Analytics {

using Engine::Services::SocialSdk;

void SocialSdkManager::Initialize() {
    CorvexCore::InitializeManagerBehaviour<SocialSdkManagerBehaviour>();
}

void SocialSdkManagerBehaviour::Awake() {
    ListenWhileAlive(&Engine::Application::PauseChanged, &SocialSdkManagerBehaviour::OnApplicationPause);
    ActivateOrInitialize();
}

void SocialSdkManagerBehaviour::OnApplicationPause(bool paused) {
    if (!paused) ActivateOrInitialize();
}

void SocialSdkManagerBehaviour::ActivateOrInitialize() {
    if (isInitializing_) return;
    if (SocialSdk::IsInitialized()) {
        SocialSdk::ActivateApp();
        return;
    }
    // Set before the call, so that a callback run at once inside Initialize still leaves the flag
    // cleared.
    isInitializing_ = true;
    // Weak, because the callback may outlive this component.
    Engine::Weak<SocialSdkManagerBehaviour> self(this);
    SocialSdk::Initialize([self] {
        SocialSdk::ActivateApp();
        if (auto* live = self.Get()) live->isInitializing_ = false;
    });
}

} // namespace Corvex::Scripts::Systems::Analytics
