// The rays sprite reads as rays, not a disc: walking round a circle half way out, the alpha rises
// and falls once per ray, with clear gaps between them; the middle glows and the rim is clear.
#include "Engine/UI/Sprite.h"

#include "Engine/Math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Engine::UI;

float AlphaAt(const UiTexture& texture, float x, float y) {
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    return texture.Pixels()[static_cast<size_t>(iy * texture.Width() + ix) * 4 + 3] / 255.f;
}

TEST(RaysSprite, RisesAndFallsOncePerRayWithClearGaps) {
    for (int count : {8, 14}) {
        SCOPED_TRACE(count);
        const auto sprite = Sprites::Rays(256, count);
        const UiTexture& t = *sprite->texture;
        const float c = t.Width() * 0.5f;
        int rises = 0;
        bool lit = false;
        float darkest = 1.f, brightest = 0.f;
        for (int i = 0; i < 720; ++i) {
            // From half way between two rays, round once.
            const float a =
                2.f * Engine::Mathf::Pi * (static_cast<float>(i) / 720.f + 0.5f / static_cast<float>(count));
            const float alpha = AlphaAt(t, c + std::cos(a) * c * 0.5f, c + std::sin(a) * c * 0.5f);
            darkest = std::min(darkest, alpha);
            brightest = std::max(brightest, alpha);
            if (!lit && alpha > 0.3f) ++rises;
            lit = alpha > 0.3f ? true : alpha < 0.05f ? false : lit;
        }
        EXPECT_EQ(rises, count);
        EXPECT_LT(darkest, 0.05f);
        EXPECT_GT(brightest, 0.5f);
        EXPECT_GT(AlphaAt(t, c, c), 0.9f);
        EXPECT_LT(AlphaAt(t, 1.f, c), 0.05f); // faded out at the rim
        EXPECT_EQ(AlphaAt(t, 1.f, 1.f), 0.f);
    }
}

} // namespace
