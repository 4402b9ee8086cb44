/*
 * Flattens the stop tables of several games and compares them with orders built by loops, or looks
 * up the step of single cells. As each step must hold one stop, a position in the flat list is
 * also the step's number. The tables come from static calls, so no game is started.
 */
#include "games/dodura01/Dodura01.h"
#include "games/dodura01/Dodura01FreeSpins.h"
#include "games/gwtw01/Gwtw01.h"
#include "games/zazurovav02/Zazurovav02FreeSpins.h"
#include "games/zazurovav04/Zazurovav04FreeSpins.h"

#include <gtest/gtest.h>

#include <array>

namespace casino {
namespace {

using Order = List<std::array<int, 3>>;

/// The stops in the order of their steps, as (reel, row, layer), each step holding one.
Order flatten(const StopOrder& table)
{
    Order order;
    for (const List<StopInfo>& step : table) {
        // This is an EXPECT because gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_EQ(step.count(), 1);
        for (const StopInfo& stop : step)
            order.push_back({stop.reelID, stop.row, stop.layer});
    }
    return order;
}

TEST(StopOrderMachinesTest, EachTableStopsOneCellAStepInItsOwnOrder)
{
    const Order desert = flatten(Dodura01::stopOrderTable());
    Order expected;
    // Each pair is a layer and its number of reels: layer 0 fills steps 0 to 4, layer 2 steps 5 to
    // 7, layer 1 steps 8 to 12 and layer 3 steps 13 to 15.
    for (const auto& [layer, reels] : {std::pair{0, 5}, {2, 3}, {1, 5}, {3, 3}}) {
        for (int reel = 0; reel < reels; ++reel)
            expected.push_back({reel, 0, layer});
    }
    EXPECT_EQ(desert, expected);

    expected.clear();
    for (int layer = 0; layer < 4; ++layer) {
        for (int reel = 0; reel < 5; ++reel)
            expected.push_back({reel, 0, layer});
    }
    EXPECT_EQ(flatten(Gwtw01::stopOrderTable()), expected);

    expected.clear();
    for (int reel = 0; reel < 10; ++reel)
        expected.push_back({reel, 0, 0});
    EXPECT_EQ(flatten(Dodura01FreeSpins::stopOrderTable()), expected);

    expected.clear();
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 3; ++row)
            expected.push_back({column, row, 0});
    }
    EXPECT_EQ(flatten(Zazurovav02FreeSpins::stopOrderTable()), expected);

    // Drops rows 1 and 2 of column 1, then those of column 0. The later pair goes first so that
    // the earlier positions do not shift.
    expected.erase(expected.begin() + 4, expected.begin() + 6);
    expected.erase(expected.begin() + 1, expected.begin() + 3);
    EXPECT_EQ(flatten(Zazurovav04FreeSpins::stopOrderTable()), expected);
}

TEST(StopOrderMachinesTest, TheFrontOfTheFirstGameStopsBeforeTheSecondGameAndNarrowColumnsHaveOneCell)
{
    const Order desert = flatten(Dodura01::stopOrderTable());
    const auto stepOf = [](const Order& order, std::array<int, 3> stop) {
        const auto found = std::find(order.begin(), order.end(), stop);
        return found == order.end() ? -1 : static_cast<int>(found - order.begin());
    };
    EXPECT_EQ(stepOf(desert, {2, 0, 2}), 7);
    EXPECT_EQ(stepOf(desert, {0, 0, 1}), 8);
    EXPECT_EQ(stepOf(desert, {2, 0, 3}), 15);

    const Order narrow = flatten(Zazurovav04FreeSpins::stopOrderTable());
    EXPECT_EQ(stepOf(narrow, {1, 0, 0}), 1);
    // Columns 0 and 1 take one step each, so column 2 fills steps 2 to 4.
    EXPECT_EQ(stepOf(narrow, {2, 2, 0}), 4);
    for (const int column : {0, 1}) {
        EXPECT_EQ(stepOf(narrow, {column, 1, 0}), -1);
        EXPECT_EQ(stepOf(narrow, {column, 2, 0}), -1);
    }
}

} // namespace
} // namespace casino
