// Vector3 operations too large to inline.
#include "Engine/Math/Vector3.h"

namespace Engine {

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    if (lengthA <= 1e-5f || lengthB <= 1e-5f) return LerpUnclamped(a, b, t);

    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const float cosAngle = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    const float length = Mathf::LerpUnclamped(lengthA, lengthB, t);

    // Nearly parallel: the arc is a line.
    if (cosAngle > 1.0f - 1e-6f) return LerpUnclamped(dirA, dirB, t).Normalized() * length;

    Vector3 ortho = dirB - dirA * cosAngle;
    if (ortho.SqrMagnitude() <= 1e-10f) {
        // Opposite directions: any perpendicular arc will do; prefer one through the horizontal plane.
        ortho = Cross(dirA, Up());
        if (ortho.SqrMagnitude() <= 1e-10f) ortho = Cross(dirA, Right());
    }
    ortho.Normalize();
    const float angle = Mathf::Acos(cosAngle) * t;
    return (dirA * Mathf::Cos(angle) + ortho * Mathf::Sin(angle)) * length;
}

} // namespace Engine
