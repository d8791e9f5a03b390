// Keeps touches off a view's contents while it animates: a transparent, full-size touch
// catcher, "[Raycast Blocker] " + the view's name, brought in front of the contents when the
// view starts to show or hide and sent behind them once it is shown.
#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Runtime/UI/Views/ViewCallbacks.h"

namespace ViewManagement::Components {

class ViewBlocker : public ViewCallbacks {
public:
    static constexpr const char* NamePrefix = "[Raycast Blocker] ";

    void OnInitialize() override;
    void OnShow() override { Block(); }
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
