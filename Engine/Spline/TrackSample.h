// One evaluated place on a track spline: where it is, its frame (forward along the spline, up
// from the control point normals, right across), the interpolated size and colour, and its percent.
#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

struct TrackSample {
    Vector3 position{};
    Vector3 forward = Vector3::Forward();
    Vector3 up = Vector3::Up();
    Vector3 right = Vector3::Right();
    float size = 1.0f;
    Color color = Color::White();
    double percent = 0.0;

    // Faces along the spline with the sample's up.
    Quaternion Rotation() const { return Quaternion::LookRotation(forward, up); }
};

} // namespace Engine
