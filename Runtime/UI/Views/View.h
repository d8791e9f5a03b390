// A panel of the interface (a screen, the HUD, a pop-up) that a view manager shows and hides
// with its animations. Raising its show channel asks the manager to show it.
#pragma once

#include "Engine/Core/Component.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/UI/Views/ViewCallbacks.h"
#include "Runtime/UI/Views/ViewTypes.h"

#include <functional>
#include <vector>

namespace ViewManagement {

class ViewAnimation;

class View : public Engine::Component {
public:
    int Depth() const { return wiring.depth; }
    SOArchitecture::Channels::VoidChannelSO* ShowEvent() const { return wiring.showEvent; }
    ViewMode Mode() const { return wiring.mode; }
    ViewState State() const { return state_; }
    ViewCallbacksController& Callbacks() { return viewCallbacksController_; }

    void Initialize();
    void Show(bool immediate = false, std::function<void()> onComplete = {});
    void Hide(bool immediate = false, std::function<void()> onComplete = {});
    void Exit() { viewCallbacksController_.OnExit(); }
    void SetState(ViewState s) { state_ = s; }

    struct Wiring {
        int depth = 0;
        // Without one the view is shown only by its manager's start or by a direct call.
        Engine::Optional<SOArchitecture::Channels::VoidChannelSO*> showEvent = nullptr;
        // Seconds its show channel's request waits before the manager shows it (a beat of the game
        // seen first); 0 shows at once.
        float showDelay = 0.f;
        ViewMode mode = ViewMode::Swap;
    };
    Wiring wiring;

private:
    void Shown(const std::function<void()>& onComplete);
    void Hidden(const std::function<void()>& onComplete);

    ViewCallbacksController viewCallbacksController_;
    int animationsCompleted_ = 0;
    std::vector<ViewAnimation*> toggleAnimations_;
    ViewState state_ = ViewState::None;
    // Bumped by every show and hide, so a late completion of an interrupted one is ignored.
    int cycle_ = 0;
};

} // namespace ViewManagement
