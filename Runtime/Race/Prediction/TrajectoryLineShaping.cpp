/*
 * Edits point lists in place, so the caller's order matters: the new path is flattened and its
 * gaps limited before the drawn line is blended toward it. Smooth keeps the drawn line between
 * calls as its own state, while the other functions work from their arguments afresh. Empty lists
 * pass through without special handling by the callers.
 */
#include "Runtime/Race/Prediction/TrajectoryLineShaping.h"

#include "Engine/Math/Mathf.h"

#include <algorithm>

namespace Tarvio::Race::TrajectoryLineShaping {

using Engine::Vector3;

void Flatten(std::vector<Vector3>& points, float height) {
    for (auto& p : points)
        p.y = height;
}

void LimitGaps(std::vector<Vector3>& points, float maxGap) {
    // Most gaps are far below the longest: a square this far under its square settles that
    // without the root (the root of it is under the longest gap even after rounding).
    const float clearlyShort = maxGap > 0.f ? maxGap * maxGap * 0.99f : 0.f;
    for (size_t i = 1; i < points.size(); ++i) {
        // Read after the previous pass may have moved this point, so one pull carries on down the
        // line: with a longest gap of 1, points at 0, 3 and 3.5 become 0, 1 and 2.
        const Vector3 from = points[i - 1];
        const Vector3 gap = points[i] - from;
        const float sqrLength = gap.SqrMagnitude();
        if (sqrLength < clearlyShort) continue;
        const float length = Engine::Mathf::Sqrt(sqrLength);
        if (length > maxGap) points[i] = from + gap * (maxGap / length);
    }
}

void Smooth(std::vector<Vector3>& cached, const std::vector<Vector3>& target, Vector3 carMovement,
            float factor, float appendShare) {
    const size_t n = std::min(cached.size(), target.size());
    const float t = Engine::Mathf::Clamp01(factor);
    for (size_t i = 0; i < n; ++i) {
        // The car's height change is left out, so a point's height moves by the blend toward the
        // target alone.
        Vector3 shifted{cached[i].x + carMovement.x, cached[i].y, cached[i].z + carMovement.z};
        cached[i] = shifted + (target[i] - shifted) * t;
    }
    if (cached.size() > n) {
        cached.resize(n);
    } else if (target.size() > n) {
        const float share = appendShare * static_cast<float>(target.size() - n);
        // With a share of 0.25 and 10 points missing, 2.5 is cut to 2 new points; the second limit
        // stops a share above 1 from reading past the target's end.
        const size_t k = std::min(static_cast<size_t>(std::max(0.f, share)), target.size() - n);
        cached.insert(cached.end(), target.begin() + static_cast<long>(n),
                      target.begin() + static_cast<long>(n + k));
    }
}

// An index of 0 or 1 gives just the stretch from the car to the first point, and an index past the
// end measures the whole line.
float PathLengthBefore(Vector3 carPosition, const std::vector<Vector3>& points, int index) {
    if (points.empty()) return 0.f;
    float length = Vector3::Distance(carPosition, points[0]);
    const int end = std::min(index, static_cast<int>(points.size()));
    for (int i = 1; i < end; ++i)
        length += Vector3::Distance(points[static_cast<size_t>(i - 1)], points[static_cast<size_t>(i)]);
    return length;
}

} // namespace Tarvio::Race::TrajectoryLineShaping
