/*
 * Makes sprites from textures and draws a few basic shapes in code. Each shape is a function
 * giving coverage at a point, which WhiteShape samples into the alpha of a white square texture.
 * FromTexture then wraps the texture with its nine-slice borders and records whether the stretched
 * middle is solid white. The shape functions may return values outside 0..1, because the sampling
 * clamps them.
 */
#include "Engine/UI/Sprite.h"

#include "Engine/Math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {
// White pixels whose alpha is the coverage `alphaAt(x + 0.5, y + 0.5)`; white everywhere so that
// filtering at the shape's edge never darkens it.
template <class F> std::shared_ptr<UiTexture> WhiteShape(int size, F alphaAt) {
    auto texture = std::make_shared<UiTexture>(size, size, TextureFormat::Rgba8);
    auto& px = texture->Pixels();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float a =
                std::clamp(alphaAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.f, 1.f);
            uint8_t* p = &px[(static_cast<size_t>(y) * size + x) * 4];
            // Colour is white even where alpha is zero; coverage goes into the fourth byte alone.
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::lround(a * 255.f));
        }
    return texture;
}

// Every texel a bilinear lookup between the borders reaches (the middle and the row or column
// of border texels beside it) is opaque white. An alpha texture reads as white with the alpha.
bool WhiteBetweenBorders(const UiTexture& texture, Vector4 border) {
    // Without borders there is no separate middle to speak of.
    if (border.x <= 0.f && border.y <= 0.f && border.z <= 0.f && border.w <= 0.f) return false;
    const int w = texture.Width(), h = texture.Height();
    // Starts at the last texel of the near border and ends at the first of the far one. For a
    // 10-texel side with borders of 5, that is texels 4 to 5.
    const int x0 = std::max(static_cast<int>(std::floor(border.x)) - 1, 0);
    const int y0 = std::max(static_cast<int>(std::floor(border.y)) - 1, 0);
    const int x1 = std::min(w - static_cast<int>(std::floor(border.z)), w - 1);
    const int y1 = std::min(h - static_cast<int>(std::floor(border.w)), h - 1);
    // Borders that overlap far enough leave nothing to test.
    if (x0 > x1 || y0 > y1) return false;
    const int bytes = texture.BytesPerPixel();
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const uint8_t* p = &texture.Pixels()[(static_cast<size_t>(y) * w + x) * bytes];
            for (int c = 0; c < bytes; ++c)
                if (p[c] != 255) return false;
        }
    return true;
}
} // namespace

std::shared_ptr<const Sprite> Sprite::FromTexture(std::shared_ptr<UiTexture> texture, Vector4 border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite->border = border;
    // Computed once from the pixels as they are now, and before the pointer is moved away below.
    sprite->whiteCentre = WhiteBetweenBorders(*texture, border);
    sprite->texture = std::move(texture);
    return sprite;
}

namespace Sprites {

const std::shared_ptr<const Sprite>& White() {
    // Built on the first call and shared from then on, which lets IsPlain recognise it by address.
    static const std::shared_ptr<const Sprite> white =
        Sprite::FromTexture(WhiteShape(1, [](float, float) { return 1.f; }));
    return white;
}

bool IsPlain(const UiTexture* texture) {
    // Compares identity, not content: another all-white texture is not plain.
    return !texture || texture == White()->texture.get();
}

std::shared_ptr<const Sprite> RoundedRect(int radius) {
    radius = std::max(radius, 1);
    // Two corners plus two middle texels: radius 4 gives a side of 10.
    const int size = radius * 2 + 2;
    const float r = static_cast<float>(radius);
    const float inner = static_cast<float>(size) - r; // where the far corners' circles are centred
    auto texture = WhiteShape(size, [&](float x, float y) {
        // Clamping finds the nearest corner centre, or the point itself in the middle. Beside a
        // straight edge only one axis differs, so the same distance serves edges and corners.
        const float cx = std::clamp(x, r, inner), cy = std::clamp(y, r, inner);
        const float dist = std::hypot(x - cx, y - cy);
        // The half makes coverage fall from 1 to 0 over one pixel, centred on the outline.
        return r - dist + 0.5f;
    });
    const float b = r + 1.f;
    return Sprite::FromTexture(std::move(texture), {b, b, b, b});
}

std::shared_ptr<const Sprite> RoundedOutline(int radius, int thickness) {
    radius = std::max(radius, 2);
    // Needs the radius raised first, since the clamp's upper bound must not be below 1.
    thickness = std::clamp(thickness, 1, radius);
    const int size = radius * 2 + 2;
    const float r = static_cast<float>(radius);
    const float t = static_cast<float>(thickness);
    const float inner = static_cast<float>(size) - r;
    auto texture = WhiteShape(size, [&](float x, float y) {
        const float cx = std::clamp(x, r, inner), cy = std::clamp(y, r, inner);
        const float dist = std::hypot(x - cx, y - cy);
        // The smaller of the coverage inside the outer edge and outside the inner one leaves a
        // ring. With radius 8 and thickness 2, distance 7 is full, 6 is half and 5 is empty.
        return std::min(r - dist + 0.5f, dist - (r - t) + 0.5f);
    });
    const float b = r + 1.f;
    return Sprite::FromTexture(std::move(texture), {b, b, b, b});
}

std::shared_ptr<const Sprite> Circle(int diameter) {
    diameter = std::max(diameter, 2);
    // Serves as both the centre coordinate and the radius.
    const float c = static_cast<float>(diameter) * 0.5f;
    return Sprite::FromTexture(
        WhiteShape(diameter, [&](float x, float y) { return c - std::hypot(x - c, y - c) + 0.5f; }));
}

std::shared_ptr<const Sprite> Rays(int diameter, int count) {
    diameter = std::max(diameter, 8);
    count = std::max(count, 3);
    const float c = static_cast<float>(diameter) * 0.5f;
    // The angle between neighbouring rays, in radians.
    const float period = 2.f * Mathf::Pi / static_cast<float>(count);
    return Sprite::FromTexture(WhiteShape(diameter, [&](float x, float y) {
        const float dx = x - c, dy = y - c;
        const float r = std::hypot(dx, dy) / c; // 0 at the centre, 1 at the rim
        if (r >= 1.f) return 0.f;
        // Angular distance to the nearest ray's axis, as pixels across at this radius.
        const float phase = std::atan2(dy, dx) / period;
        // The phase counts rays, so its distance to the nearest whole number is at most half a
        // spacing; multiplying by the period and the radius in pixels turns it into arc length.
        const float off = std::abs(phase - std::round(phase)) * period * r * c;
        // A ray fills 84% of its spacing near the centre and about 38% at the rim.
        const float halfWidth = 0.42f * period * r * c * (1.f - 0.55f * r); // wedges that taper
        // The fade reaches zero at the rim; the 1.6 keeps a ray's core at full strength out to r =
        // 0.375, where 0.625 * 1.6 = 1.
        const float ray = std::clamp(halfWidth - off + 0.5f, 0.f, 1.f) * (1.f - r) * 1.6f;
        // Fills the centre, where the rays have no width, and dies out at about r = 0.385.
        const float glow = std::max(0.f, 1.f - r * 2.6f);
        return std::max(ray, glow);
    }));
}

} // namespace Sprites
} // namespace Engine::UI
