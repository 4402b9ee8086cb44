/*
 * Plays wild banner machines in a world of the test's own, without HTTP, and checks that the
 * mutation a spin sends agrees with the grid of the same spin. Each test forces one feature, reads
 * "mutations" from the outcome and looks up the reels or cells it names in the grid. Where a shape
 * varies with the dice, a test plays it many times. The base of reel and row numbers differs from
 * one mutation form to another, so each test converts them in its own way.
 */
#include "standin/core/World.h"
#include "standin/slots/Machine.h"
#include "tests/standin/WireClient.h"

#include <algorithm>

namespace standin {

/// The shapes of the wild banner machines' mutations, each played forced.
class WildBannerGeneratorsTest : public StandInTest {
protected:
    Spin playForced(const std::string& key, const std::string& feature)
    {
        // The force is laid on the round, so it has to come before play and both must be given the
        // same round.
        const Machine& machine = world.machine(key);
        Round round{.dice = world.dice, .memory = memory};
        machine.force(round, feature);
        return machine.play(round);
    }

    // A world apart from the one behind the inherited server, though it is built from the same
    // content folder and clock.
    World world{options().contentFolder, "", 1, options().clock};
    DataNode memory;
};

TEST_F(WildBannerGeneratorsTest, EachGroupOfReelsIsPaidAsItsOwnSymbol)
{
    for (int run = 0; run < 30; ++run) {
        const Spin spin = playForced("kite01", "kite01_ribbons");
        const DataNode mutation = spin.toOutcome()["mutations"][0];
        ASSERT_EQ(mutation["type"].asString(), "multi_reel_advanced_replacement");
        // Collects the reels of all groups of this spin. A reel in two groups would have to be
        // full of two symbols at once.
        List<int> seen;
        for (const DataNode& group : mutation["mutated_reels"].items()) {
            ASSERT_FALSE(group["reels"].items().empty());
            for (const DataNode& reel : group["reels"].items()) {
                EXPECT_FALSE(seen.contains(reel.asInt())) << "a reel stands in two groups";
                seen.push_back(reel.asInt());
                // The reel number goes to the grid as sent, while the cell positions in the tests
                // below have 1 taken off first.
                EXPECT_TRUE(spin.grid.isFull(reel.asInt(), group["symbol"].asString()));
            }
        }
        // The limits hold for the spin as a whole, over all its groups: two or three reels.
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
    // Each key is a reel as text and each value its list of rows, both counted from 1: "3" with
    // [2] is the grid's cell {2, 1}.
    for (const auto& [reel, rows] : sent["cell_positions"].members()) {
        for (const DataNode& row : rows.items()) {
            ++named;
            EXPECT_EQ(matrix.grid.at({std::stoi(reel) - 1, row.asInt() - 1}).baseName, "WD");
        }
    }
    // Without a least count, a mutation that names no cells would pass the loop above unchecked.
    EXPECT_GE(named, 3);

    const Spin pairs = playForced("pellastra01", "pellastra01_note_bombs");
    const DataNode cells = pairs.toOutcome()["mutations"][0];
    // The two lists run in parallel: the symbol at index i belongs to the position at index i.
    // Equal counts are asserted first, so the loop cannot run past the shorter one. A position is
    // [reel, row] from 1, so [4, 2] is looked up at {3, 1}.
    ASSERT_EQ(cells["cell_positions"].items().count(), cells["replace_symbols"].items().count());
    for (int i = 0; i < cells["cell_positions"].items().count(); ++i) {
        const DataNode& at = cells["cell_positions"][i];
        EXPECT_EQ(pairs.grid.at({at[0].asInt() - 1, at[1].asInt() - 1}).name, cells["replace_symbols"][i].asString());
    }
}

TEST_F(WildBannerGeneratorsTest, ABlockOfCellsFitsTheReelsGoesOutByReelAndPaysAsItsWild)
{
    // The car's block: two reels by two rows, its first reel 1 to 4 and its top row 2 to 4, sent as "W3" and paid wild.
    List<std::pair<int, int>> corners;
    // Four first reels by three top rows make 12 corners, and each must turn up at least once, so
    // the runs have to be far more than 12.
    for (int run = 0; run < 120; ++run) {
        const Spin spin = playForced("ted01", "ted01_fender_bender");
        const DataNode mutations = spin.toOutcome()["mutations"];
        ASSERT_EQ(mutations.items().count(), 1);
        const DataNode& block = mutations[0];
        EXPECT_EQ(block["type"].asString(), "matrix_block_replacement");
        EXPECT_EQ(block["replace_symbol"].asString(), "W3");
        // Starts above any reel and below any row, so that the first cell replaces both. Reels "2"
        // and "3" with rows 3 and 4 give first reel 2 and top row 4.
        int firstReel = 99;
        int topRow = 0;
        int cells = 0;
        for (const auto& [reel, rows] : block["cell_positions"].members()) {
            firstReel = std::min(firstReel, std::stoi(reel));
            for (const DataNode& row : rows.items()) {
                ++cells;
                topRow = std::max(topRow, row.asInt());
                EXPECT_EQ(spin.grid.at({std::stoi(reel) - 1, row.asInt() - 1}).baseName, "WD");
            }
        }
        ASSERT_EQ(cells, 4);
        for (int reel = firstReel; reel < firstReel + 2; ++reel) {
            // Comparing the text also pins the order, lower row first: a top row of 4 must read
            // "[3,4]" on both reels of the block.
            EXPECT_EQ(block["cell_positions"][std::to_string(reel)].toText(),
                "[" + std::to_string(topRow - 1) + "," + std::to_string(topRow) + "]");
        }
        // Each corner is kept once. After sorting, equality with the full list shows both that no
        // corner is missing and that none lies outside the range.
        if (!corners.contains(std::pair{firstReel, topRow}))
            corners.push_back({firstReel, topRow});
    }
    std::ranges::sort(corners);
    List<std::pair<int, int>> every;
    for (int reel = 1; reel <= 4; ++reel) {
        for (int row = 2; row <= 4; ++row)
            every.push_back({reel, row});
    }
    EXPECT_EQ(corners, every);

    // The bottles' cells, one by one, also go out under a name that only the client knows and pay as the wild.
    const Spin bottles = playForced("ted01", "ted01_bottles");
    const DataNode sent = bottles.toOutcome()["mutations"];
    ASSERT_EQ(sent.items().count(), 1);
    EXPECT_EQ(sent[0]["type"].asString(), "matrix_cell_replacement");
    EXPECT_EQ(sent[0]["replace_symbol"].asString(), "W2");
    for (const auto& [reel, rows] : sent[0]["cell_positions"].members()) {
        for (const DataNode& row : rows.items())
            EXPECT_EQ(bottles.grid.at({std::stoi(reel) - 1, row.asInt() - 1}).baseName, "WD");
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
            // Here "col" holds the row, and both numbers count from 0, unlike "cell_positions":
            // reel 2 with col 0 is the grid's cell {2, 0}.
            EXPECT_EQ(spin.grid.at({cell["reel"].asInt(), cell["col"].asInt()}).name, cell["symbol"].asString());
        }
    }
}

} // namespace standin
