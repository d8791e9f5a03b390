// Control points of a track spline, and the small enums and helpers the spline library shares.
// A point carries its position, the road's up direction (normal), a width factor (size), a colour
// and two Bezier handles given as absolute positions (the back handle shapes the segment arriving
// at the point, the forward handle the segment leaving it).
#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

// Which space control points are read or written in.
enum class SplineSpace { World, Local };

// Direction of travel along a spline: toward percent 1 or toward percent 0.
enum class TrackDirection { Forward = 1, Backward = -1 };

// Clamps a percent to 0..1; NaN reads as 0, so a bad value from upstream never reaches an index.
constexpr double ClampPercent(double percent) {
    return percent > 0.0 ? (percent < 1.0 ? percent : 1.0) : 0.0;
}

struct TrackPoint {
    Vector3 position{};
    Vector3 normal = Vector3::Up();
    float size = 1.0f;
    Color color = Color::White();
    Vector3 backHandle{};
    Vector3 forwardHandle{};

    // A point whose handles sit on the point itself: segments through it start and end straight.
    static TrackPoint At(Vector3 position) {
        TrackPoint p;
        p.position = position;
        p.backHandle = position;
        p.forwardHandle = position;
        return p;
    }
};

} // namespace Engine
