/*
 * Each tween here pairs a getter and a setter for one transform property and hands them to the
 * tween factories. The property lambdas take a plain Transform&, and Drive wraps them in closures
 * over a weak handle, so they run only while the transform exists. The same handle backs the link
 * that ends the tween. Adding Euler angles about the local axes animates a bare 0..1 progress
 * instead of a rotation, and the punch uses its own factory with the same weak-handle pattern.
 */
#include "Engine/Tween/TransformTweens.h"

#include "Engine/Core/Weak.h"

#include <memory>

namespace Engine {

namespace {

// Getter and setter through a weak handle: a destroyed transform reads as the default value and
// ignores writes, and the link ends the tween at its next step.
template <class T, class Get, class Set>
Tween Drive(Transform& transform, Get get, Set set, T endValue, float duration) {
    // Each closure copies this handle, because the tween outlives the call and a captured
    // reference could dangle.
    Weak<Transform> weak(&transform);
    return Tweens::To([weak, get] { return weak ? get(*weak.Get()) : T{}; },
                      [weak, set](T value) {
                          if (weak) set(*weak.Get(), value);
                      },
                      endValue, duration)
        .SetTarget(&transform)
        .SetLink([weak] { return static_cast<bool>(weak); });
}

} // namespace

Tween DOMove(Transform& transform, Vector3 endValue, float duration) {
    return Drive<Vector3>(
        transform, [](Transform& t) { return t.Position(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); }, endValue, duration);
}

Tween DOLocalMove(Transform& transform, Vector3 endValue, float duration) {
    return Drive<Vector3>(
        transform, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }, endValue, duration);
}

Tween DOScale(Transform& transform, Vector3 endValue, float duration) {
    return Drive<Vector3>(
        transform, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); }, endValue, duration);
}

Tween DOScale(Transform& transform, float endValue, float duration) {
    return DOScale(transform, Vector3{endValue, endValue, endValue}, duration);
}

Tween DORotate(Transform& transform, Quaternion endValue, float duration) {
    return Drive<Quaternion>(
        transform, [](Transform& t) { return t.Rotation(); },
        [](Transform& t, Quaternion q) { t.SetRotation(q); }, endValue, duration);
}

Tween DOLocalRotate(Transform& transform, Quaternion endValue, float duration) {
    return Drive<Quaternion>(
        transform, [](Transform& t) { return t.LocalRotation(); },
        [](Transform& t, Quaternion q) { t.SetLocalRotation(q); }, endValue, duration);
}

Tween DOLocalRotate(Transform& transform, Vector3 eulerAngles, float duration, RotateMode mode) {
    switch (mode) {
    case RotateMode::Fast:
        return DOLocalRotate(transform, Quaternion::Euler(eulerAngles), duration);
    case RotateMode::FastBeyond360:
        // The angles are tweened as a plain vector and turned into a rotation only in the setter.
        // A quaternion end value could not tell 360 degrees from 0, while here a turn from 0 to
        // 360 passes 180 halfway.
        return Drive<Vector3>(
            transform, [](Transform& t) { return t.LocalEulerAngles(); },
            [](Transform& t, Vector3 e) { t.SetLocalRotation(Quaternion::Euler(e)); }, eulerAngles, duration);
    case RotateMode::LocalAxisAdd:
        break;
    }
    // A 0..1 progress drives the added angles; the start rotation is read when the tween starts.
    auto start = std::make_shared<Quaternion>();
    // The getter and setter share one quaternion through the pointer; stored by value, each
    // closure would hold its own copy and the setter would never see the rotation the getter read.
    return Drive<float>(
        transform,
        [start](Transform& t) {
            *start = t.LocalRotation();
            return 0.0f;
        },
        [start, eulerAngles](Transform& t, float s) {
            // The product is rebuilt from the start rotation on each step, so rounding does not
            // build up. With angles (0, 90, 0) and s = 0.5, it adds 45 degrees about the local y
            // axis.
            t.SetLocalRotation(*start * Quaternion::Euler(eulerAngles * s));
        },
        1.0f, duration);
}

Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    Weak<Transform> weak(&transform);
    return Tweens::Punch([weak] { return weak ? weak->LocalScale() : Vector3{}; },
                         [weak](Vector3 scale) {
                             if (weak) weak->SetLocalScale(scale);
                         },
                         punch, duration, vibrato, elasticity)
        .SetTarget(&transform)
        .SetLink([weak] { return static_cast<bool>(weak); });
}

} // namespace Engine
