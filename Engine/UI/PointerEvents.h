// The interface events an element can answer, as interfaces its components implement: the
// pointer pressed on it, released (sent to the element that took the press), released over it
// (a click: pressed and released on the same element), entered, left, and selection changes.
// Events go to the nearest object, from the element hit upwards, that has a handler of the kind.
#pragma once

#include "Engine/Math/Vector2.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

enum class PointerButton { Left, Right, Middle };

struct PointerEventData {
    Vector2 position;      // screen pixels, origin bottom left
    Vector2 pressPosition; // where the current press started
    PointerButton button = PointerButton::Left;
    GameObject* hit = nullptr;          // the topmost element under the pointer
    GameObject* pointerPress = nullptr; // the object that took the current press
    // A touch or the left mouse button: the pointer that clicks.
    bool IsPrimary() const { return button == PointerButton::Left; }
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

// Told when a canvas group on this object or above changes what it allows.
class ICanvasGroupChangedHandler {
public:
    virtual ~ICanvasGroupChangedHandler() = default;
    virtual void OnCanvasGroupChanged() = 0;
};

} // namespace Engine::UI
