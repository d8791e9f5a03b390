/*
 * Computes where an interface element lies by working up its chain of parents: rectangles come
 * from anchors, size delta and pivot, and the map to the screen is the product of the local maps
 * on the way. The chain stops at a canvas, or at an element whose parent has no RectTransform,
 * which is placed against the whole screen. Queries recompute this at each call and work before
 * any layout; ApplyLayout takes the parent's rectangle from its caller and also writes the
 * Transform. From then until SetAnchoredPosition, AnchoredPosition includes the Transform's
 * distance from the written place.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/WorldAnchor.h"

namespace Engine::UI {

namespace {
Affine2 RotationScale(const Transform& t) {
    // A 3D rotation seen flat on the screen: the upper-left 2x2 of its matrix, worked out as
    // Matrix4x4::Rotate does (the same operations, so the same bits) without the rest of it.
    const Quaternion q = t.LocalRotation();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, wz = q.w * q.z;
    const Vector3 s = t.LocalScale();
    // Scale multiplies the columns, so it acts before the rotation. A quarter turn about z at
    // scale 1 gives {0, 1, -1, 0}: x maps to y. The caller fills in the translation.
    return {(1.0f - 2.0f * (yy + zz)) * s.x,
            2.0f * (xy + wz) * s.x,
            2.0f * (xy - wz) * s.y,
            (1.0f - 2.0f * (xx + zz)) * s.y,
            0.f,
            0.f};
}

Rect ScreenRect() {
    return {0.f, 0.f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}
} // namespace

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Create(std::string name, RectTransform* parent) {
    return Create(std::move(name), parent ? parent->GetTransform() : nullptr);
}

Vector2 RectTransform::AnchoredPosition() const {
    // No anchor is needed to see an outside move: stored 10, written at 110 and found at 125 reads
    // as 25.
    if (!written_) return anchoredPosition_;
    const Vector3 lp = GetTransform()->LocalPosition();
    return anchoredPosition_ + Vector2{lp.x - writtenPosition_.x, lp.y - writtenPosition_.y};
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    written_ = false; // the new value wins over any Transform move since the last layout
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Read before sizeDelta_ changes, since the far edge depends on it. From edges -50 and 50 at
    // pivot 0.5, a new minimum of -20 gives size 70 and position 15, which leaves the maximum at
    // 50.
    const Vector2 max = OffsetMax();
    sizeDelta_ = max - v;
    SetAnchoredPosition(v + Vector2::Scale(sizeDelta_, pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 min = OffsetMin();
    sizeDelta_ = v - min;
    SetAnchoredPosition(min + Vector2::Scale(sizeDelta_, pivot_));
}

void RectTransform::StretchToParent() {
    anchorMin_ = Vector2::Zero();
    anchorMax_ = Vector2::One();
    sizeDelta_ = Vector2::Zero();
    SetAnchoredPosition(Vector2::Zero());
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->GetRect().Size()[i] : ScreenRect().Size()[i];
    // The anchors' span already supplies part of the size: 600 in a parent 800 wide, anchored 0 to
    // 1, needs a delta of -200.
    sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
}

const RectTransform::Siblings& RectTransform::SiblingParts() const {
    const GameObject* go = GetGameObject();
    if (siblingsVersion_ != go->ComponentsVersion()) {
        siblings_ = {go->GetComponent<Canvas>(), go->GetComponent<WorldAnchor>(),
                     go->GetComponent<CanvasGroup>() != nullptr, go->GetComponent<Graphic>() != nullptr};
        siblingsVersion_ = go->ComponentsVersion();
    }
    return siblings_;
}

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = GetTransform()->Parent();
    if (!parent || SiblingParts().canvas) return nullptr; // a canvas is a root on the screen
    return parent->GetComponent<RectTransform>();
}

Canvas* RectTransform::RootCanvas() const {
    const RectTransform* rt = this;
    while (const RectTransform* parent = rt->ParentRect())
        rt = parent;
    return rt->SiblingParts().canvas;
}

Rect RectTransform::GetRect() const {
    if (SiblingParts().canvas) return RectWithin(ScreenRect());
    const RectTransform* parent = ParentRect();
    return RectWithin(parent ? parent->GetRect() : ScreenRect());
}

namespace {
// A canvas covers the screen, centred on its pivot.
Rect CanvasRect(Vector2 size) {
    return {-0.5f * size.x, -0.5f * size.y, size.x, size.y};
}
} // namespace

Rect RectTransform::RectWithin(const Rect& parentRect) const {
    if (const Canvas* canvas = SiblingParts().canvas) return CanvasRect(canvas->Size());
    return RectInParent(parentRect);
}

Rect RectTransform::RectInParent(const Rect& parentRect) const {
    // Parent 400 wide, anchors 0.25 to 0.75, delta -20: 200 - 20 = 180, and with pivot 0.5 x
    // starts at -90.
    const Vector2 size = Vector2::Scale(parentRect.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorPoint(const Rect& parentRect) const {
    const Vector2 anchorMin = parentRect.Min() + Vector2::Scale(parentRect.Size(), anchorMin_);
    const Vector2 anchorMax = parentRect.Min() + Vector2::Scale(parentRect.Size(), anchorMax_);
    // With the anchors apart, the pivot fraction picks the point between them, so a stretched
    // element with pivot 0.5 hangs from the middle of the span.
    return anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot_);
}

Vector2 RectTransform::PivotInParent(const Rect& parentRect) const {
    return AnchorPoint(parentRect) + AnchoredPosition();
}

Affine2 RectTransform::LocalToParent(const Rect& parentRect) const {
    if (const Canvas* canvas = SiblingParts().canvas) {
        // The canvas covers the screen: its centre at the screen's centre, scaled to the window.
        const float s = canvas->ScaleFactor();
        // Local zero is the canvas's centre, so it moves by half the scaled size: 1920 by 1080 at
        // scale 0.5 gives (480, 270).
        const Vector2 half = canvas->Size() * (0.5f * s);
        return {s, 0.f, 0.f, s, half.x, half.y};
    }
    Affine2 m = RotationScale(*GetTransform());
    const Vector2 p = PivotInParent(parentRect);
    m.tx = p.x;
    m.ty = p.y;
    return m;
}

Affine2 RectTransform::LocalToScreen() const {
    const RectTransform* parent = ParentRect();
    const Rect parentRect = parent ? parent->GetRect() : ScreenRect();
    const Affine2 local = LocalToParent(parentRect);
    // The right-hand map acts first: element to parent, then parent to screen.
    return parent ? parent->LocalToScreen() * local : local;
}

Affine2 RectTransform::ApplyLayout(const Rect& parentRect, Rect& rect) {
    // Returns what LocalToParent would once the layout is written, from the values at hand.
    Transform* t = GetTransform();
    if (const Canvas* canvas = SiblingParts().canvas) {
        // The scale worked out once for the placement and the size alike.
        const float s = canvas->ScaleFactor();
        const Vector2 size = canvas->SizeAtScale(s);
        rect = CanvasRect(size);
        const Vector2 half = size * (0.5f * s);
        // z is kept, as the layout decides x and y alone. Scale is replaced, so one set on a
        // canvas's Transform lasts until the next layout.
        t->SetLocalPosition({half.x, half.y, t->LocalPosition().z});
        t->SetLocalScale({s, s, 1.f});
        return {s, 0.f, 0.f, s, half.x, half.y};
    }
    rect = RectInParent(parentRect);
    anchoredPosition_ = AnchoredPosition();
    const Vector2 anchor = AnchorPoint(parentRect);
    const Vector2 p = anchor + AnchoredPosition();
    t->SetLocalPosition({p.x, p.y, t->LocalPosition().z});
    writtenPosition_ = p;
    written_ = true;
    // AnchoredPosition() now adds the Transform's move since the write: p - p, kept as such so
    // the result has the very bits a fresh PivotInParent gives.
    const Vector2 pivot = anchor + (anchoredPosition_ + Vector2{p.x - p.x, p.y - p.y});
    Affine2 m = RotationScale(*t);
    m.tx = pivot.x;
    m.ty = pivot.y;
    return m;
}

std::array<Vector2, 4> RectTransform::ScreenCorners() const {
    const Affine2 m = LocalToScreen();
    auto corners = Corners(GetRect());
    for (auto& c : corners)
        c = m.Apply(c);
    return corners;
}

Rect RectTransform::ScreenBounds() const {
    auto corners = ScreenCorners();
    // Starting from a real corner keeps a stray zero out of the bounds. A square of side 100
    // pixels turned by 45 degrees yields bounds about 141 wide.
    Vector2 min = corners[0], max = corners[0];
    for (auto c : corners) {
        min = Vector2::Min(min, c);
        max = Vector2::Max(max, c);
    }
    return Rect::MinMax(min, max);
}

void RectTransform::SetScreenPosition(Vector2 screenPoint) {
    const RectTransform* parent = ParentRect();
    const Rect parentRect = parent ? parent->GetRect() : ScreenRect();
    const Vector2 inParent = parent ? parent->LocalToScreen().Inverse().Apply(screenPoint) : screenPoint;
    // What is left is the anchor point; with it at 100 and the target at 130, the anchored
    // position becomes 30. A canvas stores the value too, but its map does not read it.
    const Vector2 withoutOffset = PivotInParent(parentRect) - AnchoredPosition();
    SetAnchoredPosition(inParent - withoutOffset);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    // The point is taken back into local units, so a rotated element is tested by its own
    // rectangle, not its wider screen bounds.
    return GetRect().Contains(LocalToScreen().Inverse().Apply(screenPoint));
}

} // namespace Engine::UI
