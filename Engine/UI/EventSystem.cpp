/*
 * Turns the pointer's position, presses and releases into hover, press, click and selection
 * callbacks. ProcessPointer raycasts the collected elements, then settles hover, press and release
 * in that order, keeping what later frames need in one static State. Handlers are sought from the
 * hit object upwards, so a parent can react to a hit on its child. Stored objects are fetched
 * again through Get and tested for null before use.
 */
#include "Engine/UI/EventSystem.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Weak.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UiFrame.h"

namespace Engine::UI {

namespace {

struct State {
    Weak<GameObject> hovered;
    Weak<GameObject> pressHit;    // what the press landed on
    Weak<GameObject> pressTarget; // the object that took the press
    Weak<GameObject> clickTarget; // the object that clicks if released over it
    Weak<GameObject> selected;
    Vector2 pressPosition{};
    bool overElement = false;
    bool processed = false; // lastPosition holds the pointer of a processed frame
    Vector2 lastPosition{};
};

State& S() {
    static State state;
    return state;
}

// The nearest handler of kind H from `object` upwards, and the object holding it.
template <class H> H* FindHandler(GameObject* object, GameObject** owner = nullptr) {
    for (GameObject* o = object; o; o = o->ParentObject()) {
        // An inactive object or a disabled component does not end the search; it goes on to the
        // next ancestor.
        if (!o->ActiveInHierarchy()) continue;
        for (const auto& c : o->Components()) {
            auto* h = ComponentCast<H>(c.get());
            if (h && !c->IsMarkedForDestroy() && c->IsActiveAndEnabled()) {
                if (owner) *owner = o;
                return h;
            }
        }
    }
    if (owner) *owner = nullptr;
    return nullptr;
}

// Gives the object that would react, so two hits can be compared by their handler rather than by
// the element under the pointer.
template <class H> GameObject* HandlerObject(GameObject* from) {
    GameObject* owner = nullptr;
    FindHandler<H>(from, &owner);
    return owner;
}

void Select(GameObject* next) {
    State& s = S();
    GameObject* current = s.selected.Get();
    if (current == next) return;
    // Stored before the callbacks, so a handler that asks for Selected() already gets the new
    // object. A null next just clears the selection.
    s.selected = next;
    if (current)
        if (auto* h = FindHandler<IDeselectHandler>(current)) h->OnDeselect();
    if (next)
        if (auto* h = FindHandler<ISelectHandler>(next)) h->OnSelect();
}

} // namespace

void EventSystem::Process() {
    // Only the pointer presses what is under it: a held key or pad button holds the screen.
    ProcessPointer(Input::PointerPosition(), Input::ScreenPointerPressedThisFrame(),
                   Input::ScreenPointerReleasedThisFrame());
}

void EventSystem::ProcessChanges() {
    const State& s = S();
    const Vector2 position = Input::PointerPosition();
    // With the pointer at rest over nothing and no press in progress, collecting and raycasting
    // are skipped. A hovered object keeps the processing going, so an element that moves out from
    // under a resting pointer still gets its exit.
    const bool still = s.processed && position.x == s.lastPosition.x && position.y == s.lastPosition.y;
    if (still && !Input::ScreenPointerPressedThisFrame() && !Input::ScreenPointerReleasedThisFrame() &&
        !s.hovered.Get() && !s.pressHit.Get())
        return;
    Process();
}

void EventSystem::ProcessPointer(Vector2 position, bool pressed, bool released, PointerButton button) {
    State& s = S();
    s.processed = true;
    s.lastPosition = position;
    const auto elements = UiFrame::Collect();
    Graphic* graphic = UiFrame::Raycast(elements, position);
    GameObject* hit = graphic ? graphic->GetGameObject() : nullptr;
    s.overElement = hit != nullptr;

    PointerEventData data;
    data.position = position;
    data.pressPosition = s.pressPosition;
    data.button = button;
    data.hit = hit;
    // Still the target of an earlier press; a press in this call replaces it below.
    data.pointerPress = s.pressTarget.Get();

    GameObject* previous = s.hovered.Get();
    if (previous != hit) {
        // Exit and enter compare handler owners: moving from a button's label to its icon changes
        // the hit, but both lead to the same button, so neither callback fires.
        GameObject* oldExit = HandlerObject<IPointerExitHandler>(previous);
        if (oldExit && oldExit != HandlerObject<IPointerExitHandler>(hit))
            FindHandler<IPointerExitHandler>(oldExit)->OnPointerExit(data);
        GameObject* newEnter = HandlerObject<IPointerEnterHandler>(hit);
        if (newEnter && newEnter != HandlerObject<IPointerEnterHandler>(previous))
            FindHandler<IPointerEnterHandler>(newEnter)->OnPointerEnter(data);
        // Keeps the raw hit, not the handler. It is stored after the callbacks, so during them
        // Hovered() still returns the previous object.
        s.hovered = hit;
    }

    if (pressed) {
        // Down and click are looked up separately and may lead to different objects. One that
        // handles only clicks still becomes the press target.
        GameObject* downTarget = HandlerObject<IPointerDownHandler>(hit);
        GameObject* clickTarget = HandlerObject<IPointerClickHandler>(hit);
        s.pressHit = hit;
        s.pressTarget = downTarget ? downTarget : clickTarget;
        s.clickTarget = clickTarget;
        s.pressPosition = position;
        data.pressPosition = position;
        data.pointerPress = s.pressTarget.Get();
        // Pressing where no selectable object is found passes null and so clears the selection.
        // This happens before OnPointerDown.
        Select(HandlerObject<ISelectHandler>(hit));
        if (downTarget)
            if (auto* h = FindHandler<IPointerDownHandler>(downTarget)) h->OnPointerDown(data);
    }

    // Comes after the press, so a tap that starts and ends within one frame gets its down, up and
    // click in a single call.
    if (released) {
        // The search starts at what was pressed, so a handler there hears of the release even when
        // the pointer has been dragged elsewhere.
        if (GameObject* upFrom = s.pressHit.Get())
            if (auto* h = FindHandler<IPointerUpHandler>(upFrom)) h->OnPointerUp(data);
        GameObject* clickTarget = s.clickTarget.Get();
        // A click needs the release to lead to the same click handler as the press: pressing a
        // button's label and releasing on its icon counts, releasing outside the button does not.
        if (clickTarget && clickTarget == HandlerObject<IPointerClickHandler>(hit))
            if (auto* h = FindHandler<IPointerClickHandler>(clickTarget)) h->OnPointerClick(data);
        s.pressHit.Reset();
        s.pressTarget.Reset();
        s.clickTarget.Reset();
    }
}

GameObject* EventSystem::Selected() {
    return S().selected.Get();
}
void EventSystem::SetSelected(GameObject* object) {
    Select(object);
}
GameObject* EventSystem::Hovered() {
    return S().hovered.Get();
}
bool EventSystem::IsPointerOverElement() {
    // The answer dates from the last ProcessPointer call, not from a new raycast.
    return S().overElement;
}
void EventSystem::Reset() {
    // Forgets hover, press and selection without sending exit, up or deselect callbacks.
    S() = State{};
}

} // namespace Engine::UI
