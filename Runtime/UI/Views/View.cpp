/*
 * Moves a view between hidden and shown, with a transitional state while its animations run. Show
 * and Hide notify the callbacks, start all animations on the object and finish in Shown or Hidden
 * once every one has reported back. Initialize has to come first, as it collects the animations
 * and callbacks and takes the starting state from whether the object is active.
 */
#include "Runtime/UI/Views/View.h"

#include "Engine/Core/GameObject.h"
#include "Runtime/UI/Views/ViewAnimation.h"

namespace ViewManagement {

void View::Initialize() {
    Engine::GameObject* go = GetGameObject();
    toggleAnimations_ = go->GetComponents<ViewAnimation>();
    viewCallbacksController_.callbacks = go->GetComponents<ViewCallbacks>();
    state_ = go->ActiveSelf() ? ViewState::IsShown : ViewState::IsHidden;
    viewCallbacksController_.OnInitialize();
}

void View::Show(bool immediate, std::function<void()> onComplete) {
    // A repeated request returns here without calling its onComplete.
    if (state_ == ViewState::IsShowing || state_ == ViewState::IsShown) return;
    state_ = ViewState::IsShowing;
    animationsCompleted_ = 0;
    // Each animation handler keeps this number. If Show takes 1 and a Hide then takes 2, a late
    // show completion still carrying 1 is dropped and cannot count towards the hide.
    const int cycle = ++cycle_;
    // The object is made active before the callbacks and animations that work on it start.
    GetGameObject()->SetActive(true);
    viewCallbacksController_.OnShow();
    if (immediate || toggleAnimations_.empty()) {
        Shown(onComplete);
        return;
    }
    for (ViewAnimation* animation : toggleAnimations_) {
        animation->OnStop();
        animation->OnShow([this, cycle, onComplete] {
            if (cycle != cycle_) return;
            // The last animation to finish completes the show, whatever the order, so every
            // handler carries its own copy of onComplete.
            if (++animationsCompleted_ == static_cast<int>(toggleAnimations_.size())) Shown(onComplete);
        });
    }
}

void View::Shown(const std::function<void()>& onComplete) {
    state_ = ViewState::IsShown;
    viewCallbacksController_.OnShown();
    if (onComplete) onComplete();
}

void View::Hide(bool immediate, std::function<void()> onComplete) {
    // Being in the middle of showing does not block a hide; it interrupts the show.
    if (state_ == ViewState::IsHiding || state_ == ViewState::IsHidden) return;
    state_ = ViewState::IsHiding;
    animationsCompleted_ = 0;
    const int cycle = ++cycle_;
    viewCallbacksController_.OnHide();
    if (immediate || toggleAnimations_.empty()) {
        Hidden(onComplete);
        return;
    }
    for (ViewAnimation* animation : toggleAnimations_) {
        animation->OnStop();
        animation->OnHide([this, cycle, onComplete] {
            if (cycle != cycle_) return;
            if (++animationsCompleted_ == static_cast<int>(toggleAnimations_.size())) Hidden(onComplete);
        });
    }
}

void View::Hidden(const std::function<void()>& onComplete) {
    state_ = ViewState::IsHidden;
    if (onComplete) onComplete();
    // Waits until the animations are done, as they play on this object; OnHidden then runs with it
    // already inactive.
    GetGameObject()->SetActive(false);
    viewCallbacksController_.OnHidden();
    animationsCompleted_ = 0;
}

} // namespace ViewManagement
