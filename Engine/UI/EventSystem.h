// Turns the pointer into interface events, once per frame: the topmost element under the
// pointer is hit, and each event goes to the nearest object from the hit upwards that answers
// it. Pressed goes to the element under the press; released goes back to it; released over
// the same element that took the press is a click; entering and leaving follow the hover;
// a press selects the selectable element under it (deselecting the one before) or clears the
// selection when it lands on nothing selectable.
#pragma once

#include "Engine/UI/PointerEvents.h"

namespace Engine::UI {

class EventSystem {
public:
    // Reads this frame's pointer from Input and dispatches.
    static void Process();
    // The same, but only when the pointer was pressed or released this frame or has moved since
    // it was last processed, or while something is hovered or held: otherwise only an element
    // moving under a still pointer could change anything, which matters to no one when nothing
    // is drawn. Headless runs use it to skip the interface walk on most frames.
    static void ProcessChanges();
    // Dispatches a pointer state given directly (scripted input and tests).
    static void ProcessPointer(Vector2 position, bool pressed, bool released,
                               PointerButton button = PointerButton::Left);

    static GameObject* Selected();
    static void SetSelected(GameObject* object);
    static GameObject* Hovered();
    // The pointer was over an element that catches it when last processed: game input may
    // then leave the press to the interface.
    static bool IsPointerOverElement();

    static void Reset();
};

} // namespace Engine::UI
