#include "bonus/wheel/WheelSliceLabels.h"

#include "platform/base/Strings.h"

#include <gtest/gtest.h>

#include <cmath>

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

// A prize set in a row is kept to the room that the level line through its middle has inside its slice, up to the
// nearer edge: on a slice of twenty degrees standing upright a hundred units out, a tenth of a radian either side; leaning
// forty-five degrees, the edge nearer the top comes closer; and lying across, its edges never meet the line on the
// hub's far side.
TEST(WheelSliceLabelsTest, ARowIsGivenTheRoomOfItsSliceAtItsLean)
{
    constexpr float degree = 3.14159265f / 180;
    const auto at = [](float degrees, float radius) {
        return Vec2{std::cos(degrees * degree) * radius, std::sin(degrees * degree) * radius};
    };
    EXPECT_NEAR(WheelSliceLabels::roomAcross({0, 0}, at(90, 100), 80 * degree, 100 * degree), 100 * std::tan(10 * degree),
        0.01f);
    const Vec2 leaning = at(45, 100);
    EXPECT_NEAR(WheelSliceLabels::roomAcross({0, 0}, leaning, 35 * degree, 55 * degree),
        leaning.x - leaning.y / std::tan(55 * degree), 0.01f);
    EXPECT_NEAR(WheelSliceLabels::roomAcross({10, 20}, at(45, 100) + Vec2{10, 20}, 35 * degree, 55 * degree),
        leaning.x - leaning.y / std::tan(55 * degree), 0.01f)
        << "The room is the slice's wherever its hub stands.";
    EXPECT_TRUE(std::isinf(WheelSliceLabels::roomAcross({0, 0}, at(0, 100), -10 * degree, 10 * degree)));
}

} // namespace

} // namespace casino
