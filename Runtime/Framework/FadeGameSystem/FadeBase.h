// The base of the framework's fade animations: cover (fade in) or uncover (fade out) the screen,
// resolve the completion with true, then report done to the fade manager.
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/Framework/FadeGameSystem/FadeCompletionSource.h"

namespace Corvex::Scripts::Systems::FadeGameSystem {

class FadeBase : public Engine::Component {
public:
    virtual void StartFadeIn(FadeCompletion completion) = 0;
    virtual void StartFadeOut(FadeCompletion completion) = 0;

    void FadeInDone();
    void FadeOutDone();
};

} // namespace Corvex::Scripts::Systems::FadeGameSystem
