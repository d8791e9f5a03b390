/*
 * Keeps a body's own placement apart from the one its transform shows, so drawing between steps
 * does not feed back into the simulation. Reading the placement, stepping and interpolating all
 * first compare the transform with the values last written there: a difference is adopted as a
 * teleport, a match leaves position_ and rotation_ in charge. Step integrates from that placement
 * and writes the result, while ApplyInterpolation changes only the transform.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Core/Transform.h"
#include "Engine/Physics/Physics.h"

namespace Engine {

namespace {
bool SamePlacement(Vector3 a, Vector3 b, Quaternion qa, Quaternion qb) {
    // Exact comparison: any write by someone else counts as a teleport.
    return a.x == b.x && a.y == b.y && a.z == b.z && qa.x == qb.x && qa.y == qb.y && qa.z == qb.z &&
           qa.w == qb.w;
}
} // namespace

void Rigidbody::OnEnable() {
    synced_ = false;
    SyncFromTransform();
    Physics::RegisterBody(this);
}

void Rigidbody::OnDisable() {
    Physics::UnregisterBody(this);
}

Vector3 Rigidbody::Position() {
    SyncFromTransform();
    return position_;
}

Quaternion Rigidbody::Rotation() {
    SyncFromTransform();
    return rotation_;
}

void Rigidbody::SyncFromTransform() {
    Transform* t = GetTransform();
    const Vector3 p = t->Position();
    const Quaternion q = t->Rotation();
    if (synced_ && SamePlacement(p, writtenPosition_, q, writtenRotation_)) return;
    synced_ = true;
    // The previous placement moves too, so interpolation does not sweep the object across the gap
    // a teleport left.
    position_ = previousPosition_ = writtenPosition_ = p;
    rotation_ = previousRotation_ = writtenRotation_ = q;
}

void Rigidbody::RestorePlacement() {
    SyncFromTransform();
    if (!SamePlacement(writtenPosition_, position_, writtenRotation_, rotation_))
        WriteTransform(position_, rotation_);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // A mass of zero or less counts as 1, which keeps the divisions valid. An Impulse of 10 on
    // mass 2 adds 5 to the velocity.
    const float m = mass > 0.f ? mass : 1.f;
    switch (mode) {
    case ForceMode::VelocityChange:
        velocity_ += force;
        break;
    case ForceMode::Impulse:
        velocity_ += force / m;
        break;
    case ForceMode::Acceleration:
        accumulatedAcceleration_ += force;
        break;
    case ForceMode::Force:
        accumulatedAcceleration_ += force / m;
        break;
    }
}

void Rigidbody::Step(float dt, Vector3 gravity) {
    RestorePlacement();
    previousPosition_ = position_;
    previousRotation_ = rotation_;
    if (!isKinematic_) {
        if (useGravity_) velocity_ += gravity * dt;
        velocity_ += accumulatedAcceleration_ * dt;
        // Uses the velocity just updated: from rest with gravity -10 and dt 0.02, velocity becomes
        // -0.2 and the body already drops 0.004.
        position_ += velocity_ * dt;
        // The vector's length is the turning speed and its direction the axis; at zero there is no
        // axis to turn about.
        const float degrees = angularVelocity_.Magnitude() * dt;
        if (degrees > 0.f)
            rotation_ = (Quaternion::AngleAxis(degrees, angularVelocity_) * rotation_).Normalized();
    }
    // Cleared for kinematic bodies as well, or forces added meanwhile would all act once the body
    // is freed.
    accumulatedAcceleration_ = Vector3::Zero();
    // A requested move overrides the integrated placement on free bodies too, and leaves the
    // velocity as it is.
    if (pendingPosition_) position_ = *pendingPosition_;
    if (pendingRotation_) rotation_ = *pendingRotation_;
    pendingPosition_.reset();
    pendingRotation_.reset();
    WriteTransform(position_, rotation_);
}

void Rigidbody::ApplyInterpolation(float alpha) {
    SyncFromTransform();
    if (interpolation != RigidbodyInterpolation::Interpolate) return;
    WriteTransform(Vector3::LerpUnclamped(previousPosition_, position_, alpha),
                   Quaternion::Lerp(previousRotation_, rotation_, alpha));
}

void Rigidbody::WriteTransform(Vector3 p, Quaternion q) {
    Transform* t = GetTransform();
    t->SetPositionAndRotation(p, q);
    // Read back: a parent's placement may round the values we wrote.
    writtenPosition_ = t->Position();
    writtenRotation_ = t->Rotation();
}

} // namespace Engine
