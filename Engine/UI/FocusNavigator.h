// Drives the interface without a pointer: once a frame, after the pointer's events, the menu
// moves of Input (arrows, Tab, the pad's D-pad and stick, the press keys) move the focus between
// the focusable elements a pointer could reach now (on the screen, not covered by another
// element or blocked by a canvas group), or press the focused one. Arrows go to the nearest
// element that way; Tab and Shift+Tab walk in reading order, round the end. While the player uses
// keys or a pad a screen always has a focus (its default element, else its first) and a ring is
// drawn around it; with the mouse or a finger it is not drawn. The focus is the event system's
// selection, so the focused button shows as selected.
#pragma once

#include <vector>

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class IFocusable;

class FocusNavigator {
public:
    // Installs the ring's drawing (with a graphics context) and nothing else.
    static void InstallRing();
    static void Process();

    static GameObject* Focused();
    // The elements the focus can reach now, in reading order.
    static std::vector<GameObject*> Reachable();
    // True while the ring is drawn: a key or pad was used last and something has the focus.
    static bool ShowsFocus();
    static void Reset();
};

} // namespace Engine::UI
