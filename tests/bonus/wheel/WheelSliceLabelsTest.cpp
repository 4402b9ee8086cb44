#include "bonus/wheel/WheelSliceLabels.h"

#include "platform/base/Strings.h"

#include <gtest/gtest.h>

namespace casino {

namespace {

// A wheel's figures grow with the bet, written a character a line or not, with their separators or without; its other
// texts stay as they are.
TEST(WheelSliceLabelsTest, TheLongestPrizeIsCountedAtTheHighestBet)
{
    struct Case {
        List<std::string> texts;
        double betRatio;
        int longest;
    };
    const Case cases[] = {
        {{"5\n0\n0\n0", "2\n5\n0\n0\n0"}, 1, 5},
        {{"5\n0\n0\n0", "2\n5\n0\n0\n0"}, 200, 7},
        {{"2\n5\n0\n0\n0"}, 40, 7}, // 1,000,000 is seven digits
        {{"2\n5\n0\n0\n0"}, 39.9, 6}, // 997,500 is six
        {{"1\n2\n,\n0\n0\n0"}, 1000, 10}, // 12,000,000 keeps its separators
        {{"5\nX", "1\n0\nX"}, 1000, 3}, // multipliers are no figures
        {{"F\nR\nE\nE", "1\n0"}, 2, 4},
        {{}, 1000, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WheelSliceLabels::longestAtBet(c.texts, c.betRatio), c.longest) << join(c.texts, "|");
    EXPECT_EQ(WheelSliceLabels::roomFor(3, true), "0\n0\n0");
    EXPECT_EQ(WheelSliceLabels::roomFor(3, false), "000");
}

} // namespace

} // namespace casino
