/*
 * Pins down how numbers, durations, dates and names are turned into display text. The language and
 * the localized words are static state, so a test sets what it needs first and later lines may
 * rely on what an earlier one left. Several inputs hold accented letters, which take two bytes in
 * UTF-8, to prove that lengths are counted in characters.
 */
#include "core/text/CommonText.h"

#include "media/text/Localize.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>

using namespace casino;

TEST(CommonText, NumbersTakeTheLanguagesSeparators)
{
    // 12.5 keeps its decimal while 1234.5 is rounded to a whole 1,235. The 1.2 is passed as a
    // float and must not show the digits that widening it to double would bring out.
    const std::pair<const char*, const char*> cases[] = {
        {"english", "999|-1,234,567|12.5|1.2|1,235"},
        {"french", "999|-1 234 567|12,5|1,2|1 235"},
        {"german", "999|-1.234.567|12,5|1,2|1.235"},
    };
    for (const auto& [language, expected] : cases) {
        Localize::setLanguage(language);
        EXPECT_EQ(formatText("{0}|{1}|{2}|{3}|{4}", CommonText::formatNumber(999),
                      CommonText::formatNumber(int64_t(-1234567)), CommonText::formatNumber(12.5),
                      CommonText::formatNumber(1.2f), CommonText::formatNumber(1234.5)),
            expected);
    }

    LogRecorder log;
    // German is still set from the last pass of the loop, so the separators swap. The 5 is the
    // index of the decimal point in the text; the -2 below points nowhere, so the text stays as it
    // is and an error is logged.
    EXPECT_EQ(CommonText::localizeNumber("1,234.5", true, 5), "1.234,5");
    EXPECT_EQ(CommonText::localizeNumber("1,234", true, -2), "1,234");
    EXPECT_THAT(log.take(), testing::HasSubstr("decimal location"));
}

TEST(CommonText, WritesDurationsAndDates)
{
    Localize::populateAll({});
    Localize::addText("days_abbreviation", "d");
    Localize::addText("hours_abbreviation", "h");
    Localize::addText("minutes_abbreviation", "m");
    // 183900 is 2 days (172800), 3 hours (10800) and 300 seconds; from a day upwards the seconds
    // are dropped. For -65, minutes and seconds each carry the sign.
    const std::pair<int, const char*> cases[] = {
        {59, "00:59"}, {3600, "1:00:00"}, {86399, "23:59:59"}, {183900, "2d:3h:05m"}, {-65, "-01:-05"}};
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(CommonText::secondsFormatted(seconds), expected);
    EXPECT_EQ(CommonText::secondsFormattedMS(309, 0.6f), "<mspace=0.6>05:09</mspace>");
    EXPECT_EQ(CommonText::formatDateTime({2016, 3, 5, 0, 7}), "Mar 5, 2016 12:07 AM");
}

TEST(CommonText, WrapsBetweenWords)
{
    // Both long words take 9 characters, and a space with the last word would make 12, over the
    // limit of 10.
    EXPECT_EQ(CommonText::wrapText("aaaa bbbb cc", 10), "aaaa bbbb\ncc");
    // A word longer than the limit is kept whole.
    EXPECT_EQ(CommonText::wrapText("abcdefghijkl xy", 5), "abcdefghijkl\nxy");
    EXPECT_EQ(CommonText::wrapText("ab\ncd ef", 20), "ab\ncd ef");
    // Five characters but nine bytes: a byte count would break this line.
    EXPECT_EQ(CommonText::wrapText("éé éé", 5), "éé éé");
}

TEST(CommonText, ReshapesTextByCharactersRatherThanBytes)
{
    EXPECT_EQ(CommonText::makeVertical("aé\nc"), "a\né\n\nc");
    EXPECT_EQ(CommonText::spaceOut("aéc", 2), "a  é  c");
    // Leading digits and underscores go, as do the space and the exclamation mark, and the rest is
    // put in lower case.
    EXPECT_EQ(CommonText::makeIdentifier("1__Max_Bét 2!"), "max_bét2");
    EXPECT_EQ(CommonText::snakeCaseToPascalCase("daily__bonusWheel_"), "DailyBonusWheel");
    EXPECT_EQ(CommonText::firstNameLastInitial("Ann", "Östlund"), "Ann Ö.");
    EXPECT_EQ(CommonText::stringRight("abé", 2), "bé");
    EXPECT_EQ(CommonText::stringRight("ab", 5), "ab");
    EXPECT_EQ(CommonText::parseVersionString("1.2.345"), 345);
    // Without a third part there is no number to read, and the result is 0.
    EXPECT_EQ(CommonText::parseVersionString("1.2"), 0);
}

TEST(CommonText, FastMatchesGoOnlyAsFarAsTheShorterText)
{
    // Comparison ends where the shorter text runs out, so neither text has to contain the whole of
    // the other.
    EXPECT_TRUE(CommonText::FastStartsWith("ab", "abc"));
    EXPECT_TRUE(CommonText::FastEndsWith("b", "ab"));
    EXPECT_FALSE(CommonText::FastStartsWith("", ""));
    EXPECT_FALSE(CommonText::FastEndsWith("ab", "a"));
}
