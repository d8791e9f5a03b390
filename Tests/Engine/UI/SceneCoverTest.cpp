// A full-screen dim at the bottom of the interface can be folded into the 3D scene's drawing: only
// an untextured, one-coloured pair of triangles tiling a rectangle over the whole screen is taken
// (the frame drawn that way is checked in UiDrawTest).
#include "Engine/UI/Sprite.h"
#include "Engine/UI/UiMesh.h"

#include <gtest/gtest.h>

#include <array>

using namespace Engine;
using namespace Engine::UI;

namespace {

const Color Dim{0.1f, 0.2f, 0.4f, 0.45f};

struct CoverCase {
    const char* name;
    Rect rect;                // screen pixels of the first quad (the screen is 100 x 50)
    const UiTexture* texture; // nullptr: untextured
    bool secondColour;        // one corner in another colour
    bool splitOtherWay;       // the two triangles share the other diagonal
    bool drawnFirst;          // nothing else comes before it
    bool expected;
};

class LeadingCoverTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(LeadingCoverTest, OnlyAWholeScreenPlainQuadOfOneColourIsACover) {
    const CoverCase& c = GetParam();
    UiMesh mesh;
    const Vector2 small[4] = {{10.f, 10.f}, {10.f, 20.f}, {20.f, 20.f}, {20.f, 10.f}};
    if (!c.drawnFirst) mesh.AddQuad(small, {0.f, 0.f, 1.f, 1.f}, Color::Red());
    mesh.SetTexture(c.texture);
    const Rect& r = c.rect;
    const Vector2 corners[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    if (c.splitOtherWay) {
        TriangleList list;
        list.AddTriangle(corners[0], corners[1], corners[3], {}, {}, {});
        list.AddTriangle(corners[1], corners[2], corners[3], {}, {}, {});
        mesh.AddTriangles(list, Affine2{}, Dim);
    } else {
        mesh.AddQuad(corners, {0.f, 0.f, 1.f, 1.f}, Dim);
    }
    // What comes after the cover, in another colour, is not part of it.
    if (c.secondColour) mesh.AddQuad(small, {0.f, 0.f, 1.f, 1.f}, Color::Red());
    Color found;
    ASSERT_EQ(mesh.LeadingCover(100.f, 50.f, found), c.expected);
    if (c.expected) {
        EXPECT_NEAR(found.r, Dim.r, 0.5f / 255.f);
        EXPECT_NEAR(found.a, Dim.a, 0.5f / 255.f);
    }
}

const UiTexture* WhiteTexture() {
    return Sprites::White()->texture.get();
}
const UiTexture* RoundedTexture() {
    static const auto rounded = Sprites::RoundedRect(4);
    return rounded->texture.get();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeadingCoverTest,
    ::testing::Values(
        CoverCase{"exact", {0.f, 0.f, 100.f, 50.f}, nullptr, false, false, true, true},
        CoverCase{"past_the_edges", {-5.f, -5.f, 120.f, 70.f}, nullptr, false, false, true, true},
        CoverCase{"white_sprite", {0.f, 0.f, 100.f, 50.f}, WhiteTexture(), false, false, true, true},
        CoverCase{"other_diagonal", {0.f, 0.f, 100.f, 50.f}, nullptr, false, true, true, true},
        CoverCase{"followed_by_more", {0.f, 0.f, 100.f, 50.f}, nullptr, true, false, true, true},
        CoverCase{"one_pixel_short", {0.f, 0.f, 99.f, 50.f}, nullptr, false, false, true, false},
        CoverCase{"textured", {0.f, 0.f, 100.f, 50.f}, RoundedTexture(), false, false, true, false},
        CoverCase{"not_first", {0.f, 0.f, 100.f, 50.f}, nullptr, false, false, false, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LeadingCover, TrianglesThatDoNotTileTheScreenAreNoCover) {
    const Vector2 a{0.f, 0.f}, b{0.f, 50.f}, c{100.f, 50.f}, d{100.f, 0.f};
    const std::pair<std::array<Vector2, 6>, const char*> cases[] = {
        {{a, b, c, a, b, c}, "the same half twice"},
        {{a, b, c, b, c, d}, "halves of two different diagonals"},
        {{a, b, c, a, c, Vector2{50.f, 0.f}}, "a vertex off the corners"},
    };
    for (const auto& [points, name] : cases) {
        TriangleList list;
        list.AddTriangle(points[0], points[1], points[2], {}, {}, {});
        list.AddTriangle(points[3], points[4], points[5], {}, {}, {});
        UiMesh mesh;
        mesh.AddTriangles(list, Affine2{}, Dim);
        Color found;
        EXPECT_FALSE(mesh.LeadingCover(100.f, 50.f, found)) << name;
    }
    UiMesh oneColourPerCorner;
    const Vector2 corners[4] = {a, b, c, d};
    oneColourPerCorner.AddQuad(corners, {0.f, 0.f, 1.f, 1.f}, Dim);
    UiMesh mixed;
    TriangleList first, second;
    first.AddTriangle(a, b, c, {}, {}, {});
    second.AddTriangle(a, c, d, {}, {}, {});
    mixed.AddTriangles(first, Affine2{}, Dim);
    mixed.AddTriangles(second, Affine2{}, Color{0.1f, 0.2f, 0.4f, 0.5f});
    Color found;
    EXPECT_TRUE(oneColourPerCorner.LeadingCover(100.f, 50.f, found));
    EXPECT_FALSE(mixed.LeadingCover(100.f, 50.f, found)) << "two colours";
}

} // namespace
