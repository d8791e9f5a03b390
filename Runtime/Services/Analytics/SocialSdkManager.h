// The social SDK bridge: a scene component under the managers holder that initialises the
// social SDK when created and reports an app activation then and on every return from a pause.
#pragma once

#include "Engine/Core/Component.h"

namespace Corvex::Scripts::Systems::Analytics {

class SocialSdkManagerBehaviour : public Engine::Component {
public:
    void Awake() override;
    void OnApplicationPause(bool paused);

    bool IsInitializing() const { return isInitializing_; }

private:
    void ActivateOrInitialize();
    bool isInitializing_ = false;
};

class SocialSdkManager {
public:
    static void Initialize();
};

} // namespace Corvex::Scripts::Systems::Analytics
