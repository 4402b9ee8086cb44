#include "bonus/wheel/WheelSliceLabels.h"

#include "platform/base/Strings.h"

#include <gtest/gtest.h>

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

} // namespace

} // namespace casino
