#include "standin/core/Content.h"
#include "standin/core/World.h"
#include "standin/slots/Machine.h"
#include "tests/standin/SpinWins.h"
#include "tests/standin/WireClient.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

namespace standin {

/// The generators of features that change the picture on the reels, each played forced on a record of its own.
class ReelFeatureGeneratorsTest : public StandInTest {
protected:
    Spin playForced(const std::string& key, const std::string& feature)
    {
        const Machine& machine = world.machine(key);
        Round round{.dice = world.dice, .memory = memory};
        machine.force(round, feature);
        Spin spin = machine.play(round);
        EXPECT_TRUE(round.played.contains(feature) || round.played.contains(key + "_" + feature));
        return spin;
    }

    /// The names on each strip of the machine's data file, by the strip's key.
    static std::map<std::string, List<std::string>> stripsOf(const Machine& machine)
    {
        std::map<std::string, List<std::string>> strips;
        for (const DataNode& strip : machine.gameData["reel_strips"].items()) {
            for (const DataNode& name : strip["symbols"].items())
                strips[strip["key_name"].asString()].push_back(name.asString());
        }
        return strips;
    }

    World world{options().contentFolder, "", 1, options().clock};
    DataNode memory;
};

TEST_F(ReelFeatureGeneratorsTest, AmassingRespinsPayOnlyThePictureThatTheLastRespinLeaves)
{
    for (int run = 0; run < 20; ++run) {
        const Spin spin = playForced("lagoon01", "amassing_respins");
        const DataNode outcome = spin.toOutcome();
        const List<Cell> triggers = spin.grid.cellsShowing("SC");
        ASSERT_EQ(triggers.count(), 1);
        EXPECT_EQ(outcome["outcomes"].items().count(), 0);

        const List<DataNode>& respins = outcome["reevaluations"].items();
        ASSERT_EQ(respins.count(), 3);
        const std::string major = respins[0]["replace_symbols"]["normal_symbols"]["SC"].asString();
        ASSERT_FALSE(major.empty());
        EXPECT_EQ(respins[0]["scatter_stickies"][0]["reel"].asInt(), triggers[0].reel);
        EXPECT_EQ(respins[0]["scatter_stickies"][0]["to_symbol"].asString(), major);

        // The picture is where the spin stopped, with every cell that stuck turned into the major.
        Grid picture = spin.grid;
        const Symbol* majorSymbol = world.machine("lagoon01").symbols.named(major);
        picture.set(triggers[0], majorSymbol);
        List<Cell> stuck = triggers;
        for (const DataNode& respin : respins) {
            EXPECT_EQ(respin["reevaluated_stops"].items().count(), spin.stops.count());
            for (const DataNode& sticky : respin["new_stickies"].items()) {
                const Cell cell{sticky["reel"].asInt(), sticky["position"].asInt()};
                EXPECT_FALSE(stuck.contains(cell)) << "a cell sticks twice";
                stuck.push_back(cell);
                picture.set(cell, majorSymbol);
            }
        }
        for (int index = 0; index + 1 < respins.count(); ++index)
            EXPECT_EQ(respins[index]["outcomes"].items().count(), 0);

        int64_t paid = 0;
        for (const Win& win : spin.mode.winsOf(picture, 1))
            paid += win.total();
        EXPECT_EQ(respins.back()["outcomes"].items().count(), spin.mode.winsOf(picture, 1).count());
        EXPECT_EQ(spin.credits(), paid);
    }
}

// The client starts the respins on any oyster in view and leaves a bonus of the same spin unplayed, so an unforced
// spin brings one or the other, never both, and no respin shows an oyster.
TEST_F(ReelFeatureGeneratorsTest, AmassingRespinsNeverComeOnTheSpinOfABonus)
{
    const Machine& machine = world.machine("lagoon01");
    int respinRuns = 0;
    int bonuses = 0;
    for (int turn = 0; turn < 6'000; ++turn) {
        Round round{.dice = world.dice, .memory = memory};
        const Spin spin = machine.play(round);
        const DataNode outcome = spin.toOutcome();
        const List<DataNode>& respins = outcome["reevaluations"].items();
        const bool hasBonus =
            std::ranges::any_of(round.played, [&](const std::string& name) { return machine.bonusNamed(name); });
        respinRuns += !respins.empty();
        bonuses += hasBonus;
        EXPECT_FALSE(!respins.empty() && hasBonus) << turn;
        EXPECT_EQ(spin.grid.cellsShowing("SC").empty(), respins.empty()) << turn;
        for (const DataNode& respin : respins) {
            List<int> stops;
            for (const DataNode& stop : respin["reevaluated_stops"].items())
                stops.push_back(stop.asInt());
            EXPECT_TRUE(spin.reelSet->show(stops).cellsShowing("SC").empty()) << turn;
        }
    }
    // Enough of each to have met the spins that would have brought both.
    EXPECT_GT(respinRuns, 100);
    EXPECT_GT(bonuses, 20);
}

TEST_F(ReelFeatureGeneratorsTest, CountedRespinsPayTheLastPricedCountBesideTheSpinsOwnWins)
{
    const Machine& machine = world.machine("shark03");
    std::map<int, int64_t> countPays;
    for (const DataNode& table : machine.gameData["pay_tables"].items()) {
        if (table["key_name"].asString() != "shark03_amassing_respins_counts")
            continue;
        for (const DataNode& win : table["line_wins"].items())
            countPays[win["symbol_match_count"].asInt()] = win["credits"].asLong();
    }
    ASSERT_EQ(countPays.at(3), machine.baseWager()) << "a count of 3 pays one bet";

    bool hasPaidBoth = false;
    for (int run = 0; run < 30; ++run) {
        const Spin spin = playForced("shark03", "amassing_respins");
        const DataNode outcome = spin.toOutcome();
        int64_t ownWins = 0;
        for (const Win& win : spin.mode.winsOf(spin.grid, 1))
            ownWins += win.total();

        // What the client counts after each respin: the major in view, the stuck cells showing it.
        const List<DataNode>& respins = outcome["reevaluations"].items();
        ASSERT_EQ(respins.count(), 3);
        const std::string major = respins[0]["replace_symbols"]["normal_symbols"]["SC"].asString();
        List<Cell> stuck;
        for (const DataNode& sticky : respins[0]["scatter_stickies"].items())
            stuck.push_back({sticky["reel"].asInt(), sticky["position"].asInt()});
        int64_t shown = 0;
        for (const DataNode& respin : respins) {
            EXPECT_EQ(respin["pay_table"].asString(), "shark03_amassing_respins_counts");
            EXPECT_EQ(respin["outcomes"].items().count(), 0) << "a respin pays nothing of its own";
            for (const DataNode& sticky : respin["new_stickies"].items())
                stuck.push_back({sticky["reel"].asInt(), sticky["position"].asInt()});
            List<int> stops;
            for (const DataNode& stop : respin["reevaluated_stops"].items())
                stops.push_back(stop.asInt());
            const Grid landed = spin.reelSet->show(stops);
            int count = 0;
            for (int reel = 0; reel < landed.reelCount(); ++reel) {
                for (int row = 0; row < landed.rowCount(reel); ++row)
                    count += stuck.contains(Cell{reel, row}) || landed.at({reel, row}).name == major;
            }
            EXPECT_EQ(count, stuck.count()) << "every major that lands sticks";
            if (const auto price = countPays.find(count); price != countPays.end())
                shown = price->second;
        }
        EXPECT_EQ(spin.credits(), ownWins + shown);
        hasPaidBoth |= ownWins > 0 && shown > 0;
    }
    EXPECT_TRUE(hasPaidBoth) << "no run paid the spin's own wins beside the count";
}

TEST_F(ReelFeatureGeneratorsTest, MarkedCellsDoubleTheWinsOfTheirDropAsTheClientAddsThemUp)
{
    int doubled = 0;
    int marked = 0;
    for (int run = 0; run < 20; ++run) {
        const Spin spin = playForced("com06", "com06_freespin");
        const Win* bonus = bonusWinOf(spin);
        ASSERT_TRUE(bonus);
        // The free spins stand behind the knife thrower's portal.
        const DataNode& freeSpins = bonus->bonus["outcomes"][0]["outcomes"][0];
        ASSERT_EQ(freeSpins["bonus_game"].asString(), "com06_freespin");

        int64_t total = 0;
        for (const DataNode& freeSpin : freeSpins["outcomes"].items()) {
            List<const DataNode*> drops{&freeSpin};
            for (const DataNode& step : freeSpin["tumble_outcomes"].items())
                drops.push_back(&step);
            for (const DataNode* drop : drops) {
                int marks = 0;
                for (const DataNode& mutation : (*drop)["mutations"].items()) {
                    ASSERT_EQ(mutation["type"].asString(), "trigger_replace_multi");
                    marks = mutation.size() - 1;
                    EXPECT_GE(marks, 1);
                    EXPECT_LE(marks, 3);
                }
                marked += marks > 0;
                for (const DataNode& win : (*drop)["outcomes"].items()) {
                    const int64_t multiplier = win["multiplier"].asLong();
                    EXPECT_LE(multiplier, int64_t{1} << marks) << "each marked cell of the drop doubles at most once";
                    doubled += multiplier > 1;
                    total += win["credits"].asLong() * multiplier;
                }
            }
        }
        EXPECT_EQ(total, bonus->bonusCredits) << "the client's sum of every drop's wins";
    }
    EXPECT_GT(marked, 0);
    EXPECT_GT(doubled, 0);
}

TEST_F(ReelFeatureGeneratorsTest, LastingMarksAreToldFromTheBottomRowAndPaidAsTheClientAddsThemUp)
{
    int marked = 0;
    for (int run = 0; run < 30; ++run) {
        const Spin spin = playForced("qorvex01", "free_spins");
        const Win* bonus = bonusWinOf(spin);
        ASSERT_TRUE(bonus);

        int64_t total = 0;
        for (const DataNode& freeSpin : bonus->bonus["outcomes"].items()) {
            List<const DataNode*> drops{&freeSpin};
            for (const DataNode& step : freeSpin["tumble_outcomes"].items())
                drops.push_back(&step);
            for (const DataNode* drop : drops) {
                for (const DataNode& mutation : (*drop)["mutations"].items()) {
                    ASSERT_EQ(mutation["type"].asString(), "trigger_replace_multi");
                    ++marked;
                    for (const auto& [key, value] : mutation.members()) {
                        // "reel_2_position_0" is the bottom cell of the third reel, where the farm's well stands.
                        if (key != "type")
                            EXPECT_TRUE(key.ends_with("_0") || key.ends_with("_1") || key.ends_with("_2")) << key;
                    }
                }
                for (const DataNode& win : (*drop)["outcomes"].items())
                    total += win["credits"].asLong() * win["multiplier"].asLong();
            }
        }
        EXPECT_EQ(total, bonus->bonusCredits) << "the client's sum of every drop's wins";
    }
    EXPECT_GT(marked, 0);
}

TEST_F(ReelFeatureGeneratorsTest, TheTriggerSymbolOnlyShowsWhenItsRespinsFollow)
{
    const Machine& machine = world.machine("lagoon01");
    // Whatever the player's spin is steered to, as a big win or a bonus.
    for (const std::string forced : {"", "big_win", "free_spins"}) {
        for (int run = 0; run < 400; ++run) {
            Round round{.dice = world.dice, .memory = memory};
            if (!forced.empty())
                machine.force(round, forced);
            const Spin spin = machine.play(round);
            const bool showsTrigger = !spin.landed.cellsShowing("SC").empty();
            EXPECT_EQ(showsTrigger, spin.toOutcome().has("reevaluations")) << forced;
            EXPECT_FALSE(showsTrigger && !spin.triggered.empty()) << "the respins would leave the bonus unplayed";
        }
    }
}

TEST_F(ReelFeatureGeneratorsTest, TriggerWildsNameTheCellsThatThePaidGridShowsAsWilds)
{
    struct Case {
        std::string key;
        std::string type;
        std::string wild;
        /// From 0.
        List<int> triggerReels;
    };
    for (const Case& machine :
        {Case{"rir03", "trigger_replace_multi", "WD", {1, 2, 3}}, Case{"thunder01", "trigger_replace_multi", "WD", {2}},
            Case{"meteor01", "trigger_replace_multi", "WD1", {1, 2, 3}}}) {
        SCOPED_TRACE(machine.key);
        for (int run = 0; run < 20; ++run) {
            const Spin spin = playForced(machine.key, "trigger_wilds");
            ASSERT_TRUE(spin.toOutcome().has("mutations"));
            const DataNode mutation = spin.toOutcome()["mutations"][0];
            EXPECT_EQ(mutation["type"].asString(), machine.type);

            int named = 0;
            for (const auto& [key, value] : mutation.members()) {
                if (key.find("reel") == std::string::npos)
                    continue;
                ++named;
                const int reel = std::stoi(key.substr(5, key.find('_', 5) - 5));
                const int row = std::stoi(key.substr(key.rfind('_') + 1));
                EXPECT_EQ(spin.landed.at({reel, row}).baseName != "TW", true);
                EXPECT_EQ(value.asString(), machine.wild);
                EXPECT_EQ(spin.grid.at({reel, row}).baseName, value.asString());
            }
            EXPECT_GE(named, 2);
            EXPECT_LE(named, 5);
            for (const Cell cell : spin.landed.cellsShowing("TW")) {
                EXPECT_TRUE(machine.triggerReels.contains(cell.reel));
                EXPECT_EQ(spin.grid.at(cell).baseName, machine.wild);
            }
            EXPECT_TRUE(spin.grid.cellsShowing("TW").empty());
        }
    }
}

TEST_F(ReelFeatureGeneratorsTest, LinkedTriggersAndTheBlockBetweenThemArePaidAsWilds)
{
    for (int run = 0; run < 20; ++run) {
        const Spin spin = playForced("vine01", "trigger_wilds");
        const DataNode mutation = spin.toOutcome()["mutations"][0];
        ASSERT_EQ(mutation["type"].asString(), "linking_wilds");
        const List<DataNode>& triggers = mutation["trigger_symbol"].items();
        ASSERT_EQ(triggers.count(), 2);
        const Cell left{triggers[0]["reel"].asInt(), triggers[0]["position"].asInt()};
        const Cell right{triggers[1]["reel"].asInt(), triggers[1]["position"].asInt()};
        EXPECT_LT(left.reel, right.reel);
        for (const Cell cell : {left, right}) {
            EXPECT_EQ(spin.landed.at(cell).baseName, "TW");
            EXPECT_EQ(spin.grid.at(cell).baseName, "WD");
        }
        for (const DataNode& changed : mutation["mutated_symbol"].items()) {
            const Cell cell{changed["reel"].asInt(), changed["position"].asInt()};
            EXPECT_GE(cell.reel, left.reel);
            EXPECT_LE(cell.reel, right.reel);
            EXPECT_GE(cell.row, std::min(left.row, right.row));
            EXPECT_LE(cell.row, std::max(left.row, right.row));
            EXPECT_NE(spin.landed.at(cell).baseName, "WD") << "a cell that already is wild is not listed";
            EXPECT_EQ(spin.grid.at(cell).baseName, changed["to_symbol"].asString());
        }
    }
}

TEST_F(ReelFeatureGeneratorsTest, ANudgedTallWildIsPaidWhereTheNudgePutsIt)
{
    for (int run = 0; run < 20; ++run) {
        const Spin spin = playForced("gallery01", "nudging_wild");
        const DataNode mutation = spin.toOutcome()["mutations"][0];
        ASSERT_EQ(mutation["type"].asString(), "nudging_wild");
        EXPECT_EQ(mutation["symbol"].asString(), "WD");
        for (const DataNode& reel : mutation["reels"].items()) {
            EXPECT_NE(spin.landed.at({reel.asInt(), 0}).name, "WD-3C") << "it stopped partly above the window";
            for (int row = 0; row < 3; ++row)
                EXPECT_EQ(
                    spin.grid.at({reel.asInt(), row}).name, "WD-3" + std::string(1, static_cast<char>('C' - row)));
        }
    }
}

TEST_F(ReelFeatureGeneratorsTest, TheTriggerWildFeatureSymbolTurnsEveryVariantWild)
{
    int triggered = 0;
    const Machine& machine = world.machine("morwissa01");
    for (int run = 0; run < 60; ++run) {
        Round round{.dice = world.dice, .memory = memory};
        machine.force(round, "morwissa01_multiplier");
        const Spin spin = machine.play(round);
        const bool isTrigger = spin.toOutcome()["reevaluations"][0]["feature_symbol"].asString() == "TR";
        for (int reel = 0; reel < spin.grid.reelCount(); ++reel) {
            for (int row = 0; row < spin.grid.rowCount(reel); ++row) {
                if (!spin.landed.at({reel, row}).name.ends_with("-TW"))
                    continue;
                triggered += isTrigger;
                EXPECT_EQ(spin.grid.at({reel, row}).baseName, isTrigger ? "WD" : spin.landed.at({reel, row}).baseName);
            }
        }
    }
    EXPECT_GT(triggered, 0);
}

List<int> intsOf(const DataNode& list)
{
    List<int> values;
    for (const DataNode& value : list.items())
        values.push_back(value.asInt());
    return values;
}

int64_t paidBy(const Spin& spin, const Grid& grid)
{
    int64_t paid = 0;
    for (const Win& win : spin.mode.winsOf(grid, 1))
        paid += win.total();
    return paid;
}

int64_t paidIn(const DataNode& respin)
{
    int64_t paid = 0;
    for (const DataNode& win : respin["outcomes"].items())
        paid += win["credits"].asLong() * win["multiplier"].asLong(1);
    return paid;
}

TEST_F(ReelFeatureGeneratorsTest, SideReelsFullOfAMajorHoldWhileWhatLandsOfItInTheMiddleSticksAsAWild)
{
    Machine& machine = world.machine("gen08");
    int everStuck = 0;
    for (int run = 0; run < 20; ++run) {
        const Spin spin = playForced("gen08", "gen08_lollipop");
        const DataNode outcome = spin.toOutcome();
        ASSERT_TRUE(spin.grid.isFull(0, "M1") && spin.grid.isFull(4, "M1"));
        EXPECT_FALSE(outcome.has("new_stickies")) << "the trigger's own cells stay as they landed";

        const List<DataNode>& respins = outcome["reevaluations"].items();
        ASSERT_EQ(respins.count(), 3);
        List<Cell> stuck;
        int64_t paid = 0;
        for (const DataNode& respin : respins) {
            EXPECT_EQ(intsOf(respin["static_reels"]), (List<int>{0, 4}));
            const List<int> stops = intsOf(respin["reevaluated_stops"]);
            EXPECT_EQ(stops[0], spin.stops[0]);
            EXPECT_EQ(stops[4], spin.stops[4]);
            for (const DataNode& sticky : respin["new_stickies"].items()) {
                const Cell cell{sticky["reel"].asInt(), sticky["position"].asInt()};
                EXPECT_NE(cell.reel, 0);
                EXPECT_NE(cell.reel, 4);
                EXPECT_EQ(sticky["to_symbol"].asString(), "WD1");
                stuck.push_back(cell);
            }
            Grid picture = spin.reelSet->show(stops);
            for (const Cell cell : stuck)
                picture.set(cell, machine.symbols.named("WD1"));
            EXPECT_EQ(paidIn(respin), paidBy(spin, picture));
            paid += paidIn(respin);
        }
        EXPECT_EQ(spin.extraCredits, paid);
        everStuck += stuck.count();
    }
    EXPECT_GT(everStuck, 0);
}

TEST_F(ReelFeatureGeneratorsTest, SideReelsFullOfAMajorSetOffWildsOnlyBetweenThem)
{
    for (int run = 0; run < 20; ++run) {
        const Spin spin = playForced("gen08", "gen08_chocolate");
        ASSERT_TRUE(spin.landed.isFull(0, "M2") && spin.landed.isFull(4, "M2"));
        const DataNode mutation = spin.toOutcome()["mutations"][0];
        int named = 0;
        for (const auto& [key, value] : mutation.members()) {
            if (!key.starts_with("reel_"))
                continue;
            ++named;
            const int reel = std::stoi(key.substr(5, key.find('_', 5) - 5));
            const int row = std::stoi(key.substr(key.rfind('_') + 1));
            EXPECT_TRUE(reel >= 1 && reel <= 3) << key;
            EXPECT_EQ(value.asString(), "WD2");
            EXPECT_EQ(spin.grid.at({reel, row}).name, "WD2");
        }
        EXPECT_GE(named, 1);
        EXPECT_LE(named, 3);
        EXPECT_TRUE(spin.grid.isFull(0, "M2") && spin.grid.isFull(4, "M2"));
    }
}

TEST_F(ReelFeatureGeneratorsTest, AMegaWildHoldsTheMiddleReelsWhileTheOthersSpinOnceMore)
{
    Machine& machine = world.machine("gen08");
    for (int run = 0; run < 20; ++run) {
        const Spin spin = playForced("gen08", "gen08_frosting");
        ASSERT_TRUE(spin.grid.isFull(0, "M3") && spin.grid.isFull(4, "M3"));
        const DataNode outcome = spin.toOutcome();
        const List<DataNode>& respins = outcome["reevaluations"].items();
        ASSERT_EQ(respins.count(), 1);
        EXPECT_EQ(intsOf(respins[0]["static_reels"]), (List<int>{1, 2, 3}));

        const List<int> stops = intsOf(respins[0]["reevaluated_stops"]);
        Grid picture = spin.reelSet->show(stops);
        for (int reel = 1; reel <= 3; ++reel) {
            EXPECT_EQ(stops[reel], spin.stops[reel]);
            for (int row = 0; row < picture.rowCount(reel); ++row)
                picture.set({reel, row}, machine.symbols.named("WD"));
        }
        EXPECT_EQ(paidIn(respins[0]), paidBy(spin, picture));
        EXPECT_EQ(spin.extraCredits, paidIn(respins[0]));
    }
}

TEST_F(ReelFeatureGeneratorsTest, LayersPayWhatTheFrontReelsShowOverTheReelsBehind)
{
    const Machine& machine = world.machine("terrace01");
    const DataNode start = machine.describeStart(memory);
    ASSERT_EQ(start["reel_info"].items().count(), 4);
    EXPECT_EQ(start["reel_info"][1]["type"].asString(), "foreground");
    EXPECT_EQ(start["reel_info"][1]["starting_reel"].asInt(), 1);
    EXPECT_EQ(start["reel_info"][3]["type"].asString(), "freespin_foreground");
    const std::string frontKey = start["initial_reel_sets"]["1"].asString();
    EXPECT_EQ(start["reel_info"][1]["reel_set"].asString(), frontKey);

    const auto strips = stripsOf(machine);
    int bonuses = 0;
    for (int run = 0; run < 300; ++run) {
        Round round{.dice = world.dice, .memory = memory};
        if (run % 30 == 0)
            machine.force(round, "free_spins");
        const Spin spin = machine.play(round);
        const DataNode stops = spin.extras["mutations"][0]["foreground_reel_stops"];
        for (int column = 0; column < 6; ++column) {
            const bool isCovered = column >= 1 && column <= 4;
            ASSERT_EQ(stops.has(std::to_string(column)), isCovered);
            for (int row = 0; row < 3; ++row) {
                if (!isCovered) {
                    EXPECT_EQ(&spin.grid.at({column, row}), &spin.landed.at({column, row}));
                    continue;
                }
                const auto& strip = strips.at(frontKey + "_" + std::to_string(column));
                const int stop = stops[std::to_string(column)].asInt();
                EXPECT_EQ(spin.grid.at({column, row}).name, strip[(stop + strip.count() - row) % strip.count()]);
            }
        }
        int64_t paid = 0;
        for (const Win& win : spin.mode.winsOf(spin.grid))
            paid += win.total();
        bonuses += !spin.triggered.empty();
        if (!spin.triggered.empty()) {
            EXPECT_GE(spin.grid.cellsShowing("BN").count(), 3) << "the bonus is won by what shows";
        } else {
            EXPECT_EQ(spin.wins.count(), spin.mode.winsOf(spin.grid).count());
            EXPECT_EQ(spin.credits(), paid);
        }
    }
    EXPECT_GE(bonuses, 10);
}

TEST_F(ReelFeatureGeneratorsTest, StickyWildsPayTheirCreditsSpinsAndMultiplierAsTheClientAddsThemUp)
{
    // hive01: a spin for each spin that locks wilds, two at most; half a bet for each new wild; the multiplier
    // rises by one for every 8 wilds locked; the bears are counted.
    const int64_t halfBet = std::llround(0.5 * static_cast<double>(world.machine("hive01").baseWager()));
    int rises = 0;
    int paidCredits = 0;
    int paidWithoutAWin = 0;
    int bears = 0;
    for (int run = 0; run < 20; ++run) {
        const Spin spin = playForced("hive01", "free_spins");
        const Win* bonus = bonusWinOf(spin);
        ASSERT_TRUE(bonus);

        int64_t total = 0;
        int64_t multiplier = 1;
        int oldTotal = 1;
        int locked = 0;
        int added = 0;
        int collected = 0;
        const List<DataNode>& spins = bonus->bonus["outcomes"].items();
        for (const DataNode& freeSpin : spins) {
            const DataNode& mutation = freeSpin["mutations"][0];
            ASSERT_EQ(mutation["type"].asString(), "symbol_locking_with_freespins");
            const int newWilds = mutation["new_stickies"].size();
            locked += newWilds;
            EXPECT_EQ(mutation["free_spins_count"].asInt(), newWilds > 0 && added < 2 ? 1 : 0);
            added += mutation["free_spins_count"].asInt();
            EXPECT_EQ(mutation["multiply_all"].asInt(), locked / 8);
            EXPECT_GE(mutation["sc_collected"].asInt(), collected) << "a running count";
            collected = mutation["sc_collected"].asInt();

            // What the client does at the stop: the rise grows what was won, then the spin pays at the new rate.
            if (const int value = mutation["multiply_all"].asInt(); value > 0) {
                const int factor = (value + 1) / oldTotal;
                total *= factor;
                multiplier *= factor;
                rises += factor > 1;
                oldTotal = value + 1;
            }
            int64_t wins = 0;
            for (const DataNode& win : freeSpin["outcomes"].items())
                wins += win["credits"].asLong() * win["multiplier"].asLong();
            const int64_t credits = mutation["credits_awarded"].asLong();
            EXPECT_EQ(credits, halfBet * newWilds) << "paid with or without a win beside them";
            total += (wins + credits) * multiplier;
            paidCredits += credits > 0;
            paidWithoutAWin += credits > 0 && wins == 0;
        }
        bears += collected > 0;
        EXPECT_EQ(spins.count(), 8 + added);
        EXPECT_EQ(bonus->bonusCredits, total);
    }
    EXPECT_GT(rises, 0);
    EXPECT_GT(paidCredits, 0);
    EXPECT_GT(paidWithoutAWin, 0);
    EXPECT_GT(bears, 0);
}

TEST_F(ReelFeatureGeneratorsTest, APlopRefillPutsTheStripAboveTheWindowIntoEachEmptiedCellTopRowFirst)
{
    // The plop machine as it is, and with reels a row taller, whose refills must come from above the taller window.
    // Its bonuses are left out: one that a refill completes pays at that step, beside what the cells show.
    for (const int rows : {3, 4}) {
        SCOPED_TRACE(rows);
        Content content(options().contentFolder);
        content.overrideTables(DataNode::parse(R"({"machines": {"qorvex01": {"grid": {"reels": 5, "rows": )"
            + std::to_string(rows) + R"(, "ways": true}, "bonuses": []}}})"));
        const Machine machine("qorvex01", content);
        int stepsSeen = 0;
        int reelsRefilledTwice = 0;
        for (int run = 0; run < 30; ++run) {
            Round round{.dice = world.dice, .memory = memory};
            machine.force(round, "tumble");
            const Spin spin = machine.play(round);
            ASSERT_EQ(spin.grid.rowCount(0), rows);
            Grid grid = spin.grid;
            List<Win> wins = spin.mode.winsOf(grid, spin.winMultiplier);
            List<int> taken(grid.reelCount(), 0);
            const DataNode outcome = spin.toOutcome();
            for (const DataNode& step : outcome["tumble_outcomes"].items()) {
                ++stepsSeen;
                for (int reel = 0; reel < grid.reelCount(); ++reel) {
                    const Strip& strip = spin.reelSet->strips[reel];
                    const int refilledBefore = taken[reel];
                    for (int row = rows - 1; row >= 0; --row) {
                        const bool isEmptied = std::ranges::any_of(wins, [&](const Win& win) {
                            return win.kind != Win::Kind::Line && win.cells.contains(Cell{reel, row});
                        });
                        if (!isEmptied)
                            continue;
                        const int below = spin.stops[reel] - rows - taken[reel]++;
                        grid.reels[reel][row] = strip[((below % strip.count()) + strip.count()) % strip.count()];
                    }
                    reelsRefilledTwice += taken[reel] - refilledBefore > 1;
                }
                wins = spin.mode.winsOf(grid, spin.winMultiplier);
                List<DataNode> expected;
                for (const Win& win : wins)
                    expected.push_back(win.toOutcome());
                EXPECT_EQ(step["outcomes"].items(), expected) << "the step pays what the refilled cells show";
            }
        }
        EXPECT_GT(stepsSeen, 10);
        EXPECT_GT(reelsRefilledTwice, 0) << "a reel that loses two cells takes the nearer symbol into the higher cell";
    }
}

TEST_F(ReelFeatureGeneratorsTest, SlidingReelsShowTheirOwnStripsWhereTheyStandAndPayThere)
{
    const Machine& machine = world.machine("gravenna02");
    const auto strips = stripsOf(machine);
    for (int run = 0; run < 200; ++run) {
        Round round{.dice = world.dice, .memory = memory};
        const Spin spin = machine.play(round);
        const DataNode outcome = spin.toOutcome();
        const auto& covered = outcome["foreground_reel_strips"].members();
        ASSERT_EQ(covered.size(), 2u);
        for (const auto& [reelID, stripKey] : covered) {
            const int column = std::stoi(reelID) - 1;
            const auto& strip = strips.at(stripKey.asString());
            const int stop = outcome["reel_stops"][column].asInt();
            for (int row = 0; row < 3; ++row)
                EXPECT_EQ(spin.grid.at({column, row}).name, strip[(stop + strip.count() - row) % strip.count()]);
        }
        if (spin.triggered.empty()) {
            int64_t paid = 0;
            for (const Win& win : spin.mode.winsOf(spin.grid))
                paid += win.total();
            EXPECT_EQ(spin.credits(), paid);
        }
    }
}

TEST_F(ReelFeatureGeneratorsTest, AMegaBlockShowsTheSymbolOfItsStripAtTheStopOfItsFirstCellInAllItsCells)
{
    const Machine& machine = world.machine("gen18");
    const auto strips = stripsOf(machine);
    for (int run = 0; run < 400; ++run) {
        const Spin spin = playForced("gen18", "mega_reels");
        const DataNode outcome = spin.toOutcome();
        if (!outcome.has("mega_reels"))
            continue;
        const DataNode& block = outcome["mega_reels"][0];
        const int size = block["width"].asInt();
        ASSERT_EQ(block["height"].asInt(), size);
        const int column = block["reel_num"].asInt();
        const int position = block["reel_pos"].asInt();
        // Each column holds five cells, whose stops run from the bottom.
        const int anchorStop = outcome["reel_stops"][column * 5 + 4 - position].asInt();
        const auto& strip = strips.at(block["strip"].asString());
        for (int reel = column; reel < column + size; ++reel) {
            for (int place = position; place < position + size; ++place)
                EXPECT_EQ(spin.grid.at({reel, 4 - place}).name, strip[anchorStop % strip.count()]);
        }
        if (spin.triggered.empty()) {
            int64_t paid = 0;
            for (const Win& win : spin.mode.winsOf(spin.grid))
                paid += win.total();
            EXPECT_EQ(spin.credits(), paid);
        }
    }
}

// Totem Peaks' wolf links the middle reels into one great wolf between the wolves of the side reels, and the respin
// keeps it there: every reel stands still and the respin pays the picture with the block wild.
TEST_F(ReelFeatureGeneratorsTest, TheLinkedWolfHoldsThroughItsRespinAndPaysWithTheSideReels)
{
    const Symbol* wild = world.machine("totem01").symbols.named("WD");
    for (int run = 0; run < 10; ++run) {
        const Spin spin = playForced("totem01", "totem01_wolf");
        const DataNode outcome = spin.toOutcome();
        const List<DataNode>& respins = outcome["reevaluations"].items();
        ASSERT_EQ(respins.count(), 1);
        List<int> still;
        for (const DataNode& reel : respins[0]["static_reels"].items())
            still.push_back(reel.asInt());
        std::ranges::sort(still);
        EXPECT_EQ(still, (List<int>{0, 1, 2, 3, 4}));
        for (int reel = 0; reel < spin.stops.count(); ++reel)
            EXPECT_EQ(respins[0]["reevaluated_stops"][reel].asInt(), spin.stops[reel]) << "reel " << reel + 1;

        Grid picture = spin.grid;
        for (int reel = 1; reel <= 3; ++reel) {
            for (int row = 0; row < picture.rowCount(reel); ++row)
                picture.set({reel, row}, wild);
        }
        const List<Win> wins = spin.mode.winsOf(picture, 1);
        ASSERT_FALSE(wins.empty());
        int64_t respinPaid = 0;
        for (const Win& win : wins)
            respinPaid += win.total();
        int64_t spinPaid = 0;
        for (const Win& win : spin.mode.winsOf(spin.grid, 1))
            spinPaid += win.total();
        EXPECT_EQ(respins[0]["outcomes"].items().count(), wins.count());
        EXPECT_EQ(spin.credits(), spinPaid + respinPaid);
    }
}

TEST_F(ReelFeatureGeneratorsTest, SlidingWildsEachMoveWithinTheirReelToACellOfTheirOwnAndNewOnesAddASpin)
{
    // tide01: each free spin, every stay-wild slides to a row of its reel that no other takes; new ones join on
    // free cells, and a spin that brings some adds one spin, two at most.
    int slides = 0;
    for (int run = 0; run < 20; ++run) {
        const Spin spin = playForced("tide01", "free_spins");
        const Win* bonus = bonusWinOf(spin);
        ASSERT_TRUE(bonus);
        List<std::pair<int, int>> stuck;
        int added = 0;
        const List<DataNode>& spins = bonus->bonus["outcomes"].items();
        for (const DataNode& freeSpin : spins) {
            if (freeSpin["mutations"].size() == 0) {
                EXPECT_TRUE(stuck.empty()) << "a run with stay-wilds tells of them every spin";
                continue;
            }
            const DataNode& mutation = freeSpin["mutations"][0];
            ASSERT_EQ(mutation["type"].asString(), "sliding_sticky_symbols");
            List<std::pair<int, int>> from;
            List<std::pair<int, int>> next;
            for (const DataNode& move : mutation["old_sliding_wilds"].items()) {
                from.push_back({move["reel"].asInt(), move["position"].asInt()});
                const std::pair<int, int> to{move["reel"].asInt(), move["to_position"].asInt()};
                EXPECT_FALSE(next.contains(to)) << "two wilds on one cell";
                EXPECT_GE(to.second, 0);
                EXPECT_LT(to.second, 4);
                next.push_back(to);
                slides += to.second != move["position"].asInt();
            }
            std::ranges::sort(from);
            std::ranges::sort(stuck);
            EXPECT_EQ(from, stuck) << "every wild of the last spin moves, and only those";
            const int newCount = mutation["new_sliding_wilds"].size();
            for (const DataNode& fresh : mutation["new_sliding_wilds"].items()) {
                const std::pair<int, int> cell{fresh["reel"].asInt(), fresh["position"].asInt()};
                EXPECT_FALSE(next.contains(cell));
                EXPECT_EQ(fresh["symbol"].asString(), "WD");
                next.push_back(cell);
            }
            EXPECT_EQ(mutation["free_spins_count"].asInt(), newCount > 0 && added < 2 ? 1 : 0);
            added += mutation["free_spins_count"].asInt();
            stuck = next;
        }
        EXPECT_EQ(spins.count(), 8 + added);
    }
    EXPECT_GT(slides, 0);
}

TEST_F(ReelFeatureGeneratorsTest, FlamesOnTheLastReelAddTheSpinsThatTheRunPlays)
{
    // hot01: each flame on the last reel outside the wilds locked before adds a spin; rows are sent from the top.
    int added = 0;
    for (int run = 0; run < 20; ++run) {
        const Spin spin = playForced("hot01", "free_spins");
        const Win* bonus = bonusWinOf(spin);
        ASSERT_TRUE(bonus);
        int spins = 0;
        List<std::pair<int, int>> locked;
        for (const DataNode& freeSpin : bonus->bonus["outcomes"].items()) {
            const DataNode& mutation = freeSpin["mutations"][0];
            spins += mutation["free_spins_count"].asInt();
            for (const DataNode& wild : mutation["new_stickies"].items()) {
                const std::pair<int, int> cell{wild["reel"].asInt(), wild["position"].asInt()};
                EXPECT_FALSE(locked.contains(cell)) << "a cell locks once";
                locked.push_back(cell);
            }
        }
        EXPECT_EQ(bonus->bonus["outcomes"].size(), 8 + spins);
        added += spins;
    }
    EXPECT_GT(added, 0);
}

TEST_F(ReelFeatureGeneratorsTest, AReshuffleDealsOnlyWhatLandedAndPaysTheMarkedSymbolsAsWilds)
{
    Machine& machine = const_cast<Machine&>(world.machine("twister01"));
    int marked = 0;
    for (int run = 0; run < 30; ++run) {
        const Spin spin = playForced("twister01", "twister01_twister");
        const DataNode reshuffle = spin.toOutcome()["reevaluations"][0];
        EXPECT_EQ(reshuffle["type"].asString(), "symbol_shuffle");

        // The client is sent each reel from the bottom, with the marked names kept, and pays them as the wild.
        List<std::string> landed;
        List<std::string> dealt;
        Grid paid = spin.grid;
        for (int reel = 0; reel < spin.grid.reelCount(); ++reel) {
            for (int row = 0; row < spin.grid.rowCount(reel); ++row) {
                const std::string name = reshuffle["reevaluated_matrix"][reel][row].asString();
                landed.push_back(spin.grid.at({reel, row}).name);
                dealt.push_back(name);
                marked += name.ends_with("-TW");
                paid.set({reel, row}, machine.symbols.named(name.ends_with("-TW") ? "WD" : name));
            }
        }
        std::ranges::sort(landed);
        std::ranges::sort(dealt);
        EXPECT_EQ(landed, dealt);
        EXPECT_EQ(paidIn(reshuffle), paidBy(spin, paid));
    }
    EXPECT_GT(marked, 0);
}

// Double Diner's double sign doubles each line win that it stands in, and two of it on one line quadruple it, as the
// client adds the lines up: a sign, an egg and a sign pay the three eggs four times over.
TEST_F(ReelFeatureGeneratorsTest, ADoubleSignMultipliesEachLineItStandsInAsTheClientAddsItUp)
{
    std::map<int, int> linesBySigns;
    for (int run = 0; run < 3000; ++run) {
        Round round{.dice = world.dice, .memory = memory};
        const Spin spin = world.machine("rnx01").play(round);
        if (std::ranges::any_of(spin.wins, [](const Win& win) { return win.kind != Win::Kind::Line; }))
            continue;
        const List<Win> plain = spin.mode.winsOf(spin.grid);
        ASSERT_EQ(plain.count(), spin.wins.count());
        int64_t paid = 0;
        for (int i = 0; i < spin.wins.count(); ++i) {
            const Win& win = spin.wins[i];
            const int signs = static_cast<int>(std::ranges::count_if(
                win.cells, [&](const Cell& cell) { return spin.grid.at(cell).baseName == "W2"; }));
            ++linesBySigns[signs];
            EXPECT_EQ(win.multiplier, plain[i].multiplier * (int64_t{1} << signs)) << signs << " signs";
            paid += win.credits * win.multiplier;
        }
        // The client pays each line its credits times its multiplier.
        const DataNode outcome = spin.toOutcome();
        int64_t sent = 0;
        for (const DataNode& win : outcome["outcomes"].items())
            sent += win["credits"].asLong() * win["multiplier"].asLong();
        EXPECT_EQ(sent, paid);
        EXPECT_EQ(spin.credits(), paid);
    }
    EXPECT_GT(linesBySigns[0], 0);
    EXPECT_GT(linesBySigns[1], 0) << "a sign stands in on some line";
    EXPECT_GT(linesBySigns[2], 0) << "and two on one line";
}

TEST_F(ReelFeatureGeneratorsTest, AFeatureSymbolMultipliesEachFourSymbolLineAsTheClientAddsItUp)
{
    // morwissa01: every spin names a multiplier wild or the trigger wild, which multiplies nothing; a forced one lands
    // a line of four.
    const std::map<std::string, int64_t> numbers = {{"W2", 2}, {"W3", 3}, {"W4", 4}, {"W10", 10}, {"TR", 1}};
    std::map<std::string, int> seen;
    std::map<int, int> lengths;
    const auto check = [&](const Spin& spin) {
        const DataNode outcome = spin.toOutcome();
        const List<DataNode>& reevaluations = outcome["reevaluations"].items();
        ASSERT_EQ(reevaluations.count(), 1);
        const std::string symbol = reevaluations[0]["feature_symbol"].asString();
        ASSERT_TRUE(numbers.contains(symbol)) << symbol;
        ++seen[symbol];

        // A spin that also wins the ballroom pays its bonus beside the lines; only the lines are looked at here.
        if (std::ranges::any_of(spin.wins, [](const Win& win) { return win.kind == Win::Kind::Scatter; }))
            return;
        // Each line keeps what its wilds give it, and only a line of four takes the feature's number on top.
        const List<Win> plain = spin.mode.winsOf(spin.grid);
        ASSERT_EQ(plain.count(), spin.wins.count());
        int64_t paid = 0;
        for (int i = 0; i < spin.wins.count(); ++i) {
            const Win& win = spin.wins[i];
            const bool isFour = win.kind == Win::Kind::Line && win.cells.count() == 4;
            ++lengths[win.cells.count()];
            EXPECT_EQ(win.multiplier, plain[i].multiplier * (isFour ? numbers.at(symbol) : 1)) << win.cells.count();
            paid += win.credits * win.multiplier;
        }
        // The client pays each line its credits times its multiplier, and nothing of the reevaluation itself.
        int64_t sent = 0;
        for (const DataNode& win : outcome["outcomes"].items())
            sent += win["credits"].asLong() * win["multiplier"].asLong();
        EXPECT_EQ(sent, paid);
        EXPECT_EQ(spin.credits(), paid);
    };
    for (int run = 0; run < 12; ++run)
        check(playForced("morwissa01", "morwissa01_multiplier"));
    EXPECT_GT(lengths[4], 0);
    for (int run = 0; run < 400; ++run) {
        Round round{.dice = world.dice, .memory = memory};
        check(world.machine("morwissa01").play(round));
    }
    EXPECT_GT(seen.size(), 1U) << "drawn from the recipe's symbols";
    EXPECT_GT(lengths[3], 0);
    EXPECT_GT(lengths[5], 0) << "a line of five is left as it is";
}

namespace {

/// dodura01: two games of five reels side by side (layers 0 and 1), each with three reels in front of its middle three
/// (layers 2 and 3). The game that a layer's cells belong to, and where its first reel stands in that game.
constexpr int gameOfLayer[] = {0, 1, 0, 1};
constexpr int firstReelInGame[] = {0, 0, 1, 1};

/// What the player saw of each game as the reels landed, before any mutation: the front reels over the middle three.
std::array<Grid, 2> landedGamesOf(const Spin& spin)
{
    std::array<Grid, 2> seen{spin.landed, spin.games[0].reels->show(spin.games[0].stops)};
    for (int layer = 2; layer < 4; ++layer) {
        const Spin::Game& front = spin.games[layer - 1];
        const Grid shown = front.reels->show(front.stops);
        for (int reel = 0; reel < shown.reelCount(); ++reel)
            seen[gameOfLayer[layer]].reels[firstReelInGame[layer] + reel] = shown.reels[reel];
    }
    return seen;
}

/// What a game's line wins book, and what the lines that a grid shows pay.
int64_t bookedOf(const DataNode& game)
{
    int64_t booked = 0;
    for (const DataNode& win : game["outcomes"].items())
        booked += win["outcome_type"].asString() == "line" ? win["credits"].asInt() : 0;
    return booked;
}

int64_t paidOf(const Spin& spin, const Grid& grid)
{
    int64_t paid = 0;
    for (const Win& win : spin.mode.winsOf(grid))
        paid += win.kind == Win::Kind::Line ? win.total() : 0;
    return paid;
}

} // namespace

TEST_F(ReelFeatureGeneratorsTest, EachGamePaysWhatItShowsWithItsFrontReelsOverItsMiddleReels)
{
    const Machine& machine = world.machine("dodura01");
    const DataNode start = machine.describeStart(memory);
    const List<DataNode>& reelInfo = start["reel_info"].items();
    ASSERT_EQ(reelInfo.count(), 4);
    for (int layer = 0; layer < 4; ++layer)
        EXPECT_EQ(reelInfo[layer]["z_index"].asInt(), layer);
    int coveredWins = 0;
    for (int run = 0; run < 60; ++run) {
        Round round{.dice = world.dice, .memory = memory};
        const Spin spin = machine.play(round);
        ASSERT_EQ(spin.games.count(), 3);
        ASSERT_EQ(spin.games[1].grid.reelCount(), 3);
        const DataNode outcome = spin.toOutcome();
        const List<DataNode>& games = outcome["reevaluations"][0]["games"].items();
        ASSERT_EQ(games.count(), 4) << "one game for each layer";
        if (!spin.extras.has("mutations")) {
            const std::array<Grid, 2> seen = landedGamesOf(spin);
            EXPECT_TRUE(spin.grid == seen[0]) << run;
            EXPECT_TRUE(spin.games[0].grid == seen[1]) << run;
        }
        for (int game = 0; game < 2; ++game) {
            const int64_t paid = paidOf(spin, spin.gridOfGame(game));
            EXPECT_EQ(bookedOf(games[game]), paid) << run << ", game " << game;
            const Grid behind = game == 0 ? spin.landed : spin.games[0].reels->show(spin.games[0].stops);
            coveredWins += paid != paidOf(spin, behind);
        }
        // The front reels pay nothing of their own: their cells are paid with their game.
        EXPECT_TRUE(games[2]["outcomes"].items().empty());
        EXPECT_TRUE(games[3]["outcomes"].items().empty());
    }
    EXPECT_GT(coveredWins, 0) << "the front reels change what some spins pay";
}

TEST_F(ReelFeatureGeneratorsTest, AFoldedWildLandsOnTheMirroredCellOfTheOtherGameAndPaysThere)
{
    int folds = 0;
    int fromFront = 0;
    int paidByAFold = 0;
    for (int run = 0; run < 40; ++run) {
        const Spin spin = playForced("dodura01", "dodura01_mirage");
        const DataNode outcome = spin.toOutcome();
        ASSERT_EQ(outcome["mutations"][0]["type"].asString(), "multi_reel_paper_fold_wild_transfer");
        const std::array<Grid, 2> landed = landedGamesOf(spin);
        for (const DataNode& fold : outcome["mutations"][0]["paperfolds"].items()) {
            const int fromLayer = fold["from_layer"].asInt();
            const int toLayer = fold["to_layer"].asInt();
            const int from = gameOfLayer[fromLayer];
            const int to = gameOfLayer[toLayer];
            ASSERT_EQ(to, 1 - from);
            const int fromReel = fold["from_position"][0].asInt() + firstReelInGame[fromLayer];
            const int toReel = fold["to_position"][0].asInt() + firstReelInGame[toLayer];
            const int row = fold["from_position"][1].asInt();
            EXPECT_EQ(toReel, 4 - fromReel) << "the mirrored reel";
            EXPECT_EQ(fold["to_position"][1].asInt(), row);
            // A cell behind the front reels is never seen, so it neither folds nor is folded onto.
            for (const auto [layer, reel] : {std::pair{fromLayer, fromReel}, std::pair{toLayer, toReel}})
                EXPECT_EQ(layer < 2, reel == 0 || reel == 4) << "layer " << layer << ", reel " << reel;
            EXPECT_EQ(landed[from].at({fromReel, row}).name, "WD");
            EXPECT_EQ(spin.gridOfGame(to).at({toReel, row}).name, "WD");
            if (toLayer >= 2)
                EXPECT_EQ(spin.games[toLayer - 1].grid.at({toReel - 1, row}).name, "WD");
            fromFront += fromLayer >= 2;
            ++folds;
        }
        // Each game pays what it shows once the wilds have folded in.
        const List<DataNode>& games = outcome["reevaluations"][0]["games"].items();
        for (int game = 0; game < 2; ++game) {
            const int64_t paid = paidOf(spin, spin.gridOfGame(game));
            EXPECT_EQ(bookedOf(games[game]), paid) << run << ", game " << game;
            paidByAFold += paid != paidOf(spin, landed[game]);
        }
    }
    EXPECT_GT(folds, 40);
    EXPECT_GT(fromFront, 0) << "a wild on the front reels folds too";
    EXPECT_GT(paidByAFold, 0) << "some fold changes a win";
}

TEST_F(ReelFeatureGeneratorsTest, ABigSymbolPopsUpTwoReelsWideOverPayingCellsAndPaysInAllOfThem)
{
    std::map<int, int> sizes;
    std::set<int> layers;
    for (int run = 0; run < 40; ++run) {
        const Spin spin = playForced("dodura01", "dodura01_monument");
        const DataNode outcome = spin.toOutcome();
        ASSERT_EQ(outcome["mutations"].items().count(), 1) << "one fold mutation carries them";
        const DataNode& mutation = outcome["mutations"][0];
        ASSERT_EQ(mutation["type"].asString(), "multi_reel_paper_fold_wild_transfer");
        const List<DataNode>& popped = mutation["pop_in_place_symbols"].items();
        ASSERT_FALSE(popped.empty());
        ASSERT_LE(popped.count(), 2);
        const std::array<Grid, 2> landed = landedGamesOf(spin);
        std::array<Grid, 2> expected = landed;
        std::set<std::array<int, 3>> covered;
        for (const DataNode& big : popped) {
            const int layer = big["matrix_id"].asInt();
            const int game = gameOfLayer[layer];
            const int reel = big["position"][0].asInt();
            const int row = big["position"][1].asInt();
            const int size = big["size"].asInt();
            const std::string name = big["symbol"].asString();
            ASSERT_TRUE(name == "M1" || name == "M2") << name;
            // Both of its reels stand on the one layer, where the player sees them: only the front reels have room.
            ASSERT_GE(layer, 2);
            ASSERT_TRUE(reel == 0 || reel == 1) << reel;
            ASSERT_LE(row + size, 3);
            ++sizes[size];
            layers.insert(layer);
            for (int column = reel; column < reel + 2; ++column) {
                for (int r = row; r < row + size; ++r) {
                    const int inGame = column + firstReelInGame[layer];
                    const std::string& under = landed[game].at({inGame, r}).name;
                    EXPECT_TRUE(under != "WD" && under != "BN") << under;
                    EXPECT_TRUE(covered.insert({game, inGame, r}).second) << "no two meet";
                    EXPECT_EQ(spin.games[layer - 1].grid.at({column, r}).name, name);
                    expected[game].set({inGame, r}, world.machine("dodura01").symbols.named(name));
                }
            }
        }
        // Each game pays what it shows with the big symbols in place, and nothing else changed.
        const List<DataNode>& games = outcome["reevaluations"][0]["games"].items();
        for (int game = 0; game < 2; ++game) {
            EXPECT_TRUE(spin.gridOfGame(game) == expected[game]) << run << ", game " << game;
            EXPECT_EQ(bookedOf(games[game]), paidOf(spin, expected[game])) << run << ", game " << game;
        }
        EXPECT_TRUE(mutation["paperfolds"].items().empty()) << "this recipe folds nothing";
    }
    EXPECT_GT(sizes[2], 0);
    EXPECT_GT(sizes[3], 0);
    EXPECT_EQ(layers, (std::set<int>{2, 3})) << "in front of either game";
}

TEST_F(ReelFeatureGeneratorsTest, TheSpotlightPaysOnlyItsWindowOfThreeReelsAndSaysWhereItStarts)
{
    // marquee01: six reels; the spotlight's window is three wide, from the reel it names on.
    const Machine& machine = world.machine("marquee01");
    const LineSet window(GridShape(DataNode::parse(R"({"reels": 3, "rows": 3, "lines": 5})")));
    EXPECT_EQ(stripsOf(machine).count("marquee01_base_1"), 1u);
    for (const DataNode& set : machine.gameData["reel_sets"].items()) {
        if (set["key_name"].asString() == "marquee01_base")
            EXPECT_EQ(set["pay_line_set"].asString(), "3x3_5") << "the client draws the window's lines";
    }
    std::map<int, int> starts;
    for (int run = 0; run < 60; ++run) {
        Round round{.dice = world.dice, .memory = memory};
        const Spin spin = machine.play(round);
        const DataNode outcome = spin.toOutcome();
        const int start = outcome["reevaluations"][0]["active_reel_start_idx"].asInt() - 1;
        ASSERT_GE(start, 0);
        ASSERT_LE(start, 3);
        ++starts[start];
        EXPECT_EQ(spin.paidFrom, start);
        // The wins are those of the window's lines over the window, and nothing off it.
        const List<Win> expected =
            findWins(spin.grid.window(start, 3), window, machine.linePays(), machine.symbols.paying.count());
        int64_t lines = 0;
        for (const Win& win : expected)
            lines += win.total();
        int64_t booked = 0;
        for (const Win& win : spin.wins)
            booked += win.kind == Win::Kind::Line ? win.total() : 0;
        EXPECT_EQ(booked, lines) << run;
    }
    EXPECT_EQ(starts.size(), 4u) << "every window comes up";
}

TEST_F(ReelFeatureGeneratorsTest, AWiderLayoutPaysItsOwnLinesOverItsReelsAndNamesItsSet)
{
    // locks01: five reels, of which the base layout pays three; the gates open four or five.
    const Machine& machine = world.machine("locks01");
    std::map<std::string, int> sets;
    for (int run = 0; run < 80; ++run) {
        Round round{.dice = world.dice, .memory = memory};
        if (run % 2 == 0)
            machine.force(round, "locks01_gates");
        const Spin spin = machine.play(round);
        const DataNode outcome = spin.toOutcome();
        const std::string set = outcome["pay_line_set"].asString();
        ++sets[set];
        // The spin names a reel set of the same strips whose lines are the layout's, for the client to draw them.
        const std::string reelSet = outcome["reel_set"].asString();
        for (const DataNode& entry : machine.gameData["reel_sets"].items()) {
            if (entry["key_name"].asString() == reelSet)
                EXPECT_EQ(entry["pay_line_set"].asString(), set) << reelSet;
        }
        EXPECT_EQ(reelSet, set == "3x3_10" ? "locks01_base" : "locks01_base_" + set.substr(2, 1));
        if (run % 2 == 0)
            EXPECT_NE(set, "3x3_10") << "forced, it opens the gates";
        const int reels = set[2] - '0';
        ASSERT_TRUE(reels >= 3 && reels <= 5) << set;
        const LineSet lines(
            GridShape(DataNode::parse(R"({"reels": )" + std::to_string(reels) + R"(, "rows": 3, "lines": 10})")));
        EXPECT_EQ(lines.shape.lineSetKey(), set);
        int64_t expected = 0;
        for (const Win& win :
            findWins(spin.grid.window(0, reels), lines, machine.linePays(), machine.symbols.paying.count()))
            expected += win.total();
        int64_t booked = 0;
        for (const Win& win : spin.wins)
            booked += win.kind == Win::Kind::Line ? win.total() : 0;
        EXPECT_EQ(booked, expected) << run << " on " << set;
    }
    EXPECT_GT(sets["3x3_10"], 0);
    EXPECT_GT(sets["3x4_10"], 0);
    EXPECT_GT(sets["3x5_10"], 0);
}

TEST_F(ReelFeatureGeneratorsTest, LinkedFreeSpinReelsStopTogetherOnTheirOwnStripAndShowTheSame)
{
    const Machine& machine = world.machine("locks01");
    const auto strips = stripsOf(machine);
    ASSERT_EQ(strips.count("locks01_free_spins_linked"), 1u);
    int linkedSpins = 0;
    std::map<int, int> counts;
    for (int run = 0; run < 6; ++run) {
        const Spin spin = playForced("locks01", "free_spins");
        const Win* bonus = bonusWinOf(spin);
        ASSERT_TRUE(bonus);
        for (const DataNode& freeSpin : bonus->bonus["outcomes"].items()) {
            const List<DataNode>& linked = freeSpin["linked_reels"].items();
            if (linked.empty()) {
                EXPECT_FALSE(freeSpin.has("reel_strips"));
                continue;
            }
            ++linkedSpins;
            ++counts[linked.count()];
            const int first = linked.front().asInt() - 1;
            for (int index = 0; index < linked.count(); ++index) {
                const int reel = linked[index].asInt() - 1;
                EXPECT_EQ(reel, first + index) << "neighbours";
                EXPECT_EQ(freeSpin["reel_strips"][std::to_string(reel + 1)].asString(), "locks01_free_spins_linked");
                EXPECT_EQ(freeSpin["reel_stops"][reel].asInt(), freeSpin["reel_stops"][first].asInt());
                EXPECT_EQ(freeSpin["debug_symbols"][reel], freeSpin["debug_symbols"][first]) << "they show the same";
            }
            // What they show is the linked strip at the shared stop.
            const List<std::string>& strip = strips.at("locks01_free_spins_linked");
            const int stop = freeSpin["reel_stops"][first].asInt();
            EXPECT_EQ(freeSpin["debug_symbols"][first][0].asString(), strip[stop]);
        }
    }
    EXPECT_GT(linkedSpins, 6);
    EXPECT_GT(counts[2], 0);
    EXPECT_GT(counts[3], 0);
}

TEST_F(ReelFeatureGeneratorsTest, AGameWithBonusReelsPlaysThemOneSpinInSoManyAndWinsItsBonusOnlyThere)
{
    // orchid01: the Nectar game, the second, plays on its lotus reels one spin in five.
    const Machine& machine = world.machine("orchid01");
    const std::string own = machine.baseMode().key + "_game1";
    const auto gameOf = [](const DataNode& outcome) { return outcome["reevaluations"][0]["games"][1]; };
    const auto showsLotus = [](const DataNode& game) { return game["reel_set"].asString().ends_with("_bonus"); };
    int onBonusReels = 0;
    int nectars = 0;
    constexpr int spins = 4000;
    for (int turn = 0; turn < spins; ++turn) {
        Round round{.dice = world.dice, .memory = memory};
        const Spin spin = machine.play(round);
        const DataNode game = gameOf(spin.toOutcome());
        ASSERT_TRUE(game["reel_set"].asString() == own || game["reel_set"].asString() == own + "_bonus")
            << game["reel_set"].toText();
        onBonusReels += showsLotus(game);
        const bool isNectar = round.played.contains("orchid01_nectar");
        nectars += isNectar;
        if (isNectar)
            EXPECT_TRUE(showsLotus(game)) << "the bonus symbols are only on the lotus reels";
        if (!showsLotus(game))
            EXPECT_FALSE(spin.games[0].grid.shows(0, "BN") || spin.games[0].grid.shows(1, "BN")
                || spin.games[0].grid.shows(2, "BN"));
    }
    EXPECT_NEAR(onBonusReels, spins / 5, spins / 25);
    EXPECT_NEAR(nectars, spins / 80, spins / 160) << "the bonus comes as often as its recipe asks";

    // Forced, the bonus comes on the lotus reels.
    for (int run = 0; run < 5; ++run)
        EXPECT_TRUE(showsLotus(gameOf(playForced("orchid01", "orchid01_nectar").toOutcome())));
}

TEST_F(ReelFeatureGeneratorsTest, AWildStackTurnsTheReelOfTheSameNumberInTheOtherGamesWildAndIsPaidThere)
{
    // gwtw01: four games of five reels, each numbered 0 to 4.
    int transfers = 0;
    for (int run = 0; run < 30; ++run) {
        const Spin spin = playForced("gwtw01", "gwtw01_sunflower_stack");
        ASSERT_EQ(spin.games.count(), 3);
        const DataNode outcome = spin.toOutcome();
        ASSERT_EQ(outcome["mutations"][0]["type"].asString(), "multi_reel_expanding_wild_transfer");
        EXPECT_TRUE(outcome["reevaluations"][1] == outcome["mutations"][0]) << "sent again after the games";
        const DataNode& trail = outcome["mutations"][0]["sparkle_trails"][0];
        const int from = trail["from_game"].asInt();
        const int number = trail["reel"].asInt();
        const auto landedIn = [&](int game) {
            return game == 0 ? spin.landed : spin.games[game - 1].reels->show(spin.games[game - 1].stops);
        };
        EXPECT_TRUE(landedIn(from).shows(number, "WD"));
        ASSERT_EQ(trail["to_games"].size(), 3) << "every other game";
        for (const DataNode& to : trail["to_games"].items()) {
            EXPECT_NE(to.asInt(), from);
            const Grid& target = to.asInt() == 0 ? spin.grid : spin.games[to.asInt() - 1].grid;
            EXPECT_TRUE(target.isFull(number, "WD"));
        }
        // The first game pays what it shows once the stack has come over.
        int64_t booked = 0;
        for (const DataNode& win : outcome["reevaluations"][0]["games"][0]["outcomes"].items())
            booked += win["credits"].asInt();
        int64_t paid = 0;
        for (const Win& win : spin.mode.winsOf(spin.grid))
            paid += win.total();
        if (spin.triggered.empty())
            EXPECT_EQ(booked, paid) << run;
        ++transfers;
    }
    EXPECT_EQ(transfers, 30);
}

TEST_F(ReelFeatureGeneratorsTest, AFeatureWithACheckpointPlaysOnlyFromThatBetWhichTheBaseReelSetNames)
{
    const Machine& machine = world.machine("titan01");
    const auto timesPlayed = [&](int64_t betMultiplier) {
        int played = 0;
        for (int spin = 0; spin < 400; ++spin) {
            Round round{.dice = world.dice, .memory = memory, .betMultiplier = betMultiplier};
            machine.play(round);
            played += round.played.contains("titan01_canopy");
        }
        return played;
    };
    EXPECT_EQ(timesPlayed(1), 0);
    EXPECT_GT(timesPlayed(2), 0);

    const auto& reelSets = machine.gameData["reel_sets"].items();
    const auto base = std::ranges::find(reelSets, machine.baseMode().reelSet.key,
        [](const DataNode& reelSet) { return reelSet["key_name"].asString(); });
    ASSERT_NE(base, reelSets.end());
    EXPECT_EQ((*base)["checkpoint_wager"]["titan01_canopy"].asLong(), 2 * machine.baseWager());
}

TEST_F(ReelFeatureGeneratorsTest, AClimbingMultiplierLiftsEachWinInARowAndCostsNoSpinWhileTheSpinsPay)
{
    // gen07: six free spins on the ladder 1, 2, 3; a spin with wins costs none and climbs, one without falls back.
    int climbs = 0;
    int tops = 0;
    for (int run = 0; run < 30; ++run) {
        const Spin spin = playForced("gen07", "free_spins");
        const Win* bonus = bonusWinOf(spin);
        ASSERT_TRUE(bonus);

        // Counted as the client counts, from whether each spin has sub-outcomes.
        const List<int64_t> ladder = {1, 2, 3};
        int step = 0;
        int costly = 0;
        int64_t total = 0;
        const List<DataNode>& spins = bonus->bonus["outcomes"].items();
        for (const DataNode& freeSpin : spins) {
            EXPECT_LT(costly, 6) << "a spin after the last one that cost";
            const List<DataNode>& wins = freeSpin["outcomes"].items();
            for (const DataNode& win : wins) {
                EXPECT_EQ(win["multiplier"].asLong(), ladder[step]) << "the wilds multiply nothing of their own";
                total += win["credits"].asLong() * win["multiplier"].asLong();
            }
            if (wins.empty()) {
                ++costly;
                step = 0;
            } else {
                climbs += step > 0;
                tops += step == 2;
                step = std::min(step + 1, 2);
            }
        }
        EXPECT_EQ(costly, 6);
        ASSERT_FALSE(spins.empty());
        EXPECT_TRUE(spins.back()["outcomes"].items().empty()) << "the run ends on a spin that costs";
        EXPECT_EQ(bonus->bonusCredits, total);
    }
    EXPECT_GT(climbs, 0);
    EXPECT_GT(tops, 0);
}

TEST_F(ReelFeatureGeneratorsTest, CometTrailsCountEachTriggerInViewUpToTheMarkersAndConvertAReelOnItsLast)
{
    // comet01: each comet in view on a reel lights one of its three markers, as the client counts them; the third
    // converts the reel, and a converted reel counts no more.
    constexpr int needed = 3;
    const auto strips = stripsOf(world.machine("comet01"));
    int conversions = 0;
    for (int run = 0; run < 40; ++run) {
        const Spin spin = playForced("comet01", "free_spins");
        const Win* bonus = bonusWinOf(spin);
        ASSERT_TRUE(bonus);
        std::array<int, 5> counts{};
        for (const DataNode& freeSpin : bonus->bonus["outcomes"].items()) {
            // What a reel shows is the stop and the two places above it, as the client reads them.
            std::array<int, 5> inView{};
            for (int reel = 0; reel < 5; ++reel) {
                const List<std::string>& strip =
                    strips.at(freeSpin["reel_set"].asString() + "_" + std::to_string(reel + 1));
                const int stop = freeSpin["reel_stops"][reel].asInt();
                for (int row = 0; row < 3; ++row)
                    inView[reel] += strip[(stop - row + strip.count()) % strip.count()] == "TR" ? 1 : 0;
            }
            List<int> found;
            List<int> converting;
            for (const DataNode& mutation : freeSpin["mutations"].items()) {
                if (mutation["type"].asString() != "progressive_vertical_wilds")
                    continue;
                for (const DataNode& trigger : mutation["triggers_found"].items()) {
                    EXPECT_EQ(trigger["symbol"].asString(), "TR");
                    found.push_back(trigger["reel"].asInt());
                }
                converting = intsOf(mutation["vertical_replacements"]);
            }
            List<int> expectedFound;
            List<int> expectedConverting;
            for (int reel = 0; reel < 5; ++reel) {
                if (counts[reel] >= needed || inView[reel] == 0)
                    continue;
                expectedFound.push_back(reel);
                counts[reel] = std::min(counts[reel] + inView[reel], needed);
                if (counts[reel] == needed)
                    expectedConverting.push_back(reel);
            }
            EXPECT_EQ(found, expectedFound) << "one entry for each reel that counts a comet";
            EXPECT_EQ(converting, expectedConverting);
            conversions += converting.count();
        }
    }
    EXPECT_GT(conversions, 0);
}

TEST_F(ReelFeatureGeneratorsTest, PickedWildsLandInViewStayOnTheirStripsForTheRunAndTheLastSpinPickEndsIt)
{
    // moon01: three objects to pick from before each of its 8 free spins, each worth one to three wilds.
    const auto strips = stripsOf(world.machine("moon01"));
    int shortened = 0;
    for (int run = 0; run < 20; ++run) {
        const Spin spin = playForced("moon01", "free_spins");
        const Win* bonus = bonusWinOf(spin);
        ASSERT_TRUE(bonus);
        const List<DataNode>& spins = bonus->bonus["outcomes"].items();
        List<List<int>> wilds(5);
        for (int index = 0; index < spins.count(); ++index) {
            const DataNode& picks = spins[index]["mutations"][0]["picks"];
            ASSERT_EQ(spins[index]["mutations"][0]["type"].asString(), "free_spin_wild_picks") << "it comes first";
            EXPECT_EQ(picks["to_symbol"].asString(), "WD");
            EXPECT_EQ(picks["reveals"].size(), 2);
            const int picked = picks["pick"]["wilds"].asInt();
            EXPECT_TRUE(picked >= 1 && picked <= 3);
            EXPECT_EQ(picks["pick"]["last_spin"].asBool(), index + 1 == spins.count()) << "the run ends on it";
            EXPECT_EQ(spins[index]["mutations"].size(), 1) << "nothing else adds spins here";

            int listed = 0;
            for (int reel = 0; reel < 5; ++reel) {
                const List<std::string>& strip =
                    strips.at(spins[index]["reel_set"].asString() + "_" + std::to_string(reel + 1));
                const int stop = spins[index]["reel_stops"][reel].asInt();
                const int length = strip.count();
                for (const DataNode& position : picks["pick"]["wild_positions"][reel].items()) {
                    EXPECT_FALSE(wilds[reel].contains(position.asInt())) << "a place turns wild once";
                    wilds[reel].push_back(position.asInt());
                    ++listed;
                    const int row = (stop - position.asInt() + length) % length;
                    EXPECT_LT(row, 3) << "a new wild lands in view";
                }
            }
            EXPECT_EQ(listed, picked);
        }
        shortened += spins.count() < 8;
    }
    EXPECT_GT(shortened, 0);
}

// Spins that a run gains before its last pick of wilds put that pick off as many spins, so that the player plays each
// spin that was shown added: moon01's retrigger, a scatter win of 4 spins, and Sunken Grotto's key, whose pick may add
// one or two, each forced on the first free spin. Spins that the last spin adds are played after it.
TEST_F(ReelFeatureGeneratorsTest, SpinsAddedBeforeTheLastPickOfWildsPutItOffAndAreAllPlayed)
{
    struct Case {
        const char* key;
        const char* forced;
        int spinsOfAScatterWin;
    };
    for (const Case& each :
        {Case{"moon01", "moon01_free_spins_retrigger", 4}, Case{"grotto01", "grotto01_free_spins_trigger_pick", 0}}) {
        const auto addedBy = [&](const DataNode& freeSpin) {
            int added = 0;
            for (const DataNode& won : freeSpin["outcomes"].items())
                added += won["outcome_type"].asString() == "scatter" ? each.spinsOfAScatterWin : 0;
            if (const DataNode* award = mutationOf(freeSpin, "free_spins_award_mutator"))
                added += (*award)["picks"]["pick"]["free_spins_count"].asInt();
            return added;
        };
        int putOff = 0;
        for (int run = 0; run < 20; ++run) {
            const Spin spin = playForced(each.key, each.forced);
            const Win* bonus = bonusWinOf(spin);
            ASSERT_TRUE(bonus);
            const List<DataNode>& spins = bonus->bonus["outcomes"].items();
            // The run's spins as the player is shown them: its 8, and those that its spins add.
            int shown = 8;
            int addedBeforeTheLastPick = 0;
            bool hasEnded = false;
            for (int index = 0; index < spins.count(); ++index) {
                if (!hasEnded && spins[index]["mutations"][0]["picks"]["pick"]["last_spin"].asBool()) {
                    hasEnded = true;
                    EXPECT_TRUE(index + 1 <= shown && index + 1 >= shown - 2)
                        << each.key << ": the last pick, on spin " << index + 1 << " of " << shown
                        << ", ends the run at most two spins early";
                    shown = index + 1;
                }
                if (!hasEnded)
                    addedBeforeTheLastPick += addedBy(spins[index]);
                shown += addedBy(spins[index]);
            }
            EXPECT_TRUE(hasEnded);
            EXPECT_EQ(spins.count(), shown) << each.key << ": every spin shown added is played";
            EXPECT_TRUE(spins.back()["mutations"][0]["picks"]["pick"]["last_spin"].asBool());
            putOff += addedBeforeTheLastPick > 0;
        }
        EXPECT_GT(putOff, 0) << each.key;
    }
}

// Sunken Grotto's key opens a pick of more spins, a multiplier on the spins to come or credits, and a new multiplier
// takes the place of the one in play: each is drawn above it, so a key never turns the badge down, and once it stands
// at its most, 3X, no key offers a multiplier. What each pick left behind would have been is drawn alike.
TEST_F(ReelFeatureGeneratorsTest, AKeysMultiplierIsAboveTheOneInPlay)
{
    int raisedAgain = 0;
    for (int run = 0; run < 40; ++run) {
        const Spin spin = playForced("grotto01", "grotto01_free_spins_trigger_pick");
        const Win* bonus = bonusWinOf(spin);
        ASSERT_TRUE(bonus);
        int64_t inPlay = 1;
        for (const DataNode& freeSpin : bonus->bonus["outcomes"].items()) {
            const DataNode* award = mutationOf(freeSpin, "free_spins_award_mutator");
            if (!award)
                continue;
            List<DataNode> offered = (*award)["picks"]["reveals"].items();
            offered.push_back((*award)["picks"]["pick"]);
            for (const DataNode& each : offered) {
                if (const int64_t rest = each["multiply_rest"].asLong(); rest > 0)
                    EXPECT_GT(rest + 1, inPlay) << "a key offers " << rest + 1 << "X where " << inPlay << "X stands";
            }
            if (const int64_t rest = (*award)["picks"]["pick"]["multiply_rest"].asLong(); rest > 0) {
                raisedAgain += inPlay > 1;
                inPlay = rest + 1;
            }
        }
    }
    EXPECT_GT(raisedAgain, 0) << "no key raised a multiplier already in play";
}

TEST_F(ReelFeatureGeneratorsTest, ASunTouchedSymbolPaysAsTheWildForItsSpinOrForTheRestOfTheFreeSpins)
{
    for (int run = 0; run < 20; ++run) {
        const Spin spin = playForced("ani04", "ani04_sun_touch");
        const DataNode& first = spin.extras["mutations"][0];
        const std::string symbol = first["replace_symbol"].asString();
        ASSERT_FALSE(symbol.empty()) << "the first mutation names the symbol";
        EXPECT_TRUE(spin.grid.cellsShowing(symbol).empty());
        for (const Cell& cell : spin.landed.cellsShowing(symbol))
            EXPECT_EQ(spin.grid.at(cell).name, "WD");
        int64_t paid = 0;
        for (const Win& win : spin.mode.winsOf(spin.grid, spin.winMultiplier))
            paid += win.total();
        int64_t booked = 0;
        for (const Win& win : spin.wins)
            booked += win.bonus.isNull() ? win.total() : 0;
        EXPECT_EQ(booked, paid) << "paid on the grid with the wilds";
    }

    // In the free spins each new symbol joins those before it, and all of them stay wild to the end of the run.
    const Spin paid = playForced("ani04", "free_spins");
    const auto bonus = std::ranges::find_if(paid.wins, [](const Win& win) { return !win.bonus.isNull(); });
    ASSERT_NE(bonus, paid.wins.end());
    List<std::string> wild;
    for (const DataNode& freeSpin : bonus->bonus["outcomes"].items()) {
        for (const DataNode& mutation : freeSpin["mutations"].items()) {
            const std::string symbol = mutation["replace_symbol"].asString();
            EXPECT_FALSE(wild.contains(symbol)) << "a symbol is chosen once a run";
            wild.push_back(symbol);
        }
    }
    EXPECT_FALSE(wild.empty());
}

TEST_F(ReelFeatureGeneratorsTest, GrownReelsStopOnTheirTallStripsAndTheMutationGivesEveryHeightUpToTheLast)
{
    const Machine& machine = world.machine("bb01");
    const std::map<std::string, List<std::string>> strips = stripsOf(machine);
    ASSERT_TRUE(strips.contains("bb01_reelstrip_bg_1")) << "the plain strips that the client restores";
    for (int run = 0; run < 20; ++run) {
        const Spin spin = playForced("bb01", "bb01_beanstalks");
        const DataNode outcome = spin.toOutcome();
        const DataNode& mutation = outcome["mutations"][0];
        ASSERT_EQ(mutation["type"].asString(), "symbol_random_reel_expander");
        int last = -1;
        for (int reel = 0; reel < 5; ++reel) {
            const int rows = spin.landed.rowCount(reel);
            if (rows != 3)
                last = reel;
            if (mutation.has("reel_" + std::to_string(reel)))
                EXPECT_EQ(mutation["reel_" + std::to_string(reel)].asInt(), rows);
        }
        ASSERT_GE(last, 1);
        EXPECT_FALSE(mutation.has("reel_" + std::to_string(last + 1)));
        for (int reel = 0; reel <= last; ++reel)
            EXPECT_TRUE(mutation.has("reel_" + std::to_string(reel))) << "no gap before the last grown reel";

        // A grown reel shows its tall strip upward from its stop, as the client reads it.
        const List<std::string>& tall = strips.at("bb01_reelstrip_tall_" + std::to_string(last + 1));
        const int stop = outcome["reel_stops"][last].asInt();
        for (int row = 0; row < spin.landed.rowCount(last); ++row)
            EXPECT_EQ(spin.landed.at({last, row}).name, tall[(stop - row + tall.count()) % tall.count()]);
        EXPECT_EQ(outcome["debug_symbols"][last].size(), spin.landed.rowCount(last));
    }
}

} // namespace standin

namespace standin {

TEST_F(ReelFeatureGeneratorsTest, ACollectionKeepsEachNewSymbolUntilTheSetWinsItsBonusAtTheBetsThatCollectedIt)
{
    const Machine& machine = world.machine("lis01");
    const List<std::string> set{"B1", "B2", "B3", "B4"};
    const auto held = [this] {
        List<std::string> names;
        for (const DataNode& name : memory.get("lis01_bonus_symbol_accumulation").items())
            names.push_back(name.asString());
        return names;
    };
    // Unforced spins only ever add symbols that are not yet held, one a reel, and say which they were.
    int collecting = 0;
    for (; collecting < 200 && held().count() < 3; ++collecting) {
        const List<std::string> before = held();
        Round round{.dice = world.dice, .memory = memory};
        const Spin spin = machine.play(round);
        const DataNode outcome = spin.toOutcome();
        if (held() == before || held().empty())
            continue;
        const DataNode& landed = outcome["reevaluations"][0]["anticipation_info"]["symbols"];
        ASSERT_EQ(outcome["reevaluations"][0]["type"].asString(), "bonus_symbol_accumulation");
        EXPECT_EQ(held().count(), before.count() + static_cast<int>(landed.members().size()));
        for (const auto& [reel, name] : landed.members()) {
            EXPECT_FALSE(before.contains(name.asString())) << name.asString() << " was held already";
            EXPECT_TRUE(spin.grid.shows(std::stoi(reel) - 1, name.asString()));
        }
        EXPECT_FALSE(outcome["reevaluations"][0].has("bet_multiplier")) << "only the spin that completes the set";
    }
    ASSERT_GE(held().count(), 1);

    // Forced, the rest of the set lands; the spin wins the bonus, paid at the average bet of the spins that collected
    // the set, and the set starts again.
    const int missing = set.count() - held().count();
    Round round{.dice = world.dice, .memory = memory, .betMultiplier = 100};
    machine.force(round, "bonus_symbol_accumulation");
    const Spin spin = machine.play(round);
    const DataNode outcome = spin.toOutcome();
    const DataNode& reevaluation = outcome["reevaluations"][0];
    const int64_t spins = collecting + 1;
    EXPECT_EQ(reevaluation["bet_multiplier"].asLong(), (collecting + 100 + spins / 2) / spins);
    EXPECT_EQ(static_cast<int>(reevaluation["anticipation_info"]["symbols"].members().size()), missing)
        << "each missing symbol lands once";
    EXPECT_TRUE(held().empty());
    // The set's bonus is the portal, told in the reevaluation that completes it.
    EXPECT_TRUE(std::ranges::none_of(spin.wins, [](const Win& win) { return win.bonus.isObject(); }));
    EXPECT_EQ(reevaluation["bonus_games"][0]["bonus_game"].asString(), "lis01_portal");
    DataNode event = machine.describeStart(memory);
    EXPECT_TRUE(event["bonus_symbols"].items().empty());
}

// A set collected at the smallest bet would otherwise be finished at the largest: its bonus is paid at the average bet
// of the spins that collected it, to the nearest whole multiplier, and the spin's own wins at the spin's. The purse of
// pearls that the portal may lead to is a prize of the reels, which the client pays at the spin's bet.
TEST_F(ReelFeatureGeneratorsTest, ACollectionsBonusIsPaidAtTheAverageBetOfTheSpinsThatCollectedIt)
{
    struct Paid {
        int64_t betMultiplier = 0;
        int64_t credits = 0;
        int64_t atTheirBet = 0;
    };
    // The same dice each time, so that only the bets differ.
    const auto play = [](const List<int64_t>& collecting, int64_t completing, const char* bonus) {
        World fresh{options().contentFolder, "", 7, options().clock};
        const Machine& machine = fresh.machine("lis01");
        DataNode kept;
        for (const int64_t bet : collecting) {
            Round round{.dice = fresh.dice, .memory = kept, .betMultiplier = bet};
            machine.force(round, "loss");
            machine.play(round);
        }
        Round round{.dice = fresh.dice, .memory = kept, .betMultiplier = completing};
        machine.force(round, bonus);
        const Spin spin = machine.play(round);
        EXPECT_EQ(spin.paid(), spin.credits() * completing + spin.creditsAtTheirBet);
        return Paid{
            spin.toOutcome()["reevaluations"][0]["bet_multiplier"].asLong(), spin.credits(), spin.creditsAtTheirBet};
    };
    struct Case {
        List<int64_t> collecting;
        int64_t completing;
        int64_t paidAt;
    };
    const Case cases[] = {
        {{1, 1, 1, 1, 1, 1, 1, 1, 1}, 100, 11},
        {{100, 100, 100}, 1, 75},
        {{2, 3}, 3, 3},
        {{}, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completing);
        const Paid atOne = play(List<int64_t>(c.collecting.count(), 1), 1, "lis01_challenge");
        ASSERT_GT(atOne.atTheirBet, 0);
        const Paid paid = play(c.collecting, c.completing, "lis01_challenge");
        EXPECT_EQ(paid.betMultiplier, c.paidAt);
        EXPECT_EQ(paid.atTheirBet, atOne.atTheirBet * c.paidAt);
        EXPECT_EQ(paid.credits, atOne.credits) << "the spin's own wins, for a bet of 1";
    }
    const Paid purseAtOne = play({1, 1, 1}, 1, "lis01_credit_bonus");
    const Paid purse = play({1, 1, 1}, 100, "lis01_credit_bonus");
    EXPECT_EQ(purse.betMultiplier, 100);
    EXPECT_EQ(purse.atTheirBet, 0);
    EXPECT_EQ(purse.credits, purseAtOne.credits);
}

TEST_F(ReelFeatureGeneratorsTest, TheMultiplierReelsMiddleSymbolMultipliesTheLineWinsAsTheClientAddsThemUp)
{
    // genie01: the fifth reel's middle row multiplies every line win by the number in its name, "W8" by 8.
    const std::map<std::string, int64_t> numbers = {{"W2", 2}, {"W3", 3}, {"W5", 5}, {"W8", 8}, {"W10", 10}};
    std::map<int64_t, int> seen;
    for (int run = 0; run < 600; ++run) {
        Round round{.dice = world.dice, .memory = memory};
        const Spin spin = world.machine("genie01").play(round);
        const std::string middle = spin.grid.at({4, 1}).name;
        const int64_t factor = numbers.contains(middle) ? numbers.at(middle) : 1;
        const DataNode outcome = spin.toOutcome();
        ASSERT_EQ(outcome["bonus_multiplier"].asLong(-1), factor - 1) << middle;

        // The client pays each line its credits times its multiplier times one more than the bonus multiplier.
        int64_t paid = 0;
        for (const DataNode& win : outcome["outcomes"].items()) {
            const bool isLine = win["outcome_type"].asString() == "line";
            paid += win["credits"].asLong() * win["multiplier"].asLong(1) * (isLine ? factor : 1);
        }
        const bool hasBonus = std::ranges::any_of(spin.wins, [](const Win& win) { return !win.bonus.isNull(); });
        if (spin.wins.empty() || hasBonus)
            continue;
        ++seen[factor];
        EXPECT_EQ(spin.credits(), paid) << middle;
    }
    EXPECT_GT(seen.size(), 2U) << "several multipliers paid";
}

TEST_F(ReelFeatureGeneratorsTest, TheCycloneKeysStopsLandALineWinOrNoneAndBothReshuffle)
{
    // dead01's two developer keys ask for its cyclone's tier at stops one reel step apart: the first must show a line
    // win before the deal, so that the wins roll up first, and the second none, so that the deal starts at once.
    const Machine& machine = world.machine("dead01");
    struct Case {
        List<int> stops;
        bool wins;
    };
    for (const Case& key : {Case{{1, 2, 3, 2, 1}, true}, Case{{1, 2, 4, 2, 1}, false}}) {
        SCOPED_TRACE(key.wins ? "with a line" : "without a line");
        Round round{.dice = world.dice, .memory = memory};
        machine.forceTier(round, 687);
        round.forcedStops = key.stops;
        const Spin spin = machine.play(round);
        const DataNode outcome = spin.toOutcome();
        EXPECT_EQ(outcome["reel_stops"], DataNode(key.stops));
        EXPECT_EQ(outcome["outcomes"].size() > 0, key.wins);
        for (const DataNode& win : outcome["outcomes"].items())
            EXPECT_EQ(win["outcome_type"].asString(), "line");
        EXPECT_TRUE(spin.triggered.empty());
        ASSERT_EQ(outcome["reevaluations"].size(), 1);
        EXPECT_EQ(outcome["reevaluations"][0]["type"].asString(), "symbol_shuffle");
    }
}

} // namespace standin
