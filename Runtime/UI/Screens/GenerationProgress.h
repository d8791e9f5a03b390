// The loading bar: shown empty when gameplay is requested, filled by the loading progress, and
// hidden when the menu is requested.
#pragma once

#include "Engine/Core/Component.h"

namespace SOArchitecture::Channels {
class VoidChannelSO;
class FloatChannelSO;
} // namespace SOArchitecture::Channels

namespace Tarvio::UI {

class UIDisplayProgressPercent;

class GenerationProgress : public Engine::Component {
public:
    struct Wiring {
        SOArchitecture::Channels::VoidChannelSO* requestGameplay = nullptr;
        SOArchitecture::Channels::VoidChannelSO* requestMenu = nullptr;
        SOArchitecture::Channels::FloatChannelSO* loadingProgress = nullptr;
        UIDisplayProgressPercent* progressBar = nullptr;
    };
    Wiring wiring;

    void OnEnable() override;

private:
    void OnGameplayRequested();
    void OnMenuRequested();
    void OnProgress(float value);
};

} // namespace Tarvio::UI
