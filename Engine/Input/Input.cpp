#include "Engine/Input/Input.h"

namespace Engine {

bool Input::RawPointerHeld() {
    return pointerDown_ || keys_[static_cast<int>(Key::Up)] || keys_[static_cast<int>(Key::W)];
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
    bool wasHeld = RawPointerHeld();
    pointerDown_ = down;
    if (!wasHeld && RawPointerHeld()) pointerPressed_ = true;
    if (wasHeld && !RawPointerHeld()) pointerReleased_ = true;
}

void Input::SetKey(Key key, bool down) {
    bool wasHeld = RawPointerHeld();
    auto i = static_cast<int>(key);
    if (down && !keys_[i]) keysDown_[i] = true;
    keys_[i] = down;
    if (!wasHeld && RawPointerHeld()) pointerPressed_ = true;
    if (wasHeld && !RawPointerHeld()) pointerReleased_ = true;
}

void Input::Reset() {
    blocked_ = false;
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
