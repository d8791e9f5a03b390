/*
 * Turns a rectangle and its part of a texture into triangles appended to the caller's list.
 * Positions and texture coordinates are cut by matching proportions, so a partial fill uncovers
 * the picture instead of squeezing it. The functions keep no state, and y grows upwards in both
 * spaces.
 */
#include "Engine/UI/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine::UI::ImageGeometry {

void Simple(const Rect& rect, const Rect& uv, TriangleList& out) {
    out.AddQuad(rect, uv);
}

// Cuts the rectangle into a three by three grid whose corners keep their size while the edges and
// middle stretch. With `centre` given, the middle cell goes to that list instead, so the caller
// can draw it separately.
void Sliced(const Rect& rect, const Sprite& sprite, float pixelsPerUnit, TriangleList& out,
            TriangleList* centre) {
    const float ppu = pixelsPerUnit > 0.f ? pixelsPerUnit : 1.f;
    float bl = sprite.border.x / ppu, bb = sprite.border.y / ppu;
    float br = sprite.border.z / ppu, bt = sprite.border.w / ppu;
    // Borders too wide for the rectangle shrink together: two of 48 in a width of 60 are scaled by
    // 0.625 to 30 each, which leaves no middle column. Without this the columns would overlap.
    if (bl + br > rect.width && bl + br > 0.f) {
        const float k = rect.width / (bl + br);
        bl *= k;
        br *= k;
    }
    if (bb + bt > rect.height && bb + bt > 0.f) {
        const float k = rect.height / (bb + bt);
        bb *= k;
        bt *= k;
    }
    const float xs[4] = {rect.x, rect.x + bl, rect.XMax() - br, rect.XMax()};
    const float ys[4] = {rect.y, rect.y + bb, rect.YMax() - bt, rect.YMax()};
    const Rect& uv = sprite.uv;
    const float su = sprite.size.x > 0.f ? uv.width / sprite.size.x : 0.f;
    const float sv = sprite.size.y > 0.f ? uv.height / sprite.size.y : 0.f;
    // Texture cuts use the unscaled borders, so a shrunken corner still shows its whole picture.
    const float us[4] = {uv.x, uv.x + sprite.border.x * su, uv.XMax() - sprite.border.z * su, uv.XMax()};
    const float vs[4] = {uv.y, uv.y + sprite.border.y * sv, uv.YMax() - sprite.border.w * sv, uv.YMax()};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Columns and rows without extent add no triangles, as happens with a zero border.
            if (xs[i + 1] - xs[i] <= 0.f || ys[j + 1] - ys[j] <= 0.f) continue;
            (centre && i == 1 && j == 1 ? *centre : out)
                .AddQuad(Rect::MinMax({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}),
                         Rect::MinMax({us[i], vs[j]}, {us[i + 1], vs[j + 1]}));
        }
}

void LinearFill(const Rect& rect, const Rect& uv, FillMethod method, float amount, int origin,
                TriangleList& out) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0.f) return;
    Rect r = rect, t = uv;
    if (method == FillMethod::Horizontal) {
        r.width *= amount;
        t.width *= amount;
        // The right origin keeps the right edge fixed: a quarter of a rectangle at x 10 and 200
        // wide is 50 wide and starts at 160.
        if (origin == static_cast<int>(OriginHorizontal::Right)) {
            r.x = rect.XMax() - r.width;
            t.x = uv.XMax() - t.width;
        }
    } else {
        r.height *= amount;
        t.height *= amount;
        if (origin == static_cast<int>(OriginVertical::Top)) {
            r.y = rect.YMax() - r.height;
            t.y = uv.YMax() - t.height;
        }
    }
    out.AddQuad(r, t);
}

// Walks the outline of a square from the start angle to the end of the sweep, then joins the
// points to the centre as a fan. From the top, clockwise, a quarter passes (0, 1), (1, 1) and (1,
// 0), giving two triangles.
void RadialFill(const Rect& rect, const Rect& uv, float amount, Origin360 origin, bool clockwise,
                TriangleList& out) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0.f) return;
    static constexpr float startAngles[4] = {270.f, 0.f, 90.f, 180.f}; // Bottom, Right, Top, Left
    // The mask keeps an origin outside 0 to 3 within the table.
    const float start = startAngles[static_cast<int>(origin) & 3];
    const float sweep = 360.f * amount;
    const float dir = clockwise ? -1.f : 1.f;

    // Where a ray from the centre at `deg` leaves the square [-1, 1]^2.
    auto edge = [](float deg) {
        const float rad = deg * Mathf::Deg2Rad;
        const Vector2 d{std::cos(rad), std::sin(rad)};
        // Dividing by the larger component stretches the unit vector to the square's edge: 30
        // degrees gives about (1, 0.58).
        return d / std::max(std::abs(d.x), std::abs(d.y));
    };
    std::vector<Vector2> boundary{edge(start)};
    // The square's corners passed on the way, at 45 + 90k degrees.
    const float first = clockwise ? std::floor((start - 45.f) / 90.f - 1e-4f) * 90.f + 45.f
                                  : std::ceil((start - 45.f) / 90.f + 1e-4f) * 90.f + 45.f;
    // The small tolerance leaves out a corner that coincides with the end of the sweep, which is
    // added below anyway. An eighth from the top ends exactly on the corner at 45 degrees, so it
    // is added once.
    for (float corner = first; (corner - start) * dir < sweep - 1e-3f; corner += 90.f * dir)
        boundary.push_back(edge(corner));
    boundary.push_back(edge(start + dir * sweep));

    // Scaling by each half size maps the square onto the rectangle, so on a wide one the angles
    // stretch with it.
    const Vector2 half = rect.Size() * 0.5f, uvHalf = uv.Size() * 0.5f;
    auto place = [&](Vector2 q) { return rect.Center() + Vector2::Scale(q, half); };
    auto texel = [&](Vector2 q) { return uv.Center() + Vector2::Scale(q, uvHalf); };
    for (size_t i = 0; i + 1 < boundary.size(); ++i)
        out.AddTriangle(place({}), place(boundary[i]), place(boundary[i + 1]), texel({}), texel(boundary[i]),
                        texel(boundary[i + 1]));
}

// Fits the sprite's proportions inside the rectangle and shares out the spare room by the pivot. A
// square sprite in 200 by 100 becomes 100 by 100, and a pivot x of 0.5 moves it 50 to the right.
// Without positive sizes there is no ratio to keep, so the rectangle returns unchanged.
Rect PreserveAspect(const Rect& rect, Vector2 spriteSize, Vector2 pivot) {
    if (spriteSize.x <= 0.f || spriteSize.y <= 0.f || rect.width <= 0.f || rect.height <= 0.f) return rect;
    const float spriteAspect = spriteSize.x / spriteSize.y;
    Rect r = rect;
    if (rect.width / rect.height > spriteAspect)
        r.width = rect.height * spriteAspect;
    else
        r.height = rect.width / spriteAspect;
    r.x = rect.x + (rect.width - r.width) * pivot.x;
    r.y = rect.y + (rect.height - r.height) * pivot.y;
    return r;
}

} // namespace Engine::UI::ImageGeometry
