// A region of a texture drawn by images, with an optional border (in texture pixels) that a
// sliced image keeps at its size while stretching the middle. The generated sprites give the
// interface its plain, rounded and round shapes without image files.
#pragma once

#include "Engine/Math/Vector4.h"
#include "Engine/UI/UiGeometry.h"
#include "Engine/UI/UiTexture.h"

#include <memory>

namespace Engine::UI {

struct Sprite {
    std::shared_ptr<UiTexture> texture;
    Rect uv{0.f, 0.f, 1.f, 1.f}; // texture coordinates, v up
    Vector2 size{1.f, 1.f};      // pixels
    Vector4 border{};            // left, bottom, right, top, in pixels
    // Filtering anywhere between the borders gives opaque white: a sliced image then draws its
    // middle untextured, which costs a software rasteriser far less over a large panel. Worked
    // out from the pixels by FromTexture.
    bool whiteCentre = false;

    // A whole texture as a sprite; its pixels are read for `whiteCentre` (not again later).
    static std::shared_ptr<const Sprite> FromTexture(std::shared_ptr<UiTexture> texture, Vector4 border = {});
};

namespace Sprites {
// One white pixel: an image without a sprite draws with it.
const std::shared_ptr<const Sprite>& White();
// No texture, or White's: such triangles draw their vertex colour alone.
bool IsPlain(const UiTexture* texture);
// A white rounded rectangle with anti-aliased corners of `radius` pixels, sliced at the corners.
std::shared_ptr<const Sprite> RoundedRect(int radius);
// The outline of RoundedRect(radius), `thickness` pixels wide and clear inside, sliced alike.
std::shared_ptr<const Sprite> RoundedOutline(int radius, int thickness);
// A white disc of `diameter` pixels (radial fills, round icons).
std::shared_ptr<const Sprite> Circle(int diameter);
// A burst of `count` white rays from the centre of a `diameter` square, each a wedge that narrows
// and fades toward the rim, with clear gaps between them and a soft glow in the middle.
std::shared_ptr<const Sprite> Rays(int diameter, int count);
} // namespace Sprites

} // namespace Engine::UI
