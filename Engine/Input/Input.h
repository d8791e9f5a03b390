// What the player is doing this frame: whether the screen is held (the left mouse button or a
// touch, the hold key for keyboard players, or the pad's A button or right trigger), pressed or
// released this frame, where the pointer is (pixels, origin at the bottom left), key presses,
// the menu moves (arrows, Tab, the pad's D-pad and stick, the press keys), and which kind of
// device the player used last. A backend feeds it once per frame; a listener hears every press
// and release as it happens (the session recorder).
//
// Only the pointer itself (mouse, touch) presses what lies under it: a held key or pad button
// holds the screen for the race, and menus are driven by the moves.
#pragma once

#include "Engine/Math/Vector2.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

// Pause is the pad's Start button; the pad's B button arrives as Escape (back).
enum class Key { Space, Escape, Up, W, Return, Backquote, P, Pause, Down, Left, Right, Tab, F12, Count };

// A move through a menu: a direction, the next or previous element (Tab, Shift+Tab), a press of
// the focused element (Enter, Space, the pad's A).
enum class MenuMove { Up, Down, Left, Right, Next, Previous, Press, Count };

enum class InputDevice { Pointer, Keyboard, Gamepad };

// An input change worth replaying: the pointer going down or up (at its position), the hold of a
// key or pad button going down or up, a press of a key the game reacts to, a menu move, or
// another kind of device taking over.
enum class InputEdge {
    PointerDown,
    PointerUp,
    KeySpace,
    KeyEscape,
    KeyBackquote,
    KeyPause,
    HoldDown,
    HoldUp,
    Move,   // with the move
    Device, // with the device
};

class Input {
public:
    // The screen held by any means (the race's accelerator) and its edges.
    static bool PointerHeld() { return !blocked_ && RawPointerHeld(); }
    static bool PointerPressedThisFrame() { return !blocked_ && pointerPressed_; }
    static bool PointerReleasedThisFrame() { return !blocked_ && pointerReleased_; }
    static Vector2 PointerPosition() { return pointerPosition_; }
    // The pointer alone (mouse button, touch): what presses the element under it.
    static bool ScreenPointerHeld() { return !blocked_ && pointerDown_; }
    static bool ScreenPointerPressedThisFrame() { return !blocked_ && screenPressed_; }
    static bool ScreenPointerReleasedThisFrame() { return !blocked_ && screenReleased_; }
    static bool GetKey(Key key) { return !blocked_ && keys_[static_cast<int>(key)]; }
    static bool GetKeyDown(Key key) { return !blocked_ && keysDown_[static_cast<int>(key)]; }
    static bool MenuMoved(MenuMove move) { return !blocked_ && RawMenuMoved(move); }

    // A full-screen overlay (an advertisement) takes the player's input: while blocked the game
    // sees nothing held or pressed, and only the overlay reads the raw state.
    static void SetBlocked(bool blocked) { blocked_ = blocked; }
    static bool Blocked() { return blocked_; }
    static bool RawPointerHeld();
    static bool RawPointerPressedThisFrame() { return pointerPressed_; }
    static bool RawScreenPointerPressedThisFrame() { return screenPressed_; }
    static bool RawKeyDown(Key key) { return keysDown_[static_cast<int>(key)]; }
    static bool RawMenuMoved(MenuMove move) { return moves_[static_cast<int>(move)]; }

    // Backend side: BeginFrame clears the per-frame edges, then events arrive.
    static void BeginFrame();
    static void SetPointerDown(bool down);
    static void SetPointerPosition(Vector2 position) { pointerPosition_ = position; }
    static void SetKey(Key key, bool down);
    // A key the player holds the screen with (see HoldKey), by its key code: held like the
    // pointer, at no place on the screen, while any of them is down.
    static void SetHoldKeyDown(int keyCode, bool down);
    // A pad's A button or right trigger: held like the pointer.
    static void SetPadHeld(bool held);
    static void AddMenuMove(MenuMove move);
    // The window lost the focus: what is held now would never hear its release.
    static void LetGoOfHeldKeys();
    static void Reset();

    // The device the player touched last, and the name of the pad's hold button ("A", "CROSS").
    static InputDevice LastDevice() { return lastDevice_; }
    static void SetLastDevice(InputDevice device);
    static const std::string& PadHoldButtonName() { return padHoldButtonName_; }
    static void SetPadHoldButtonName(std::string name) { padHoldButtonName_ = std::move(name); }

    // Hears every edge as it is fed in, blocked or not; empty to stop. `detail` is the move or the
    // device (as its number) for those edges.
    using EdgeListener = std::function<void(InputEdge, Vector2 position, int detail)>;
    static void SetEdgeListener(EdgeListener listener) { edgeListener_ = std::move(listener); }

    // A synthetic player (the autopilot): from the start of the next frame the pointer is held
    // while `held`, at `position`, with the same pressed and released edges a real press gives.
    static void InjectPointer(bool held, Vector2 position);

private:
    // Raises the pressed and released edges when the combined held state changes.
    static void HeldChanged(bool wasHeld);
    // Held by a key or a pad (not the pointer), and its edges.
    static bool Holding() { return padHeld_ || !holdKeysDown_.empty(); }
    static void HoldChanged(bool wasHolding);
    static void Notify(InputEdge edge, int detail = 0);

    static inline bool blocked_ = false;
    static inline bool pointerDown_ = false;
    static inline std::vector<int> holdKeysDown_;
    static inline bool padHeld_ = false;
    static inline InputDevice lastDevice_ = InputDevice::Pointer;
    static inline std::string padHoldButtonName_ = "A";
    static inline EdgeListener edgeListener_;
    static inline bool pointerPressed_ = false;
    static inline bool pointerReleased_ = false;
    static inline bool screenPressed_ = false;
    static inline bool screenReleased_ = false;
    static inline Vector2 pointerPosition_{};
    static inline bool keys_[static_cast<int>(Key::Count)] = {};
    static inline bool keysDown_[static_cast<int>(Key::Count)] = {};
    static inline bool moves_[static_cast<int>(MenuMove::Count)] = {};
    static inline bool injectionPending_ = false;
    static inline bool injectedHeld_ = false;
    static inline Vector2 injectedPosition_{};
};

} // namespace Engine
