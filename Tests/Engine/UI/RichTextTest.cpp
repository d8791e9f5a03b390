// Rich-text tags cut a label into styled runs; tags that do not parse stay visible as text.
#include "Engine/UI/RichText.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::UI;

namespace {

// Parses marked-up strings with ParseRichText from one base style and compares each resulting
// run's text, size, colour and weight with a table row. Utf8 flattens the char32_t run text to
// bytes so it can be compared with std::string; anything beyond ASCII becomes '?', so texts in the
// table have to be ASCII. Two separate tests call PlainText and DecodeUtf8 directly.
std::string Utf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s)
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

struct ExpectedRun {
    std::string text;
    float size;
    Color color;
    bool bold = false;
};

struct RichCase {
    // Becomes the suffix of the test's name, so it has to be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    std::string input;
    std::vector<ExpectedRun> runs;
};

// Percent sizes in the table are worked out from this 40: 60% gives 24.
const TextStyle Base{40.f, Color::White(), false};
const Color Gold = Color::FromHex(0xFFCC00);

class RichTextCases : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextCases, Runs) {
    const RichCase& c = GetParam();
    const auto runs = ParseRichText(c.input, Base);
    // Stops the test on a different count, because the loop indexes both lists by the parsed one's
    // length.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.input;
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(Utf8(runs[i].text), c.runs[i].text) << c.input << " run " << i;
        EXPECT_NEAR(runs[i].style.size, c.runs[i].size, 1e-4f) << c.input << " run " << i;
        // The tolerance is finer than one 8-bit step (1/255 is about 0.0039), so a hex channel off
        // by one fails.
        EXPECT_NEAR(runs[i].style.color.r, c.runs[i].color.r, 1e-3f) << c.input << " run " << i;
        EXPECT_NEAR(runs[i].style.color.g, c.runs[i].color.g, 1e-3f) << c.input << " run " << i;
        EXPECT_NEAR(runs[i].style.color.b, c.runs[i].color.b, 1e-3f) << c.input << " run " << i;
        EXPECT_NEAR(runs[i].style.color.a, c.runs[i].color.a, 1e-3f) << c.input << " run " << i;
        EXPECT_EQ(runs[i].style.bold, c.runs[i].bold) << c.input << " run " << i;
    }
}

// Percentages compound: the outer 50% makes 20 of 40, the inner one 10 of that 20, and closing the
// inner tag brings "h" back to 20. A dropped stray close leaves no seam, so "a" and "b" form one
// run, while tags around nothing give no runs at all.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextCases,
    ::testing::Values(
        RichCase{"Plain", "LEVEL 3", {{"LEVEL 3", 40.f, Color::White()}}},
        RichCase{
            "PercentSize",
            "1<size=60%>st</size> position",
            {{"1", 40.f, Color::White()}, {"st", 24.f, Color::White()}, {" position", 40.f, Color::White()}}},
        RichCase{
            "AbsoluteSize", "<size=20>a</size>b", {{"a", 20.f, Color::White()}, {"b", 40.f, Color::White()}}},
        RichCase{"HexColour", "<color=#ffcc00>gold</color>", {{"gold", 40.f, Gold}}},
        RichCase{"HexWithAlpha", "<color=#FF000080>x</color>", {{"x", 40.f, {1.f, 0.f, 0.f, 128.f / 255.f}}}},
        RichCase{"NamedColourQuoted", "<color=\"red\">r</color>", {{"r", 40.f, Color::Red()}}},
        RichCase{"NestedPercentOfInner",
                 "<size=50%><size=50%>q</size>h</size>",
                 {{"q", 10.f, Color::White()}, {"h", 20.f, Color::White()}}},
        RichCase{"NestedColourAndSize",
                 "<color=yellow>a<size=20>b</size></color>",
                 {{"a", 40.f, Color::Yellow()}, {"b", 20.f, Color::Yellow()}}},
        RichCase{"Bold", "a<b>b</b>", {{"a", 40.f, Color::White()}, {"b", 40.f, Color::White(), true}}},
        RichCase{"UnknownTagIsText", "<i>x</i>", {{"<i>x</i>", 40.f, Color::White()}}},
        RichCase{"BadSizeIsText", "<size=big>x", {{"<size=big>x", 40.f, Color::White()}}},
        RichCase{"BadColourIsText", "<color=#zz>x", {{"<color=#zz>x", 40.f, Color::White()}}},
        RichCase{"UnclosedBracketIsText", "a < b", {{"a < b", 40.f, Color::White()}}},
        RichCase{"StrayCloseIsDropped", "a</color>b", {{"ab", 40.f, Color::White()}}},
        RichCase{"UnclosedTagLastsToTheEnd", "<size=10>tail", {{"tail", 10.f, Color::White()}}},
        RichCase{"OnlyTags", "<color=red></color>", {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(RichText, PlainTextKeepsTagsAsWritten) {
    const auto runs = PlainText("<b>x</b>", Base);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(Utf8(runs[0].text), "<b>x</b>");
}

TEST(RichText, DecodesUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(DecodeUtf8("\xC3\xA9t\xC3\xA9"), U"\u00E9t\u00E9");
    EXPECT_EQ(DecodeUtf8("\xE2\x82\xAC"), U"\u20AC");
    EXPECT_EQ(DecodeUtf8("a\xC3"), U"a\uFFFD"); // truncated sequence
    // The literal is cut in two because a hex escape takes every hex digit after it, and "b" is
    // one.
    EXPECT_EQ(DecodeUtf8("\xFF"
                         "b"),
              U"\uFFFD"
              U"b"); // not a lead byte
}

} // namespace
