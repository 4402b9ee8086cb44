/*
 * Checks text editing, strict number parsing, Unicode conversion, URL escaping, regular
 * expressions and rounding. Parsers answer bad input with an empty optional, while a bad range or
 * pattern throws.
 */
#include "platform/base/Strings.h"

#include "platform/base/Regex.h"
#include "platform/base/Rounding.h"

#include <gtest/gtest.h>

using namespace platform;
using Texts = List<std::string>;

TEST(Strings, SplitsAndEdits)
{
    EXPECT_EQ(split(",a,,b", ','), (Texts{"", "a", "", "b"}));
    EXPECT_EQ(splitAny("a; b", "; ", EmptyParts::Drop), (Texts{"a", "b"}));
    // The replacement is not searched again, or this would never end.
    EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(trim(" \t "), "");
    EXPECT_EQ(toUpper("crème ÿ ж 5"), "CRÈME Ÿ Ж 5");
    // The sign × sits among the accented capitals in Unicode but has no lower case, so a plain
    // offset would spoil it.
    EXPECT_EQ(toLower("ÉTÉ × Ş"), "été × ş");
    EXPECT_THROW(substring("abc", 2, 2), Fault);
}

TEST(Strings, ParsesOnlyWholeNumbersInRange)
{
    EXPECT_EQ(tryParseInt(" +12 "), 12);
    for (const char* text : {"", " ", "+-1", "1.0", "2147483648", "1x"})
        EXPECT_EQ(tryParseInt(text), std::nullopt) << text;
    EXPECT_EQ(tryParseDouble("1,000.5e1"), 10005);
    // A comma may group digits before the point but not after it, and 1e39 exceeds the largest
    // float, about 3.4e38.
    for (const char* text : {"", "inf", "1.0,5", "1e39"})
        EXPECT_EQ(tryParseFloat(text), std::nullopt) << text;
}

TEST(Strings, CountsAndConvertsUnicode)
{
    const std::string text = "aé€😀";
    EXPECT_EQ(utf8Length(text), 4);
    EXPECT_EQ(utf16Length(text), 5);
    // The emoji takes units four and five; a prefix of four would halve the pair, so it stops
    // after three.
    EXPECT_EQ(utf16Prefix(text, 4), "aé€");
    EXPECT_EQ(toUtf8(toUtf16(text)), text);
    EXPECT_TRUE(isValidUtf8("\uFFFD"));
    for (const char* bytes : {"\xC0\x80", "\xED\xA0\x80", "\xE2\x82", "\x80"})
        EXPECT_FALSE(isValidUtf8(bytes));
}

TEST(Strings, EscapesUrls)
{
    EXPECT_EQ(escapeFormField("a b&é+%20"), "a+b%26%C3%A9%2B%2520");
    // Broken escapes such as "%zz" and a cut "%2" stay as they stand.
    EXPECT_EQ(unescapeFormField("a+b%26%c3%A9%2B%zz%2"), "a b&é+%zz%2");
}

TEST(Regex, MatchesGroupsAndRefusesWhatCouldOverflowTheStack)
{
    const Regex pair(R"((\w+)=(\d+))");
    EXPECT_EQ(pair.matches("a=1, bc=23")[1].groups, (Texts{"bc=23", "bc", "23"}));
    EXPECT_EQ(pair.replace("a=1;", "$2"), "1;");
    EXPECT_EQ(Regex(Regex::escape("+.")).split("a+.b+c"), (Texts{"a", "b+c"}));
    EXPECT_TRUE(Regex("^(a|b)*$").isMatch(std::string(Regex::maxTextSize, 'a')));
    EXPECT_THROW(pair.isMatch(std::string(100'000, 'a')), Fault);
    EXPECT_THROW(Regex("("), Fault);
}

TEST(Rounding, TakesHalvesToEvenAndStopsAtTheLimits)
{
    EXPECT_EQ(roundToInt(2.5), 2);
    EXPECT_EQ(roundToInt(-3.5), -4);
    // 1.25 is exact in binary, so this is a true tie and goes to the even digit 2.
    EXPECT_EQ(roundHalfEven(1.25, 1), 1.2);
    EXPECT_EQ(truncateToLong(1e30), INT64_MAX);
}
