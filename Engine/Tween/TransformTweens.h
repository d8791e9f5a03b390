// Tweens of a transform's position, rotation and scale. Each sets the transform as its target
// (TweenRunner::KillAll(&transform) stops them) and ends by itself, without touching the
// transform, once the transform is destroyed.
#pragma once

#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tween.h"

namespace Engine {

enum class RotateMode {
    Fast,          // the shortest way to the end rotation
    FastBeyond360, // the Euler angles themselves, so 0 to 360 is a full turn
    LocalAxisAdd,  // adds the Euler angles to the start rotation, about the local axes
};

Tween DOMove(Transform& transform, Vector3 endValue, float duration);
Tween DOLocalMove(Transform& transform, Vector3 endValue, float duration);
Tween DOScale(Transform& transform, Vector3 endValue, float duration);
Tween DOScale(Transform& transform, float endValue, float duration);
Tween DORotate(Transform& transform, Quaternion endValue, float duration);
Tween DOLocalRotate(Transform& transform, Quaternion endValue, float duration);
Tween DOLocalRotate(Transform& transform, Vector3 eulerAngles, float duration,
                    RotateMode mode = RotateMode::Fast);
// Punches the local scale by up to `punch` and returns it exactly to the start scale.
Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);

} // namespace Engine
