// What the player is doing this frame: whether the primary pointer is held (left mouse button,
// a touch, or the Up and W keys for keyboard players), pressed or released this frame, where it
// is (pixels, origin at the bottom left), and key presses. A backend feeds it once per frame.
#pragma once

#include "Engine/Math/Vector2.h"

namespace Engine {

enum class Key { Space, Escape, Up, W, Return, Backquote, Count };

class Input {
public:
    static bool PointerHeld() { return !blocked_ && RawPointerHeld(); }
    static bool PointerPressedThisFrame() { return !blocked_ && pointerPressed_; }
    static bool PointerReleasedThisFrame() { return !blocked_ && pointerReleased_; }
    static Vector2 PointerPosition() { return pointerPosition_; }
    static bool GetKey(Key key) { return !blocked_ && keys_[static_cast<int>(key)]; }
    static bool GetKeyDown(Key key) { return !blocked_ && keysDown_[static_cast<int>(key)]; }

    // A full-screen overlay (an advertisement) takes the player's input: while blocked the game
    // sees nothing held or pressed, and only the overlay reads the raw state.
    static void SetBlocked(bool blocked) { blocked_ = blocked; }
    static bool Blocked() { return blocked_; }
    static bool RawPointerHeld();
    static bool RawPointerPressedThisFrame() { return pointerPressed_; }
    static bool RawKeyDown(Key key) { return keysDown_[static_cast<int>(key)]; }

    // Backend side: BeginFrame clears the per-frame edges, then events arrive.
    static void BeginFrame();
    static void SetPointerDown(bool down);
    static void SetPointerPosition(Vector2 position) { pointerPosition_ = position; }
    static void SetKey(Key key, bool down);
    static void Reset();

    // A synthetic player (the autopilot): from the start of the next frame the pointer is held
    // while `held`, at `position`, with the same pressed and released edges a real press gives.
    static void InjectPointer(bool held, Vector2 position);

private:
    static inline bool blocked_ = false;
    static inline bool pointerDown_ = false;
    static inline bool pointerPressed_ = false;
    static inline bool pointerReleased_ = false;
    static inline Vector2 pointerPosition_{};
    static inline bool keys_[static_cast<int>(Key::Count)] = {};
    static inline bool keysDown_[static_cast<int>(Key::Count)] = {};
    static inline bool injectionPending_ = false;
    static inline bool injectedHeld_ = false;
    static inline Vector2 injectedPosition_{};
};

} // namespace Engine
