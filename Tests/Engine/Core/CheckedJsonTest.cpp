// Checked JSON reads: numbers that do not fit their field are refused with the reason, and a
// number too large for the parser itself is reported with the path to its field.
#include "Engine/Core/CheckedJson.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

using Engine::CheckedJson::Error;
using nlohmann::json;
using testing::HasSubstr;

namespace {

// Numbers already parsed go through ReadNumber and ReadCount, which return false and put the
// reason in a string, while Parse works on raw text and throws Error naming the field.
// RefusalReason explains a refused value after the fact, Guard turns the library's own exceptions
// into Error, and ParseKeepingWhatFits puts null where it cannot read and lists those places. The
// tests share no state: each walks a table of texts or makes a few direct calls, often comparing
// with what nlohmann::json gives for the same text.
struct NumberCase {
    const char* text;
    bool fitsFloat;
    bool fitsInt;
    bool fitsUint8;
};

// The rows sit on the edges of the three types. 2147483647 fits an int and 2147483648 does not,
// though a float takes it, since rounding is no reason for refusal. 3.4028234e38 lies just under
// the largest float and 1e39 above it. -0.0 is refused for both integer types, as 2.5 is. Strings,
// booleans, null and arrays are refused for every type, even where their content looks like a
// number.
const NumberCase Numbers[] = {
    {"0", true, true, true},
    {"-0.0", true, false, false},
    {"255", true, true, true},
    {"256", true, true, false},
    {"-1", true, true, false},
    {"2.5", true, false, false},
    {"3.4028234e38", true, false, false},
    {"1e39", false, false, false},
    {"-1e39", false, false, false},
    {"1e-50", true, false, false}, // underflows to zero: harmless
    {"2147483647", true, true, false},
    {"2147483648", true, false, false},
    {"-2147483649", true, false, false},
    {"18446744073709551615", true, false, false},
    {"\"3\"", false, false, false},
    {"true", false, false, false},
    {"null", false, false, false},
    {"[1]", false, false, false},
};

} // namespace

TEST(CheckedJson, NumbersAreReadOnlyWhereTheyFitTheFieldType) {
    for (const auto& c : Numbers) {
        SCOPED_TRACE(c.text);
        const json value = json::parse(c.text);
        // No row of the table holds 7, so a field still at 7 after a read was not written.
        float f = 7.f;
        int i = 7;
        std::uint8_t u = 7;
        std::string problem;
        EXPECT_EQ(Engine::CheckedJson::ReadNumber(value, f, &problem), c.fitsFloat) << problem;
        EXPECT_EQ(Engine::CheckedJson::ReadNumber(value, i, &problem), c.fitsInt) << problem;
        EXPECT_EQ(Engine::CheckedJson::ReadNumber(value, u, &problem), c.fitsUint8) << problem;
        // The library's own conversion gives the expected value, so 1e-50 is compared with the
        // zero it underflows to.
        if (c.fitsFloat) {
            EXPECT_FLOAT_EQ(f, value.get<float>());
        }
        if (c.fitsInt) {
            EXPECT_EQ(i, value.get<int>());
        } else {
            EXPECT_EQ(i, 7) << "a refused read leaves the field as it was";
        }
    }
}

TEST(CheckedJson, RefusalsSayWhy) {
    std::string problem;
    float f = 0.f;
    int i = 0;
    // The value is built from a double, which holds 1e39 easily, so the refusal comes from the
    // float field and not from parsing.
    EXPECT_FALSE(Engine::CheckedJson::ReadNumber(json(1e39), f, &problem));
    EXPECT_EQ(problem, "is 1e+39, which does not fit a float");
    EXPECT_FALSE(Engine::CheckedJson::ReadNumber(json(3000000000u), i, &problem));
    EXPECT_EQ(problem, "is 3000000000, outside the range -2147483648 to 2147483647");
    // 2000000000 fits an int, so only the bounds passed to ReadCount can refuse it, and the
    // message names those bounds and not the range of the type.
    EXPECT_FALSE(Engine::CheckedJson::ReadCount(json(2000000000), i, 1, 1000, &problem));
    EXPECT_EQ(problem, "is 2000000000, outside the allowed 1 to 1000");
    // Both bounds belong to the range: 0 falls just below the minimum of 1, while 1000 is accepted
    // as the maximum.
    EXPECT_FALSE(Engine::CheckedJson::ReadCount(json(0), i, 1, 1000, &problem));
    EXPECT_TRUE(Engine::CheckedJson::ReadCount(json(1000), i, 1, 1000, &problem));
    EXPECT_EQ(i, 1000);
    // The number sits inside an object inside an array inside an object, so the search has to go
    // through both kinds of container to find it.
    EXPECT_EQ(Engine::CheckedJson::RefusalReason(json::parse(R"({"a": [0, {"b": -1e39}]})")),
              "holds -1e+39, a number that does not fit its field");
    // With no number to blame, the reason falls back to the kind of value.
    EXPECT_EQ(Engine::CheckedJson::RefusalReason(json("red")), "has the wrong kind of value");
}

TEST(CheckedJson, ParseNamesTheFieldOfANumberNoTypeCanHold) {
    // 1e400 exceeds even a double, whose largest value is about 1.8e308. Paths join member names
    // with dots and give array positions in brackets from zero: in the third text, 0 and 1 take
    // places 0 and 1 of "c", so -1e400 is at "b.c[2]".
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"1e400", "(top level)"},
        {R"({"speed": 1e400})", "speed"},
        {R"({"a": 1, "b": {"c": [0, 1, -1e400]}})", "b.c[2]"},
        {R"([[1, 2], [3, {"x": 1e999}]])", "[1][1].x"},
        {R"({"values": {"Best": {"type": "double", "value": 1e400}}})", "values.Best.value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Engine::CheckedJson::Parse(c.text);
            // Reached only if Parse returns. The failure is recorded without ending the test, so
            // the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const Error& e) {
            EXPECT_THAT(e.what(),
                        HasSubstr(std::string("field \"") + c.field + "\" holds a number too large"));
        }
    }
}

TEST(CheckedJson, ParseBuildsTheSameDocumentAsTheLibrary) {
    // These are the places where a separately built document could drift from the library's: empty
    // containers, the largest 64-bit unsigned number, a negative zero and a repeated key.
    const char* texts[] = {
        R"({"a": [1, -2, 3.5, "x", true, null, {}, []], "b": {"c": {"d": [[], [1e300]]}}, "e": 18446744073709551615})",
        "[]",
        "\"text\"",
        "-0.0",
        R"({"dup": 1, "dup": 2})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const json parsed = Engine::CheckedJson::Parse(text);
        EXPECT_EQ(parsed, json::parse(text));
        // Equality alone is too lenient, since the library compares numbers by value across its
        // number types and -0.0 equals 0.0. The dumped text tells such pairs apart.
        EXPECT_EQ(parsed.dump(), json::parse(text).dump());
    }
}

TEST(CheckedJson, MalformedTextAndLibraryErrorsBecomeOneErrorType) {
    for (const char* text : {"", "{", "[1,]", "{\"a\" 1}", "nul", "\xff"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Engine::CheckedJson::Parse(text), Error);
    }
    const json document = json::parse(R"({"n": "not a number"})");
    // Here the library throws a type error, and on the next line an out-of-range error for the
    // missing key; callers need to catch only Error for both.
    EXPECT_THROW(Engine::CheckedJson::Guard([&] { return document.at("n").get<int>(); }), Error);
    EXPECT_THROW(Engine::CheckedJson::Guard([&] { return document.at("missing"); }), Error);
    // When nothing is thrown, the callable's result passes through Guard.
    EXPECT_EQ(Engine::CheckedJson::Guard([&] { return document.at("n").get<std::string>(); }),
              "not a number");
}

TEST(CheckedJson, NestingPastTheDepthLimitIsRefusedNamingItsField) {
    // Wraps the inner text in the given number of arrays: nested(2) gives "[[1]]".
    const auto nested = [](int depth, const std::string& inner = "1") {
        return std::string(static_cast<size_t>(depth), '[') + inner +
               std::string(static_cast<size_t>(depth), ']');
    };
    // The limit itself is fine, one more is refused; a deep value is refused before anything
    // recurses into it (100,000 levels would overflow the stack of any recursive reader).
    EXPECT_EQ(Engine::CheckedJson::Parse(nested(Engine::CheckedJson::MaxDepth)).dump(),
              nested(Engine::CheckedJson::MaxDepth));
    const struct {
        std::string text;
        const char* field;
    } cases[] = {
        {nested(Engine::CheckedJson::MaxDepth + 1), "[0]"},
        {nested(100000), "[0]"},
        {R"({"tiles": [{"points": )" + nested(200000) + "}]}", "tiles[0].points"},
        {[] {
             // The outer object and the 70 nested "k" objects make 71 levels, hence the 71 closing
             // braces.
             std::string text = R"({"a": 1, "b": )";
             for (int i = 0; i < 70; ++i)
                 text += R"({"k": )";
             return text + "1" + std::string(71, '}');
         }(),
         "b.k.k.k"},
    };
    for (const auto& c : cases) {
        // The texts run to hundreds of thousands of characters, so the trace shows just the start.
        SCOPED_TRACE(c.text.substr(0, 40));
        try {
            Engine::CheckedJson::Parse(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const Error& e) {
            EXPECT_THAT(e.what(), HasSubstr("is nested deeper than 64 levels"));
            // There is no closing quote after the field, so it is matched as the beginning of a
            // path that goes on for many more levels.
            EXPECT_THAT(e.what(), HasSubstr(std::string("field \"") + c.field));
        }
    }
    // The library's parser accepts 100 levels, so RefusalReason can be handed a value deeper than
    // Parse would allow and must still answer.
    EXPECT_THAT(Engine::CheckedJson::RefusalReason(json::parse(nested(100))), HasSubstr("wrong kind"));
}

TEST(CheckedJson, ParseKeepingWhatFitsReadsTheRestAndListsWhatItCouldNot) {
    std::vector<Engine::CheckedJson::Unreadable> unreadable;
    const json document = Engine::CheckedJson::ParseKeepingWhatFits(
        R"({"a": 1e400, "b": [1, 2], "c": )" + std::string(70, '[') + std::string(70, ']') +
            R"(, "d": {"e": -1e999, "f": "x"}})",
        unreadable);
    // The object is the first level, "c"'s arrays the next 63; the 64th array is where it stops.
    const int kept = Engine::CheckedJson::MaxDepth - 1;
    // Only the unreadable spot becomes null; its neighbours keep their values. With a limit of 64,
    // "c" keeps 63 arrays around one null.
    EXPECT_EQ(document, json::parse(R"({"a": null, "b": [1, 2], "c": )" + std::string(kept, '[') + "null" +
                                    std::string(kept, ']') + R"(, "d": {"e": null, "f": "x"}})"));
    // Each of the 63 kept arrays adds one "[0]" to the path, which ends at the null inside the
    // innermost one.
    std::string deepField = "c";
    for (int i = 0; i < Engine::CheckedJson::MaxDepth - 1; ++i)
        deepField += "[0]";
    // Fatal on a mismatch, because the lines below index three entries.
    ASSERT_EQ(unreadable.size(), 3u);
    EXPECT_EQ(unreadable[0].field, "a");
    EXPECT_EQ(unreadable[0].reason, "holds a number too large to read");
    // The list is not in the order of the text: "d.e" is written after "c" but comes before it
    // here, with the numbers ahead of the nesting.
    EXPECT_EQ(unreadable[1].field, "d.e");
    EXPECT_EQ(unreadable[2].field, deepField);
    EXPECT_EQ(unreadable[2].reason, "is nested deeper than 64 levels");
    // Malformed text is still refused whole.
    EXPECT_THROW(Engine::CheckedJson::ParseKeepingWhatFits("{\"a\": [1e400", unreadable), Error);
}
