#include "Engine/Input/Input.h"

namespace Engine {

bool Input::PointerHeld() {
    return pointerDown_ || GetKey(Key::Up) || GetKey(Key::W);
}

void Input::BeginFrame() {
    pointerPressed_ = pointerReleased_ = false;
    for (bool& k : keysDown_)
        k = false;
    if (injectionPending_) {
        injectionPending_ = false;
        pointerPosition_ = injectedPosition_;
        SetPointerDown(injectedHeld_);
    }
}

void Input::InjectPointer(bool held, Vector2 position) {
    injectionPending_ = true;
    injectedHeld_ = held;
    injectedPosition_ = position;
}

void Input::SetPointerDown(bool down) {
    bool wasHeld = PointerHeld();
    pointerDown_ = down;
    if (!wasHeld && PointerHeld()) pointerPressed_ = true;
    if (wasHeld && !PointerHeld()) pointerReleased_ = true;
}

void Input::SetKey(Key key, bool down) {
    bool wasHeld = PointerHeld();
    auto i = static_cast<int>(key);
    if (down && !keys_[i]) keysDown_[i] = true;
    keys_[i] = down;
    if (!wasHeld && PointerHeld()) pointerPressed_ = true;
    if (wasHeld && !PointerHeld()) pointerReleased_ = true;
}

void Input::Reset() {
    pointerDown_ = pointerPressed_ = pointerReleased_ = false;
    pointerPosition_ = {};
    injectionPending_ = injectedHeld_ = false;
    injectedPosition_ = {};
    for (bool& k : keys_)
        k = false;
    for (bool& k : keysDown_)
        k = false;
}

} // namespace Engine
