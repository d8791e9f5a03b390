#include "Engine/UI/FocusNavigator.h"

#include "Engine/Core/ComponentCast.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/StateRegistry.h"
#include "Engine/Core/Weak.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Focus.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ImageGeometry.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiFrame.h"
#include "Engine/UI/UiMesh.h"
#include "Engine/UI/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::UI {

namespace {

struct Candidate {
    GameObject* object;
    IFocusable* focusable;
    Vector2 centre;
};

struct State {
    // The element the ring is drawn around, checked reachable this frame.
    Weak<GameObject> ringed;
    int painter = -1;
};

State& S() {
    static State state;
    return state;
}

// The nearest focusable from `object` upwards, and the object holding it.
IFocusable* FindFocusable(GameObject* object, GameObject** owner) {
    for (GameObject* o = object; o; o = o->ParentObject()) {
        if (!o->ActiveInHierarchy()) continue;
        for (const auto& c : o->Components()) {
            auto* f = ComponentCast<IFocusable>(c.get());
            if (f && c->IsActiveAndEnabled()) {
                *owner = o;
                return f;
            }
        }
    }
    *owner = nullptr;
    return nullptr;
}

RectTransform* FrameOf(GameObject* object, IFocusable* focusable) {
    RectTransform* frame = focusable->FocusFrame();
    return frame ? frame : object->GetComponent<RectTransform>();
}

bool OnScreen(Vector2 p) {
    return p.x >= 0.f && p.y >= 0.f && p.x <= static_cast<float>(Screen::Width()) &&
           p.y <= static_cast<float>(Screen::Height());
}

// Reading order: rows from the top (a row a twentieth of the screen high), then left to right.
bool ReadsBefore(const Candidate& a, const Candidate& b) {
    const float row = std::max(1.f, static_cast<float>(Screen::Height()) * 0.05f);
    const auto rowA = static_cast<int>(std::floor(-a.centre.y / row));
    const auto rowB = static_cast<int>(std::floor(-b.centre.y / row));
    if (rowA != rowB) return rowA < rowB;
    return a.centre.x < b.centre.x;
}

std::vector<Candidate> Collect() {
    const auto elements = UiFrame::Collect();
    std::vector<Candidate> found;
    for (const DrawnElement& element : elements) {
        GameObject* owner = nullptr;
        IFocusable* focusable = FindFocusable(element.graphic->GetGameObject(), &owner);
        if (!focusable || !focusable->CanFocus()) continue;
        if (std::any_of(found.begin(), found.end(),
                        [owner](const Candidate& c) { return c.object == owner; }))
            continue;
        RectTransform* frame = FrameOf(owner, focusable);
        if (!frame) continue;
        const Vector2 centre = frame->ScreenBounds().Center();
        if (!OnScreen(centre)) continue;
        // Reachable as a pointer would reach it: the topmost element at its centre is its own.
        Graphic* hit = UiFrame::Raycast(elements, centre);
        GameObject* hitOwner = nullptr;
        if (!hit || !FindFocusable(hit->GetGameObject(), &hitOwner) || hitOwner != owner) continue;
        found.push_back({owner, focusable, centre});
    }
    std::stable_sort(found.begin(), found.end(), ReadsBefore);
    return found;
}

const Candidate* Find(const std::vector<Candidate>& candidates, GameObject* object) {
    for (const Candidate& c : candidates)
        if (c.object == object) return &c;
    return nullptr;
}

const Candidate* DefaultOf(const std::vector<Candidate>& candidates) {
    for (const Candidate& c : candidates)
        if (c.focusable->DefaultFocus()) return &c;
    return candidates.empty() ? nullptr : &candidates.front();
}

// The nearest candidate from `from` in `direction`, favouring those straight ahead.
const Candidate* Nearest(const std::vector<Candidate>& candidates, const Candidate& from, Vector2 direction) {
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Candidate& c : candidates) {
        if (c.object == from.object) continue;
        const Vector2 d = c.centre - from.centre;
        const float along = d.x * direction.x + d.y * direction.y;
        if (along <= 1.f) continue;
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        const float score = along + 2.f * across;
        if (score < bestScore) {
            bestScore = score;
            best = &c;
        }
    }
    return best;
}

const Candidate* Step(const std::vector<Candidate>& candidates, const Candidate& from, int by) {
    const auto count = static_cast<int>(candidates.size());
    const auto at = static_cast<int>(&from - candidates.data());
    return &candidates[static_cast<size_t>(((at + by) % count + count) % count)];
}

bool UsingKeys() {
    return Input::LastDevice() != InputDevice::Pointer;
}

void PaintRing(UiMesh& mesh) {
    GameObject* object = S().ringed.Get();
    if (!object || !UsingKeys()) return;
    GameObject* owner = nullptr;
    IFocusable* focusable = FindFocusable(object, &owner);
    if (!focusable || owner != object) return;
    RectTransform* frame = FrameOf(object, focusable);
    if (!frame) return;
    const float unit = static_cast<float>(std::max(1, std::min(Screen::Width(), Screen::Height()))) / 720.f;
    // The ring follows the element's own roundness: pills and discs are rounded by half their
    // height, so the ring's corners are too, up to the panels' corner.
    constexpr int radius = 48;
    static const auto bright = Sprites::RoundedOutline(radius, 10);
    static const auto edge = Sprites::RoundedOutline(radius, 16);
    const Rect bounds = frame->ScreenBounds();
    const float gap = 5.f * unit;
    const Rect outer{bounds.x - gap - 4.f * unit, bounds.y - gap - 4.f * unit,
                     bounds.width + 2.f * (gap + 4.f * unit), bounds.height + 2.f * (gap + 4.f * unit)};
    // A tall panel keeps rounded corners rather than turning into a pill.
    const float corner = std::min(std::min(outer.width, outer.height) * 0.5f, 46.f * unit);
    // A dark edge under a white line: the ring reads over light and dark screens alike.
    const struct {
        const Sprite* sprite;
        Color color;
    } layers[] = {{edge.get(), {0.07f, 0.09f, 0.16f, 0.6f}}, {bright.get(), Color::White()}};
    for (const auto& layer : layers) {
        TriangleList edges, inside;
        ImageGeometry::Sliced(outer, *layer.sprite, layer.sprite->border.x / std::max(corner, 1.f), edges,
                              &inside);
        mesh.SetTexture(layer.sprite->texture.get());
        mesh.AddTriangles(edges, Affine2{}, layer.color);
    }
}

} // namespace

void FocusNavigator::InstallRing() {
    if (S().painter < 0) S().painter = UiSystem::AddOverlayPainter(PaintRing);
}

void FocusNavigator::Process() {
    bool moved = false;
    for (int m = 0; m < static_cast<int>(MenuMove::Count); ++m)
        moved = moved || Input::MenuMoved(static_cast<MenuMove>(m));
    // With the pointer in hand nothing changes but by the pointer: no layout walk needed.
    if (!moved && !UsingKeys()) {
        S().ringed.Reset();
        return;
    }
    const std::vector<Candidate> candidates = Collect();
    // Nothing in reach (a screen coming or going, an advertisement over everything): the focus
    // stays where it was for when the screen is back.
    if (candidates.empty()) {
        S().ringed.Reset();
        return;
    }
    const Candidate* current = Find(candidates, EventSystem::Selected());
    const bool press = Input::MenuMoved(MenuMove::Press);
    if (!current) {
        current = DefaultOf(candidates);
        EventSystem::SetSelected(current ? current->object : nullptr);
        S().ringed = current ? current->object : nullptr;
        // A press with nothing focused yet presses the screen's first choice.
        if (current && press) current->focusable->OnFocusPress();
        return;
    }
    const struct {
        MenuMove move;
        Vector2 direction;
    } directions[] = {{MenuMove::Up, {0.f, 1.f}},
                      {MenuMove::Down, {0.f, -1.f}},
                      {MenuMove::Left, {-1.f, 0.f}},
                      {MenuMove::Right, {1.f, 0.f}}};
    const Candidate* next = current;
    for (const auto& d : directions) {
        if (!Input::MenuMoved(d.move) || current->focusable->OnFocusMove(d.move)) continue;
        if (const Candidate* found = Nearest(candidates, *next, d.direction)) next = found;
    }
    if (Input::MenuMoved(MenuMove::Next)) next = Step(candidates, *next, 1);
    if (Input::MenuMoved(MenuMove::Previous)) next = Step(candidates, *next, -1);
    if (next != current) EventSystem::SetSelected(next->object);
    S().ringed = next->object;
    if (press && next == current) current->focusable->OnFocusPress();
}

GameObject* FocusNavigator::Focused() {
    return EventSystem::Selected();
}

std::vector<GameObject*> FocusNavigator::Reachable() {
    std::vector<GameObject*> objects;
    for (const Candidate& c : Collect())
        objects.push_back(c.object);
    return objects;
}

bool FocusNavigator::ShowsFocus() {
    return UsingKeys() && S().ringed.Get() != nullptr;
}

void FocusNavigator::Reset() {
    S().ringed.Reset();
}

} // namespace Engine::UI

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Engine, 201, "Engine::UI::FocusNavigator",
                                           &Engine::UI::FocusNavigator::Reset};
} // namespace
