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

TEST_F(WildBannerGeneratorsTest, CellsGoOutAsPairsOrByReelAndArePaidAsTheyShow)
{
    const Spin matrix = playForced("prism01", "prism01_crystals");
    const DataNode sent = matrix.toOutcome()["mutations"][0];
    EXPECT_EQ(sent["type"].asString(), "matrix_cell_replacement");
    int named = 0;
    for (const auto& [reel, rows] : sent["cell_positions"].members()) {
        for (const DataNode& row : rows.items()) {
            ++named;
            EXPECT_EQ(matrix.grid.at({std::stoi(reel) - 1, row.asInt() - 1}).baseName, "WD");
        }
    }
    EXPECT_GE(named, 3);

    const Spin pairs = playForced("pellastra01", "pellastra01_note_bombs");
    const DataNode cells = pairs.toOutcome()["mutations"][0];
    ASSERT_EQ(cells["cell_positions"].items().count(), cells["replace_symbols"].items().count());
    for (int i = 0; i < cells["cell_positions"].items().count(); ++i) {
        const DataNode& at = cells["cell_positions"][i];
        EXPECT_EQ(pairs.grid.at({at[0].asInt() - 1, at[1].asInt() - 1}).name, cells["replace_symbols"][i].asString());
    }
}

TEST_F(WildBannerGeneratorsTest, TheSpotlightFormNamesItsReelsInsideItsVerticalWildAndItsCellsAsNewStickies)
{
    for (int run = 0; run < 20; ++run) {
        const Spin spin = playForced("oz05", "oz05_twisters");
        const DataNode mutation = spin.toOutcome()["mutations"][0];
        ASSERT_EQ(mutation["type"].asString(), "spotlight_reel_effect");
        EXPECT_FALSE(mutation.has("reels"));
        const List<DataNode>& reels = mutation["vertical_wild"]["reels"].items();
        ASSERT_FALSE(reels.empty());
        for (const DataNode& reel : reels)
            EXPECT_TRUE(spin.grid.isFull(reel.asInt(), mutation["vertical_wild"]["symbol"].asString()));

        // The cells lie off the covered reels, rows from the bottom, and show their symbol where the pays are drawn.
        const List<DataNode>& cells = mutation["new_stickies"].items();
        ASSERT_FALSE(cells.empty());
        EXPECT_LE(cells.count(), 3);
        for (const DataNode& cell : cells) {
            EXPECT_FALSE(reels.contains(cell["reel"])) << "a cell on a reel the vertical wild already covers";
            EXPECT_EQ(spin.grid.at({cell["reel"].asInt(), cell["col"].asInt()}).name, cell["symbol"].asString());
        }
    }
}

} // namespace standin
