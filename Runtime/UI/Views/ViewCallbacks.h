// Hooks of a view's life for components on the same object (ViewCallbacks), and the controller
// that calls them, in component order, followed by the view's own action lists when enabled.
#pragma once

#include "Engine/Core/Component.h"

#include <functional>
#include <vector>

namespace ViewManagement {

class ViewCallbacks : public Engine::Component {
public:
    virtual void OnInitialize() {}
    virtual void OnShow() {}
    virtual void OnShown() {}
    virtual void OnHide() {}
    virtual void OnHidden() {}
    virtual void OnExit() {}
};

class ViewCallbacksController {
public:
    using ActionList = std::vector<std::function<void()>>;

    void OnInitialize() { Run(&ViewCallbacks::OnInitialize, drawInitialize, onInitialize); }
    void OnShow() { Run(&ViewCallbacks::OnShow, drawShow, onShow); }
    void OnShown() { Run(&ViewCallbacks::OnShown, drawShown, onShown); }
    void OnHide() { Run(&ViewCallbacks::OnHide, drawHide, onHide); }
    void OnHidden() { Run(&ViewCallbacks::OnHidden, drawHidden, onHidden); }
    void OnExit() { Run(&ViewCallbacks::OnExit, drawExit, onExit); }

    bool drawInitialize = false, drawShow = false, drawShown = false;
    bool drawHide = false, drawHidden = false, drawExit = false;
    ActionList onInitialize, onShow, onShown, onHide, onHidden, onExit;
    std::vector<ViewCallbacks*> callbacks;

private:
    void Run(void (ViewCallbacks::*hook)(), bool draw, const ActionList& actions) {
        for (ViewCallbacks* c : callbacks)
            (c->*hook)();
        if (!draw) return;
        for (const auto& action : actions)
            if (action) action();
    }
};

} // namespace ViewManagement
