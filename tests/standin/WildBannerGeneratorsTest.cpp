#include "standin/core/World.h"
#include "standin/slots/Machine.h"
#include "tests/standin/WireClient.h"

namespace standin {

/// The shapes of the wild banner machines' mutations, each played forced.
class WildBannerGeneratorsTest : public StandInTest {
protected:
    Spin playForced(const std::string& key, const std::string& feature)
    {
        const Machine& machine = world.machine(key);
        Round round{.dice = world.dice, .memory = memory};
        machine.force(round, feature);
        return machine.play(round);
    }

    World world{options().contentFolder, "", 1, options().clock};
    DataNode memory;
};

TEST_F(WildBannerGeneratorsTest, EachGroupOfReelsIsPaidAsItsOwnSymbol)
{
    for (int run = 0; run < 30; ++run) {
        const Spin spin = playForced("kite01", "kite01_ribbons");
        const DataNode mutation = spin.toOutcome()["mutations"][0];
        ASSERT_EQ(mutation["type"].asString(), "multi_reel_advanced_replacement");
        List<int> seen;
        for (const DataNode& group : mutation["mutated_reels"].items()) {
            ASSERT_FALSE(group["reels"].items().empty());
            for (const DataNode& reel : group["reels"].items()) {
                EXPECT_FALSE(seen.contains(reel.asInt())) << "a reel stands in two groups";
                seen.push_back(reel.asInt());
                EXPECT_TRUE(spin.grid.isFull(reel.asInt(), group["symbol"].asString()));
            }
        }
        EXPECT_GE(seen.count(), 2);
        EXPECT_LE(seen.count(), 3);
    }
}

} // namespace standin
