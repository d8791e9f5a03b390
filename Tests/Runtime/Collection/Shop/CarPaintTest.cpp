// A car body repainted in a paint: every shade of its body colour follows, glass and trim keep theirs.
#include "Runtime/Collection/Shop/CarPaint.h"

#include <gtest/gtest.h>

using namespace Tarvio::Collection;

namespace {

TEST(CarPaintTest, RepaintingChangesEveryShadeOfTheBodyColourAndNothingElse) {
    Engine::Mesh mesh;
    const Engine::Color red{0.9f, 0.2f, 0.2f, 1.f}, glass{0.1f, 0.2f, 0.3f, 1.f};
    mesh.colors = {
        red, red, red, {0.9f * 0.85f, 0.2f * 0.85f, 0.2f * 0.85f, 1.f}, glass, {1.f, 1.f, 1.f, 1.f}};
    const Engine::Mesh painted = CarPaint::Repainted(mesh, {0.f, 0.f, 1.f, 1.f});
    EXPECT_EQ(painted.colors[0], (Engine::Color{0.f, 0.f, 1.f, 1.f}));
    EXPECT_NEAR(painted.colors[3].b, 0.85f, 1e-4f);
    EXPECT_NEAR(painted.colors[3].r, 0.f, 1e-4f);
    EXPECT_EQ(painted.colors[4], glass);
    EXPECT_EQ(painted.colors[5], (Engine::Color{1.f, 1.f, 1.f, 1.f}));
}

} // namespace
