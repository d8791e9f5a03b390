/*
 * Runs one fade at a time behind a single gate, canStartFade. StartGameFade closes the gate,
 * creates the animation and starts it; the animation later calls its own FadeInDone or
 * FadeOutDone, which lead back here to reopen the gate and notify listeners. Initialize has to
 * succeed first, because until then the gate is closed and requests are dropped.
 */
#include "Runtime/Framework/FadeGameSystem/FadeGameManager.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Runtime/Framework/Core/CorvexCore.h"

namespace Corvex::Scripts::Systems::FadeGameSystem {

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
        return;
    }
    fadeGameManagerBehaviour = behaviour;
    // The fade object stays inactive between fades; StartGameFade activates it again.
    behaviour->GetGameObject()->SetActive(false);
    behaviour->DestroyFadeObject();
    canStartFade = true;
}

void FadeGameManager::StartGameFade(FadeType fadeType, const Engine::ObjectTemplate& fadePrefab) {
    if (!canStartFade) return;
    auto* behaviour = fadeGameManagerBehaviour.Get();
    if (!behaviour) return;
    // Closed before the animation starts, so that one finishing at once can reopen it; closing it
    // afterwards would block later fades.
    canStartFade = false;
    behaviour->GetGameObject()->SetActive(true);
    // A finished fade in leaves its cover in place, and this removes it before the next animation
    // is created.
    behaviour->DestroyFadeObject();
    Engine::GameObject* object = fadePrefab.Instantiate(behaviour->GetTransform());
    FadeBase* fade = object ? object->GetComponent<FadeBase>() : nullptr;
    if (!fade) {
        // A template that cannot fade would hold the system closed for good.
        Engine::Log::Error("Fade template '" + fadePrefab.name + "' has no fade animation");
        if (object) Engine::Object::Destroy(object);
        canStartFade = true;
        return;
    }
    behaviour->Hold(object, fade);
    auto completion = std::make_shared<FadeCompletionSource>();
    if (fadeType == FadeType::FadeIn)
        fade->StartFadeIn(completion);
    else
        fade->StartFadeOut(completion);
}

void FadeGameManager::FadeInDone() {
    // Reopened before the listeners run, so a listener may start the following fade out directly.
    canStartFade = true;
    onFadeComplete.Invoke(FadeType::FadeIn);
}

void FadeGameManager::FadeOutDone() {
    canStartFade = true;
    onFadeComplete.Invoke(FadeType::FadeOut);
    if (auto* behaviour = fadeGameManagerBehaviour.Get()) {
        behaviour->GetGameObject()->SetActive(false);
        behaviour->DestroyFadeObject();
    }
}

void FadeGameManager::Reset() {
    canStartFade = false;
    fadeGameManagerBehaviour.Reset();
    onFadeComplete.Clear();
}

CORVEX_INVOKE_ON_APP_LAUNCH(FadeGameManager, Initialize, "PubSubManager");

} // namespace Corvex::Scripts::Systems::FadeGameSystem
