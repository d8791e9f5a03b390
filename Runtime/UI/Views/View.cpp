#include "Runtime/UI/Views/View.h"

#include "Engine/Core/GameObject.h"
#include "Runtime/UI/Views/ViewAnimation.h"

namespace ViewManagement {

void View::Initialize() {
    Engine::GameObject* go = GetGameObject();
    toggleAnimations = go->GetComponents<ViewAnimation>();
    viewCallbacksController.callbacks = go->GetComponents<ViewCallbacks>();
    state = go->ActiveSelf() ? ViewState::IsShown : ViewState::IsHidden;
    viewCallbacksController.OnInitialize();
}

void View::Show(bool immediate, std::function<void()> onComplete) {
    if (state == ViewState::IsShowing || state == ViewState::IsShown) return;
    state = ViewState::IsShowing;
    animationsCompleted = 0;
    const int cycle = ++cycle_;
    GetGameObject()->SetActive(true);
    viewCallbacksController.OnShow();
    if (immediate || toggleAnimations.empty()) {
        Shown(onComplete);
        return;
    }
    for (ViewAnimation* animation : toggleAnimations) {
        animation->OnStop();
        animation->OnShow([this, cycle, onComplete] {
            if (cycle != cycle_) return;
            if (++animationsCompleted == static_cast<int>(toggleAnimations.size())) Shown(onComplete);
        });
    }
}

void View::Shown(const std::function<void()>& onComplete) {
    state = ViewState::IsShown;
    viewCallbacksController.OnShown();
    if (onComplete) onComplete();
}

void View::Hide(bool immediate, std::function<void()> onComplete) {
    if (state == ViewState::IsHiding || state == ViewState::IsHidden) return;
    state = ViewState::IsHiding;
    animationsCompleted = 0;
    const int cycle = ++cycle_;
    viewCallbacksController.OnHide();
    if (immediate || toggleAnimations.empty()) {
        Hidden(onComplete);
        return;
    }
    for (ViewAnimation* animation : toggleAnimations) {
        animation->OnStop();
        animation->OnHide([this, cycle, onComplete] {
            if (cycle != cycle_) return;
            if (++animationsCompleted == static_cast<int>(toggleAnimations.size())) Hidden(onComplete);
        });
    }
}

void View::Hidden(const std::function<void()>& onComplete) {
    state = ViewState::IsHidden;
    if (onComplete) onComplete();
    GetGameObject()->SetActive(false);
    viewCallbacksController.OnHidden();
    animationsCompleted = 0;
}

} // namespace ViewManagement
