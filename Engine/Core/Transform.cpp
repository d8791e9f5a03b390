/*
 * Stores position, rotation and scale relative to the parent and works out world values by
 * recursing up the parent chain on each call. World setters convert back to local values before
 * storing. SetParent and DetachFromParent keep the parent pointer and the parent's child list in
 * step, and SetParent keeps the chain free of cycles, without which the recursion would not end.
 */
#include "Engine/Core/Transform.h"

#include "Engine/Core/GameObject.h"

#include <algorithm>

namespace Engine {

Transform::~Transform() = default;

Vector3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Touch();
}

Quaternion Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->Rotation()) * q : q;
    Touch();
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

// Multiplies the scales axis by axis and ignores rotations between the levels.
Vector3 Transform::LossyScale() const {
    return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

void Transform::LookAt(Vector3 worldPoint, Vector3 up) {
    Vector3 forward = worldPoint - Position();
    // A target at the transform's own position gives no direction, so the rotation is left alone.
    if (forward.SqrMagnitude() > 0.f) SetRotation(Quaternion::LookRotation(forward, up));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotation, then offset, then the parent's own transform. Unrotated at (5,0,0)
    // with scale 2 and no parent, local (1,0,0) becomes (7,0,0).
    Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse, outermost ancestor first: in the same setting (7,0,0) gives 7
// - 5 = 2, then 2 / 2 = 1. An axis with zero scale yields 0 instead of a division by zero.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 unrotated = Quaternion::Inverse(localRotation_) * (p - localPosition_);
    auto safeDiv = [](float v, float s) { return s == 0.f ? 0.f : v / s; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

// Local values stay as they are, so the world pose may change; SetParent restores it when asked
// to.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // Read before detaching, as they depend on the old parent.
    Vector3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = LossyScale();
    DetachFromParent();
    GameObject* go = GetGameObject();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
        // An object must live in its parent's scene. Detaching to no parent leaves it in the scene
        // it was in.
        if (parent->GetGameObject()->GetScene() != go->GetScene())
            go->MoveToScene(parent->GetGameObject()->GetScene());
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3::One();
        auto safeDiv = [](float v, float s) { return s == 0.f ? 0.f : v / s; };
        // World scale 6 under a parent of scale 2 is stored as 3.
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        Touch();
    }
    go->RefreshActiveInHierarchy();
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

Transform* Transform::Find(const std::string& childName) const {
    for (Transform* child : children_)
        if (child->GetGameObject()->Name() == childName) return child;
    return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index counts places among the remaining siblings, as this one was removed first. Moving
    // A of A, B, C to index 5 clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

} // namespace Engine
