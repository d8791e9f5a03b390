/*
 * Merges the pointer, the pads and the Up and W keys into one held state and derives press and
 * release edges from its changes. SetPointerDown, SetPadHeld and SetKey each note the combined
 * state, change their own source and let HeldChanged compare. BeginFrame must run before the
 * frame's events, since it clears the edges they set.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/StateRegistry.h"

namespace Engine {

bool Input::RawPointerHeld() {
    return pointerDown_ || padHeld_ || keys_[static_cast<int>(Key::Up)] || keys_[static_cast<int>(Key::W)];
}

void Input::BeginFrame() {
    pointerPressed_ = pointerReleased_ = false;
    for (bool& k : keysDown_)
        k = false;
    if (injectionPending_) {
        injectionPending_ = false;
        // Set before the held state, because the listener receives this position with the edge.
        pointerPosition_ = injectedPosition_;
        SetPointerDown(injectedHeld_);
    }
}

void Input::InjectPointer(bool held, Vector2 position) {
    injectionPending_ = true;
    injectedHeld_ = held;
    injectedPosition_ = position;
}

void Input::HeldChanged(bool wasHeld) {
    const bool held = RawPointerHeld();
    // Pressing W while the mouse is held leaves the combined state true, so no second press is
    // raised; the release comes when the last source lets go.
    if (held == wasHeld) return;
    (held ? pointerPressed_ : pointerReleased_) = true;
    Notify(held ? InputEdge::PointerDown : InputEdge::PointerUp);
}

void Input::Notify(InputEdge edge) {
    if (edgeListener_) edgeListener_(edge, pointerPosition_);
}

void Input::SetPointerDown(bool down) {
    const bool wasHeld = RawPointerHeld();
    pointerDown_ = down;
    HeldChanged(wasHeld);
}

void Input::SetPadHeld(bool held) {
    const bool wasHeld = RawPointerHeld();
    padHeld_ = held;
    HeldChanged(wasHeld);
}

void Input::SetKey(Key key, bool down) {
    const bool wasHeld = RawPointerHeld();
    auto i = static_cast<int>(key);
    // A repeated down for a key already held raises no new key edge.
    if (down && !keys_[i]) {
        keysDown_[i] = true;
        if (key == Key::Space) Notify(InputEdge::KeySpace);
        if (key == Key::Escape) Notify(InputEdge::KeyEscape);
        if (key == Key::Backquote) Notify(InputEdge::KeyBackquote);
        if (key == Key::Pause) Notify(InputEdge::KeyPause);
    }
    keys_[i] = down;
    HeldChanged(wasHeld);
}

// Writes the fields directly, so a held pointer vanishes without a release edge.
void Input::Reset() {
    blocked_ = false;
    pointerDown_ = padHeld_ = pointerPressed_ = pointerReleased_ = false;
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
}

} // namespace Engine

namespace {
const Engine::StateRegistration kState{Engine::StateScope::Engine, 160, "Engine::Input",
                                       &Engine::Input::Reset};
} // namespace
