// The one fader of the game's screen changes: serves the fade channel by tweening the cover's
// opacity (in-back to transparent, then the cover switches off; out-back to opaque, on real time
// when asked). A new request
// first jumps the running fade to its end, so its completion still runs.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Tween/Tween.h"
#include "Runtime/Framework/FadeGameSystem/ScreenCover.h"
#include "Runtime/GameFlow/Fading/ScreenFadeChannelSO.h"

namespace Tarvio::GameFlow {

class ScreenFader : public Engine::Component {
public:
    void OnEnable() override;

    void OnFade(bool showScreen, float duration, bool realTime, std::function<void()> onComplete);

    struct Wiring {
        Corvex::Scripts::Systems::FadeGameSystem::ScreenCover* fadeImage = nullptr;
        ScreenFadeChannelSO* fadeChannel = nullptr;
    };
    Wiring wiring;

private:
    Engine::Tween fadeTween_;
};

} // namespace Tarvio::GameFlow
