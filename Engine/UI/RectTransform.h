// The placement of an interface element: a rectangle inside its parent's rectangle, given by
// anchors (fractions of the parent), a pivot (fraction of itself), an anchored position (pivot
// offset from the anchor point) and a size delta (size beyond the anchors' span). The object's
// Transform keeps scale and rotation about the pivot; its local x/y are written from the layout,
// so moving the Transform (a position tween) moves the anchored position with it.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/UiGeometry.h"

#include <array>
#include <cstdint>
#include <string>

namespace Engine::UI {

class Canvas;
class WorldAnchor;

enum class Axis { Horizontal, Vertical };

class RectTransform : public Component {
public:
    // A new interface object with a RectTransform, under `parent` (a canvas or another element).
    static RectTransform* Create(std::string name, Transform* parent);
    static RectTransform* Create(std::string name, RectTransform* parent);

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 v) { pivot_ = v; }
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }

    // Edges relative to the anchors: lower-left and upper-right corner offsets.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);
    // Anchors 0..1 and zero offsets: the element covers its parent.
    void StretchToParent();
    // Sets the size along one axis, keeping anchors and pivot.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local units, relative to the pivot (so x = -pivot.x * width).
    Rect GetRect() const;
    // The same, given the parent's rectangle (a layout walk has it already).
    Rect RectWithin(const Rect& parentRect) const;
    RectTransform* ParentRect() const;
    // The canvas at the root of this element's hierarchy, if any.
    Canvas* RootCanvas() const;

    // Local units to screen pixels (origin bottom left), through every parent.
    Affine2 LocalToScreen() const;
    // Corners on the screen: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> ScreenCorners() const;
    Rect ScreenBounds() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // Moves the element so that its pivot lands on `screenPoint` (pixels), by its anchored position.
    void SetScreenPosition(Vector2 screenPoint);

    // The interface parts beside this one on its object, as lookups would find them now;
    // remembered until the object's components change (the layout walk asks for every element).
    struct Siblings {
        Canvas* canvas = nullptr;
        WorldAnchor* worldAnchor = nullptr;
        bool groups = false;   // a CanvasGroup
        bool graphics = false; // a Graphic
    };
    const Siblings& SiblingParts() const;

    // Layout side: the map from this element's local units to its parent's, placing the pivot
    // in `parentRect`, with the element's rectangle (RectWithin) in `rect`. Writes the pivot's
    // place into the Transform's local position.
    Affine2 ApplyLayout(const Rect& parentRect, Rect& rect);

private:
    // RectWithin for an element that is not a canvas.
    Rect RectInParent(const Rect& parentRect) const;
    Affine2 LocalToParent(const Rect& parentRect) const;
    Vector2 PivotInParent(const Rect& parentRect) const;
    // Where the pivot sits in `parentRect` before the anchored position moves it.
    Vector2 AnchorPoint(const Rect& parentRect) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100.f, 100.f};
    // The Transform position the layout last wrote; a difference is an outside move.
    Vector2 writtenPosition_{};
    bool written_ = false;
    mutable Siblings siblings_;
    mutable uint64_t siblingsVersion_ = 0; // the object's ComponentsVersion siblings_ is for
};

} // namespace Engine::UI
