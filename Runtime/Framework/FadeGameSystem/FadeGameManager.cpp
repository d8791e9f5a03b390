/*
 * Runs one fade at a time, with canStartFade_ as the gate. Initialize opens it, StartGameFade
 * closes it and creates the animation from a template, and the animation reopens it by calling
 * FadeInDone or FadeOutDone through FadeBase. A fade that never reports therefore blocks all later
 * ones until the gate is set again.
 */
#include "Runtime/Framework/FadeGameSystem/FadeGameManager.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"
#include "Runtime/Framework/Core/CorvexCore.h"

namespace Corvex::Scripts::Systems::FadeGameSystem {

// FadeBase.h cannot include the manager's header, which already includes it through the behaviour,
// so these two forwarding methods are defined here.
void FadeBase::FadeInDone() {
    FadeGameManager::FadeInDone();
}

void FadeBase::FadeOutDone() {
    FadeGameManager::FadeOutDone();
}

void FadeGameManager::Initialize() {
    auto* behaviour = CorvexCore::InitializeManagerBehaviour<FadeGameManagerBehaviour>(
        Engine::ObjectTemplate{FadeSystemTemplate});
    if (!behaviour) {
        Engine::Log::Error(std::string("The fade system template '") + FadeSystemTemplate +
                           "' has no FadeGameManagerBehaviour");
        // The gate keeps its value, false at start-up, so later fade requests are dropped.
        return;
    }
    fadeGameManagerBehaviour_ = behaviour;
    // The holder stays inactive while there is nothing to show; StartGameFade switches it on.
    behaviour->GetGameObject()->SetActive(false);
    behaviour->DestroyFadeObject();
    canStartFade_ = true;
}

void FadeGameManager::StartGameFade(FadeType fadeType, const Engine::ObjectTemplate& fadePrefab) {
    if (!canStartFade_) return;
    auto* behaviour = fadeGameManagerBehaviour_.Get();
    if (!behaviour) return;
    canStartFade_ = false;
    behaviour->GetGameObject()->SetActive(true);
    // A finished fade in leaves its object in place as the cover, so it is removed here before the
    // next animation is created.
    behaviour->DestroyFadeObject();
    Engine::GameObject* object = fadePrefab.Instantiate(behaviour->GetTransform());
    FadeBase* fade = object ? object->GetComponent<FadeBase>() : nullptr;
    if (!fade) {
        // A template that cannot fade would hold the system closed for good.
        Engine::Log::Error("Fade template '" + fadePrefab.name + "' has no fade animation");
        if (object) Engine::Object::Destroy(object);
        canStartFade_ = true;
        return;
    }
    behaviour->Hold(object, fade);
    // The manager keeps no reference to the completion and does not wait on it; it learns of the
    // end only through the Done calls.
    auto completion = std::make_shared<FadeCompletionSource>();
    if (fadeType == FadeType::FadeIn)
        fade->StartFadeIn(completion);
    else
        fade->StartFadeOut(completion);
}

void FadeGameManager::FadeInDone() {
    // Reopened before the event, so a listener can start the fade out straight from its callback.
    canStartFade_ = true;
    onFadeComplete.Invoke(FadeType::FadeIn);
}

void FadeGameManager::FadeOutDone() {
    canStartFade_ = true;
    onFadeComplete.Invoke(FadeType::FadeOut);
    // The screen is uncovered now, so the holder goes inactive and the animation is destroyed.
    // FadeInDone leaves both alone, because the cover has to stay up.
    if (auto* behaviour = fadeGameManagerBehaviour_.Get()) {
        behaviour->GetGameObject()->SetActive(false);
        behaviour->DestroyFadeObject();
    }
}

void FadeGameManager::Reset() {
    // Closes the gate again, so fades are dropped until the next Initialize.
    canStartFade_ = false;
    fadeGameManagerBehaviour_.Reset();
    onFadeComplete.Clear();
}

CORVEX_INVOKE_ON_APP_LAUNCH(FadeGameManager, Initialize, "PubSubManager");

} // namespace Corvex::Scripts::Systems::FadeGameSystem

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::GameFlow, 610,
                                           "Corvex::Scripts::Systems::FadeGameSystem::FadeGameManager",
                                           &Corvex::Scripts::Systems::FadeGameSystem::FadeGameManager::Reset};
} // namespace
