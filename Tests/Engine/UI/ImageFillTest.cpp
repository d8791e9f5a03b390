// Fill amounts: a horizontal fill crops the picture from its origin edge, a radial fill sweeps
// from its origin around the centre; both cover the share of the rectangle they should.
#include "Engine/UI/Image.h"
#include "Engine/UI/ImageGeometry.h"
#include "Engine/UI/UiMesh.h"
#include "Tests/Engine/UI/UiFixture.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

const Rect Box{-50.f, -20.f, 200.f, 100.f};
const Rect Uv{0.f, 0.f, 1.f, 1.f};

struct Bounds {
    Vector2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
};
Bounds BoundsOf(const std::vector<Vector2>& points) {
    Bounds b;
    for (Vector2 p : points) {
        b.min = Vector2::Min(b.min, p);
        b.max = Vector2::Max(b.max, p);
    }
    return b;
}

struct LinearCase {
    float amount;
    int origin;
};

class HorizontalFill : public ::testing::TestWithParam<LinearCase> {};

TEST_P(HorizontalFill, CropsFromTheOrigin) {
    const LinearCase c = GetParam();
    TriangleList out;
    ImageGeometry::LinearFill(Box, Uv, FillMethod::Horizontal, c.amount, c.origin, out);
    const float amount = Mathf::Clamp01(c.amount);
    EXPECT_NEAR(out.Area(), Box.width * Box.height * amount, 1e-2f);
    if (amount <= 0.f) return;
    const Bounds pos = BoundsOf(out.positions), uv = BoundsOf(out.uvs);
    const bool fromLeft = c.origin == static_cast<int>(OriginHorizontal::Left);
    EXPECT_NEAR(fromLeft ? pos.min.x : pos.max.x, fromLeft ? Box.x : Box.XMax(), 1e-3f);
    EXPECT_NEAR(pos.max.x - pos.min.x, Box.width * amount, 1e-3f);
    // The picture is cropped, not squashed: texture coordinates shrink with the rectangle.
    EXPECT_NEAR(uv.max.x - uv.min.x, amount, 1e-4f);
    EXPECT_NEAR(fromLeft ? uv.min.x : uv.max.x, fromLeft ? 0.f : 1.f, 1e-4f);
    EXPECT_NEAR(pos.max.y - pos.min.y, Box.height, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Amounts, HorizontalFill,
                         ::testing::Values(LinearCase{0.f, 0}, LinearCase{0.3f, 0}, LinearCase{1.f, 0},
                                           LinearCase{0.3f, 1}, LinearCase{1.7f, 0}, LinearCase{-0.5f, 1}));

class RadialFill : public ::testing::TestWithParam<float> {};

TEST_P(RadialFill, EighthsCoverTheirShare) {
    // At multiples of an eighth the sweep ends on a corner or an edge middle, where the covered
    // share of the rectangle equals the amount exactly.
    const float amount = GetParam();
    TriangleList out;
    ImageGeometry::RadialFill(Box, Uv, amount, Origin360::Bottom, true, out);
    EXPECT_NEAR(out.Area(), Box.width * Box.height * amount, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Eighths, RadialFill,
                         ::testing::Values(0.f, 0.125f, 0.25f, 0.5f, 0.625f, 0.875f, 1.f));

TEST(RadialFillSweep, GrowsSteadilyAndTurnsTheRightWay) {
    float last = 0.f;
    for (int i = 1; i <= 40; ++i) {
        TriangleList out;
        ImageGeometry::RadialFill(Box, Uv, static_cast<float>(i) / 40.f, Origin360::Bottom, true, out);
        EXPECT_GT(out.Area(), last) << "step " << i;
        last = out.Area();
    }
    // A quarter clockwise from the bottom covers the bottom-left quadrant, counter-clockwise the
    // bottom-right one.
    const Vector2 c = Box.Center();
    for (bool clockwise : {true, false}) {
        TriangleList out;
        ImageGeometry::RadialFill(Box, Uv, 0.25f, Origin360::Bottom, clockwise, out);
        const Bounds b = BoundsOf(out.positions);
        EXPECT_NEAR(b.min.y, Box.y, 1e-3f);
        EXPECT_NEAR(b.max.y, c.y, 1e-3f);
        EXPECT_NEAR(clockwise ? b.min.x : b.max.x, clockwise ? Box.x : Box.XMax(), 1e-3f);
        EXPECT_NEAR(clockwise ? b.max.x : b.min.x, c.x, 1e-3f);
    }
}

class ImageMeshTest : public Testing::UiFixture {};

TEST_F(ImageMeshTest, TheFillAmountIsClampedAndDrawn) {
    RectTransform* rt = Element(MakeCanvas()->GetRectTransform(), "Bar", {0.f, 0.f}, {400.f, 40.f});
    Image* image = AddImage(rt);
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillAmount(2.f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.f);
    image->SetFillAmount(0.25f);
    UiMesh mesh;
    image->Populate(mesh, rt->GetRect(), rt->LocalToScreen(), 1.f);
    float maxX = 0.f;
    for (const UiVertex& v : mesh.Vertices())
        maxX = std::max(maxX, v.x);
    EXPECT_NEAR(maxX, 100.f, 1e-3f);
    image->SetFillAmount(0.f);
    UiMesh empty;
    image->Populate(empty, rt->GetRect(), rt->LocalToScreen(), 1.f);
    EXPECT_TRUE(empty.Vertices().empty());
}

} // namespace
