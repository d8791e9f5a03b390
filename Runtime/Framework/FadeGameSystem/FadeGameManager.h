// The framework's own fade system: plays one fade animation template at a time under its object
// below the managers holder and announces when it is done. Created at start-up; a fade requested
// while another runs is dropped.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Runtime/Framework/FadeGameSystem/FadeGameManagerBehaviour.h"
#include "Runtime/Framework/FadeGameSystem/FadeType.h"

namespace Corvex::Scripts::Systems::FadeGameSystem {

class FadeGameManager {
public:
    static constexpr const char* FadeSystemTemplate = "Game Fade System/Game Fade UI";

    // Start-up initialiser.
    static void Initialize();

    static void StartGameFade(FadeType fadeType, const Engine::ObjectTemplate& fadePrefab);

    static void FadeInDone();
    static void FadeOutDone();

    static bool CanStartFade() { return canStartFade_; }
    static FadeGameManagerBehaviour* Behaviour() { return fadeGameManagerBehaviour_.Get(); }

    static inline Engine::Event<FadeType> onFadeComplete;

    // Forgets the behaviour and listeners (tests).
    static void Reset();

private:
    static inline bool canStartFade_ = false;
    static inline Engine::Weak<FadeGameManagerBehaviour> fadeGameManagerBehaviour_;
};

} // namespace Corvex::Scripts::Systems::FadeGameSystem
