// Quaternion construction, conversion and interpolation.
#include "Engine/Math/Quaternion.h"

namespace Engine {
namespace {

// Wraps an angle into [0, 360); fmod of a tiny negative plus 360 can round up to 360.
float WrapDegrees(float deg) {
    float r = std::fmod(deg, 360.0f);
    // fmod keeps the sign of its first argument: -450 leaves -90, which becomes 270 here.
    if (r < 0.0f) r += 360.0f;
    return r >= 360.0f ? 0.0f : r;
}

// Rotation from an orthonormal basis given as the matrix columns right, up, forward.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    // For a rotation matrix the trace equals 4w² - 1, so a positive trace means w is large enough
    // to divide by.
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Pick the largest diagonal term to keep the division well conditioned.
    if (trace > 0.0f) {
        // Here s is 4w, and each difference of mirrored entries is 4w times one component. The
        // identity has trace 3, giving s = 4 and w = 1. The other branches do the same with 4x, 4y
        // or 4z: a half turn about x has diagonal (1, -1, -1), so s = 4, x = 1 and w = 0.
        const float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = Mathf::Sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = Mathf::Sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = Mathf::Sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

} // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    const float hx = xDeg * Mathf::Deg2Rad * 0.5f;
    const float hy = yDeg * Mathf::Deg2Rad * 0.5f;
    const float hz = zDeg * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{Mathf::Sin(hx), 0.0f, 0.0f, Mathf::Cos(hx)};
    const Quaternion qy{0.0f, Mathf::Sin(hy), 0.0f, Mathf::Cos(hy)};
    const Quaternion qz{0.0f, 0.0f, Mathf::Sin(hz), Mathf::Cos(hz)};
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    // Entries of the rotation matrix Ry * Rx * Rz that isolate each angle.
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    // For this rotation order m12 is -sin(x). Rounding can push it just past 1, hence the clamp.
    const float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    // The limit is reached about 0.26 degrees from vertical; closer than that, x snaps to exactly
    // 90 or -90.
    if (Mathf::Abs(sinX) < 0.99999f) {
        ex = Mathf::Asin(sinX);
        ey = Mathf::Atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        ez = Mathf::Atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    } else {
        // Looking straight up or down: y and z turn about the same axis, so put it all in y.
        ex = sinX > 0.0f ? Mathf::Pi * 0.5f : -Mathf::Pi * 0.5f;
        // With x at 90 only y - z can be recovered, and at -90 only y + z. Euler(90, 50, 20)
        // therefore reads back as (90, 30, 0), which is the same rotation.
        ey = Mathf::Atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        ez = 0.0f;
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg),
            WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return Identity();
    const float half = angleDeg * Mathf::Deg2Rad * 0.5f;
    const float s = Mathf::Sin(half);
    return {n.x * s, n.y * s, n.z * s, Mathf::Cos(half)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    const Quaternion q = Normalized();
    // A negative w gives an angle above 180 rather than a flipped axis: w = -0.5 yields 240
    // degrees.
    angleDeg = 2.0f * Mathf::Acos(q.w) * Mathf::Rad2Deg;
    // The length of the vector part, sin of the half angle. Max keeps a w rounded slightly above 1
    // from producing the root of a negative number.
    const float s = Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
    axis = s < 1e-6f ? Vector3::Right() : Vector3{q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    // Up need not be unit length or perpendicular to f, so the product has to be normalised. The
    // order up × f matters: Up × Forward gives Right, and swapping them would mirror the basis.
    const Vector3 right = Vector3::Cross(up, f).Normalized();
    // Up parallel to forward leaves the roll undefined: take the shortest turn from Forward.
    if (right.SqrMagnitude() == 0.0f) return FromToRotation(Vector3::Forward(), f);
    // The up column is rebuilt from f and right, so the basis is orthonormal even when the given
    // up leans.
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
    const float d = Vector3::Dot(a, b);
    // Directions closer than about 0.08 degrees count as equal.
    if (d >= 1.0f - 1e-6f) return Identity();
    // For opposite directions the cross product vanishes and gives no axis, so a half turn about
    // some perpendicular is used. When a lies along Right the first candidate is zero too, and Up
    // supplies the axis.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // With h as half the angle, s is 2cos(h) and c has length 2sin(h)cos(h), so c / s has length
    // sin(h) and s / 2 is w. For perpendicular inputs d = 0, s = 1.414 and w = 0.707.
    const float s = Mathf::Sqrt((1.0f + d) * 2.0f);
    return Quaternion{c.x / s, c.y / s, c.z / s, s * 0.5f}.Normalized();
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqr = Dot(q, q);
    // Dividing the conjugate by the squared length also inverts quaternions that are not unit
    // length. The limit is the square of the one in Normalized.
    if (sqr < 1e-24f) return Identity();
    return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float d = Mathf::Min(Mathf::Abs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    // Differences below about 0.16 degrees are returned as exactly 0, which RotateTowards tests
    // for.
    return d > 1.0f - 1e-6f ? 0.0f : Mathf::Acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float ta = 1.0f - t;
    const float tb = t * sign;
    return Quaternion{a.x * ta + b.x * tb, a.y * ta + b.y * tb, a.z * ta + b.z * tb, a.w * ta + b.w * tb}
        .Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Taken as a cosine without normalising, so both inputs must already be unit length.
    float cosAngle = Dot(a, b);
    // Take the shorter arc.
    if (cosAngle < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosAngle = -cosAngle;
    }
    float wa, wb;
    // The cosine is of half the turn between the rotations, so this branch covers turns under
    // about 3.6 degrees.
    if (cosAngle > 0.9995f) {
        // Close rotations: sin(angle) is too small to divide by; a linear blend is exact enough.
        wa = 1.0f - t;
        wb = t;
    } else {
        const float angle = Mathf::Acos(cosAngle);
        const float sinAngle = Mathf::Sin(angle);
        // For rotations 90 degrees apart, angle is 45 degrees, and t = 0.5 gives both weights
        // 0.3827 / 0.7071 = 0.541.
        wa = Mathf::Sin((1.0f - t) * angle) / sinAngle;
        wb = Mathf::Sin(t * angle) / sinAngle;
    }
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Ends the approach exactly on the target and keeps the division below from seeing zero.
    if (angle == 0.0f) return to;
    // Turning at most 30 degrees across a gap of 90 gives t = 1/3; the cap at 1 prevents passing
    // the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalized() const {
    const float mag = Mathf::Sqrt(Dot(*this, *this));
    if (mag < 1e-12f) return Identity();
    return {x / mag, y / mag, z / mag, w / mag};
}

} // namespace Engine
