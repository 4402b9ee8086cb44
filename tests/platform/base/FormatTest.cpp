/*
 * Checks the filling of patterns, the number formats and the conversion between enum values and
 * their names. Malformed patterns must throw, whereas an unknown enum name gives an empty
 * optional.
 */
#include "platform/base/Format.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

enum class Suit { Hearts = 4, default_, Spades = -1 };
ENUM_NAMES(Suit, Hearts, default_, Spades);

} // namespace

TEST(Format, FillsAndAlignsHoles)
{
    // Width counts characters, not bytes: "é" takes two bytes yet gets four spaces to fill five
    // places. Doubled braces stand for literal ones.
    EXPECT_EQ(formatText("{1,-5}|{0,7:N0}|{{{2}}}|{3}", 12345, "é", true, Suit::Spades), "é    | 12,345|{True}|Spades");
    EXPECT_EQ(formatTextList("{0}{0}", {"ab"}), "abab");
    for (const char* pattern : {"{1}", "{", "}", "{x}", "{0,}", "{0,999999999}", "{0:Q}"})
        EXPECT_THROW(formatText(pattern, 1), Fault) << pattern;
}

TEST(Format, WritesNumbers)
{
    // Halves go away from zero, so 2.5 becomes 3, and a negative that rounds to zero loses its
    // sign. Each comma just before the point divides by a thousand: 2500000 with two of them gives
    // 2.5.
    const struct {
        // The argument remembers whether it was a float: 0.1f prints as 0.1, while 1.2f widened to
        // double shows its binary error.
        FormatArgument value;
        const char* format;
        const char* expected;
    } cases[] = {
        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
        {999.995, "N", "1,000.00"},
        {2.5, "F0", "3"},
        {-0.0004, "F3", "0.000"},
        {0.05, "F1", "0.1"},
        {-7, "D3", "-007"},
        {-1, "X", "FFFFFFFF"},
        {10, "x2", "0a"},
        {0.1f, "", "0.1"},
        {double(1.2f), "", "1.20000004768372"},
        {100.0, "", "100"},
        {1e7f, "", "1E+07"},
        {0.00001, "", "1E-05"},
        {12345.678, "E2", "1.23E+004"},
        {0.256, "P0", "26 %"},
        {4.99, "C", "$4.99"},
        {-5, "00", "-05"},
        {0, "#,##0", "0"},
        {1234567.891, "$#,##0.0#", "$1,234,567.89"},
        {0.5, "#.##", ".5"},
        {0.256, "0.#%", "25.6%"},
        {2500000, "0,,.0M", "2.5M"},
        {-3, "+0;(0)", "(3)"},
    };
    for (const auto& [value, format, expected] : cases)
        EXPECT_EQ(toText(value, format), expected) << format;
}

TEST(EnumNames, GoBothWays)
{
    EXPECT_EQ(enumName(Suit::default_), "default");
    // A value without a name is written as its number.
    EXPECT_EQ(enumName(static_cast<Suit>(9)), "9");
    EXPECT_EQ(enumFromName<Suit>("Spades"), Suit::Spades);
    EXPECT_EQ(enumFromName<Suit>("hearts"), std::nullopt);
    EXPECT_EQ(enumFromName<Suit>("hearts", true), Suit::Hearts);
}
