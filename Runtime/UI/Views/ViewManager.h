// Keeps the stack of shown views: showing a view hides or overlays what is below it by depth
// and mode, the back action (its channel or the Escape key) returns to the view before, and
// every managed view is shown by raising its own show channel.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Subscription.h"
#include "Engine/Tween/Tween.h"
#include "Runtime/Architecture/Channels/VoidChannelSO.h"
#include "Runtime/UI/Views/ViewTypes.h"

#include <map>
#include <memory>
#include <vector>

namespace ViewManagement {

class View;

class ViewManager : public Engine::Component {
public:
    void Initialize();
    void ShowView(View* view);
    // Shows `view` after its show delay (at once without one). A later request replaces one
    // still waiting.
    void RequestShow(View* view);
    void OnBack();
    const std::vector<View*>& ActiveViewsStack() const { return activeViewsStack_; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    struct Wiring {
        InitializationMode initializationMode = InitializationMode::Start;
        Engine::Optional<SOArchitecture::Channels::VoidChannelSO*> backEventChannel = nullptr;
        Engine::Optional<View*> startView = nullptr;
        std::vector<View*> views;
    };
    Wiring wiring;

private:
    // The show handler held on one view's channel while the manager keeps it; letting go never
    // needs the view, which may be gone first.
    struct ShowAction {
        ViewManager* manager;
        View* view;
        Engine::Subscription subscription;
        void Run() { manager->RequestShow(view); }
    };
    void BringToFrontAndShow(View* view);

    std::vector<View*> activeViewsStack_;
    std::map<View*, std::unique_ptr<ShowAction>> actionByView_;
    Engine::Tween pendingShow_;
};

} // namespace ViewManagement
