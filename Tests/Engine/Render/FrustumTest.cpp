// Culling volumes: which boxes a camera's view can see, and the world box around a placed mesh.
#include "Engine/Render/Frustum.h"

#include <gtest/gtest.h>

namespace {

using Engine::Bounds;
using Engine::Matrix4x4;
using Engine::Vector3;

TEST(FrustumTest, KeepsBoxesInViewAndDropsThoseWhollyOutside) {
    // At the origin looking along +z, 60 degrees high, square, from 0.5 to 100.
    const Engine::Frustum frustum(Matrix4x4::Perspective(60.f, 1.f, 0.5f, 100.f));
    const struct {
        Bounds box;
        bool visible;
        const char* what;
    } cases[] = {
        {{{-1, -1, 9}, {1, 1, 11}}, true, "straight ahead"},
        {{{-1, -1, -11}, {1, 1, -9}}, false, "behind"},
        {{{30, -1, 9}, {32, 1, 11}}, false, "far to the right"},
        {{{5, -1, 9}, {40, 1, 11}}, true, "reaching in from the right"},
        {{{-1, 20, 9}, {1, 22, 11}}, false, "above"},
        {{{-1, -1, 150}, {1, 1, 160}}, false, "past the far plane"},
        {{{-500, -500, -500}, {500, 500, 500}}, true, "around the camera"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frustum.Intersects(c.box), c.visible) << c.what;
}

TEST(FrustumTest, WorldBoxOfATurnedAndScaledMeshHoldsAllItsCorners) {
    const Bounds local{{-1.f, 0.f, -2.f}, {1.f, 1.f, 2.f}};
    const Matrix4x4 model =
        Matrix4x4::TRS({10.f, 0.f, 5.f}, Engine::Quaternion::Euler(0.f, 90.f, 0.f), {2.f, 1.f, 1.f});
    const Bounds world = Engine::TransformBounds(local, model);
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner{i & 1 ? local.max.x : local.min.x, i & 2 ? local.max.y : local.min.y,
                             i & 4 ? local.max.z : local.min.z};
        const Vector3 p = model.MultiplyPoint3x4(corner);
        EXPECT_GE(p.x, world.min.x - 1e-4f);
        EXPECT_LE(p.x, world.max.x + 1e-4f);
        EXPECT_GE(p.z, world.min.z - 1e-4f);
        EXPECT_LE(p.z, world.max.z + 1e-4f);
    }
    // Turned a quarter round, the long side (4 along z) now lies along x.
    EXPECT_NEAR(world.Size().x, 4.f, 1e-4f);
    EXPECT_NEAR(world.Size().z, 4.f, 1e-4f); // the width, doubled by the scale
    EXPECT_NEAR(world.Center().x, 10.f, 1e-4f);
}

} // namespace
