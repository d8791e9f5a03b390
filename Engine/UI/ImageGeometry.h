// The shapes an image draws, as triangles in its local units: a plain quad, a nine-slice with
// fixed corners, and fills that reveal part of the picture (a bar growing from one edge, or a
// sweep around the centre like a clock hand). Fills crop the picture rather than squash it.
#pragma once

#include "Engine/UI/Sprite.h"
#include "Engine/UI/UiMesh.h"

namespace Engine::UI {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Fill origins, as the fill's `origin` number.
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

namespace ImageGeometry {

void Simple(const Rect& rect, const Rect& uv, TriangleList& out);
// Corners keep `sprite.border / pixelsPerUnit` units; they shrink together when the rect is
// smaller than both borders. With `centre` given, the middle goes there instead of into `out`.
void Sliced(const Rect& rect, const Sprite& sprite, float pixelsPerUnit, TriangleList& out,
            TriangleList* centre = nullptr);
// Horizontal or vertical bar covering `amount` (0..1) of the rect from `origin`.
void LinearFill(const Rect& rect, const Rect& uv, FillMethod method, float amount, int origin,
                TriangleList& out);
// A sweep of `amount` of a full turn from the `origin` edge's middle, clockwise or not. Angles
// are measured with the rect mapped to a square, so an eighth always reaches a corner.
void RadialFill(const Rect& rect, const Rect& uv, float amount, Origin360 origin, bool clockwise,
                TriangleList& out);
// The largest rect of the sprite's proportions inside `rect`, placed by `pivot`.
Rect PreserveAspect(const Rect& rect, Vector2 spriteSize, Vector2 pivot);

} // namespace ImageGeometry
} // namespace Engine::UI
