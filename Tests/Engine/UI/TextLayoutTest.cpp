// Text layout: sizes scale linearly, size tags change advances and line heights, lines break at
// newlines and (when wrapping) between words, and alignment places lines and the block.
#include "Engine/UI/TextLayout.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/GlyphAtlas.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiMesh.h"
#include "Tests/Engine/UI/UiFixture.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class TextLayoutTest : public Testing::UiFixture {
protected:
    const Font* font_ = Font::Regular();

    TextLayoutResult Lay(const std::string& text, Rect rect, TextAnchor alignment = TextAnchor::UpperLeft,
                         bool wrap = false) {
        return LayoutText(ParseRichText(text, {40.f, Color::White(), false}), rect,
                          {font_, Font::Bold(), alignment, wrap, 1.f});
    }
    float Ascent(float size) const { return static_cast<float>(font_->Ascent()) * font_->ScaleForSize(size); }
    float LineHeight(float size) const {
        return static_cast<float>(font_->Ascent() - font_->Descent() + font_->LineGap()) *
               font_->ScaleForSize(size);
    }
};

TEST_F(TextLayoutTest, TheBundledFontLoads) {
    ASSERT_NE(font_, nullptr);
    ASSERT_NE(Font::Bold(), nullptr);
    EXPECT_TRUE(font_->HasGlyph(U'A'));
    EXPECT_GT(font_->Advance(U'W'), font_->Advance(U'i'));
}

TEST_F(TextLayoutTest, AMissingFontFileIsAClearError) {
    std::string error;
    EXPECT_EQ(Font::LoadFile("/nonexistent/NoSuch.ttf", error), nullptr);
    EXPECT_NE(error.find("/nonexistent/NoSuch.ttf"), std::string::npos);
    EXPECT_EQ(Font::LoadFile(std::string(TARVIO_TEST_DATA) + "/TextLayoutTest.cpp", error), nullptr);
    EXPECT_NE(error.find("not a TrueType font"), std::string::npos);
}

TEST_F(TextLayoutTest, SizeTagScalesAdvancesAndTheLine) {
    const Rect box{0.f, 0.f, 1000.f, 200.f};
    const auto plain = Lay("ab", box);
    const auto tagged = Lay("a<size=50%>b</size>", box);
    ASSERT_EQ(plain.glyphs.size(), 2u);
    ASSERT_EQ(tagged.glyphs.size(), 2u);
    EXPECT_NEAR(tagged.glyphs[1].size, 20.f, 1e-4f);
    EXPECT_NEAR(tagged.glyphs[1].advance, plain.glyphs[1].advance * 0.5f, 1e-3f);
    // The small glyph sits on the same baseline; the line is as tall as its largest glyph.
    EXPECT_NEAR(tagged.glyphs[1].pen.y, tagged.glyphs[0].pen.y, 1e-4f);
    EXPECT_NEAR(tagged.lines[0].baseline, 200.f - Ascent(40.f), 1e-3f);
    const auto big = Lay("a<size=80>b</size>", box);
    EXPECT_NEAR(big.lines[0].baseline, 200.f - Ascent(80.f), 1e-3f);
}

TEST_F(TextLayoutTest, ColourTagsColourTheirGlyphs) {
    const auto layout = Lay("a<color=#00ff00>b</color>c", {0.f, 0.f, 500.f, 100.f});
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_FLOAT_EQ(layout.glyphs[0].color.g, 1.f);
    EXPECT_FLOAT_EQ(layout.glyphs[1].color.r, 0.f);
    EXPECT_FLOAT_EQ(layout.glyphs[2].color.r, 1.f);
}

TEST_F(TextLayoutTest, NewlinesStackLinesByLineHeight) {
    const auto layout = Lay("A\nB\n\nC", {0.f, 0.f, 500.f, 500.f});
    ASSERT_EQ(layout.lines.size(), 4u);
    for (size_t i = 1; i < 4; ++i)
        EXPECT_NEAR(layout.lines[i - 1].baseline - layout.lines[i].baseline, LineHeight(40.f), 1e-3f);
    EXPECT_EQ(layout.glyphs.size(), 3u);
}

TEST_F(TextLayoutTest, WrappingBreaksBetweenWordsOnly) {
    const float wordWidth = Lay("WWW", {0.f, 0.f, 1000.f, 100.f}).lines[0].width;
    const auto wrapped = Lay("WWW WWW WWW", {0.f, 0.f, wordWidth * 2.5f, 400.f}, TextAnchor::UpperLeft, true);
    ASSERT_EQ(wrapped.lines.size(), 2u);
    EXPECT_EQ(wrapped.glyphs.size(), 11u); // spaces kept, none dropped
    EXPECT_NEAR(wrapped.glyphs.back().pen.x,
                wrapped.glyphs[0].pen.x + 2.f * (wrapped.glyphs[2].pen.x - wrapped.glyphs[1].pen.x), 1.f);
    // A word longer than the line overflows rather than being split.
    const auto single = Lay("WWW", {0.f, 0.f, wordWidth * 0.5f, 100.f}, TextAnchor::UpperLeft, true);
    EXPECT_EQ(single.lines.size(), 1u);
    // A no-break space holds its words together.
    EXPECT_EQ(
        Lay("WWW\u00A0WWW", {0.f, 0.f, wordWidth * 1.5f, 100.f}, TextAnchor::UpperLeft, true).lines.size(),
        1u);
    // Without wrapping nothing breaks.
    EXPECT_EQ(Lay("WWW WWW WWW", {0.f, 0.f, wordWidth, 100.f}).lines.size(), 1u);
}

struct AlignCase {
    TextAnchor anchor;
    float expectLeft;     // 0 left, 0.5 centre, 1 right of the free space
    float expectBlockTop; // 1 top, 0.5 middle, 0 bottom of the free space
};

class TextAlignment : public TextLayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignment, PlacesLineAndBlock) {
    const AlignCase c = GetParam();
    const Rect box{-100.f, -50.f, 400.f, 300.f};
    const auto layout = Lay("Hi", box, c.anchor);
    ASSERT_EQ(layout.lines.size(), 1u);
    const TextLine& line = layout.lines[0];
    EXPECT_NEAR(line.left, box.x + (box.width - line.width) * c.expectLeft, 1e-3f);
    const float top = line.baseline + line.ascent;
    const float freeHeight = box.height - layout.size.y;
    EXPECT_NEAR(top, box.y + layout.size.y + freeHeight * c.expectBlockTop, 1e-3f);
    EXPECT_NEAR(layout.glyphs[0].pen.x, line.left, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignment,
                         ::testing::Values(AlignCase{TextAnchor::UpperLeft, 0.f, 1.f},
                                           AlignCase{TextAnchor::UpperRight, 1.f, 1.f},
                                           AlignCase{TextAnchor::MiddleCenter, 0.5f, 0.5f},
                                           AlignCase{TextAnchor::LowerLeft, 0.f, 0.f},
                                           AlignCase{TextAnchor::LowerCenter, 0.5f, 0.f}));

TEST_F(TextLayoutTest, LabelsRasteriseAtTheirPixelSize) {
    // The same label at two window sizes draws glyph boxes in proportion, each from its own bitmap.
    auto glyphHeight = [&](int w, int h) {
        Screen::SetSize(w, h);
        Canvas* canvas = MakeCanvas();
        RectTransform* rt = Element(canvas->GetRectTransform(), "Label", {0.5f, 0.5f}, {400.f, 100.f});
        Text* text = rt->GetGameObject()->AddComponent<Text>();
        text->SetText("H");
        text->SetFontSize(50.f);
        UiMesh mesh;
        text->Populate(mesh, rt->GetRect(), rt->LocalToScreen(), 1.f);
        EXPECT_EQ(mesh.Vertices().size(), 4u);
        float lo = 1e9f, hi = -1e9f;
        for (const UiVertex& v : mesh.Vertices()) {
            lo = std::min(lo, v.y);
            hi = std::max(hi, v.y);
        }
        canvas->GetGameObject()->SetActive(false);
        return hi - lo;
    };
    const float small = glyphHeight(1280, 720), large = glyphHeight(2560, 1440);
    EXPECT_NEAR(large / small, 2.f, 0.1f);
    // Both pixel sizes are in the atlas: the large one was not scaled up from the small one.
    EXPECT_EQ(GlyphAtlas::Shared().GlyphCount(), 2u);
}

} // namespace
