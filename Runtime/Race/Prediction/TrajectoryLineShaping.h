// The pure steps that turn a freshly predicted path into the line that is drawn: flattening,
// limiting the gaps between points, smoothing toward the new path while following the car, and
// measuring the path up to the point where it leaves the road.
#pragma once

#include "Engine/Math/Vector3.h"

#include <vector>

namespace Tarvio::Race::TrajectoryLineShaping {

// Every point at height `height`.
void Flatten(std::vector<Engine::Vector3>& points, float height);
// Each point further than `maxGap` from its (already limited) predecessor is pulled onto the
// segment at exactly `maxGap`.
void LimitGaps(std::vector<Engine::Vector3>& points, float maxGap);
// Shifts the drawn points by the car's horizontal movement, pulls them toward `target` by
// `factor` (0..1) and matches the length: a longer drawn line is cut, a shorter one grows by
// `appendShare` × (missing points), truncated toward zero.
void Smooth(std::vector<Engine::Vector3>& cached, const std::vector<Engine::Vector3>& target,
            Engine::Vector3 carMovement, float factor, float appendShare);
// From the car to points[0] and on along the line up to the point before `index`.
float PathLengthBefore(Engine::Vector3 carPosition, const std::vector<Engine::Vector3>& points, int index);

} // namespace Tarvio::Race::TrajectoryLineShaping
