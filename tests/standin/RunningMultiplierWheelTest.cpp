/*
 * Forces the globe wheel of one machine forty times and works out from the machine's own pay
 * tables what the bonus ought to pay. The win ids in a spin's outcome lead to slices of two
 * tables, the portal's and the trip's. The portal's credits are summed as they stand, the trip's
 * are multiplied, and the two together must equal the credits that the machine gave.
 */
#include "standin/core/World.h"
#include "standin/slots/Machine.h"
#include "tests/standin/SpinWins.h"
#include "tests/standin/WireClient.h"

namespace standin {

/// The globe trip's wheel: a multiplier slice adds to a multiplier from 1 and flies on to the next city, and the
/// credit slice that ends the trip is paid at it.
class RunningMultiplierWheelTest : public StandInTest {
protected:
    World world{options().contentFolder, "", 1, options().clock};
    DataNode memory;
};

TEST_F(RunningMultiplierWheelTest, TheCitysCreditsArePaidAtOnePlusTheMultipliersFoundBeforeThem)
{
    const Machine& machine = world.machine("wow01");
    // The pointer leads into the machine's game data and is null when no table has the name, so
    // both results are asserted before they are used.
    const auto tableNamed = [&](const std::string& name) -> const DataNode* {
        for (const DataNode& type : machine.gameData["bonus_game_pay_tables"].items()) {
            for (const DataNode& item : type["pay_tables"].items()) {
                if (item["key_name"].asString() == name)
                    return &item;
            }
        }
        return nullptr;
    };
    const DataNode* table = tableNamed("wow01_wow_atg");
    const DataNode* portal = tableNamed("wow01_wheel");
    ASSERT_TRUE(table && portal);
    bool sawMultiplier = false;
    // The dice choose the slices, so one run may end its trip at the first city. Forty runs give
    // multipliers room to turn up.
    for (int run = 0; run < 40; ++run) {
        Round round{.dice = world.dice, .memory = memory};
        machine.force(round, "wow_atg");
        const Spin spin = machine.play(round);
        const Win* won = bonusWinOf(spin);
        ASSERT_TRUE(won);
        // Every lit pointer wins its slice of the portal; the one that leads on holds the trip.
        int64_t outer = 0;
        const DataNode* trip = nullptr;
        for (const DataNode& slice : won->bonus["outcomes"].items()) {
            // Win ids count from 1 and the table's wins from 0: win id 3 reads wins[2].
            outer += (*portal)["rounds"][0]["wins"][slice["win_id"].asInt() - 1]["credits"].asLong();
            if (slice.has("outcomes"))
                trip = &slice["outcomes"][0];
        }
        ASSERT_TRUE(trip) << "the forced wheel stops on the slice that leads around the globe";
        const List<DataNode>& cities = (*trip)["outcomes"].items();
        ASSERT_FALSE(cities.empty());
        // Multipliers of 2 and 3 before a slice of 5000 credits make 1 + 2 + 3 = 6, so 30000 is
        // paid.
        int64_t running = 1;
        int64_t paid = 0;
        for (int city = 0; city < cities.count(); ++city) {
            // The trip's first city is looked up in the table's first round, the second in the
            // next, and so on.
            const DataNode& slice = (*table)["rounds"][city]["wins"][cities[city]["win_id"].asInt() - 1];
            const bool last = city == cities.count() - 1;
            EXPECT_EQ(slice["continue"].asBool(), !last) << "only a multiplier flies on, and the trip ends on credits";
            if (!last) {
                running += slice["multiplier"].asInt();
                sawMultiplier = true;
            } else {
                paid = slice["credits"].asLong() * running;
            }
        }
        EXPECT_EQ(won->bonusCredits, outer + paid) << "the portal's own slices and the trip, nothing more";
    }
    // Without this the test would pass on trips that paid their credits at 1 and showed nothing of
    // the sum.
    EXPECT_TRUE(sawMultiplier);
}

} // namespace standin
