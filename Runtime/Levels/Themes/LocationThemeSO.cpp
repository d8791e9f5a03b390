/*
 * Reads a theme's colours and fog range from its asset and recolours prop vertices to suit.
 * PaintProp sorts each colour by its channels into leaf, stone or neither. It is static and takes
 * the foliage and rock colours as arguments, so it needs no loaded theme.
 */
#include "Runtime/Levels/Themes/LocationThemeSO.h"

#include "Engine/Core/AssetReader.h"

#include <algorithm>
#include <cmath>

namespace Tarvio::Levels {

TARVIO_REGISTER_ASSET(LocationThemeSO);

const std::vector<std::string>& LocationThemeSO::SeededOrder() {
    static const std::vector<std::string> order{"meadow", "autumn", "desert", "snow", "beach", "nightcity"};
    return order;
}

Engine::Color LocationThemeSO::PaintProp(Engine::Color c, const std::optional<Engine::Color>& foliage,
                                         Engine::Color rockTint) {
    // A spread under 18% of the brightest channel counts as grey: 0.50, 0.45, 0.42 gives 0.16, so
    // stone. Black skips that division and returns unchanged.
    const float high = std::max({c.r, c.g, c.b});
    const float low = std::min({c.r, c.g, c.b});
    // Green leads: a leaf. Kept at its brightness relative to a mid green.
    if (foliage && c.g > c.r * 1.1f && c.g >= c.b) {
        // A green of 0.31 gives 0.5, raised to 0.55, so dark leaves keep some colour.
        const float shade = std::clamp(high / 0.62f, 0.55f, 1.35f);
        return {std::min(foliage->r * shade, 1.f), std::min(foliage->g * shade, 1.f),
                std::min(foliage->b * shade, 1.f), c.a};
    }
    // Nearly grey: stone.
    if (high > 0.f && (high - low) / high < 0.18f)
        return {c.r * rockTint.r, c.g * rockTint.g, c.b * rockTint.b, c.a};
    return c; // bark and the like
}

void LocationThemeSO::Load(const Engine::AssetReader& reader) {
    reader.Read("groundLight", groundLight);
    reader.Read("groundDark", groundDark);
    reader.Read("roadTint", roadTint);
    // Without this field foliage stays unset, which turns off PaintProp's leaf branch.
    if (reader.Has("foliage")) {
        Engine::Color f;
        reader.Read("foliage", f);
        foliage = f;
    }
    reader.Read("rockTint", rockTint);
    reader.Read("skyTop", skyTop);
    reader.Read("skyHorizon", skyHorizon);
    reader.Read("skyBelow", skyBelow);
    reader.Read("ambientSky", ambientSky);
    reader.Read("ambientGround", ambientGround);
    reader.Read("sunColor", sunColor);
    reader.Read("fogStart", fogStart);
    reader.Read("fogEnd", fogEnd);
    // NaN fails every comparison, so finiteness is tested separately.
    if (!std::isfinite(fogStart) || fogStart < 0.f) reader.Fail("fogStart", "must be 0 or more");
    if (!std::isfinite(fogEnd) || fogEnd <= fogStart) reader.Fail("fogEnd", "must lie beyond fogStart");
}

} // namespace Tarvio::Levels
