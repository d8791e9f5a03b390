// A sprite whose middle filters to opaque white lets a sliced image draw its middle untextured:
// which sprites qualify (every texel a lookup between the borders reaches must be white), and
// that the image then puts its middle, and only its middle, on the plain texture.
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/UiMesh.h"
#include "Tests/Engine/UI/UiFixture.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Engine::UI;

namespace {

// A 10x10 white texture, with one texel at (x, y) set to `value` in channel `channel`.
std::shared_ptr<UiTexture> WhiteWith(TextureFormat format, int x, int y, int channel, uint8_t value) {
    auto texture = std::make_shared<UiTexture>(10, 10, format);
    std::fill(texture->Pixels().begin(), texture->Pixels().end(), uint8_t{255});
    if (x >= 0)
        texture->Pixels()[static_cast<size_t>(y * 10 + x) * texture->BytesPerPixel() + channel] = value;
    return texture;
}

struct CentreCase {
    const char* name;
    TextureFormat format;
    Vector4 border;
    int x, y, channel; // the texel changed; x < 0 changes none
    bool white;
};

class WhiteCentre : public ::testing::TestWithParam<CentreCase> {};

TEST_P(WhiteCentre, IsFoundFromThePixelsALookupReaches) {
    const CentreCase& c = GetParam();
    const auto sprite = Sprite::FromTexture(WhiteWith(c.format, c.x, c.y, c.channel, 254), c.border);
    EXPECT_EQ(sprite->whiteCentre, c.white);
}

INSTANTIATE_TEST_SUITE_P(
    Sprites, WhiteCentre,
    ::testing::Values(CentreCase{"AllWhite", TextureFormat::Rgba8, {3, 3, 3, 3}, -1, 0, 0, true},
                      CentreCase{"NoBorderIsNotSliced", TextureFormat::Rgba8, {}, -1, 0, 0, false},
                      CentreCase{"GreyInTheMiddle", TextureFormat::Rgba8, {3, 3, 3, 3}, 5, 5, 1, false},
                      CentreCase{"SeeThroughInTheMiddle", TextureFormat::Rgba8, {3, 3, 3, 3}, 4, 6, 3, false},
                      // Filtering at the middle's edge reads the border texel beside it.
                      CentreCase{
                          "BorderTexelBesideTheMiddle", TextureFormat::Rgba8, {3, 3, 3, 3}, 2, 5, 0, false},
                      CentreCase{"CornerOutsideTheLookup", TextureFormat::Rgba8, {3, 3, 3, 3}, 0, 0, 3, true},
                      CentreCase{"AlphaTextureWhite", TextureFormat::Alpha8, {2, 2, 2, 2}, -1, 0, 0, true},
                      CentreCase{"AlphaTextureFaded", TextureFormat::Alpha8, {2, 2, 2, 2}, 5, 5, 0, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(WhiteCentre, TheGeneratedRoundedRectanglesHaveIt) {
    for (int radius : {1, 4, 8, 28, 36})
        EXPECT_TRUE(Sprites::RoundedRect(radius)->whiteCentre) << radius;
    EXPECT_FALSE(Sprites::Circle(32)->whiteCentre);
}

class SlicedMiddleTest : public Testing::UiFixture {};

TEST_F(SlicedMiddleTest, OnlyTheMiddleGoesOnThePlainTexture) {
    RectTransform* rt = Element(MakeCanvas()->GetRectTransform(), "Panel", {0.f, 0.f}, {400.f, 200.f});
    Image* image = AddImage(rt);
    image->SetType(ImageType::Sliced);
    const auto rounded = Sprites::RoundedRect(8);
    image->SetSprite(rounded);
    UiMesh mesh;
    image->Populate(mesh, rt->GetRect(), rt->LocalToScreen(), 1.f);
    ASSERT_EQ(mesh.Commands().size(), 2u);
    EXPECT_EQ(mesh.Commands()[0].texture, rounded->texture.get());
    EXPECT_EQ(mesh.Commands()[0].indexCount, 8u * 6u);
    EXPECT_EQ(mesh.Commands()[1].texture, Sprites::White()->texture.get());
    EXPECT_EQ(mesh.Commands()[1].indexCount, 6u);

    // The same sprite without the finding draws the same nine quads, all on its own texture.
    auto plainless = std::make_shared<Sprite>(*rounded);
    plainless->whiteCentre = false;
    image->SetSprite(plainless);
    UiMesh textured;
    image->Populate(textured, rt->GetRect(), rt->LocalToScreen(), 1.f);
    ASSERT_EQ(textured.Commands().size(), 1u);
    const auto corners = [](const UiMesh& m) {
        std::vector<std::pair<float, float>> out;
        for (const UiVertex& v : m.Vertices())
            out.emplace_back(v.x, v.y);
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(corners(mesh), corners(textured));
}

} // namespace
