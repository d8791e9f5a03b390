/*
 * Merges the pointer, the hold keys and the pad into one held state, and turns its changes into
 * per-frame flags and calls to the edge listener. Each setter that can change that state reads it
 * first, changes its own source, then compares. BeginFrame has to run before a frame's events
 * arrive, because it clears the flags they raise. All state is static and shared, so a new field
 * needs its own line in Reset.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/StateRegistry.h"

#include <algorithm>

namespace Engine {

bool Input::RawPointerHeld() {
    return pointerDown_ || padHeld_ || !holdKeysDown_.empty();
}

void Input::BeginFrame() {
    pointerPressed_ = pointerReleased_ = false;
    screenPressed_ = screenReleased_ = false;
    for (bool& k : keysDown_)
        k = false;
    for (bool& m : moves_)
        m = false;
    // Runs after the flags are cleared, so the edges of an injected press last through this frame.
    // The position goes first because Notify hands it to the listener.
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

// A second source joining or leaving raises nothing: with the mouse down, pressing and releasing W
// gives no pressed or released flag.
void Input::HeldChanged(bool wasHeld) {
    const bool held = RawPointerHeld();
    if (held == wasHeld) return;
    (held ? pointerPressed_ : pointerReleased_) = true;
}

void Input::Notify(InputEdge edge, int detail) {
    if (edgeListener_) edgeListener_(edge, pointerPosition_, detail);
}

void Input::SetPointerDown(bool down) {
    const bool wasHeld = RawPointerHeld();
    if (down != pointerDown_) {
        (down ? screenPressed_ : screenReleased_) = true;
        pointerDown_ = down;
        Notify(down ? InputEdge::PointerDown : InputEdge::PointerUp);
    }
    HeldChanged(wasHeld);
}

void Input::SetHoldKeyDown(int keyCode, bool down) {
    const bool wasHeld = RawPointerHeld();
    const bool wasHolding = Holding();
    // Each code is kept once, so with Up and W both down, releasing W leaves Up holding the
    // screen.
    auto it = std::find(holdKeysDown_.begin(), holdKeysDown_.end(), keyCode);
    if (down && it == holdKeysDown_.end()) holdKeysDown_.push_back(keyCode);
    if (!down && it != holdKeysDown_.end()) holdKeysDown_.erase(it);
    HoldChanged(wasHolding);
    HeldChanged(wasHeld);
}

void Input::HoldChanged(bool wasHolding) {
    if (Holding() != wasHolding) Notify(Holding() ? InputEdge::HoldDown : InputEdge::HoldUp);
}

void Input::AddMenuMove(MenuMove move) {
    moves_[static_cast<int>(move)] = true;
    Notify(InputEdge::Move, static_cast<int>(move));
}

void Input::SetLastDevice(InputDevice device) {
    if (device == lastDevice_) return;
    lastDevice_ = device;
    Notify(InputEdge::Device, static_cast<int>(device));
}

// The pointer and the pad are left as they are; a caller that wants the pointer up as well calls
// SetPointerDown(false).
void Input::LetGoOfHeldKeys() {
    const bool wasHeld = RawPointerHeld();
    const bool wasHolding = Holding();
    holdKeysDown_.clear();
    for (bool& k : keys_)
        k = false;
    HoldChanged(wasHolding);
    HeldChanged(wasHeld);
}

void Input::SetPadHeld(bool held) {
    const bool wasHeld = RawPointerHeld();
    const bool wasHolding = Holding();
    padHeld_ = held;
    HoldChanged(wasHolding);
    HeldChanged(wasHeld);
}

void Input::SetKey(Key key, bool down) {
    auto i = static_cast<int>(key);
    // Only a change from up to down counts as a press. Releasing the key in the same frame leaves
    // keysDown_ set until BeginFrame.
    if (down && !keys_[i]) {
        keysDown_[i] = true;
        if (key == Key::Space) Notify(InputEdge::KeySpace);
        if (key == Key::Escape) Notify(InputEdge::KeyEscape);
        if (key == Key::Backquote) Notify(InputEdge::KeyBackquote);
        if (key == Key::Pause) Notify(InputEdge::KeyPause);
    }
    keys_[i] = down;
}

void Input::Reset() {
    blocked_ = false;
    pointerDown_ = padHeld_ = pointerPressed_ = pointerReleased_ = false;
    screenPressed_ = screenReleased_ = false;
    holdKeysDown_.clear();
    lastDevice_ = InputDevice::Pointer;
    padHoldButtonName_ = std::string(1, 'A'); // from a literal, gcc 12 warns of an impossible copy
    edgeListener_ = nullptr;
    pointerPosition_ = {};
    injectionPending_ = injectedHeld_ = false;
    injectedPosition_ = {};
    for (bool& k : keys_)
        k = false;
    for (bool& k : keysDown_)
        k = false;
    for (bool& m : moves_)
        m = false;
}

} // namespace Engine

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Engine, 160, "Engine::Input",
                                           &Engine::Input::Reset};
} // namespace
