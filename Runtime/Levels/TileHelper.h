// Tile spline helpers for the level tools: handle smoothing (every handle keeps its direction and
// gets 0.4 of the span to the neighbouring control point) and authoring resolution.
#pragma once

namespace Engine {
class TrackSpline;
}

namespace Tarvio::Levels {

namespace TileHelper {

// The first point's back handle and the last point's forward handle are left as they are.
void UpdateTileTangents(Engine::TrackSpline* spline);
// Sample rate := the spline's length / SPLINE_RESOLUTION, truncated (the spline keeps at
// least its minimum).
void UpdateResolution(Engine::TrackSpline* spline);

} // namespace TileHelper

} // namespace Tarvio::Levels
