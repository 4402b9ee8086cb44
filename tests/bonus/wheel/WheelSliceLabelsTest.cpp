#include "bonus/wheel/WheelSliceLabels.h"

#include "platform/base/Strings.h"

#include <gtest/gtest.h>

#include <limits>

namespace casino {

namespace {

// A wheel's figures grow with the bet, written a character a line or not, with their separators or without, and keep
// room for their digits grouped as they are; its other texts stay as they are.
TEST(WheelSliceLabelsTest, TheLongestPrizeIsKeptRoomForAtTheHighestBet)
{
    struct Case {
        List<std::string> texts;
        double betRatio;
        std::string room;
    };
    const Case cases[] = {
        {{"5\n0\n0\n0", "2\n5\n0\n0\n0"}, 1, "00000"},
        {{"5\n0\n0\n0", "2\n5\n0\n0\n0"}, 200, "0000000"},
        {{"2\n5\n0\n0\n0"}, 40, "0000000"}, // 1,000,000 is seven digits
        {{"2\n5\n0\n0\n0"}, 39.9, "000000"}, // 997,500 is six
        {{"1\n2\n,\n0\n0\n0"}, 1000, "00,000,000"}, // 12,000,000 keeps its separators
        {{"7\n.\n5\n0\n0", "9\n0\n0"}, 1, "0.000"},
        {{"5\nX", "1\n0\nX"}, 1000, "000"}, // multipliers are no figures
        {{"F\nR\nE\nE", "1\n0"}, 2, "0000"},
        {{}, 1000, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WheelSliceLabels::roomAtBet(c.texts, c.betRatio), c.room) << join(c.texts, "|");
    EXPECT_EQ(WheelSliceLabels::roomFor("0,000", true), "0\n,\n0\n0\n0");
    EXPECT_EQ(WheelSliceLabels::roomFor("0,000", false), "0,000");
}

// A prize set in a row on a narrow slice is lowered to clear the prizes beside it that stand level with it, a little
// of a letter apart, and a digit from a row, or from a column with a row beyond it, that would read on into it; and to
// keep within the ring that the prizes begin at; what stands above or below it, and its own shadow, leave it as laid,
// and it is never lowered past reading.
TEST(WheelSliceLabelsTest, ARowIsLoweredToClearThePrizesLevelWithIt)
{
    using Box = WheelSliceLabels::Box;
    const Box row{{0, 0}, 100, 20};
    const float gap = 20 * WheelSliceLabels::ROW_GAP;
    const float apart = 20 * WheelSliceLabels::READ_APART;
    const float unbounded = std::numeric_limits<float>::infinity();
    // The column at the top of a wheel, upright, and the row on its other side.
    const Box column{{110, 0}, 7, 10, {0, 100}};
    const Box beyond{{160, 0}, 30, 20};
    struct Case {
        List<Box> others;
        float rimRoom;
        float scale;
    };
    const Case cases[] = {
        {{}, unbounded, 1}, {{{{0, 50}, 300, 20}}, unbounded, 1}, // above, clear of it
        {{{{100, 10}, 10, 20}}, unbounded, (100 - 10 - apart) / 100.0f}, // a row level with it on the right
        {{{{-80, -5}, 0, 20}, {{100, 10}, 10, 20}}, unbounded, (80 - apart) / 100.0f}, // the nearer of two
        // A column leaning along its spoke, its foot down to the left beside the row's end: of it only the stretch
        // level with the row counts, the rest running above the row and away.
        {{{{120, 100}, 10, 10, {40, 80}}}, unbounded, (120 - 40 - 10 - gap) / 100.0f},
        {{{{300, 400}, 10, 10, {40, 80}}}, unbounded, 1}, // a column well above it
        {{column}, unbounded, (103 - gap) / 100.0f},
        {{column, beyond}, unbounded, (103 - apart) / 100.0f}, // the two rows read on through the column's digit
        {{column, {{260, 0}, 30, 20}}, unbounded, (103 - gap) / 100.0f}, // a row well beyond it
        {{column, {{160, 50}, 30, 20}}, unbounded, (103 - gap) / 100.0f}, // a row beyond it, above
        {{}, 80, 0.8f}, // the ring
        {{{{4, -4}, 100, 20}}, unbounded, 1}, // its own shadow
        {{{{50, 0}, 60, 20}}, unbounded, WheelSliceLabels::SMALLEST_ROW_SCALE}, // no room at all
    };
    for (const Case& c : cases)
        EXPECT_NEAR(WheelSliceLabels::rowScaleBeside(row, c.others, c.rimRoom), c.scale, 1e-4f) << c.others.count();
    // Told as the wheel tells whether to set its groups, it keeps a little of a letter from each.
    EXPECT_NEAR(WheelSliceLabels::rowScaleBeside(row, {column, beyond}, unbounded, false), (103 - gap) / 100.0f, 1e-4f);
}

// Two prizes lowered alike share the room between their middles, across or up, whichever gives them more.
TEST(WheelSliceLabelsTest, PrizesLoweredAlikeShareTheRoomBetweenThem)
{
    using Box = WheelSliceLabels::Box;
    const Box one{{0, 0}, 30, 40};
    struct Case {
        Box other;
        float scale;
    };
    const Case cases[] = {
        {{{200, 0}, 30, 40}, 1}, // far apart
        {{{50, 10}, 20, 40}, (50 - 2) / 50.0f}, // beside it
        {{{10, 60}, 30, 20}, (60 - 2) / 60.0f}, // above it
        {{{30, 60}, 30, 40}, (60 - 2) / 80.0f}, // up and across, up the roomier
        {{{0, 0}, 30, 40}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(WheelSliceLabels::scaleApart(one, c.other, 2), c.scale, 1e-4f);
}

// A wheel sets its leaning figures in their groups where one of them in one row would be lowered past reading, or
// kept a digit from the rows that would read on into it would be drawn too small to read, and in one row again only
// once the rows would stand larger by a margin, so that a wheel on the edge as it turns does not flicker between the
// two.
TEST(WheelSliceLabelsTest, AWheelSetsItsFiguresInGroupsWhereARowWouldBeLoweredPastReading)
{
    const float edge = WheelSliceLabels::GROUPED_BELOW_SCALE;
    const float small = WheelSliceLabels::SMALLEST_READ_SHARE;
    const float margin = WheelSliceLabels::GROUPED_MARGIN;
    const float large = 1;
    struct Case {
        float mostLowered;
        float smallestKeptApart;
        bool isInGroupsNow;
        bool setsInGroups;
    };
    const Case cases[] = {
        {1, large, false, false},
        {edge, small, false, false},
        {edge - 0.01f, large, false, true},
        {WheelSliceLabels::SMALLEST_ROW_SCALE, large, false, true},
        {1, small * 0.99f, false, true}, // rows kept apart on a wheel drawn small
        {edge, small, true, true}, // stays in groups on the edge
        {edge * margin - 0.01f, large, true, true},
        {1, small * margin * 0.99f, true, true},
        {edge * margin, small * margin, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WheelSliceLabels::setsInGroups(c.mostLowered, c.smallestKeptApart, c.isInGroupsNow), c.setsInGroups)
            << c.mostLowered << " " << c.smallestKeptApart << " " << c.isInGroupsNow;
}

} // namespace

} // namespace casino
