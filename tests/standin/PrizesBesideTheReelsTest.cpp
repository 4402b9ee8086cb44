#include "standin/core/World.h"
#include "standin/features/MachineAccess.h"
#include "standin/features/WholeSpins.h"
#include "standin/slots/Machine.h"
#include "tests/standin/WireClient.h"

namespace standin {
namespace {

/// The live game's tables, changed by the overlay, as a player of the top level meets them.
class PrizesBesideTheReelsTest : public StandInTest {
protected:
    static std::unique_ptr<World> liveWorld(const std::string& overlay = "{}")
    {
        auto world = std::make_unique<World>(options().contentFolder, "", 1, options().clock);
        world->overrideTables(DataNode::parse(overlay));
        return world;
    }
};

// The client shows the qualifying bet that the wager set names for the machine's kind of prize, and the server plays
// from that one figure: change it, and both follow.
TEST_F(PrizesBesideTheReelsTest, TheQualifyingBetIsTheWagerSetsFigureForTheMachinesKindOfPrize)
{
    struct Case {
        const char* machine;
        const char* figure;
        int64_t usual;
    };
    for (const Case& each : {Case{"bullion01", "progressive_jackpot_min_bet", 3000},
             Case{"million01", "multi_progressive_min_bet", 3000}, Case{"temple01", "vip_progressive_min_bet", 5000},
             Case{"forest01", "big_slice_min_bet", 3000}, Case{"gen08", "mystery_gift_min_bet", 3000}}) {
        SCOPED_TRACE(each.machine);
        const std::unique_ptr<World> live = liveWorld();
        World& world = *live;
        EXPECT_EQ(MachineAccess::qualifyingBet(world, MachineRecord(each.machine, world.content)), each.usual);
        DataNode sets = world.content.table("global")["wager_sets"];
        for (DataNode& set : sets.items())
            set[each.figure] = 20000;
        DataNode overlay;
        overlay["global"]["wager_sets"] = sets;
        world.overrideTables(overlay);
        EXPECT_EQ(MachineAccess::qualifyingBet(world, MachineRecord(each.machine, world.content)), 20000);
    }
    const std::unique_ptr<World> world = liveWorld();
    EXPECT_EQ(MachineAccess::qualifyingBet(*world, MachineRecord("orchard01", world->content)), 0);
}

// Each prize beside the reels comes as often as pays each credit bet its share, at every qualifying bet alike and
// whatever it is worth: a pool's chance grows with the bet and shrinks as the pool grows; a gift's and a big slice's
// follow from what they pay on average. Below the qualifying bet none comes. Measured in whole spins through the
// server's own handler, with shares large enough to be seen in a few thousand spins.
TEST_F(PrizesBesideTheReelsTest, EachPrizePaysItsShareOfEveryQualifyingBet)
{
    struct Case {
        const char* machine;
        const char* part;
        int64_t wager;
        double share;
        bool raised = false;
    };
    const std::string overlay = R"({
        "global": {"progressive_jackpots": [{"key_name": "grand", "reset_value": 300000, "games": ["orchard01"]}]},
        "settings": {"jackpots": {"share": 0.1, "growth_per_second": 0, "contribute_percent": 0},
        "mystery_gifts": {"share": 0.05, "raised_share": 0.15},
        "big_slice": {"share": 0.05, "raised_share": 0.15}}})";
    for (const Case& each : {Case{"orchard01", "jackpots", 2000, 0}, Case{"orchard01", "jackpots", 3000, 0.1},
             Case{"orchard01", "jackpots", 100000, 0.1}, Case{"gen08", "mystery_gift", 2000, 0},
             Case{"gen08", "mystery_gift", 3000, 0.05}, Case{"gen08", "mystery_gift", 3000, 0.15, true},
             Case{"gen08", "mystery_gift", 1000000, 0.05}, Case{"forest01", "big_slice", 2000, 0},
             Case{"forest01", "big_slice", 3000, 0.05}, Case{"forest01", "big_slice", 3000, 0.15, true},
             Case{"forest01", "big_slice", 1000000, 0.05}}) {
        SCOPED_TRACE(std::string(each.machine) + " at " + std::to_string(each.wager) + (each.raised ? ", raised" : ""));
        const std::unique_ptr<World> world = liveWorld(overlay);
        WholeSpins player(*world, each.machine, each.wager, each.raised);
        const Simulation played = player.play(30'000);
        const double paid = played.returnedBy.contains(each.part) ? played.returnedBy.at(each.part) : 0;
        // Within a third of the share: some twenty to a hundred prizes come in these spins.
        EXPECT_NEAR(paid, each.share, each.share / 3);
    }
}

} // namespace
} // namespace standin
