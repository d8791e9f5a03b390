// Keeps touches off a view's contents while it animates: a transparent, full-size touch
// catcher, "[Raycast Blocker] " + the view's name, brought in front of the contents when the
// view starts to show or hide and sent behind them once it is shown (or, for a view that takes
// touches while it shows, at once).
#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Runtime/UI/Views/ViewCallbacks.h"

namespace ViewManagement::Components {

class ViewBlocker : public ViewCallbacks {
public:
    static constexpr const char* NamePrefix = "[Raycast Blocker] ";
    struct Wiring {
        // False lets touches through while the view shows (a screen that takes its tap as soon as
        // it is drawn); it still blocks them while it hides.
        bool blockWhileShowing = true;
    };
    Wiring wiring;

    void OnInitialize() override;
    void OnShow() override {
        if (wiring.blockWhileShowing)
            Block();
        else
            Unblock();
    }
    void OnHide() override { Block(); }
    void OnShown() override { Unblock(); }

    void Block();
    void Unblock();

    Engine::UI::RectTransform* RaycastBlockerRect() const { return raycastBlockerRect_; }

private:
    Engine::UI::RectTransform* raycastBlockerRect_ = nullptr;
    Engine::UI::Image* raycastBlockerImage_ = nullptr;
};

} // namespace ViewManagement::Components
