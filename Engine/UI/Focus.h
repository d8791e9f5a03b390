// What an element does to take part in driving menus without a pointer: whether it can take the
// focus now, what a press of the focused element does, the moves it takes itself (a slider's
// left and right), the rectangle the focus is drawn around, and whether a screen starts on it.
#pragma once

#include "Engine/Input/Input.h"

namespace Engine::UI {

class RectTransform;

class IFocusable {
public:
    virtual ~IFocusable() = default;
    virtual bool CanFocus() const = 0;
    virtual void OnFocusPress() = 0;
    // True when the element used the move itself; false lets the focus move on.
    virtual bool OnFocusMove(MenuMove) { return false; }
    // Where the focus is drawn and measured from; null for the element's own rectangle.
    virtual RectTransform* FocusFrame() const { return nullptr; }
    // A screen's first focus when nothing has it yet.
    virtual bool DefaultFocus() const { return false; }
};

} // namespace Engine::UI
