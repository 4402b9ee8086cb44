#include "standin/slots/Machine.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "standin/core/Refusal.h"
#include "standin/core/World.h"
#include "standin/slots/ReelMode.h"
#include "standin/slots/Round.h"
#include "standin/slots/Simulation.h"
#include "tests/standin/WireClient.h"
#include "tests/support/TieredRecipes.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace standin {

const DataNode* findWith(const DataNode& node, std::string_view key, const DataNode& value);

namespace {

const DataNode& itemWith(const DataNode& list, std::string_view key, const DataNode& value)
{
    for (const DataNode& item : list.items()) {
        if (item[key] == value)
            return item;
    }
    throw Fault("Nothing has the " + std::string(key) + " " + value.toText());
}

/// What a client adds up for a spin and its free spins, from the pay tables alone.
int64_t clientSum(const DataNode& gameData, const DataNode& spin)
{
    const DataNode& payTable = itemWith(gameData["pay_tables"], "key_name", spin["pay_table"]);
    int64_t sum = 0;
    for (const DataNode& win : spin["outcomes"].items()) {
        const bool isScatter = win["outcome_type"].asString() == "scatter";
        const DataNode& entry = itemWith(payTable[isScatter ? "scatter_wins" : "line_wins"], "id", win["win_id"]);
        sum += entry["credits"].asLong() * (isScatter ? 1 : win["multiplier"].asLong());
        for (const DataNode& freeSpin : win["outcomes"][0]["outcomes"].items())
            sum += clientSum(gameData, freeSpin);
    }
    return sum;
}

/// What a spin's lines win, at the bet, before any bonus.
int64_t lineWins(const DataNode& spin)
{
    int64_t won = 0;
    for (const DataNode& win : spin["outcomes"].items()) {
        if (win["outcome_type"] == DataNode("line"))
            won += win["credits"].asLong() * win["multiplier"].asLong();
    }
    return won;
}

/// The bonuses that a spin has won, each of which the server pays.
int bonusesWonOn(const Spin& spin)
{
    return static_cast<int>(std::ranges::count_if(spin.wins, [](const Win& win) { return !win.bonus.isNull(); }));
}

} // namespace

class MachineTest : public StandInTest {
protected:
    /// The plain machine with some of its record changed.
    Machine& variant(const char* changes)
    {
        ++variantCount;
        DataNode overlay;
        DataNode& record = overlay["machines"][key()] = world.content.machines()["orchard01"];
        record.merge(DataNode::parse(changes));
        world.overrideTables(overlay);
        server.overrideTables(overlay);
        return world.machine(key());
    }

    std::string key() const { return "variant0" + std::to_string(variantCount); }

    /// Logs in under a level table of a single level, and answers the variant's game data.
    DataNode logInAndFetchGameData()
    {
        server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"max_level": 1}}})"));
        client.logIn();
        return client.get("/games/" + key() + "_data.dat").json();
    }

    /// The outcome of a spin at three times the bet that wins the variant's bonus "rounds".
    DataNode spinTheRounds()
    {
        server.force(key(), "rounds");
        return eventOf(client.act("slots_spin15", DataNode::object({{"game", key()}, {"flat_wager_amount", 3000}})),
            "slots_outcome");
    }

    /// A spin that won the variant's bonus "rounds": the credits before it, its outcome and the bonus in it.
    struct RoundsSpin {
        int64_t before = 0;
        DataNode outcome;
        DataNode bonus;
    };

    RoundsSpin spinTheRoundsBonus()
    {
        RoundsSpin spin{server.credits(), spinTheRounds()};
        const DataNode* bonus = findWith(spin.outcome, "bonus_game", DataNode("rounds"));
        if (!bonus)
            throw Fault("The spin carries no bonus \"rounds\": " + spin.outcome.toText());
        spin.bonus = *bonus;
        return spin;
    }

    /// Plays the variant's board of cards `games` times and checks that each game books, at three times the bet,
    /// what `oracle` adds up from the board's pay table and the picks that the player made.
    template <typename Oracle>
    void expectBoardsBooked(int games, Oracle oracle, const char* payTableType = "pickem")
    {
        const DataNode gameData = logInAndFetchGameData();
        const DataNode& tables = itemWith(gameData["bonus_game_pay_tables"], "key_name", DataNode(payTableType));
        for (int game = 0; game < games; ++game) {
            const auto [before, outcome, bonus] = spinTheRoundsBonus();
            const DataNode& paytable = itemWith(tables["pay_tables"], "key_name", bonus["bonus_game_pay_table"]);
            board = bonus["outcomes"][0];
            bonusOutcome = bonus;
            const int64_t win = oracle(paytable, board["picks"]);
            int64_t lines = lineWins(outcome);
            EXPECT_EQ(server.credits() - before, 3 * (win + lines) - 3000) << bonus.toText();
        }
    }

    /// Prices the free spins `bonus` of the machine `key`, whose record `recordFor` makes for each of three sets of
    /// dice of the features before the one priced over them, and expects one price whatever the dice. Each is priced on
    /// the first one's line pays, since a price counts hits of the table.
    template <typename RecordFor>
    void expectPricedAlikeWhateverTheirDice(const std::string& key, const std::string& bonus, RecordFor recordFor)
    {
        std::optional<LinePays> ruler;
        List<double> prices;
        for (int dice = 0; dice < 3; ++dice) {
            DataNode overlay;
            overlay["machines"][key] = recordFor(dice);
            world.overrideTables(overlay);
            const Machine& machine = world.machine(key);
            if (!ruler)
                ruler = machine.linePays();
            Expectation expected;
            machine.bonusNamed(bonus)->expect(expected, 1);
            prices.push_back(
                ruler->expectedCredits(expected) / static_cast<double>(machine.baseWager()) + expected.otherReturn);
        }
        const auto [least, most] = std::ranges::minmax(prices);
        EXPECT_NEAR(least, most, 1e-6) << "The free spins were priced at " << least << " to " << most << " bets";
    }

    World world{options().contentFolder, "", 1, options().clock};
    int variantCount = 0;
    /// The board whose picks the oracle is pricing, for an oracle that reads its reveals too.
    DataNode board;
    DataNode bonusOutcome;
};

TEST_F(MachineTest, APlainMachineReturnsMostOfItsBetsOverAMillionSpins)
{
    const Simulation result = Simulation::run(world.machine("orchard01"), world.dice, 1'000'000);
    EXPECT_NEAR(result.returned, 0.94, 0.04);
    EXPECT_NEAR(result.spinsBetween("orchard01_free_spins"), 100, 50);
}

TEST_F(MachineTest, EveryMachineReturnsASaneShareOfItsBets)
{
    // Few spins keep this quick, so the band is wide; a machine that pays far more than it takes still falls out.
    for (const auto& [key, record] : world.content.machines().members()) {
        Dice dice = Dice::seededBy(key);
        EXPECT_NEAR(Simulation::run(world.machine(key), dice, 8'000).returned, 0.95, 0.3) << key;
    }
}

namespace {

/// The paths of every number in a tree that is not a whole one.
void collectFractions(const DataNode& node, const std::string& path, List<std::string>& found)
{
    if (node.isNumber() && !node.isInteger())
        found.push_back(path + " = " + node.toText());
    for (const auto& [key, value] : node.members())
        collectFractions(value, path + "." + key, found);
    for (int item = 0; item < node.items().count(); ++item)
        collectFractions(node.items()[item], path + "[" + std::to_string(item) + "]", found);
}

} // namespace

// The client multiplies every figure of an outcome and of a data file by the bet's multiplier, the wager over the
// smallest of its set, as the server does its pay: so every figure is a whole credit at every bet of the ladder only
// while each wager is a whole multiple of the smallest and each figure sent is whole. Every feature and bonus of every
// machine is forced at each bet that opens other features, so that no generator sends a fraction of a credit.
TEST_F(MachineTest, EveryMachineSendsWholeCreditsAtEveryBetOfItsLadder)
{
    for (const auto& [key, record] : world.content.machines().members()) {
        const Machine& machine = world.machine(key);
        const DataNode& wagers = world.content.globalItem("wager_sets", MachineRecord(key, world.content).wagerSet());
        for (const DataNode& wager : wagers["wagers"].items())
            EXPECT_EQ(wager["wager"].asLong() % machine.baseWager(), 0) << key << " offers " << wager.toText();
        List<std::string> found;
        collectFractions(machine.gameData, key + "_data", found);
        List<int64_t> bets;
        for (const int64_t multiplier : machine.betMultipliers()) {
            if (!bets.contains(machine.playsAsAt(multiplier)))
                bets.push_back(machine.playsAsAt(multiplier));
        }
        for (const std::string& name : machine.generatorNames()) {
            for (const int64_t bet : bets) {
                DataNode memory;
                Dice dice = Dice::seededBy(key + " " + name + " " + std::to_string(bet));
                Round round{.dice = dice, .memory = memory, .betMultiplier = bet};
                machine.force(round, name);
                collectFractions(machine.play(round).toOutcome(), formatText("{0} at x{1}", name, bet), found);
            }
        }
        EXPECT_THAT(found, testing::IsEmpty()) << key;
    }
}

namespace {

/// How a new player's first spins in a machine meet its bonuses, over many players.
struct FirstSpins {
    /// The share of players whose first spins bring a bonus game or free spins.
    double meetingABonus = 0;
    /// The mean number of paid spins before the first, counting a player who met none at the spins played.
    double spinsToTheFirst = 0;
    /// For each bonus that the spins brought, the share of players who met that one.
    std::map<std::string, double> meetingEach;
};

FirstSpins playFirstSpins(const Machine& machine, int players, int spins)
{
    FirstSpins result;
    for (int player = 0; player < players; ++player) {
        Dice dice = Dice::seededBy(machine.key() + "/" + std::to_string(player));
        DataNode memory;
        int firstMet = 0;
        std::set<std::string> met;
        // A player plays on past the first bonus, so that each of the machine's bonuses is counted as he meets it.
        for (int spin = 1; spin <= spins; ++spin) {
            Round round{.dice = dice, .memory = memory};
            (void)machine.play(round);
            for (const std::string& name : round.played) {
                if (!machine.bonusNamed(name))
                    continue;
                met.insert(name);
                firstMet = firstMet == 0 ? spin : firstMet;
            }
        }
        result.meetingABonus += firstMet > 0;
        result.spinsToTheFirst += firstMet > 0 ? firstMet : spins;
        for (const std::string& name : met)
            result.meetingEach[name] += 1.0 / players;
    }
    result.meetingABonus /= players;
    result.spinsToTheFirst /= players;
    return result;
}

} // namespace

// A new player tries the machines that the lobby opens first, and each of the first ten levels shows off one more with
// "NEW MACHINE!"; a bonus game or free spins within the first hundred spins is what makes a machine more than its
// reels: most players meet one there, more than half whichever machine they chose and eight in ten over them all, and
// each machine still returns what a machine should, never more than it takes.
TEST_F(MachineTest, MostNewPlayersMeetABonusInTheirFirstHundredSpinsOfTheMachinesThatTheFirstTenLevelsOpen)
{
    // Candy Parade's own families are its lollipop, chocolate and frosting respins of the base game; its free spins
    // swing so widely that at one spin in 40 to 90 its return strays from 81 % to 97 % with where the triggers fall on
    // its strips, so they keep their one in 200 and a third of its players meet them.
    const std::map<std::string, double> fewerMeetOne = {{"gen08", 0.3}};
    std::string table;
    double meeting = 0;
    int machines = 0;
    for (const auto& [key, data] : world.content.machines().members()) {
        const MachineRecord record(key, world.content);
        if (record.unlockLevel() > 10 || record.vipLevel())
            continue;
        const Machine& machine = world.machine(key);
        const FirstSpins first = playFirstSpins(machine, 1000, 100);
        Dice dice = Dice::seededBy(key);
        const double returned = Simulation::run(machine, dice, 200'000).returned;
        std::string each;
        for (const auto& [name, share] : first.meetingEach)
            each += formatText(", {0} {1:P1}", name, share);
        const std::string row =
            formatText("{0} (level {1}): {2:P1} meet one{3}, {4:F1} spins to the first; returns {5:P2}\n", key,
                record.unlockLevel(), first.meetingABonus, each, first.spinsToTheFirst, returned);
        table += row;
        EXPECT_NEAR(returned, 0.945, 0.03) << row;
        if (fewerMeetOne.contains(key)) {
            EXPECT_GE(first.meetingABonus, fewerMeetOne.at(key)) << row;
            continue;
        }
        meeting += first.meetingABonus;
        ++machines;
        EXPECT_GE(first.meetingABonus, 0.55) << row;
    }
    ASSERT_GE(machines, 17)
        << "The lobby opens a row of machines to a new player, and each level up to the tenth more.";
    EXPECT_GE(meeting / machines, 0.8) << table;
    RecordProperty("machines", table);
}

// A tumble's refills bring bonus symbols onto the grid beside those that the stops show, so the strips leave room for
// them: the bonuses of a tumbling machine come together about as often as its record asks, within the steps of whole
// symbols on the strips, as any other machine's do, where they came a fifth to two thirds more often.
TEST_F(MachineTest, BonusesThatRefillsBringInComeAsOftenAsTheirRecordsAsk)
{
    int machines = 0;
    for (const auto& [key, record] : world.content.machines().members()) {
        const auto isTumble = [](const DataNode& feature) { return feature["type"] == DataNode("tumble"); };
        if (!std::ranges::any_of(record["features"].items(), isTumble))
            continue;
        ++machines;
        Dice dice = Dice::seededBy(key);
        const Simulation result = Simulation::run(world.machine(key), dice, 100'000);
        double asked = 0;
        double played = 0;
        for (const DataNode& bonus : record["bonuses"].items()) {
            asked += result.spins / bonus["every"].asDouble(100);
            played += result.timesPlayed.at(bonus["name"].asString(key + "_" + bonus["type"].asString()));
        }
        EXPECT_NEAR(played / asked, 1, 0.2) << key;
    }
    EXPECT_GE(machines, 5);
}

// Only the machines used last stay built between requests; one let go is made again from its record, alike.
TEST_F(MachineTest, AMachineLetGoBetweenRequestsIsMadeAgainAlike)
{
    const List<std::string> keys = server.machineKeys();
    std::string first;
    world.transact([&] { first = world.machine(keys[0]).gameData.toText(); });
    for (int i = 1; i <= 6; ++i)
        world.transact([&] { world.machine(keys[i]); });
    world.transact([&] { EXPECT_EQ(world.machine(keys[0]).gameData.toText(), first); });
}

TEST_F(MachineTest, PaysAreScaledToAnyGrid)
{
    for (const char* changes :
        {
            R"({"bonuses": [], "grid": {"rows": [3, 4, 5, 4, 3], "ways": true}})",
            R"({"bonuses": [], "grid": {"rows": 4, "lines": 40, "pays_from": "both"}, "strips": {"counts": {"WD": [0, 3, 3, 3, 0]}}})",
            R"({"bonuses": [], "grid": {"reels": 3, "lines": 5, "independent": true}, "strips": {"tall": {"M1": 2}}})",
        }) {
        EXPECT_NEAR(Simulation::run(variant(changes), world.dice, 40'000).returned, 0.94, 0.07) << changes;
    }
}

// What a refill, a wheel's multiplier of its own win or a bonus's multiplier of the board that led to it pays is worth
// what the line pays or the board come to, so each is priced by playing it. Priced by a sum of slices or a `share`
// alone, each of these returned 110 % to 124 %.
TEST_F(MachineTest, WinsThatGrowWithWhatCameBeforeArePricedSoThatTheMachineReturnsItsMark)
{
    for (const char* changes : {
             R"({"grid": {"ways": true}, "features": [{"type": "tumble"}]})",
             R"({"features": [{"type": "tumble"}], "bonuses": [{"type": "free_spins", "every": 60, "spins": 8,
                "features": [{"type": "tumble"}]}]})",
             R"({"bonuses": [{"type": "wheel", "every": 40, "multiplies": "own_win", "rounds": [
                [{"bets": 2, "continue": true}, {"bets": 4, "continue": true},
                    {"multiplier": 1, "continue": true, "weight": 0.3}, {"bets": 0, "weight": 0.3}],
                [{"bets": 3, "continue": true}, {"bets": 6, "continue": true},
                    {"multiplier": 1, "continue": true, "weight": 0.3}, {"bets": 0, "weight": 0.3}],
                [10, 20, 40]]}]})",
             R"({"bonuses": [{"type": "pickem", "every": 40, "items": 12, "prizes": [2, 3, 5], "groups": [
                {"code": "LOOT", "count": 3, "worth": 2, "ends_after": 3, "leads_to": {"type": "wheel",
                    "name": "loot_sacks", "slices": [{"bets": 15, "weight": 2}, {"multiplier": 2, "weight": 2},
                    {"multiplier": 3, "weight": 1}]}},
                {"code": "END", "ends": true, "worth": 1}]}]})",
         }) {
        EXPECT_NEAR(Simulation::run(variant(changes), world.dice, 200'000).returned, 0.945, 0.03) << changes;
    }
}

// A wheel that pays only its last spin ends in whichever round its turns run out, so its price follows each round's
// chance of being the last. Priced by its last round's slices alone, this one returned 40 %, and Clocktower Climb
// (`wow03`) 91.0 % over two million spins.
TEST_F(MachineTest, AWheelThatPaysItsLastSpinIsPricedByTheRoundInWhichItEnds)
{
    const Machine& machine = variant(R"({"bonuses": [{"type": "wheel", "every": 40, "pays": "last", "rounds": [
        [2, {"bets": 3, "continue": true}, 4, {"bets": 5, "continue": true}],
        [6, {"bets": 8, "continue": true}, 10, 12], [20, 30, 40, 50]]}]})");
    EXPECT_NEAR(Simulation::run(machine, world.dice, 300'000).returned, 0.945, 0.02);
}

// Respins, second deals, a multiplier of the spin's win, reels in front and wilds kept for the run pay what the line
// pays come to, so each is priced by playing it, and the machine keeps its mark without a `share` in its record.
TEST_F(MachineTest, FeaturesThatPayByTheLinesArePricedByPlayingThem)
{
    for (const char* changes : {
             R"({"features": [{"type": "reshuffle", "every": 6}]})",
             R"({"features": [{"type": "bonus_pools", "every": 4, "multipliers": [3, 5]}]})",
             R"({"features": [{"type": "sticky_respins", "every": 30}]})",
             R"({"features": [{"type": "trigger_wilds", "every": 8, "most": 6}]})",
             R"({"grid": {"layers": [{"reels": 3, "starting_reel": 1, "strips": {"counts": {"WD": 2}}}]},
                "features": [{"type": "layers"}], "bonuses": []})",
             R"({"bonuses": [{"type": "free_spins", "every": 60, "spins": 8, "features": [
                {"type": "lasting_wilds", "every": 4, "reels": [2, 3, 4]},
                {"type": "sticky_wilds", "wilds_per_multiplier": 3}]}]})",
             R"({"bonuses": [{"type": "free_spins", "every": 60, "spins": 8, "features": [
                {"type": "spin_pick"}]}]})",
             // Priced by a share that they did not give, these returned 134.7 %, 111.6 %, 103.3 % and 160.2 % over a
             // million spins.
             R"({"theme": {"symbols": {"SC": "⭐"}}, "features": [{"type": "amassing_respins", "every": 12}]})",
             R"({"grid": {"ways": true}, "features": [{"type": "reel_expansion", "every": 4, "most": 3}]})",
             R"({"grid": {"independent": true}, "bonuses": [{"type": "free_spins", "every": 60, "spins": 8,
                "strips": {"counts": {"M4": 8}}, "features": [{"type": "mutating_stickies"}]}]})",
             R"({"theme": {"symbols": {"TW": "🌀"}}, "bonuses": [{"type": "free_spins", "every": 60, "spins": 8,
                "strips": {"counts": {"TW": 1}}, "features": [{"type": "trigger_pick"}]}]})",
         }) {
        EXPECT_NEAR(Simulation::run(variant(changes), world.dice, 300'000).returned, 0.945, 0.03) << changes;
    }
}

// Wilds kept for the run make its last spins the richest, and those are the spins that a retrigger adds, so the run
// is priced as the retriggers lengthen it. Priced over runs of the bonus's own length, Golden Vault's gold bars with
// their padlocks' retrigger returned 118.2 % over two million spins, and this machine 116.2 % over a million.
TEST_F(MachineTest, WildsKeptForTheRunArePricedOverTheSpinsThatARetriggerAdds)
{
    const Machine& machine = variant(R"({"bonuses": [{"type": "free_spins", "every": 55, "spins": 8,
        "strips": {"counts": {"WD": [0, 3]}}, "features": [{"type": "sticky_wilds", "spins_per_lock": 1,
        "most_added_spins": 2}, {"type": "retrigger", "spins": 4}]}]})");
    EXPECT_NEAR(Simulation::run(machine, world.dice, 1'000'000).returned, 0.945, 0.03);
}

// Respins of stacked reels pay very unevenly from one spin to the next, so their price is played until it is known
// closely: one machine whose respins are priced on the dice of four names sizes its line pays alike each time. Priced
// over the usual spins, the four tables stood 2.6 % apart, and Morning Meadow returned 91.3 % where its mark is
// 94.5 %.
TEST_F(MachineTest, StackedStickyRespinsArePricedAlikeWhateverTheirDice)
{
    List<double> scales;
    for (int dice = 0; dice < 4; ++dice) {
        // The respins are priced on dice of their name, and the strips laid on those of the machine's key.
        DataNode overlay;
        DataNode& record = overlay["machines"]["meadow_alike"] = world.content.machines()["orchard01"];
        record.merge(DataNode::parse(formatText(R"({{"strips": {{"stacks": {{"M1": 3, "M2": 3, "M3": 3, "M4": 3}}}},
            "features": [{{"type": "sticky_respins", "name": "respins{0}", "every": 45, "reels": [3, 4]}}],
            "bonuses": [{{"type": "free_spins", "name": "meadow_alike_free_spins", "every": 150, "spins": 8}}]}})",
            dice)));
        world.overrideTables(overlay);
        const Machine& machine = world.machine("meadow_alike");
        double scale = 0;
        for (int rank = 0; rank < machine.symbols.paying.count(); ++rank) {
            for (int run = 3; run <= 5; ++run)
                scale += static_cast<double>(machine.linePays().credits(rank, run));
        }
        scales.push_back(scale);
    }
    const auto [fewest, most] = std::ranges::minmax(scales);
    EXPECT_LT(most / fewest, 1.015) << fewest << " to " << most;
}

// Sunken Grotto's key multiplies the rest of a run rich in the wilds picked before each spin, so what its runs pay
// strays far from one set of dice to the next. Priced against runs played without it, it added the strays of those
// runs and of the wilds' own price to its own. Priced over the wilds, the free spins are one measure of the key's runs,
// whatever dice the wilds are priced on.
TEST_F(MachineTest, AFeaturePricedOverThoseBeforeItIsPricedAlikeWhateverTheirDice)
{
    expectPricedAlikeWhateverTheirDice("grotto_alike", "grotto_alike_free_spins", [&](int dice) {
        DataNode record = world.content.machines()["grotto01"];
        DataNode& freeSpins = record["bonuses"][0];
        freeSpins["name"] = "grotto_alike_free_spins";
        freeSpins["features"][0]["name"] = "chests" + std::to_string(dice);
        freeSpins["features"][1]["name"] = "key";
        return record;
    });
}

namespace {

/// Wilds kept for the run priced over the features before it: no machine's feature is both, so a test sizes one. It
/// pays a bet on every spin, and grows over the run so that the retriggers lengthen the runs that price it.
class RunLongCredits : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }
    bool growsOverTheRun() const override { return true; }
    void afterWins(Spin& spin) const override { spin.extraCredits += machine.baseWager(); }

protected:
    bool isPricedOverThoseBefore() const override { return true; }
};

REGISTER_GENERATOR(RunLongCredits, "run_long_credits");

} // namespace

// What the reels and the features before it pay comes off a lengthened feature's runs once they are priced for each
// spin played: taken off before, it was scaled with them, and the free spins' price moved with the chests' dice.
TEST_F(MachineTest, ALengthenedFeaturePricedOverThoseBeforeItIsPricedAlikeWhateverTheirDice)
{
    expectPricedAlikeWhateverTheirDice("lengthened_alike", "lengthened_alike_free_spins", [&](int dice) {
        DataNode record = world.content.machines()["orchard01"];
        record.merge(DataNode::parse(formatText(R"({{"bonuses": [{{"type": "free_spins",
            "name": "lengthened_alike_free_spins", "every": 100, "spins": 8, "features": [
            {{"type": "free_spin_wild_picks", "name": "chests{0}"}}, {{"type": "run_long_credits", "name": "credits"}},
            {{"type": "retrigger", "spins": 4, "every": 8}}]}}]}})",
            dice)));
        return record;
    });
}

// A spotlight that pays three of the reels and reels that open from three to four or five pay other lines than the
// reels' own, so they are priced by playing them. Priced as nothing, Marquee Nights and Canal Gates returned 86.7 %
// and 70.1 % where their `return` was not set off the mark to make up for it.
TEST_F(MachineTest, FeaturesThatPayOtherLinesArePricedByPlayingThem)
{
    for (const char* changes :
        {
            R"({"features": [{"type": "spotlight", "grid": {"reels": 3}}]})",
            R"({"features": [{"type": "reel_size", "layouts": [{"grid": {"reels": 3}}, {"grid": {"reels": 4}, "every": 5},
                {"grid": {"reels": 5}, "every": 9}]}]})",
        }) {
        EXPECT_NEAR(Simulation::run(variant(changes), world.dice, 300'000).returned, 0.945, 0.02) << changes;
    }
}

// A feature that opens from twice the smallest bet is priced there, by play, and the one table of line pays is sized
// halfway between the smallest bet, where it never plays, and the largest, where it does: the two lie as far either
// side of the mark, each as priced. Sized at the smallest bet with the feature left out, Titan Grove returned 94.6 %
// there and 163.2 % at twice it; sized at the largest, its smallest bet came 2.2 points short of the mark, as far as
// the feature's price, and measured 3.1 points short.
TEST_F(MachineTest, AFeatureGatedByTheBetIsPricedAtTheBetsThatItOpensAt)
{
    const Machine& machine = variant(R"({"bonuses": [], "features": [{"type": "wild_reels", "name": "canopy",
        "reels": [2, 3, 4], "most": 1, "every": 170, "checkpoint": 2}]})");
    EXPECT_EQ(machine.playsAsAt(1), 1);
    EXPECT_EQ(machine.playsAsAt(3), 2);
    const double smallest = machine.pricedReturnAt(1);
    const double opened = machine.pricedReturnAt(2);
    EXPECT_NEAR(machine.pricedReturnAt(machine.betMultipliers().back()), opened, 1e-12);
    EXPECT_LT(smallest, opened - 0.015);
    EXPECT_NEAR((smallest + opened) / 2, 0.945, 0.002);
    for (const auto& [bet, priced] : {std::pair{1, smallest}, {2, opened}, {1000, opened}})
        EXPECT_NEAR(Simulation::run(machine, world.dice, 300'000, bet).returned, priced, 0.012) << bet;
}

// A record's pays shape its table, so that machines of the same reels show figures of their own, as Kitchen Cauldron
// and Gemfall Quarry showed the same to the last credit; the scale still brings the table to the machine's return.
TEST_F(MachineTest, ARecordsPaysSetHowItsTableFallsFromSymbolToSymbolAndRisesFromReelToReel)
{
    const auto pays = [](const Machine& machine) {
        std::map<std::pair<std::string, int>, double> credits;
        for (const DataNode& table : machine.gameData["pay_tables"].items()) {
            if (table["key_name"].asString() != machine.gameData["base_pay_table"].asString())
                continue;
            for (const DataNode& win : table["line_wins"].items())
                credits[{win["symbol"].asString(), win["symbol_match_count"].asInt()}] = win["credits"].asDouble();
        }
        return credits;
    };
    for (const auto& [spread, growth] : {std::pair{8.0, 3.0}, {20.0, 2.0}}) {
        SCOPED_TRACE(formatText("spread {0}, growth {1}", spread, growth));
        auto table =
            pays(variant(formatText(R"({{"pays": {{"spread": {0}, "growth": {1}}}}})", spread, growth).c_str()));
        // Within the rounding of the figures.
        const double grows = table[std::pair{std::string("M1"), 4}] / table[std::pair{std::string("M1"), 3}];
        const double spreads = table[std::pair{std::string("M1"), 3}] / table[std::pair{std::string("F9"), 3}];
        EXPECT_NEAR(grows, growth, 0.2 * growth);
        EXPECT_NEAR(spreads, spread, 0.25 * spread);
    }
    EXPECT_NE(pays(world.machine("gen01")), pays(world.machine("quarry01")));
    EXPECT_THROW(variant(R"({"pays": {"growth": 9}})"), Fault);
}

// A gated feature that pays so much that the bets below it would lie more than two points under the mark, or under 92
// %, is refused, naming the bet, as Titan Grove's canopy of one or two wild reels in every 18 spins left its smallest
// bet at 54.6 %.
TEST_F(MachineTest, AFeatureGatedByTheBetThatLeavesTheBetsBelowItTooLowIsRefused)
{
    try {
        variant(
            R"({"features": [{"type": "wild_reels", "reels": [2, 3, 4], "most": 2, "every": 18, "checkpoint": 2}]})");
        ADD_FAILURE() << "the record was taken";
    } catch (const Fault& fault) {
        EXPECT_THAT(fault.what(), testing::HasSubstr("at 1 times the smallest bet"));
    }
}

// Free spins "on reels stacked with" a major group its cells into stacks of three: every reel holds at least as many of
// it as the base game's, where it stands alone, and as many as of any other major. Cut down to whole stacks, a strip
// held one stack of it, fewer than the base game showed.
TEST_F(MachineTest, ReelsStackedWithASymbolHoldNoFewerOfItThanReelsWhereItStandsAlone)
{
    const Machine& machine = variant(R"({"bonuses": [{"type": "free_spins", "name": "lion", "every": 500, "spins": 8,
        "strips": {"stacks": {"M1": 3}}}]})");
    const auto countOf = [](const Strip& strip, const std::string& symbol) {
        return std::ranges::count_if(strip, [&](const Symbol* cell) { return cell->is(symbol); });
    };
    const ReelMode* base = nullptr;
    const ReelMode* stacked = nullptr;
    for (const auto& mode : machine.reelModes())
        (mode->owner ? stacked : base) = mode.get();
    ASSERT_TRUE(base && stacked);
    for (int reel = 0; reel < stacked->reelSet.strips.count(); ++reel) {
        const Strip& strip = stacked->reelSet.strips[reel];
        EXPECT_GE(countOf(strip, "M1"), countOf(base->reelSet.strips[reel], "M1")) << "reel " << reel + 1;
        for (const char* other : {"M2", "M3", "M4"})
            EXPECT_GE(countOf(strip, "M1"), countOf(strip, other)) << "reel " << reel + 1 << ", " << other;
    }
}

// Respins that start when two reels fill with a symbol, as its roll or the reels themselves bring it: the wins of
// reels that the roll moves to the symbol are the feature's, and those of reels that landed full by themselves are the
// reels' own, already counted in their pays. Priced as a roll's, such a machine returned 89.0 % over two million spins.
TEST_F(MachineTest, RespinsThatTheReelsOftenBringThemselvesArePricedOnTheStopsThatBringThem)
{
    const Machine& machine = variant(R"({"strips": {"counts": {"M3": 12}, "stacks": {"M3": 3}}, "bonuses": [],
        "features": [{"type": "mega_wild_respin", "every": 300, "symbol": "M3", "reels": [1, 5], "block": [2, 3, 4],
            "hold": [1, 5], "block_holds": false}]})");
    EXPECT_NEAR(Simulation::run(machine, world.dice, 300'000).returned, 0.945, 0.02);
}

// Respins whose trigger a moved reel brings into view would bring the bonus's symbol with it at times, and a spin
// showing both is drawn again in play, so the trigger goes where it brings none: priced as a bonus won, such spins
// left this machine at 90.8 % over 600,000 spins.
TEST_F(MachineTest, RespinsThatComeUpOftenBesideAFrequentBonusArePricedAsTheyPlay)
{
    const Machine& machine =
        variant(R"({"theme": {"symbols": {"SC": "⭐"}}, "strips": {"counts": {"BN": [3, 3, 12, 3]}},
        "features": [{"type": "amassing_respins", "every": 5, "reels": [3]}],
        "bonuses": [{"type": "free_spins", "spins": 8}]})");
    EXPECT_NEAR(Simulation::run(machine, world.dice, 600'000).returned, 0.945, 0.02);
}

// A last pick of wilds waits for the spins that retriggers add before it, so a run that retriggers often plays them
// all and is priced for them as any run of free spins is.
TEST_F(MachineTest, ARunThatItsLastPickEndsIsPricedForTheSpinsThatRetriggersAddedBeforeIt)
{
    const Machine& machine = variant(R"({"bonuses": [{"type": "free_spins", "every": 60, "spins": 8, "features": [
        {"type": "free_spin_wild_picks", "picks": 3, "fewest": 1, "most": 3}, {"type": "retrigger", "spins": 4,
        "every": 30}]}]})");
    EXPECT_NEAR(Simulation::run(machine, world.dice, 300'000).returned, 0.945, 0.02);
}

// Wilds carried or folded from one game into another are priced by playing them, and a bonus that a game beside the
// first wins in a spin played for a price counts as a hit of its trigger: played there, its luck on one side of the
// price and not the other outweighed what the wilds changed, and such a machine returned 98.1 %.
TEST_F(MachineTest, WildsCarriedOrFoldedAcrossGamesArePricedByPlayingThem)
{
    for (const char* changes : {
             R"({"grid": {"layers": [{"reels": 5, "column": 5, "pays": false}]}, "bonuses": [], "features": [
                {"type": "multi_game", "bonuses": [{"type": "free_spins", "layer": 1, "every": 60, "spins": 8}]},
                {"type": "wild_stacks"}]})",
             R"({"grid": {"layers": [{"reels": 5, "column": 5}]}, "bonuses": [], "features": [
                {"type": "multi_game", "bonuses": [{"type": "free_spins", "layer": 1, "every": 60, "spins": 8}]},
                {"type": "wild_folds"}]})",
             // Reels in front of each game's middle reels, richer in wilds: each game pays what they show over its
             // reels. Priced on the games' own reels, this returned 160.8 %.
             R"({"grid": {"layers": [{"reels": 5, "column": 5},
                {"reels": 3, "in_front_of": 0, "column": 1, "strips": {"counts": {"WD": 6}}},
                {"reels": 3, "in_front_of": 1, "column": 6, "strips": {"counts": {"WD": 6}}}]}, "bonuses": [],
                "features": [{"type": "multi_game", "bonuses": [{"type": "free_spins", "layer": 1, "every": 60,
                    "spins": 8}]}]})",
         }) {
        EXPECT_NEAR(Simulation::run(variant(changes), world.dice, 300'000).returned, 0.945, 0.03) << changes;
    }
}

// Reels in front of a game that stand partly beside it, left or right, cover only the game's own cells: the others show
// and pay nothing, as the player sees them. The machine is priced and played without a fault.
TEST_F(MachineTest, ReelsInFrontThatStandPartlyBesideTheirGameCoverOnlyItsOwnCells)
{
    for (const char* changes : {
             R"({"grid": {"layers": [{"reels": 5, "column": 6},
                {"reels": 3, "in_front_of": 1, "column": 5, "strips": {"counts": {"WD": 6}}}]}, "bonuses": [],
                "features": [{"type": "multi_game"}]})",
             R"({"grid": {"layers": [{"reels": 5, "column": 6},
                {"reels": 3, "in_front_of": 0, "column": 3, "strips": {"counts": {"WD": 6}}}]}, "bonuses": [],
                "features": [{"type": "multi_game"}]})",
         }) {
        EXPECT_NEAR(Simulation::run(variant(changes), world.dice, 200'000).returned, 0.945, 0.03) << changes;
    }
}

// A battle that plays on until it is won or lost is priced by playing whole battles, each its bonus's one spin, and
// the loot or jackpot that ends it counts as bets.
TEST_F(MachineTest, BattlesThatPlayOnUntilTheyEndArePricedByPlayingThem)
{
    for (const char* changes : {
             R"({"theme": {"symbols": {"GW": "🛡️", "BW": "🗡️"}}, "bonuses": [{"type": "free_spins", "every": 120,
                "spins": 1, "features": [{"type": "free_spin_battle_mode", "loot": [5, 8, 12, 20, 40]}]}]})",
             R"({"bonuses": [{"type": "free_spins", "every": 120, "spins": 1, "features": [
                {"type": "free_spin_battle_multiplier", "strikes": 3, "jackpot": 5, "raise": 2}]}]})",
         }) {
        EXPECT_NEAR(Simulation::run(variant(changes), world.dice, 300'000).returned, 0.945, 0.03) << changes;
    }
}

// A set that the base game collects over many spins is priced by playing them, each completed set a hit that wins its
// bonus, priced as the bonus is. Played as a win of the spin, its bonus paid nothing that a played price counts, and
// such a machine returned 263 %.
TEST_F(MachineTest, ASetCollectedOverManySpinsIsPricedByPlayingThem)
{
    const Machine& machine = variant(R"({"theme": {"symbols": {"B1": "🥉", "B2": "🥈", "B3": "🥇"}}, "bonuses": [],
        "features": [{"type": "bonus_symbol_accumulation", "symbols": ["B1", "B2", "B3"], "reels": [2, 3, 4],
            "bonus": {"type": "free_spins", "spins": 8}}]})");
    EXPECT_NEAR(Simulation::run(machine, world.dice, 300'000).returned, 0.945, 0.03);
}

// A jackpot that multiplies until the play symbol pays it grows the longer it waits, and the waits that pay most are
// the long ones that retriggers make room for, so it is priced over runs as long as the retriggers make them. Priced
// over runs of the bonus's own spins alone, such a machine returned 97.9 % over a million spins.
TEST_F(MachineTest, AJackpotThatMultipliesUntilItIsPaidIsPricedOverRunsThatRetriggersLengthen)
{
    const Machine& machine = variant(R"({"theme": {"symbols": {"W2": "✖️", "W3": "🔱", "SC": "🔑"}}, "bonuses": [
        {"type": "free_spins", "every": 100, "spins": 10, "features": [
            {"type": "jackpot_multiplier", "every": 4, "multipliers_every": 6, "jackpot": 2},
            {"type": "retrigger", "symbol": "BN", "spins": 5, "every": 15}]}]})");
    EXPECT_NEAR(Simulation::run(machine, world.dice, 1'000'000).returned, 0.945, 0.02);
}

// A run of free spins numbers its spins, which it is lengthened or ended by, and holds no more than the longest run:
// spins added past it are never played, so a price that counted them priced spins of runs that no player meets.
TEST_F(MachineTest, ARunOfFreeSpinsHoldsOnlyTheSpinsThatFitInTheLongestRun)
{
    const Machine& machine = variant("{}");
    DataNode memory;
    Round round{.dice = world.dice, .memory = memory};
    struct Step {
        int added;
        bool endsRun;
        int held;
        int spinsAfter;
    };
    FreeSpinRun run(10);
    for (const auto& [added, endsRun, held, spinsAfter] : {
             Step{0, false, 0, 10},
             Step{5, false, 5, 15},
             Step{3, true, 3, 6},
             Step{FreeSpinRun::longest, false, FreeSpinRun::longest - 6, FreeSpinRun::longest},
             Step{4, false, 0, FreeSpinRun::longest},
         }) {
        const int place = run.place();
        const int spins = run.count();
        Spin spin(round, machine.baseMode(), memory, run);
        EXPECT_EQ(spin.index, place);
        EXPECT_EQ(spin.runSpins, spins);
        spin.addedSpins = added;
        spin.endsRun = endsRun;
        EXPECT_EQ(run.moveOn(spin), held) << place;
        EXPECT_EQ(run.count(), spinsAfter) << place;
        EXPECT_EQ(run.isCut(), held < added) << place;
    }
    EXPECT_EQ(run.place(), 5);
}

// A `share` would read as the price of a feature that is priced by playing it, and nothing reads it, so the record is
// refused, naming the recipe: the reels that open wider and the spotlight, the last that a share priced, too.
TEST_F(MachineTest, ARecordThatGivesAShareToAFeaturePricedByPlayingItIsRefused)
{
    for (const char* features : {
             R"([{"type": "reshuffle", "name": "shuffled", "every": 6, "share": 0.3}])",
             R"([{"type": "reel_size", "name": "shuffled", "share": 0.1, "layouts": [{"grid": {"reels": 3}},
                 {"grid": {"reels": 5}, "every": 5}]}])",
             R"([{"type": "spotlight", "name": "shuffled", "share": 0.1, "grid": {"reels": 3}}])",
         }) {
        try {
            variant((std::string(R"({"features": )") + features + "}").c_str());
            ADD_FAILURE() << "a share was taken: " << features;
        } catch (const Fault& fault) {
            EXPECT_THAT(fault.what(), testing::HasSubstr("shuffled is priced by playing it and reads no \"share\""));
        }
    }
}

// A feature that moves the stops rolls once a spin, also in free spins, where the whole run is one round: once it had
// come up, it came up again on every later spin of the run, four or five times as often as its `every`.
TEST_F(MachineTest, AFeatureThatMovesTheStopsComesUpAsOftenInFreeSpinsAsItsRecipeSays)
{
    const Machine& machine = variant(R"({"bonuses": [{"type": "free_spins", "name": "run", "every": 60, "spins": 10,
        "features": [{"type": "trigger_wilds", "every": 10}]}]})");
    const Bonus* run = machine.bonusNamed("run");
    ASSERT_TRUE(run);
    int spins = 0;
    int triggered = 0;
    for (int game = 0; game < 400; ++game) {
        DataNode memory;
        Round round{.dice = world.dice, .memory = memory};
        const BonusResult result = run->play(round);
        for (const DataNode& spin : result.outcome["outcomes"].items()) {
            ++spins;
            triggered += findWith(spin, "type", DataNode("trigger_replace_multi")) != nullptr;
        }
    }
    EXPECT_NEAR(static_cast<double>(triggered) / spins, 0.1, 0.025);
}

// A choice of free spins pays nothing on the spin that offers it: the player's choice is played as a request of its
// own. Measured without it, such a machine seemed to return 80 % while a player who took the choice met 131 %.
TEST_F(MachineTest, ASimulationTakesAChoiceOfBonusesAsAPlayerDoes)
{
    const Machine& machine = variant(R"({"bonuses": [{"type": "bonus_choice", "every": 60, "bonuses": [
        {"type": "free_spins", "name": "nine_spins", "spins": 9, "wilds": 7},
        {"type": "free_spins", "name": "five_spins", "spins": 5, "wilds": 14}]}]})");
    const Simulation result = Simulation::run(machine, world.dice, 200'000);
    EXPECT_NEAR(result.returned, 0.945, 0.03);
    EXPECT_NEAR(result.spinsBetween("nine_spins"), 120, 30);
    EXPECT_NEAR(result.spinsBetween("five_spins"), 120, 30);
}

TEST_F(MachineTest, LinesThatPayFromTheRightReturnAsMuchAsFromTheLeft)
{
    // The last reel carries wilds where the first has none, so a run from the right can be wilds alone, and the free
    // spins' reels carry more of them still.
    for (const char* changes : {R"({"grid": {"pays_from": "right"}})", R"({"grid": {"pays_from": "both"}})"})
        EXPECT_NEAR(Simulation::run(variant(changes), world.dice, 150'000).returned, 0.94, 0.04) << changes;
}

TEST_F(MachineTest, FindsTheWinsOfAGrid)
{
    struct Case {
        const char* grid;
        /// Each reel from the bottom.
        const char* symbols;
        /// Each win as its id and multiplier.
        const char* wins;
    };
    const char* line = R"({"grid": {"rows": 1, "lines": 1}, "bonuses": []})";
    const char* bothWays = R"({"grid": {"rows": 1, "lines": 1, "pays_from": "both"}, "bonuses": []})";
    const char* ways = R"({"grid": {"rows": 2, "ways": true}, "bonuses": []})";
    const Case cases[] = {
        {line, "M2|WD|M2-2A|F5|M2", "203x1"},
        {line, "M2|M2|BN|M2|M2", ""},
        {line, "WD|WD|WD|WD|F9", "104x1"},
        {line, "WD|WD|WD|M2|M2", "205x1"},
        {bothWays, "F5|F5|WD|F6|F6", "503x1 603x1"},
        {bothWays, "F5|F5|WD|F5|F5", "505x1"},
        {ways, "M1 F5|M1 WD|M1 F5|F5 F5|F6 F7", "103x2 504x2"},
    };
    for (const Case& test : cases) {
        Machine& machine = variant(test.grid);
        Grid grid;
        for (const std::string& reel : split(test.symbols, '|')) {
            grid.reels.emplace_back();
            for (const std::string& name : split(reel, ' '))
                grid.reels.back().push_back(machine.symbols.named(name));
        }
        List<std::string> wins;
        for (const Win& win : machine.baseMode().winsOf(grid))
            wins.push_back(std::to_string(win.id) + "x" + std::to_string(win.multiplier));
        EXPECT_EQ(join(wins, " "), test.wins) << test.symbols;
    }
}

TEST_F(MachineTest, WinsAreFoundAfterMutations)
{
    const Machine& machine = variant(R"({"features": [{"type": "wild_reels", "reels": [2, 3], "fewest": 2}]})");
    DataNode memory;
    Round round{.dice = world.dice, .memory = memory};
    machine.force(round, "wild_reels");
    const Spin spin = machine.play(round);

    EXPECT_EQ(spin.toOutcome()["mutations"][0]["reels"].toText(), "[1,2]");
    const auto startsOnAPayingSymbol = [&](const Payline& line) {
        return spin.grid.at({0, line.rows[0]}).payMask != 0;
    };
    EXPECT_EQ(spin.wins.count(), std::ranges::count_if(machine.baseMode().lineSet.lines, startsOnAPayingSymbol));
}

TEST_F(MachineTest, ScattersAreToldAsAnAnticipationOnlyWhereTheirRecipeAsks)
{
    for (const bool isAsked : {false, true}) {
        const Machine& machine = variant(isAsked
                ? R"({"features": [{"type": "scatter", "anticipation": true, "prizes": [{"name": "a", "bets": 2, "icon": "x"}]}]})"
                : R"({"features": [{"type": "scatter", "prizes": [{"name": "a", "bets": 2, "icon": "x"}]}]})");
        DataNode memory;
        Round round{.dice = world.dice, .memory = memory};
        machine.force(round, machine.key() + "_scatter_4");
        const Spin spin = machine.play(round);
        const DataNode told = spin.toOutcome()["anticipation_info"];

        List<int> landed;
        for (int reel = 0; reel < spin.landed.reelCount(); ++reel) {
            if (spin.landed.shows(reel, "SC"))
                landed.push_back(reel + 1);
        }
        ASSERT_GE(landed.count(), 3);
        List<int> toldReels;
        for (const DataNode& reel : told["reels_landed"].items()) {
            if (spin.landed.shows(reel.asInt() - 1, "SC"))
                toldReels.push_back(reel.asInt());
        }
        EXPECT_EQ(toldReels, isAsked ? landed : List<int>()) << told.toText();
        // Once two have landed, the next reel is anticipated, and what it may bring is named by its number.
        const std::string second = std::to_string(landed[1]);
        EXPECT_EQ(told["triggers"][second]["reel"].asInt(0), isAsked ? landed[1] + 1 : 0) << told.toText();
        EXPECT_EQ(told["symbols"][std::to_string(landed[1] + 1)].asString(), isAsked ? "SC" : "") << told.toText();
    }
}

TEST_F(MachineTest, TriggerWildsThatLastKeepTheirReelOrTheSymbolOfTheirPortraitOrMeterWildForTheRun)
{
    const auto isWild = [](const Symbol& symbol) { return symbol.baseName == "WD"; };
    {
        const Machine& machine = variant(R"({"features": [{"type": "lasting_wilds", "reels": [2, 3]}]})");
        DataNode memory;
        Round first{.dice = world.dice, .memory = memory};
        machine.force(first, "lasting_wilds");
        const Spin landing = machine.play(first);
        const List<Cell> triggers = landing.landed.cellsShowing("TW");
        ASSERT_EQ(triggers.count(), 1);
        const int reel = triggers[0].reel;
        for (int spin = 0; spin < 5; ++spin) {
            Round later{.dice = world.dice, .memory = memory};
            const Spin next = spin == 0 ? landing : machine.play(later);
            for (int row = 0; row < next.grid.rowCount(reel); ++row)
                EXPECT_TRUE(isWild(next.grid.at({reel, row}))) << "spin " << spin << ", row " << row;
        }
    }
    {
        // One light a portrait: the first trigger completes M1, the next M2; the first reel is spared.
        const Machine& machine = variant(R"({"features": [{"type": "lasting_wilds", "lasts": "portrait", "lights": 1,
            "reels": [2]}]})");
        DataNode memory;
        for (int collected = 1; collected <= 2; ++collected) {
            Round round{.dice = world.dice, .memory = memory};
            machine.force(round, "lasting_wilds");
            const Spin spin = machine.play(round);
            for (int reel = 0; reel < spin.grid.reelCount(); ++reel) {
                for (int row = 0; row < spin.grid.rowCount(reel); ++row) {
                    const std::string landed = spin.landed.at({reel, row}).baseName;
                    const bool portrait = landed == "M1" || (collected == 2 && landed == "M2");
                    EXPECT_EQ(isWild(spin.grid.at({reel, row})), landed == "WD" || (portrait && reel > 0))
                        << landed << " on reel " << reel << " after " << collected;
                }
            }
        }
    }
    for (const int perSpin : {3, 1}) {
        // The meter counts the triggers on the last reel. A symbol pays wild from the spin after the one that completed
        // it, and on that spin only when its last light completed it, as the client shows it.
        const std::string record = R"({"features": [{"type": "lasting_wilds", "name": "meter", "lasts": "meter",
            "reels": [5], "per_spin": )"
            + std::to_string(perSpin) + "}]}";
        const Machine& machine = variant(record.c_str());
        const List<std::string> majors = {"M1", "M2", "M3", "M4"};
        for (const int startingLights : {0, 1}) {
            DataNode memory;
            memory["meter"] = startingLights;
            int lit = startingLights;
            for (int spinIndex = 0; spinIndex < 8; ++spinIndex) {
                Round round{.dice = world.dice, .memory = memory};
                machine.force(round, "meter");
                const Spin spin = machine.play(round);
                int landed = 0;
                for (int row = 0; row < spin.landed.rowCount(4); ++row)
                    landed += spin.landed.at({4, row}).baseName == "TW" ? 1 : 0;
                const int after = std::min(lit + std::min(landed, perSpin), 8);
                List<std::string> paid(majors.begin(), majors.begin() + lit / 2);
                if (after != lit && after % 2 == 0)
                    paid.push_back(majors[after / 2 - 1]);
                for (int reel = 0; reel < spin.grid.reelCount(); ++reel) {
                    for (int row = 0; row < spin.grid.rowCount(reel); ++row) {
                        const std::string symbol = spin.landed.at({reel, row}).baseName;
                        EXPECT_EQ(
                            isWild(spin.grid.at({reel, row})), symbol == "WD" || (paid.contains(symbol) && reel > 0))
                            << symbol << " on reel " << reel << ", lights " << lit << " to " << after;
                    }
                }
                EXPECT_EQ(memory["meter"].asInt(), after);
                lit = after;
            }
        }
    }
}

TEST_F(MachineTest, CellsThatComeAloneStayAwayFromASpinThatAlreadyHasAMutation)
{
    const Machine& machine = variant(R"({"features": [
        {"type": "wild_cells", "name": "first", "mutation": "matrix_cell_replacement", "every": 1},
        {"type": "wild_cells", "name": "second", "mutation": "matrix_block_replacement", "block": [2, 2], "every": 1,
            "alone": true}]})");
    DataNode memory;
    for (int spinIndex = 0; spinIndex < 5; ++spinIndex) {
        Round round{.dice = world.dice, .memory = memory};
        const DataNode mutations = machine.play(round).toOutcome()["mutations"];
        ASSERT_EQ(mutations.items().count(), 1);
        EXPECT_EQ(mutations[0]["type"].asString(), "matrix_cell_replacement");
    }
}

// Free spins that no count ends play on until their feature ends them, as a duel does at its third strike: their page
// names them as the machine does, for "Free Spins" over a counter of "-" tells a player nothing of how they end.
TEST_F(MachineTest, FreeSpinsThatNoCountEndsGoByANameOfTheirOwn)
{
    for (const auto& [key, record] : world.content.machines().members()) {
        const Machine& machine = world.machine(key);
        for (const std::string& name : machine.generatorNames()) {
            const Bonus* bonus = machine.bonusNamed(name);
            if (bonus && bonus->recipe["type"].asString() == "free_spins" && bonus->recipe["spins"].asInt() <= 1)
                EXPECT_NE(bonus->title(), "Free Spins") << key << "'s " << name;
        }
    }
}

// A tester reaches a bonus only through a key, and each key sends a tier: a bonus that no tier brings, such as a
// scatter pick whose feature carries none, can be met only by luck. Each tier is forced a few times over, since a
// forced scatter takes each of its counts in turn.
TEST_F(MachineTest, EveryBonusOfEveryMachineIsBroughtByATierThatATestersKeySends)
{
    constexpr int spinsForEachTier = 6;
    for (const auto& [key, record] : world.content.machines().members()) {
        const Machine& machine = world.machine(key);
        std::set<std::string> brought;
        for (const auto& [tier, recipe] : casino::tieredRecipes(record)) {
            DataNode memory;
            Dice dice = Dice::seededBy(key + " tier " + std::to_string(tier));
            for (int spin = 0; spin < spinsForEachTier; ++spin) {
                Round round{.dice = dice, .memory = memory};
                machine.forceTier(round, tier);
                (void)machine.play(round);
                brought.insert(round.played.begin(), round.played.end());
            }
        }
        // A bonus that lies in another, such as the board that a wheel's slice leads to, is dealt by the other's dice
        // and comes whenever a key brings the other often enough.
        const auto isBrought = [&](const Generator* generator) {
            for (; generator; generator = generator->parent) {
                if (brought.contains(generator->name))
                    return true;
            }
            return false;
        };
        for (const std::string& name : machine.generatorNames()) {
            if (const Bonus* bonus = machine.bonusNamed(name))
                EXPECT_TRUE(isBrought(bonus)) << "No tester's key of " << key << " brings its bonus " << name;
        }
    }
}

TEST_F(MachineTest, TheBalanceFollowsThePublishedPayTables)
{
    variant(R"({"features": [{"type": "scatter_pay", "pays": {"3": 2, "5": 50}}, {"type": "wild_reels"}]})");
    const DataNode gameData = logInAndFetchGameData();

    for (const std::string name : {"loss", "win", "big_win", "scatter_pay", "wild_reels", "free_spins", "retrigger"}) {
        const int64_t before = server.credits();
        server.force(key(), name);
        const DataNode reply =
            client.act("slots_spin15", DataNode::object({{"game", key()}, {"flat_wager_amount", 3000}}));
        const DataNode outcome = eventOf(reply, "slots_outcome");
        const int64_t won = 3 * clientSum(gameData, outcome);
        EXPECT_EQ(reply["ending_credits"].asLong(), before - 3000 + won) << name;
        EXPECT_EQ(won == 0, name == "loss" || (name == "wild_reels" && outcome["outcomes"].size() == 0)) << name;
        if (name == "retrigger") {
            const DataNode& bonus = outcome["outcomes"].items().back()["outcomes"][0];
            EXPECT_GE(bonus["outcomes"].size(), 15);
            EXPECT_EQ(outcome["anticipation_info"]["reels_landed"].toText(), "[1,3,5]");
        }
    }
}

TEST_F(MachineTest, ATestersBigWinTierPaysABigWinEachTimeItIsForced)
{
    variant(R"({"features": [{"type": "wild_reels"}, {"type": "big_win", "name": "tester_big_win", "tier": 7}]})");
    const DataNode gameData = logInAndFetchGameData();
    // The smallest wager times the global big win threshold.
    const int64_t bigWin = 1000 * 10;
    for (int spin = 0; spin < 6; ++spin) {
        const int64_t before = server.credits();
        const DataNode reply = client.act(
            "slots_spin15", DataNode::object({{"game", key()}, {"flat_wager_amount", 3000}, {"tier_id", 7}}));
        const int64_t won = 3 * clientSum(gameData, eventOf(reply, "slots_outcome"));
        EXPECT_GT(won, 3 * bigWin) << "spin " << spin;
        EXPECT_EQ(reply["ending_credits"].asLong(), before - 3000 + won);
    }
}

/// The first object at any depth whose key has that value.
const DataNode* findWith(const DataNode& node, std::string_view key, const DataNode& value)
{
    if (node.isObject() && node.has(key) && node[key] == value)
        return &node;
    for (const auto& [name, child] : node.members()) {
        if (const DataNode* found = findWith(child, key, value))
            return found;
    }
    for (const DataNode& child : node.items()) {
        if (const DataNode* found = findWith(child, key, value))
            return found;
    }
    return nullptr;
}

TEST_F(MachineTest, TheTugOfWarMovesWithinItsEndsAndBooksTheJackpotThatTheClientAddsUp)
{
    // The jackpot won at end A is paid twice over, at end B three times.
    variant(R"({"features": [{"type": "tug_of_war", "name": "rope", "every": 1, "segments": 5, "starting_segment": 2,
        "longest_pull": 1, "end_multipliers": [2, 3], "bonus": {"type": "pick_rounds", "name": "rounds", "rounds": [{"items": 5, "picks": 2}]}}]})");
    const DataNode gameData = logInAndFetchGameData();
    const DataNode& payTable = itemWith(gameData["bonus_game_pay_tables"], "key_name", DataNode("base_bonus"));
    const DataNode& wins = payTable["pay_tables"][0]["rounds"][0]["wins"];

    int segment = 2;
    int jackpots = 0;
    for (int spin = 0; spin < 40; ++spin) {
        if (spin == 0)
            server.force(key(), "rope");
        const int64_t before = server.credits();
        const DataNode outcome =
            eventOf(client.act("slots_spin15", DataNode::object({{"game", key()}, {"flat_wager_amount", 3000}})),
                "slots_outcome");
        const DataNode* pull = findWith(outcome, "type", DataNode("tug_of_war"));
        ASSERT_TRUE(pull) << "every spin pulls";
        EXPECT_EQ((*pull)["name"].asString(), "rope");
        EXPECT_EQ((*pull)["previous_segment"].asInt(), segment) << "the server's marker is where the client's stands";
        const int current = (*pull)["current_segment"].asInt();
        EXPECT_TRUE(current >= 0 && current <= 4);
        if (spin == 0)
            EXPECT_EQ(current, 4) << "forced, the rope is pulled to an end";
        else
            EXPECT_EQ(std::abs(current - segment), 1);

        int64_t picked = 0;
        int64_t multiplier = 1;
        const bool isAtEnd = current == 0 || current == 4;
        ASSERT_EQ(pull->has("outcomes"), isAtEnd);
        if (isAtEnd) {
            ++jackpots;
            const DataNode& bonus = (*pull)["outcomes"][0];
            EXPECT_EQ(bonus["outcome_type"].asString(), "bonus_game");
            EXPECT_EQ(bonus["bonus_game"].asString(), "rounds");
            for (const DataNode& pick : bonus["rounds"][0]["selected"].items())
                picked += itemWith(wins, "id", pick["win_id"])["credits"].asLong();
            EXPECT_GT(picked, 0);
            multiplier = bonus["award_multiplier"].asLong();
            EXPECT_EQ(multiplier, current == 0 ? 2 : 3);
            EXPECT_EQ(findWith(outcome, "outcome_type", DataNode("bonus_game")), &bonus)
                << "the jackpot is played by the bar, not as a bonus of the spin";
        }
        segment = isAtEnd ? 2 : current;
        int64_t lines = 0;
        for (const DataNode& win : outcome["outcomes"].items())
            lines += win["credits"].asLong() * win["multiplier"].asLong(1);
        // Both are paid at the spin's bet, as the client pays the picks at its own, each times the end's multiplier.
        EXPECT_EQ(server.credits() - before, 3 * (picked * multiplier + lines) - 3000) << outcome.toText();
    }
    EXPECT_GE(jackpots, 2);
}

TEST_F(MachineTest, ARoundOfPicksEndsOnItsItemsAndTheGameIsPaidWhatItsPicksHold)
{
    variant(R"({"bonuses": [{"type": "pick_rounds", "name": "rounds", "rounds": [
        {"items": 6, "jackpot": true, "groups": [{"code": "KEY", "worth": 9, "advances": true}, {"code": "BAD"}]},
        {"items": 5, "picks": 3, "groups": [{"code": "DUD", "count": 2, "ends": false}]}]}]})");
    const DataNode gameData = logInAndFetchGameData();
    const DataNode& payTable = itemWith(gameData["bonus_game_pay_tables"], "key_name", DataNode("base_bonus"));
    const DataNode& rounds = payTable["pay_tables"][0]["rounds"];
    for (int game = 0; game < 6; ++game) {
        const auto [before, outcome, bonus] = spinTheRoundsBonus();
        int64_t picked = 0;
        for (int round = 0; round < bonus["rounds"].size(); ++round) {
            const DataNode& played = bonus["rounds"][round];
            const int count = played["selected"].size();
            EXPECT_EQ(count + played["unselected"].size(), round == 0 ? 6 : 5);
            for (int pick = 0; pick < count; ++pick) {
                const DataNode& win = itemWith(rounds[round]["wins"], "id", played["selected"][pick]["win_id"]);
                picked += win["credits"].asLong();
                // Only the last pick of a round may end it or the game.
                EXPECT_TRUE(pick == count - 1 || (!win["end_round"].asBool() && !win["game_over"].asBool()));
                EXPECT_TRUE(round == 0 || !win["game_over"].asBool());
            }
            if (round == 1)
                EXPECT_EQ(count, 3);
        }
        EXPECT_EQ(server.credits() - before, 3 * picked - 3000) << outcome.toText();
    }
}

TEST_F(MachineTest, RoundsCountTheirGameOversTogetherAndAMultiplierPickMultipliesTheWholeWin)
{
    // The third game over ends the game in whichever round it is found; a final pick ends it without being one.
    variant(R"({"bonuses": [{"type": "pick_rounds", "name": "rounds", "game_overs": 3, "rounds": [
        {"items": 7, "prizes": [2, 5], "groups": [{"code": "KEY", "advances": true}, {"code": "BAD", "count": 2},
            {"multiplier": 2, "multiplies": "win"}]},
        {"items": 7, "prizes": [3, 4], "groups": [{"code": "KEY", "advances": true}, {"code": "BAD", "count": 2},
            {"multiplier": 3, "multiplies": "win", "finishes": true}]},
        {"items": 2, "picks": 1, "prizes": [6], "groups": [{"multiplier": 4, "multiplies": "win"}]}]}]})");
    const DataNode gameData = logInAndFetchGameData();
    const DataNode& payTable = itemWith(gameData["bonus_game_pay_tables"], "key_name", DataNode("base_bonus"));
    const DataNode& rounds = payTable["pay_tables"][0]["rounds"];
    bool sawThirdGameOver = false;
    bool sawFinish = false;
    bool sawLastRound = false;
    for (int game = 0; game < 24; ++game) {
        const auto [before, outcome, bonus] = spinTheRoundsBonus();
        int64_t win = 0;
        int gameOvers = 0;
        bool ended = false;
        const int played = bonus["rounds"].size();
        for (int round = 0; round < played; ++round) {
            EXPECT_FALSE(ended) << "a round was dealt after the game ended: " << bonus.toText();
            const DataNode& picks = bonus["rounds"][round]["selected"];
            for (int pick = 0; pick < picks.size(); ++pick) {
                EXPECT_FALSE(ended) << bonus.toText();
                const DataNode& prize = itemWith(rounds[round]["wins"], "id", picks[pick]["win_id"]);
                win += prize["credits"].asLong();
                if (prize["multiplier"].asLong() > 0)
                    win *= prize["multiplier"].asLong();
                const bool isThird = prize["game_over"].asBool() && ++gameOvers == 3;
                const bool finishes = prize["multiplier"].asLong() == 3;
                sawThirdGameOver |= isThird;
                sawFinish |= finishes;
                ended = isThird || finishes;
                EXPECT_FALSE(prize["end_round"].asBool() && pick != picks.size() - 1) << bonus.toText();
            }
        }
        sawLastRound |= played == 3;
        EXPECT_TRUE(ended || played == 3) << bonus.toText();
        int64_t lines = lineWins(outcome);
        EXPECT_EQ(server.credits() - before, 3 * (win + lines) - 3000) << bonus.toText();
    }
    EXPECT_TRUE(sawThirdGameOver);
    EXPECT_TRUE(sawFinish);
    EXPECT_TRUE(sawLastRound);
}

TEST_F(MachineTest, ARoundThatCountsItsAdvancesGoesOnPastThemUntilTheLastOneItNeeds)
{
    variant(R"({"bonuses": [{"type": "pick_rounds", "name": "rounds", "rounds": [
        {"items": 8, "picks": 6, "advances_to_leave": 3, "prizes": [2, 5],
            "groups": [{"code": "KEY", "advances": true, "count": 3}, {"code": "BAD", "count": 1}]},
        {"items": 4, "picks": 1, "prizes": [7]}]}]})");
    const DataNode gameData = logInAndFetchGameData();
    const DataNode& payTable = itemWith(gameData["bonus_game_pay_tables"], "key_name", DataNode("base_bonus"));
    const DataNode& rounds = payTable["pay_tables"][0]["rounds"];
    int mostKeys = 0;
    for (int game = 0; game < 16; ++game) {
        const auto [before, outcome, bonus] = spinTheRoundsBonus();
        const DataNode& first = bonus["rounds"][0];
        const int count = first["selected"].size();
        int keys = 0;
        bool ended = false;
        int64_t picked = 0;
        for (int pick = 0; pick < count; ++pick) {
            const DataNode& win = itemWith(rounds[0]["wins"], "id", first["selected"][pick]["win_id"]);
            // Nothing is picked after the third key or a bad pick.
            EXPECT_LT(keys, 3) << bonus.toText();
            EXPECT_FALSE(ended) << bonus.toText();
            keys += win["end_round"].asBool() ? 1 : 0;
            ended = win["game_over"].asBool();
            picked += win["credits"].asLong();
        }
        // The round ends on its third key, on a bad pick, or when its six picks run out.
        EXPECT_TRUE(keys == 3 || ended || count == 6) << bonus.toText();
        EXPECT_EQ(bonus["rounds"].size(), ended ? 1 : 2) << bonus.toText();
        if (!ended)
            picked +=
                itemWith(rounds[1]["wins"], "id", bonus["rounds"][1]["selected"][0]["win_id"])["credits"].asLong();
        mostKeys = std::max(mostKeys, keys);
        EXPECT_EQ(server.credits() - before, 3 * picked - 3000) << outcome.toText();
    }
    EXPECT_EQ(mostKeys, 3);
}

TEST_F(MachineTest, AWheelOfTurnsSpinsOnlyWhileItsSlicesGiveThemAndPublishesTheirProgressiveAmounts)
{
    variant(R"({"bonuses": [{"type": "wheel", "name": "rounds", "spins": 4, "slices": [
        {"bets": 2, "continue": true}, {"bets": 3, "extra_rounds": 2}, {"bets": 5, "extra_data": "DALE"},
        {"bets": 0, "extra_data": 40, "continue": true}]}]})");
    const DataNode gameData = logInAndFetchGameData();
    const DataNode& payTable = itemWith(gameData["bonus_game_pay_tables"], "key_name", DataNode("wheel"));
    const DataNode& wins = payTable["pay_tables"][0]["rounds"][0]["wins"];
    EXPECT_TRUE(itemWith(wins, "id", DataNode(1))["continue"].asBool());
    EXPECT_EQ(itemWith(wins, "id", DataNode(2))["extra_rounds"].asInt(), 2);
    EXPECT_FALSE(itemWith(wins, "id", DataNode(3)).has("continue"));
    EXPECT_EQ(itemWith(wins, "id", DataNode(4))["extra_data"].asString(), "40000");
    EXPECT_EQ(itemWith(wins, "id", DataNode(3))["extra_data"].asString(), "DALE") << "a word marks its slice as it is";
    EXPECT_EQ(payTable["pay_tables"][0]["rounds"].size(), 4);

    int longest = 0;
    for (int game = 0; game < 12; ++game) {
        const auto [before, outcome, bonus] = spinTheRoundsBonus();
        int turns = 1;
        int spun = 0;
        int64_t won = lineWins(outcome);
        for (const DataNode& spin : bonus["outcomes"].items()) {
            ASSERT_GT(turns, 0) << bonus.toText();
            const DataNode& slice = itemWith(wins, "id", spin["win_id"]);
            won += slice["credits"].asLong();
            turns += (slice["continue"].asBool() ? 1 : 0) + slice["extra_rounds"].asInt(0) - 1;
            ++spun;
        }
        // The wheel stops once its turns run out, or after its last round.
        EXPECT_TRUE(turns == 0 || spun == 4) << bonus.toText();
        longest = std::max(longest, spun);
        EXPECT_EQ(server.credits() - before, 3 * won - 3000) << outcome.toText();
    }
    EXPECT_GT(longest, 1);
}

TEST_F(MachineTest, AWheelOfRoundsShowsEachRoundsOwnSlicesAndPaysOnlyTheLastSpin)
{
    for (const char* rounds : {R"("rounds": [[2, 3, 0, 5], [4, 6, 8, 10], [12, 20, 16, 30]])",
             R"("rounds": [[2, {"bets": 3, "continue": true}, 0, {"bets": 5, "continue": true}],
                 [{"bets": 4, "continue": true}, 6, 8, 10], [12, 20, 16, 30]])"}) {
        variant((R"({"bonuses": [{"type": "wheel", "name": "rounds", "pays": "last", )" + std::string(rounds) + "}]}")
                .c_str());
        const DataNode gameData = logInAndFetchGameData();
        const DataNode& tables = itemWith(gameData["bonus_game_pay_tables"], "key_name", DataNode("wheel"));
        const DataNode& table = tables["pay_tables"][0];
        ASSERT_EQ(table["rounds"].size(), 3);
        EXPECT_EQ(itemWith(table["rounds"][2]["wins"], "id", DataNode(4))["credits"].asLong(), 30'000);
        const bool goesOnWhileItContinues = std::string(rounds).find("continue") != std::string::npos;
        for (int game = 0; game < 12; ++game) {
            const auto [before, outcome, bonus] = spinTheRoundsBonus();
            int64_t won = lineWins(outcome);
            const List<DataNode>& spins = bonus["outcomes"].items();
            ASSERT_FALSE(spins.empty());
            if (!goesOnWhileItContinues)
                EXPECT_EQ(spins.count(), 3) << "one spin a round";
            for (int spin = 0; spin < spins.count(); ++spin) {
                const DataNode& slice = itemWith(table["rounds"][spin]["wins"], "id", spins[spin]["win_id"]);
                if (goesOnWhileItContinues)
                    EXPECT_EQ(slice["continue"].asBool(), spin + 1 < spins.count()) << bonus.toText();
                if (spin + 1 == spins.count())
                    won += slice["credits"].asLong();
            }
            EXPECT_EQ(server.credits() - before, 3 * won - 3000) << bonus.toText();
        }
    }
}

TEST_F(MachineTest, ADoubleWheelLightsEachWheelsPinsByItsOwnBitsAndPaysTheSlicesUnderThem)
{
    variant(R"({"bonuses": [{"type": "wheel", "name": "rounds", "pointers": 3, "parameters": [7, 16, 18, 19, 26, 56],
        "rounds": [[1, 2, 3, 4, 5, 6, 7, 8], [10, 20, 30, 40, 50, 60, 70, 80]],
        "rule": {"kind": "portal", "outcome": "wheel", "multiple_slice_wins": true, "round_stops": 2}}]})");
    const DataNode gameData = logInAndFetchGameData();
    const DataNode& table = itemWith(gameData["bonus_game_pay_tables"], "key_name", DataNode("wheel"))["pay_tables"][0];
    ASSERT_EQ(table["rounds"].size(), 2);
    // An id names one slice of one wheel only: the client looks for each won id in both.
    EXPECT_EQ(table["rounds"][0]["wins"][7]["id"].asInt(), 8);
    EXPECT_EQ(table["rounds"][1]["wins"][0]["id"].asInt(), 9);

    List<int> seen;
    for (int game = 0; game < 40; ++game) {
        const auto [before, outcome, bonus] = spinTheRoundsBonus();
        const int parameter = bonus["parameter"].asInt();
        EXPECT_TRUE(List<int>({7, 16, 18, 19, 26, 56}).contains(parameter)) << parameter;
        if (!seen.contains(parameter))
            seen.push_back(parameter);
        // Pin p of a wheel wins the p-th slice after that wheel's stop.
        List<int> expected;
        int64_t won = 0;
        for (int wheel = 0; wheel < 2; ++wheel) {
            const int stop = bonus["round_" + std::to_string(wheel + 1) + "_stop_id"].asInt() - 1 - wheel * 8;
            ASSERT_GE(stop, 0);
            ASSERT_LT(stop, 8);
            for (int pin = 0; pin < 3; ++pin) {
                if (parameter & (1 << (wheel * 3 + pin))) {
                    const DataNode& slice = table["rounds"][wheel]["wins"][(stop + pin) % 8];
                    expected.push_back(slice["id"].asInt());
                    won += slice["credits"].asLong();
                }
            }
        }
        List<int> paid;
        for (const DataNode& win : bonus["outcomes"].items())
            paid.push_back(win["win_id"].asInt());
        EXPECT_EQ(paid, expected) << bonus.toText();
        int64_t lines = lineWins(outcome);
        EXPECT_EQ(server.credits() - before, 3 * (won + lines) - 3000) << bonus.toText();
    }
    EXPECT_GE(seen.count(), 4) << "the parameters are drawn among all six";
}

TEST_F(MachineTest, ADoubleWheelNeverWinsTwoSlicesThatLeadToBonusesForcedOrNot)
{
    // Heavy bonus slices on both wheels, so that a draw that ignored the other wheel would often win both.
    variant(R"({"bonuses": [{"type": "wheel", "name": "rounds", "pointers": 3, "parameters": [7, 18, 19, 26, 56],
        "rounds": [[1, {"bets": 2, "weight": 3, "bonus": {"type": "wheel", "name": "left_prize", "slices": [4, 6],
                        "rule": {"kind": "challenge", "also": true}}}, 3, 4, 5, 6, 7, 8],
                   [10, 20, {"bets": 3, "weight": 3, "bonus": {"type": "wheel", "name": "right_prize", "slices": [5, 7],
                        "rule": {"kind": "challenge", "also": true}}}, 40, 50, 60, 70, 80]],
        "rule": {"kind": "portal", "outcome": "wheel", "multiple_slice_wins": true, "round_stops": 2}}]})");
    server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"max_level": 1}}})"));
    client.logIn();
    const auto bonusesWon = [](const DataNode& wheel) {
        List<std::string> names;
        for (const DataNode& win : wheel["outcomes"].items()) {
            for (const DataNode& nested : win["outcomes"].items())
                names.push_back(nested["bonus_game"].asString());
        }
        return names;
    };
    int left = 0;
    int right = 0;
    for (int game = 0; game < 60; ++game) {
        const DataNode wheel = spinTheRoundsBonus().bonus;
        const List<std::string> won = bonusesWon(wheel);
        EXPECT_LE(won.count(), 1) << wheel.toText();
        left += won.contains("left_prize");
        right += won.contains("right_prize");
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);

    for (const char* name : {"left_prize", "right_prize"}) {
        for (int game = 0; game < 10; ++game) {
            server.force(key(), name);
            const DataNode outcome =
                eventOf(client.act("slots_spin15", DataNode::object({{"game", key()}, {"flat_wager_amount", 3000}})),
                    "slots_outcome");
            const DataNode* wheel = findWith(outcome, "bonus_game", DataNode("rounds"));
            ASSERT_TRUE(wheel) << name;
            EXPECT_EQ(bonusesWon(*wheel), List<std::string>({name})) << wheel->toText();
        }
    }
}

TEST_F(MachineTest, ProgressiveSymbolsAboveTheThresholdWinThePoolOfThatManyMoreAndNoneBeyondThePools)
{
    variant(R"({"theme": {"symbols": {"JP": "X"}}, "bonuses": [{"type": "free_spins", "name": "rounds", "spins": 3,
        "features": [{"type": "progressive_pools", "name": "diamonds", "threshold": 4, "per_reel": 8,
            "pools": [{"key_name": "jp_one", "bets": 50}, {"key_name": "jp_two", "bets": 150}]}]}]})");
    const DataNode gameData = logInAndFetchGameData();
    // The client reads the pools from the game's data: their reset values, and that nothing feeds them.
    const DataNode& pools = gameData["progressive_pools"];
    ASSERT_EQ(pools.size(), 2);
    EXPECT_EQ(pools[1]["key_name"].asString(), "jp_two");
    EXPECT_EQ(pools[1]["reset_value"].asLong(), 150'000);
    EXPECT_EQ(pools[1]["contribute_percent"].asInt(), 0);
    EXPECT_FALSE(pools[1]["is_personal"].asBool());

    const auto hitsOf = [](const DataNode& spin) {
        int hits = 0;
        for (const DataNode& reel : spin["debug_symbols"].items())
            for (const DataNode& cell : reel.items())
                hits += cell.asString() == "JP";
        return hits;
    };
    bool sawAJackpot = false;
    for (int game = 0; game < 30 && !sawAJackpot; ++game) {
        server.force(key(), "diamonds");
        const auto [before, outcome, bonus] = spinTheRoundsBonus();
        int64_t won = lineWins(outcome);
        for (const DataNode& spin : bonus["outcomes"].items()) {
            const int hits = hitsOf(spin);
            ASSERT_FALSE(spin["debug_symbols"].items().empty()) << "a progressive spin shows its reels as they landed";
            const int64_t pool = hits == 5 ? 50'000 : hits == 6 ? 150'000 : 0;
            sawAJackpot = sawAJackpot || pool > 0;
            won += lineWins(spin) + pool;
        }
        EXPECT_EQ(server.credits() - before, 3 * won - 3000) << bonus.toText();
    }
    EXPECT_TRUE(sawAJackpot);
}

TEST_F(MachineTest, AWheelOfRoundsSpinsEachOnItsOwnSlicesWithACollectAllAndAMultiplierOfItsWinSoFar)
{
    variant(R"({"bonuses": [{"type": "wheel", "name": "rounds", "multiplies": "own_win", "rounds": [
        [{"bets": 2, "continue": true}, {"bets": 3, "continue": true}, {"collect_all": true, "continue": true}],
        [{"multiplier": 1, "continue": true}, 4, {"bets": 1, "continue": true}], [5, 6, 7, 8]]}]})");
    const DataNode gameData = logInAndFetchGameData();
    const DataNode& rounds =
        itemWith(gameData["bonus_game_pay_tables"], "key_name", DataNode("wheel"))["pay_tables"][0]["rounds"];
    ASSERT_EQ(rounds.size(), 3);
    EXPECT_EQ(itemWith(rounds[0]["wins"], "id", DataNode(3))["credits"].asLong(), 5000) << "the sum of the others";
    EXPECT_EQ(itemWith(rounds[1]["wins"], "id", DataNode(1))["multiplier"].asInt(), 1);
    EXPECT_EQ(rounds[2]["wins"].size(), 4) << "a round may have slices of its own number";

    bool multiplied = false;
    for (int game = 0; game < 20; ++game) {
        const auto [before, outcome, bonus] = spinTheRoundsBonus();
        int64_t lines = lineWins(outcome);
        int64_t won = 0;
        int spin = 0;
        for (const DataNode& stop : bonus["outcomes"].items()) {
            const DataNode& slice = itemWith(rounds[spin++]["wins"], "id", stop["win_id"]);
            if (slice["multiplier"].asInt() > 0 && slice["credits"].asLong() == 0) {
                won *= slice["multiplier"].asInt() + 1;
                multiplied = multiplied || won > 0;
            } else {
                won += slice["credits"].asLong();
            }
        }
        EXPECT_EQ(server.credits() - before, 3 * (lines + won) - 3000) << outcome.toText();
    }
    EXPECT_TRUE(multiplied);
}

TEST_F(MachineTest, AWheelOfTablesSpinsOneLevelDeeperUnderTheDrawnTablesOwnPayTableWhileItHasTurns)
{
    variant(R"({"bonuses": [{"type": "wheel", "name": "rounds", "spins": 6, "turns": 2, "multiplies": "own_win",
        "tables": [
            {"name": "lion", "slices": [2, {"bets": 3, "extra_rounds": 2}, {"collect_all": true}]},
            {"name": "fox", "slices": [1, {"multiplier": 1}, 4, 5]}]}]})");
    const DataNode gameData = logInAndFetchGameData();
    const DataNode& wheels = itemWith(gameData["bonus_game_pay_tables"], "key_name", DataNode("wheel"))["pay_tables"];
    const DataNode& lion = itemWith(wheels, "key_name", DataNode(key() + "_rounds_lion"))["rounds"][0]["wins"];
    const DataNode& fox = itemWith(wheels, "key_name", DataNode(key() + "_rounds_fox"))["rounds"][0]["wins"];
    EXPECT_EQ(itemWith(lion, "id", DataNode(3))["credits"].asLong(), 5000) << "the sum of the table's others";
    EXPECT_EQ(itemWith(lion, "id", DataNode(2))["extra_rounds"].asInt(), 2);
    EXPECT_EQ(fox.size(), 4) << "each table has its own number of slices";

    bool sawMoreTurns = false;
    bool sawADouble = false;
    for (int game = 0; game < 24; ++game) {
        const auto [before, outcome, bonus] = spinTheRoundsBonus();
        int64_t won = lineWins(outcome);
        int64_t bonusWin = 0;
        int turns = 2;
        int spun = 0;
        for (const DataNode& spin : bonus["outcomes"].items()) {
            ASSERT_GT(turns, 0) << bonus.toText();
            // Each spin lies one level deeper, under the pay table of the table that it was drawn from.
            ASSERT_EQ(spin["outcomes"].size(), 1) << bonus.toText();
            const DataNode& child = spin["outcomes"][0];
            const std::string table = child["bonus_game_pay_table"].asString();
            const DataNode& wins = table == key() + "_rounds_lion" ? lion : fox;
            EXPECT_EQ(child["outcomes"][0]["win_id"], child["round_1_stop_id"]);
            const DataNode& slice = itemWith(wins, "id", child["round_1_stop_id"]);
            if (slice["multiplier"].asInt() > 0) {
                sawADouble = sawADouble || bonusWin > 0;
                bonusWin *= slice["multiplier"].asInt() + 1;
            } else {
                bonusWin += slice["credits"].asLong();
            }
            turns += slice["extra_rounds"].asInt(0) - 1;
            sawMoreTurns = sawMoreTurns || slice["extra_rounds"].asInt(0) > 0;
            ++spun;
        }
        EXPECT_EQ(turns, 0) << "a turn that its spins could not play was given: " << bonus.toText();
        EXPECT_GE(spun, 2);
        EXPECT_EQ(server.credits() - before, 3 * (won + bonusWin) - 3000) << outcome.toText();
    }
    EXPECT_TRUE(sawMoreTurns);
    EXPECT_TRUE(sawADouble);
}

TEST_F(MachineTest, AWheelOfTurnsGivesNoTurnThatItsLastSpinsCannotPlay)
{
    // The game counts the turns down, so a turn given past the last spin would stay on its counter. Three spins for
    // two turns leave room for one more, and the slice that gives it is the likeliest.
    variant(R"({"bonuses": [{"type": "wheel", "name": "rounds", "spins": 3, "turns": 2, "tables": [
        {"name": "buck", "slices": [{"bets": 1, "extra_rounds": 1, "weight": 20}, {"bets": 2, "extra_rounds": 2}, 3]}]}]})");
    const DataNode gameData = logInAndFetchGameData();
    const DataNode& wheels = itemWith(gameData["bonus_game_pay_tables"], "key_name", DataNode("wheel"))["pay_tables"];
    const DataNode& buck = itemWith(wheels, "key_name", DataNode(key() + "_rounds_buck"))["rounds"][0]["wins"];
    int longest = 0;
    for (int game = 0; game < 16; ++game) {
        const auto [before, outcome, bonus] = spinTheRoundsBonus();
        int turns = 2;
        int spun = 0;
        int64_t bonusWin = 0;
        for (const DataNode& spin : bonus["outcomes"].items()) {
            const DataNode& child = spin["outcomes"][0];
            const DataNode& slice = itemWith(buck, "id", child["round_1_stop_id"]);
            turns += slice["extra_rounds"].asInt(0) - 1;
            bonusWin += slice["credits"].asLong();
            ++spun;
        }
        EXPECT_EQ(turns, 0) << bonus.toText();
        EXPECT_EQ(server.credits() - before, 3 * (lineWins(outcome) + bonusWin) - 3000) << outcome.toText();
        longest = std::max(longest, spun);
    }
    EXPECT_EQ(longest, 3) << "the turn that there is room for is still given";
}

TEST_F(MachineTest, ASliceThatLeadsToPicksShowsTheMostThatOnePickPays)
{
    variant(R"({"bonuses": [{"type": "wheel", "name": "rounds", "slices": [4, {"icon": "X", "extra_data": "top_prize",
        "bonus": {"type": "pick_rounds", "name": "chest", "rounds": [{"items": 6, "picks": 2, "prizes": [1, 3, 2],
            "groups": [{"code": "TOP", "worth": 9}]}]}}]}]})");
    client.logIn();
    const DataNode gameData = client.get("/games/" + key() + "_data.dat").json();
    const DataNode& wheel = itemWith(gameData["bonus_game_pay_tables"], "key_name", DataNode("wheel"));
    const DataNode& picks = itemWith(gameData["bonus_game_pay_tables"], "key_name", DataNode("base_bonus"));
    int64_t most = 0;
    for (const DataNode& win : picks["pay_tables"][0]["rounds"][0]["wins"].items())
        most = std::max(most, win["credits"].asLong());
    EXPECT_GT(most, 0);
    EXPECT_EQ(itemWith(wheel["pay_tables"][0]["rounds"][0]["wins"], "id", DataNode(2))["extra_data"].asString(),
        std::to_string(most));
}

TEST_F(MachineTest, ASliceThatLeadsToAPickemBoardShowsItsRichestCard)
{
    variant(R"({"bonuses": [{"type": "wheel", "name": "rounds", "slices": [4, {"icon": "X", "extra_data": "top_prize",
        "bonus": {"type": "pickem", "name": "board", "items": 6, "picks": 3, "prizes": [1, 3, 2],
            "groups": [{"code": "STAR", "worth": 9}]}}]}]})");
    client.logIn();
    const DataNode gameData = client.get("/games/" + key() + "_data.dat").json();
    const DataNode& wheel = itemWith(gameData["bonus_game_pay_tables"], "key_name", DataNode("wheel"));
    const DataNode& board = itemWith(gameData["bonus_game_pay_tables"], "key_name", DataNode("pickem"));
    int64_t most = 0;
    for (const DataNode& card : board["pay_tables"][0]["cards"].items())
        most = std::max(most, card["credits"].asLong());
    const DataNode& star = itemWith(board["pay_tables"][0]["cards"], "group_code", DataNode("STAR"));
    EXPECT_EQ(star["credits"].asLong(), most);
    EXPECT_EQ(itemWith(wheel["pay_tables"][0]["rounds"][0]["wins"], "id", DataNode(2))["extra_data"].asString(),
        std::to_string(most));
}

TEST_F(MachineTest, AJackpotRoundMustLeadOnWithItsBestItem)
{
    EXPECT_THROW(variant(R"({"bonuses": [{"type": "pick_rounds", "rounds": [{"items": 4, "jackpot": true,
        "prizes": [50], "groups": [{"code": "KEY", "worth": 1, "advances": true}]}]}]})"),
        Fault);
}

TEST_F(MachineTest, AChoiceOfFreeSpinsMustSayTheWildsThatItsCardTells)
{
    EXPECT_THROW(variant(R"({"bonuses": [{"type": "bonus_choice", "bonuses": [
        {"type": "free_spins", "name": "five_spin", "spins": 5, "wilds": 9},
        {"type": "free_spins", "name": "seven_spin", "spins": 7}]}]})"),
        Fault);
}

TEST_F(MachineTest, EveryMachineBuildsAndPlaysAllThatCanBeForced)
{
    for (const std::string& machineKey : server.machineKeys()) {
        const Machine& machine = world.machine(machineKey);
        for (const std::string& name : machine.generatorNames()) {
            // A feature that shows only beside a win, such as a multiplier that climbs with each, may miss a spin
            // now and then, whatever the dice of the machines before it drew.
            bool isPlayed = false;
            for (int attempt = 0; attempt < 4 && !isPlayed; ++attempt) {
                DataNode memory;
                Round round{.dice = world.dice, .memory = memory};
                machine.force(round, name);
                const Spin spin = machine.play(round);
                EXPECT_TRUE(spin.toOutcome().has("reel_stops"));
                // The game plays one bonus a spin, and would never show a second that the server paid.
                EXPECT_LE(bonusesWonOn(spin), 1) << machineKey << " forced to " << name;
                isPlayed = round.played.contains(name);
            }
            EXPECT_TRUE(isPlayed) << name;
        }
    }
}

// Before its first spin a client shows the head of each strip, or the stops that the start of the game names; Sticky
// Honey's heads showed a honey pot on reels 1, 3 and 5, a bonus won on the screen
// that never played. No machine's reels, base game's or free spins', first show a trigger won.
TEST_F(MachineTest, NoMachinesReelsFirstShowABonusWon)
{
    int moved = 0;
    for (const std::string& machineKey : server.machineKeys()) {
        const Machine& machine = world.machine(machineKey);
        const DataNode start = machine.describeStart(DataNode::object());
        for (const auto& mode : machine.reelModes()) {
            const ReelSet& reels = mode->reelSet;
            if (reels.shape.isIndependent)
                continue;
            List<int> stops;
            for (int reel = 0; reel < reels.shape.reelCount(); ++reel)
                stops.push_back(reels.shape.rows[reel] - 1);
            for (const DataNode& entry : start["reel_info"].items()) {
                if (entry["reel_set"].asString() != reels.key)
                    continue;
                for (const auto& [reel, stop] : entry["stops"].members()) {
                    stops[std::stoi(reel) - 1] = stop.asInt();
                    ++moved;
                }
            }
            const Grid grid = reels.show(stops);
            for (const Trigger& trigger : mode->triggers)
                EXPECT_FALSE(trigger.isHit(grid)) << reels.key << " first shows " << grid.describe().toText();
        }
    }
    EXPECT_GT(moved, 0) << "some heads of strips win a bonus, whose reels start elsewhere";
}

// koi01's scatters start its pick and its bonus symbols an instant prize. Stops that land both, forced or drawn,
// win the one bonus that the game plays, and pay no more than it shows.
TEST_F(MachineTest, StopsThatWouldBringTwoBonusesWinOnlyOne)
{
    const Machine& machine = world.machine("koi01");
    {
        SCOPED_TRACE("a tester's stops under three scatters and three bonus symbols");
        DataNode memory;
        Round round{.dice = world.dice, .memory = memory};
        round.forcedStops = {36, 35, 33, 8, 37};
        const Spin spin = machine.play(round);
        ASSERT_EQ(spin.triggered.count(), 1);
        ASSERT_EQ(bonusesWonOn(spin), 1);
        const DataNode outcome = spin.toOutcome();
        EXPECT_EQ(outcome["outcomes"].size(), 1);
        EXPECT_EQ(outcome["outcomes"][0]["outcomes"][0]["bonus_game"].asString(), "koi01_scatter_3");
        EXPECT_EQ(spin.credits(), spin.wins.front().total() + lineWins(outcome));
    }
    // Drawn stops of a machine whose scatters and two kinds of bonus symbols each come often: where two would
    // come, the stops are drawn again, so that no trigger stands on the reels without its bonus.
    const Machine& often = variant(R"({"theme": {"symbols": {"SC": "⭐", "TR": "🌟"}},
        "features": [{"type": "scatter", "per_reel": 4, "prizes": [{"name": "star", "bets": 5, "icon": "⭐"}]}],
        "bonuses": [{"type": "credits", "every": 4, "prizes": [10]},
            {"type": "free_spins", "symbol": "TR", "every": 6, "spins": 8}]})");
    int bonusSpins = 0;
    for (int played = 0; played < 2000; ++played) {
        DataNode memory;
        Round round{.dice = world.dice, .memory = memory};
        const Spin spin = often.play(round);
        const int broughtIn = static_cast<int>(std::ranges::count_if(spin.triggered, &Trigger::bringsABonus))
            + (spin.grid.cellsShowing("SC").count() >= 3 ? 1 : 0);
        ASSERT_LE(broughtIn, 1) << "spin " << played;
        EXPECT_EQ(bonusesWonOn(spin), broughtIn) << "spin " << played;
        bonusSpins += broughtIn;
    }
    EXPECT_GT(bonusSpins, 400);
}

} // namespace standin

namespace standin {

// A pay table that says "Bonus" with no text, or leaves out what a symbol starts, leaves the player guessing.
// The base game's features are told on a page of their own, from the figures of their recipes, and a feature that
// tells only of symbols without entries says it of their pictures, once for the symbols that it treats alike.
TEST_F(MachineTest, TheBaseGamesFeaturesAreToldFromTheirRecipes)
{
    const auto linesOf = [&](const std::string& machineKey) {
        List<std::string> lines;
        for (const DataNode& line : world.machine(machineKey).gameData["paytable_features"].items())
            lines.push_back(line.asString());
        return lines;
    };
    const std::map<std::string, List<std::string>> told = {
        // Four recipes that play alike but for their symbol are told in one line, here in the words that the
        // machine gives one of them, so that two machines of this feature each tell it their own way.
        {"bev02",
            {"When one forest animal, \U0001F9AB, \U0001F98C, \U0001F43B or \U0001F989, covers reels 3 and 4, it "
             "locks on every cell where it stands and you get 3 locking respins. Each one of that animal that lands in "
             "a respin locks too. Every respin pays its line wins, and a line pays only from reel 1, so the locked "
             "animals win once reels 1 and 2 show them or a wild too."}},
        {"temple01",
            {"Fill reels 3 and 4 with one temple guardian, \U0001F418, \U0001F405, \U0001F99A or \U0001F422, and it "
             "stands guard wherever it shows while the reels spin 3 more times. Every one of that guardian that "
             "appears "
             "in a respin stands guard too, and each respin pays what it shows."}},
        // Without words of its own, the feature is told from its recipe.
        {"meadow01",
            {"When \U0001F994, \U0001F407, \U0001F98A or \U0001F41E fills reels 3 and 4, it sticks wherever it shows "
             "and the reels spin again 3 times; each one of that symbol that lands sticks too."}},
        {"gen08",
            {"When \U0001F36D fills reels 1 and 5, those reels hold while the others spin again 3 times, and each "
             "\U0001F36D that lands turns wild and sticks.",
                "When \U0001F36B fills reels 1 and 5, 1 to 3 other cells turn wild.",
                "When \U0001F9C1 fills reels 1 and 5, reels 2, 3 and 4 turn into one giant wild and the other reels "
                "spin again once."}},
        // A fill's other cells are as many as its recipe gives.
        {"totem01",
            {"When \U0001F985 fills reels 1 and 5, those reels hold while the others spin again 3 times, and each "
             "\U0001F985 that lands turns wild and sticks.",
                "When \U0001F43B fills reels 1 and 5, 2 to 4 other cells turn wild.",
                // Its wolf links every reel that its side reels leave, so nothing is left to spin.
                "When \U0001F43A fills reels 1 and 5, reels 2, 3 and 4 turn into one giant wild and the reels pay "
                "again with it once."}},
        {"qorvex01", {"Winning symbols vanish and new ones plop in where they stood."}},
        // Its pays list wins as long as its six reels, which only its free spins, with no spotlight, can pay.
        {"marquee01",
            {"A spotlight picks the 3 reels that pay each spin, so the base game pays 3 of a kind; longer wins pay in "
             "the free spins."}},
        {"gen18",
            {"Some spins land a giant symbol: a block of 2x2 or 3x3 cells that all show one symbol and pay as it."}},
        {"dodura01",
            {"Every spin plays 2 games at once, each on its own reels with its own wins.",
                "Each wild that lands in a game folds over onto the same cell of the next game, where it pays too.",
                "Up to 2 giant \U0001F42A or \U0001F98A, two reels wide, can pop up over the cells of any game and pay "
                "there."}},
        {"viking01",
            {"Some spins pull a marker along a bar of 7 steps, kept from visit to visit. When it reaches either end, "
             "the bonus starts. It pays 2 times over at one end and 3 times at the other."}},
        // A feature told of symbols that have no entries names their pictures where a person would name them.
        {"bazaar01", {"Whole reels can turn into \U0001F42A, \U0001F3FA, \U0001F9FF or \U0001FA95."}},
        // A symbol that opens its line is named in words alone, by its drawing, with no picture after them that
        // reads as a stray mark; the drawing's name is written as a person writes it.
        {"rir03", {"The TNT crate turns wild where it lands, and turns other cells wild with it."}},
        {"farrowyn01", {"The bombing target turns wild where it lands, and turns other cells wild with it."}},
        {"lls07", {"The scarf snowman turns wild where it lands, and turns other cells wild with it."}},
        {"hol03", {"The cupid's bow turns wild where it lands, and turns other cells wild with it."}},
        {"genie01",
            {"On the multiplier reel, \U0001FA99, \U0001F4B0, \U0001F48E, \U0001F451 or \U0001F3C6 multiplies every "
             "line win by its number."}},
        {"dead01",
            {"Some spins deal the symbols that stopped into new places, and pay them again. \U0001F9DB and "
             "\U0001F9D9 pay as themselves where they land and as the wild wherever they are dealt."}},
        // A set collected over many spins is told against its pictures, and the sign beside the reels by what a
        // player reads on it.
        {"lis01",
            {"Collect one each of \U0001FAB7, \U0001F33A, \U0001F33C and \U0001F33B, kept from visit to visit, to "
             "win the Lotus Pads."}},
        {"pb01",
            {"Every spin shows a sign beside the reels: \u00d72, \u00d73, \u00d74 or \u00d710 multiplies every line "
             "win of exactly four symbols by its number, and WILDS turns some \U0001F989 and \U0001F33E wild before "
             "the wins."}},
        {"terrace01",
            {"Extra reels stand in front of reels 2, 3, 4 and 5, stop on symbols of their own and pay where they cover "
             "the reels behind."}},
        // A machine whose features are all told by its special symbols, or that has none, has no such page.
        {"orchard01", {}},
        {"million01", {}},
    };
    for (const auto& [machineKey, lines] : told)
        EXPECT_EQ(linesOf(machineKey), lines) << machineKey;

    // A pick of one round says so, where it spoke of "1 rounds".
    EXPECT_EQ(itemWith(world.machine("gen18").gameData["bonus_games_data"], "name",
                  DataNode("Invader Bonus"))["paytable_description"]
                  .asString(),
        "Pick your way through a board of hidden prizes.");
}

// A role written for a symbol's entry, told away from it, names the pictures where a person would name the symbol:
// before, a feature's line opened with its pictures and a colon, as a legend does.
TEST(FeatureRolesTest, ARoleToldAwayFromItsEntryNamesThePicturesInTheSentence)
{
    const List<std::string> one = {"\U0001F386"};
    const List<std::string> three = {"\U0001F42A", "\U0001F3FA", "\U0001F9FF"};
    struct Case {
        std::string role;
        List<std::string> pictures;
        std::string told;
    };
    for (const Case& role :
        List<Case>{
            {"Turns wild where it lands, and turns other cells wild with it.", one,
                "\U0001F386 turns wild where it lands, and turns other cells wild with it."},
            {"Lights the meter: every second light turns the next symbol wild.", three,
                "\U0001F42A, \U0001F3FA or \U0001F9FF lights the meter: every second light turns the next symbol "
                "wild."},
            {"Whole reels can turn into it.", one, "Whole reels can turn into \U0001F386."},
            {"Whole reels can turn into any one of these.", three,
                "Whole reels can turn into \U0001F42A, \U0001F3FA or \U0001F9FF."},
            {"It can turn wild wherever it lands, for a spin.", one,
                "\U0001F386 can turn wild wherever it lands, for a spin."},
            {"In the free spins it opens a pick of baskets.", one,
                "In the free spins \U0001F386 opens a pick of baskets."},
            {"On the multiplier reel, multiplies every line win by its number.", three,
                "On the multiplier reel, \U0001F42A, \U0001F3FA or \U0001F9FF multiplies every line win by its "
                "number."},
            {"When the wilds expand, fills the whole reel it lands on.", one,
                "When the wilds expand, \U0001F386 fills the whole reel it lands on."},
            {"Collect one of each, kept from visit to visit, to win the Lotus Pads.", three,
                "Collect one each of \U0001F42A, \U0001F3FA and \U0001F9FF, kept from visit to visit, to win the Lotus "
                "Pads."},
            {"Land 3 or more anywhere to pick a prize among as many as landed.", one,
                "Land 3 or more \U0001F386 anywhere to pick a prize among as many as landed."},
            {"More than 4 in view win a progressive jackpot.", one,
                "More than 4 \U0001F386 in view win a progressive jackpot."},
            {"Stands in for the symbols of a line and multiplies its win by 2.", one,
                "\U0001F386 stands in for the symbols of a line and multiplies its win by 2."},
            {"When it lands, turns its reel wild.", one, "When it lands, \U0001F386 turns its reel wild."},
            // A sentence that only looks like one of those shapes names the pictures where its own "it" stands, or,
            // with none, says them before it: a plural or "Its" that opens it is its subject, an "its" after a
            // clause is no verb, "each" before a noun is no set, and a count with a noun of its own counts that.
            {"Wilds that land beside it stay for a spin.", one, "Wilds that land beside \U0001F386 stay for a spin."},
            {"Bonus spins start where it lands.", one, "Bonus spins start where \U0001F386 lands."},
            {"Its reel turns wild for the rest of the feature.", one,
                "\U0001F386: Its reel turns wild for the rest of the feature."},
            {"When it lands, its reel turns wild.", one, "When \U0001F386 lands, its reel turns wild."},
            {"In free spins, wilds spread from it.", three,
                "In free spins, wilds spread from \U0001F42A, \U0001F3FA or \U0001F9FF."},
            {"A jackpot is won when one of each row holds it.", one,
                "A jackpot is won when one of each row holds \U0001F386."},
            {"More than 2 wilds beside it double the win.", one, "More than 2 wilds beside \U0001F386 double the win."},
            {"Every reel turns wild while it's in view.", one, "\U0001F386: Every reel turns wild while it's in view."},
            {"Turnstiles open where it lands.", one, "Turnstiles open where \U0001F386 lands."},
        })
        EXPECT_EQ(SpinFeature::roleTold(role.role, role.pictures), role.told) << role.role;

    // With the symbols' words, a sentence that they open names them in words alone; one that names them later keeps
    // the pictures alone, and a symbol with no words leaves the sentence as it was.
    const List<std::string> camelUrnEye = {"camel", "urn", "eye"};
    for (const Case& role : List<Case>{
             {"Turns wild where it lands, and turns other cells wild with it.", one,
                 "The rocket turns wild where it lands, and turns other cells wild with it."},
             {"Lights the meter.", three, "The camel, urn or eye lights the meter."},
             {"It can turn wild wherever it lands, for a spin.", one,
                 "The rocket can turn wild wherever it lands, for a spin."},
             {"Its reel turns wild for the rest of the feature.", one,
                 "The rocket: Its reel turns wild for the rest of the feature."},
             {"Whole reels can turn into it.", one, "Whole reels can turn into \U0001F386."},
         })
        EXPECT_EQ(SpinFeature::roleTold(
                      role.role, role.pictures, role.pictures.count() == 1 ? List<std::string>{"rocket"} : camelUrnEye),
            role.told)
            << role.role;
    EXPECT_EQ(SpinFeature::roleTold("Lights the meter.", three, {"camel", "", "eye"}),
        "\U0001F42A, \U0001F3FA or \U0001F9FF lights the meter.");
}

// Every text that a machine's pay table shows a player speaks of what the player sees: no symbol's key ("B1", "WD",
// "-TW"), no "1 rounds", and none of the words that only the record and the server use.
TEST_F(MachineTest, NoPayTableTellsAPlayerTheMachinesOwnWords)
{
    const std::regex key(R"(\b([A-Z]{1,3}[0-9]+|WD|BN|SC|TR|TW|BL)\b|-TW\b|_)");
    const std::regex oneOfMany(
        R"(\b1 (rounds|spins|free spins|respins|picks|times|prizes|reels|symbols|cells|steps|wilds|games|rows|lines|bets))");
    const List<std::string> insideWords = {"feature symbol", "trigger wild", "pick object", "major symbol",
        "minor symbol", "reel set", "strips of", "mutation", "reevaluat", "recipe", "tier"};
    // A feature told of its pictures in words that none of the sentence's shapes knows is said as a legend, its
    // pictures and a colon before the words.
    const std::regex legend(R"(^[^ -~]+(?:(?:, | or )[^ -~]+)*: )");
    int told = 0;
    for (const std::string& machineKey : server.machineKeys()) {
        const DataNode& gameData = world.machine(machineKey).gameData;
        List<std::string> texts;
        for (const DataNode& line : gameData["paytable_features"].items())
            texts.push_back(line.asString());
        for (const DataNode& bonus : gameData["bonus_games_data"].items()) {
            texts.push_back(bonus["name"].asString());
            texts.push_back(bonus["paytable_description"].asString());
        }
        for (const DataNode& symbol : gameData["symbols"].items()) {
            if (symbol["is_paytable_special"].asBool())
                texts.push_back(symbol["description"].asString());
        }
        for (const std::string& text : texts) {
            ++told;
            EXPECT_FALSE(std::regex_search(text, key)) << machineKey << " shows a symbol's key: " << text;
            EXPECT_FALSE(std::regex_search(text, oneOfMany)) << machineKey << " counts one as many: " << text;
            EXPECT_FALSE(std::regex_search(text, legend)) << machineKey << " tells a feature as a legend: " << text;
            for (const std::string& word : insideWords)
                EXPECT_FALSE(containsText(toLower(text), word)) << machineKey << " says \"" << word << "\": " << text;
        }
    }
    EXPECT_GT(told, 900);
}

TEST_F(MachineTest, WhatATextAsksAPlayerToLandIsDrawnOnTheMachinesReels)
{
    // "Five or more diamonds" on a machine that draws its jackpot symbol as a heart tells of another game. A symbol
    // that a text asks for must be one of the machine's drawings, by its name or by one of these plainer words for it.
    const std::regex landed(
        R"((?:[Ll]and(?:ing)?|[Ee]very|[Ee]ach|[Tt]hree|[Ff]ive or more|[Aa]ny|\b[Aa]) )"
        R"((?:an? |one |the )?([a-z]+(?: (?!that |to )[a-z]+)?) )"
        R"((?:on each of reels|that lands|lands|anywhere|on the (?:first|middle|last)|on reel|win the))");
    const std::map<std::string, std::string> plainerWords{
        {"horse", "mustang"}, {"mountain", "peak"}, {"mushroom", "toadstool"}, {"lilies", "lily"}};
    int asked = 0;
    for (const std::string& machineKey : server.machineKeys()) {
        const DataNode& gameData = world.machine(machineKey).gameData;
        std::string drawn;
        for (const auto& [symbol, drawing] :
            world.content.machines()[machineKey]["theme"]["symbol_drawings"].members()) {
            const std::string path = drawing.asString();
            drawn += " " + replaceAll(path.substr(path.rfind('/') + 1), "_", " ");
        }
        List<std::string> texts;
        for (const DataNode& line : gameData["paytable_features"].items())
            texts.push_back(line.asString());
        for (const DataNode& bonus : gameData["bonus_games_data"].items())
            texts.push_back(bonus["paytable_description"].asString());
        for (const std::string& text : texts) {
            for (std::sregex_iterator match(text.begin(), text.end(), landed), end; match != end; ++match) {
                const std::string words = (*match)[1].str();
                std::string word = words.substr(words.rfind(' ') + 1);
                // The wild and "the bonus symbol" are every machine's own, whatever their pictures.
                if (word == "wild" || word == "wilds" || word == "symbol" || word == "symbols")
                    continue;
                if (plainerWords.contains(word))
                    word = plainerWords.at(word);
                ++asked;
                // A plural names the same drawing as its singular.
                const std::string stem = word.ends_with("s") ? word.substr(0, word.size() - 1) : word;
                EXPECT_TRUE(containsText(drawn, stem)) << machineKey << " asks for " << words << ": " << text;
            }
        }
    }
    EXPECT_GT(asked, 20);
}

TEST_F(MachineTest, EveryBonusAndSpecialSymbolIsDescribedFromItsOwnRecipes)
{
    for (const std::string& machineKey : server.machineKeys()) {
        const DataNode& gameData = world.machine(machineKey).gameData;
        for (const DataNode& bonus : gameData["bonus_games_data"].items()) {
            EXPECT_NE(bonus["name"].asString(), "Bonus") << machineKey;
            EXPECT_FALSE(bonus["paytable_description"].asString().empty()) << bonus["key_name"].asString();
            EXPECT_EQ(bonus["paytable_image_url"], bonus["key_name"]);
        }
        for (const DataNode& symbol : gameData["symbols"].items()) {
            if (symbol["is_paytable_special"].asBool())
                EXPECT_FALSE(symbol["description"].asString().empty()) << machineKey << " " << symbol.toText();
        }
        // Every feature of the base game that a player can meet has a line on the page of features or in a special
        // symbol's entry.
        EXPECT_EQ(world.machine(machineKey).untoldFeatures(), List<std::string>{}) << machineKey;
        // No wild speaks of a special symbol that its page does not show.
        const DataNode& symbols = world.machine(machineKey).record["theme"]["symbols"];
        if (!symbols.has("WD"))
            continue;
        List<std::string> shown;
        for (const DataNode& symbol : gameData["symbols"].items()) {
            if (symbol["is_paytable_special"].asBool())
                shown.push_back(symbol["name"].asString());
        }
        const std::string wild = itemWith(gameData["symbols"], "key_name", DataNode("WD"))["description"].asString();
        EXPECT_TRUE(shown.contains("Scatter") || !containsText(toLower(wild), "scatter")) << machineKey << ": " << wild;
        EXPECT_TRUE(shown.contains("Bonus") || !containsText(toLower(wild), "bonus symbol"))
            << machineKey << ": " << wild;
    }

    const auto textOf = [&](const std::string& machineKey, const std::string& symbol) {
        return itemWith(world.machine(machineKey).gameData["symbols"], "key_name", DataNode(symbol))["description"]
            .asString();
    };
    // The wild names only the specials that its machine has: a scatter on a machine with none misleads.
    EXPECT_EQ(textOf("orchard01", "WD"), "Stands in for every symbol but the bonus symbol.");
    EXPECT_EQ(textOf("gen44", "WD").substr(0, 27), "Stands in for every symbol.");
    EXPECT_EQ(textOf("lagoon01", "WD").substr(0, 61), "Stands in for every symbol but the bonus and scatter symbols.");
    // Lost Luggage's bonus symbol and the free spins' share one name, and the wild stands in for neither.
    EXPECT_EQ(textOf("mtm01", "WD").substr(0, 50), "Stands in for every symbol but the bonus symbols.");
    // A paying symbol has no text of its own, so the wild tells of the symbols that turn into it, in the base game
    // and for good in free spins.
    EXPECT_EQ(textOf("ani04", "WD"),
        "Stands in for every symbol but the bonus symbol. Any spin can turn all of one other symbol into it. In free "
        "spins, a symbol turned wild stays wild to their end.");
    EXPECT_EQ(textOf("carnival01", "BN"),
        "Land one on each of reels 1, 3 and 5 to start Carnival Wheel, Free Spins or Instant Prize.");
    // The free spins that an opening pick makes one of four creatures' are named as their one page names them, and
    // the landing that retriggers them is not said again, so that the text is read at the size of its neighbours'.
    EXPECT_EQ(textOf("forest01", "BN"),
        "Land one on each of reels 1, 3 and 5 to start Glade Free Spins. In free spins, landing them again wins 4 more "
        "free spins.");
    EXPECT_EQ(textOf("lagoon01", "SC"),
        "Starts 3 respins: it turns into \U0001F419, \U0001F422 or \U0001F42C, which sticks, and every one of that "
        "symbol that lands in the respins sticks too.");
    // Where the number stuck is paid, not the picture, the entry tells what each number pays.
    EXPECT_THAT(textOf("skee01", "SC"),
        testing::EndsWith("and every one of that symbol that lands sticks. At the end, 2 stuck pay 0.5 times the bet, "
                          "and 15 pay 120 times the bet."));

    // A symbol entry says where that symbol lands and what it starts, in whichever of several games, never what its
    // kind usually does; a bonus symbol that no reel carries has no entry, and one numbered apart from its kind that
    // starts a bonus of its own has one.
    const std::map<std::string, std::map<std::string, std::string>> starting = {
        {"dodura01",
            {{"BN", "Land one on each of reels 1, 3 and 5 of a game to start its bonus: Oasis (left), Tomb (right)."},
                {"SC", "Land one on each of reels 1, 3 and 5 of the left game to start Free Spins."}}},
        {"gwtw01",
            {{"BN",
                 "Land one on each of reels 1, 3 and 5 of a game to start its bonus: Left Barn (bottom left), Right "
                 "Barn (bottom right), Hayloft (top left)."},
                {"BN2", "Land one on each of reels 1, 3 and 5 of the bottom left game to start Harvest Fair."},
                {"BN3", "Land one on each of reels 1, 3 and 5 of the bottom right game to start Harvest Cart."},
                {"SC", "Land one on each of reels 1, 3 and 5 of the top right game to start Free Spins."}}},
        {"orchid01", {{"BN", "Land 3 anywhere in a game to start its bonus: Morning Dew (left), Nectar (right)."}}},
        {"rhw02", {{"BN", "Land one on each of reels 1, 3 and 5 of the bottom left game to start Pit Lane."}}},
        {"gen21",
            {{"BN", ""},
                {"BN1",
                    "Land one on each of reels 1, 3 and 5 to start Free Spins. In free spins, landing them again wins "
                    "3 more free spins."},
                {"BN2", "Land one on each of reels 1, 3 and 5 to start Bazaar Lantern Wheel."}}},
        {"mtm01",
            {{"BN", ""}, {"BN1", "Land one on each of reels 1, 3 and 5 to start Free Spins."},
                {"BN2", "Land one on each of reels 1, 3 and 5 to start Lost Luggage."}}},
        {"lis01", {{"BN", ""}}},
    };
    for (const auto& [machineKey, entries] : starting) {
        for (const auto& [symbol, text] : entries) {
            const DataNode& entry =
                itemWith(world.machine(machineKey).gameData["symbols"], "key_name", DataNode(symbol));
            EXPECT_EQ(entry["is_paytable_special"].asBool(), !text.empty()) << machineKey << " " << symbol;
            if (!text.empty())
                EXPECT_EQ(entry["description"].asString(), text) << machineKey << " " << symbol;
        }
    }
    EXPECT_EQ(textOf("lis01", "WD"), "Stands in for every symbol.");
    const DataNode& usual = world.content.setting("special_symbols");
    for (const std::string& machineKey : server.machineKeys()) {
        for (const DataNode& symbol : world.machine(machineKey).gameData["symbols"].items()) {
            if (!symbol["is_paytable_special"].asBool())
                continue;
            for (const char* kind : {"BN", "SC"})
                EXPECT_NE(symbol["description"], usual[kind]["description"]) << machineKey << " " << symbol.toText();
        }
    }

    const DataNode& carnival = world.machine("carnival01").gameData["bonus_games_data"];
    EXPECT_EQ(itemWith(carnival, "name", DataNode("Instant Prize"))["paytable_description"].asString(),
        "Win 5, 10, 15 or 25 times the bet at once.");
    const DataNode& lagoon = world.machine("lagoon01").gameData["bonus_games_data"];
    EXPECT_EQ(itemWith(lagoon, "name", DataNode("Free Spins"))["paytable_description"].asString(),
        "Play 8 free spins on richer reels. Land one bonus symbol on each of reels 1, 3 and 5 to win 4 more free "
        "spins.");
    // Free spins that carry sticky respins say when they start and what sticks, whether the symbol itself sticks or
    // turns wild where it lands, in the machine's own words where it gives them.
    const DataNode& timber = world.machine("bev02").gameData["bonus_games_data"];
    EXPECT_EQ(itemWith(timber, "name", DataNode("Free Spins"))["paytable_description"].asString(),
        "Play 8 free spins on richer reels. When one forest animal, \U0001F9AB, \U0001F98C, \U0001F43B or "
        "\U0001F989, covers reels 3 and 4, it locks where it stands for 3 locking respins, and each one of that "
        "animal that lands locks too. Land one bonus symbol on each of reels 1, 4 and 6 to win 4 more free spins.");
    const std::string parade = itemWith(
        world.machine("gen08").gameData["bonus_games_data"], "name", DataNode("Free Spins"))["paytable_description"]
                                   .asString();
    EXPECT_NE(parade.find("When \U0001F36D fills reels 1 and 5, those reels hold while the others spin again 3 times, "
                          "and each \U0001F36D that lands turns wild and sticks."),
        std::string::npos)
        << parade;
    // Free spins tell what the features of their own reels do, as the base game's page of features does: Fiesta
    // Fireworks' rockets and Comet Coast's trails played there without a word on their pages.
    const auto freeSpinsPageOf = [this](const std::string& machineKey) {
        return itemWith(world.machine(machineKey).gameData["bonus_games_data"], "name",
            DataNode("Free Spins"))["paytable_description"]
            .asString();
    };
    EXPECT_EQ(freeSpinsPageOf("fiesta01"), "Play 8 free spins on richer reels. Whole reels can turn into \U0001F386.");
    EXPECT_EQ(freeSpinsPageOf("farrowyn01"),
        "Play 8 free spins on richer reels. The bombing target turns wild where it lands, and turns other cells wild "
        "with it. Land one bonus symbol on each of reels 1, 3 and 5 to win 4 more free spins.");
    // Lucky Sevens' wheel multiplies its prize by the bet's multiplier, as its summary shows; nothing is added to it.
    EXPECT_EQ(itemWith(world.machine("hi01").gameData["bonus_games_data"], "name",
                  DataNode("High Limit Wheel"))["paytable_description"]
                  .asString(),
        "Spin the wheel of sevens: its four wide slices hold the biggest prizes, and the prize it stops on is "
        "multiplied by your bet's multiplier.");
    // The pick of the first spin gives the number of spins that follow, not wilds: Viking Voyage's rune stones.
    EXPECT_EQ(freeSpinsPageOf("viking01"),
        "Play 9 free spins on richer reels. The first spin lays wilds that stay for the whole run, then a pick tells "
        "how many spins follow it. Land one bonus symbol on each of reels 1, 3 and 5 to win 3 more free spins.");
    EXPECT_EQ(freeSpinsPageOf("comet01"),
        "Play 10 free spins on richer reels. Each \u2604\uFE0F that lands is counted on its reel; at 3, that reel "
        "stays "
        "wild to the end.");
}

} // namespace standin

namespace standin {

namespace {

/// What the client adds up for a bonus of rounds, each round by its stage's rule, from the pay tables and the picks
/// alone. `stages` gives each round's stage as its recipe does; the rules are written here again on their own.
class RoundsOracle {
public:
    RoundsOracle(const DataNode& gameData, const DataNode& bonus, List<std::string> stages)
        : tables(gameData["bonus_game_pay_tables"])
        , bonus(bonus)
        , stages(std::move(stages))
    {
    }

    int64_t sum()
    {
        int64_t win = 0;
        int64_t multiplier = 1;
        int64_t save = 0;
        int used = 0;
        int ownRound = 0;
        int ownOutcome = 0;
        for (int round = 0; round < stages.count(); ++round) {
            const std::string& stage = stages[round];
            if (stage == "RetreatOrEnd") {
                if (save == 0)
                    return win;
                continue;
            }
            const bool ofOwnRounds = stage == "SinglePickCreditsOrMultiplier" || stage == "CreditsAndMultipliers"
                || stage == "MultiplierAdvanceOrIncreaseWithCreditsOnEnd" || stage == "MatchGroups"
                || stage == "MultiplierLadderPool" || stage == "UniqueMultipliers"
                || stage == "UniqueMultipliersFromRound";
            if (ofOwnRounds && ownRound >= bonus["rounds"].size())
                return win;
            if (!ofOwnRounds && ownOutcome >= bonus["outcomes"].size() && stages[round - 1] != "RetreatOrEnd")
                return win;
            bool ends = false;
            if (ofOwnRounds) {
                const DataNode& picks = bonus["rounds"][ownRound++]["selected"];
                const auto winOf = [&](const DataNode& pick) -> const DataNode& {
                    for (const DataNode& entry : table("base_bonus", bonus["bonus_game_pay_table"])["rounds"].items()) {
                        for (const DataNode& prize : entry["wins"].items()) {
                            if (prize["id"] == pick["win_id"])
                                return prize;
                        }
                    }
                    throw Fault("No win " + pick.toText());
                };
                if (stage == "SinglePickCreditsOrMultiplier") {
                    const DataNode& prize = winOf(picks[0]);
                    win += prize["multiplier"].asLong() > 0 ? win : prize["credits"].asLong();
                } else if (stage == "CreditsAndMultipliers") {
                    for (const DataNode& pick : picks.items()) {
                        multiplier += winOf(pick)["multiplier"].asLong();
                        win += winOf(pick)["credits"].asLong() * multiplier;
                    }
                } else if (stage == "UniqueMultipliers" || stage == "UniqueMultipliersFromRound") {
                    for (const DataNode& pick : picks.items()) {
                        const int64_t picked = winOf(pick)["multiplier"].asLong();
                        win = picked > 0 ? win * (picked + (stage == "UniqueMultipliers" ? 0 : 1))
                                         : win + winOf(pick)["credits"].asLong();
                    }
                } else if (stage == "MatchGroups") {
                    std::map<std::string, int> hits;
                    const DataNode& groups = table("base_bonus", bonus["bonus_game_pay_table"])["groups"];
                    for (const DataNode& pick : picks.items()) {
                        const DataNode& prize = winOf(pick);
                        if (const int64_t picked = prize["multiplier"].asLong(); picked > 0) {
                            multiplier += picked;
                            win *= picked >= 2 ? picked : multiplier;
                        } else if (prize.has("group")) {
                            const DataNode& group = itemWith(groups, "key_name", prize["group"]);
                            if (++hits[prize["group"].asString()] >= group["hits_needed"].asInt(-1))
                                win = (win + group["credits"].asLong()) * multiplier;
                        } else {
                            win += prize["credits"].asLong();
                        }
                    }
                } else if (stage == "MultiplierLadderPool") {
                    int rung = 0;
                    int column = 1;
                    for (const DataNode& pick : picks.items()) {
                        const DataNode& prize = winOf(pick);
                        rung += prize["pools"][0]["vertical_shift"].asInt();
                        column += prize["pools"][0]["horizontal_shift"].asInt();
                        if (!prize["game_over"].asBool())
                            continue;
                        List<int64_t> cells;
                        for (const DataNode& item :
                            table("base_bonus", bonus["bonus_game_pay_table"])["pools"][0]["items"].items()) {
                            if (item["horizontal_sort_index"].asInt() == column)
                                cells.push_back(item["multiplier"].asLong());
                        }
                        std::ranges::sort(cells);
                        // Only the end's own credits climb the ladder.
                        return win + prize["credits"].asLong() * cells[rung];
                    }
                    return win;
                } else {
                    int rung = 0;
                    int column = 1;
                    for (const DataNode& pick : picks.items()) {
                        const DataNode& prize = winOf(pick);
                        win += prize["credits"].asLong();
                        rung += prize["pools"][0]["vertical_shift"].asInt();
                        column += prize["pools"][0]["horizontal_shift"].asInt();
                    }
                    List<int64_t> cells;
                    for (const DataNode& item :
                        table("base_bonus", bonus["bonus_game_pay_table"])["pools"][0]["items"].items()) {
                        if (item["horizontal_sort_index"].asInt() == column)
                            cells.push_back(item["multiplier"].asLong());
                    }
                    std::ranges::sort(cells);
                    return win * cells[rung];
                }
                continue;
            }
            // The round after a retreat reads on in the save's outcome.
            const bool readsOn = round > 0 && stages[round - 1] == "RetreatOrEnd";
            if (!readsOn)
                used = 0;
            const DataNode& own = bonus["outcomes"][readsOn ? ownOutcome - 1 : ownOutcome++];
            const DataNode& played = own["outcomes"][0];
            if (stage == "SinglePickAdvanceWithCreditsOrCollectAllOrBadEnd") {
                for (const DataNode& prize : table("wheel", own["bonus_game_pay_table"])["rounds"][0]["wins"].items()) {
                    if (prize["id"] == played["win_id"])
                        return win + prize["credits"].asLong();
                }
                throw Fault("No slice " + played.toText());
            }
            const DataNode& paytable = table("pickem", own["bonus_game_pay_table"]);
            List<DataNode> picks;
            for (int i = used; i < played["picks"].size(); ++i)
                picks.push_back(played["picks"][i]);
            if (stage == "CreditsThenMultiplierThenTotal") {
                int64_t running = 1;
                for (const DataNode& pick : picks) {
                    win += pick["credits"].asLong() * (pick["group_code"] == DataNode("BAD") ? 1 : running);
                    running += pick["multiplier"].asLong();
                    ends |= pick["group_code"] == DataNode("BAD");
                }
            } else if (stage == "JackpotLadder") {
                List<int64_t> rungs;
                for (const char* list : {"picks", "reveals"}) {
                    for (const DataNode& pick : played[list].items()) {
                        if (pick["credits"].asLong() > 0)
                            rungs.push_back(pick["credits"].asLong());
                    }
                }
                std::ranges::sort(rungs);
                int won = 0;
                for (const DataNode& pick : picks) {
                    if (pick["multiplier"].asLong() > 0) {
                        for (int rung = won; rung < rungs.count(); ++rung)
                            rungs[rung] *= 2;
                    } else if (pick["credits"].asLong() > 0) {
                        win += rungs[won++];
                    } else {
                        ends = true;
                    }
                }
            } else if (stage == "CreditsOrAdvanceOrJackpotEnd") {
                for (const DataNode& pick : picks) {
                    if (pick["group_code"] == DataNode("JACKPOT"))
                        return win + paytable["jackpot_credits"].asLong();
                    win += pick["credits"].asLong();
                    ++used;
                    ends = pick["group_code"] != DataNode("SAVE");
                    if (!ends) {
                        save = pick["credits"].asLong();
                        break;
                    }
                }
            } else if (stage == "FindToAdvanceWithCreditsAndBadEnd") {
                int found = 0;
                for (const DataNode& pick : picks) {
                    win += pick["credits"].asLong();
                    ends = pick["group_code"] == DataNode("SKULL");
                    if (ends || (pick["group_code"] == DataNode("GEM") && ++found == 2))
                        break;
                }
            } else if (stage == "FindJackpotWithCreditsAndBadEnd") {
                int found = 0;
                for (const DataNode& pick : picks) {
                    const DataNode& card = itemWith(paytable["cards"], "id", pick);
                    if (card.has("group_code"))
                        win += ++found == 2 ? paytable["groups"][0]["credits"].asLong() : 0;
                    else
                        win += card["credits"].asLong();
                }
            }
            if (ends)
                return win;
        }
        return win;
    }

private:
    const DataNode& table(const char* type, const DataNode& key) const
    {
        return itemWith(itemWith(tables, "key_name", DataNode(type))["pay_tables"], "key_name", key);
    }

    const DataNode& tables;
    const DataNode& bonus;
    const List<std::string> stages;
};

struct StagedRoundsCase {
    const char* recipe;
    List<std::string> stages;
};

class StagedRoundsTest : public MachineTest, public testing::WithParamInterface<StagedRoundsCase> {};

} // namespace

TEST_P(StagedRoundsTest, EachRoundIsPaidByTheRuleOfItsStage)
{
    variant((
        R"({"bonuses": [{"type": "pick_rounds", "name": "rounds", "rounds": )" + std::string(GetParam().recipe) + "}]}")
            .c_str());
    // A level-up's coins would stand in the balance beside the bonus.
    const DataNode gameData = logInAndFetchGameData();
    for (int game = 0; game < 12; ++game) {
        const auto [before, outcome, bonus] = spinTheRoundsBonus();
        const int64_t sum = RoundsOracle(gameData, bonus, GetParam().stages).sum();
        int64_t lines = lineWins(outcome);
        EXPECT_EQ(server.credits() - before, 3 * (sum + lines) - 3000) << bonus.toText();
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, StagedRoundsTest,
    testing::Values(
        StagedRoundsCase{R"([{"stage": "CreditsAndMultipliers", "items": 5, "picks": 3, "prizes": [2, 3],
            "groups": [{"multiplier": 1, "count": 2}]},
            {"stage": "SinglePickCreditsOrMultiplier", "items": 2, "prizes": [5], "groups": [{"multiplier": 2}]},
            {"stage": "MultiplierAdvanceOrIncreaseWithCreditsOnEnd", "items": 5, "pool": "cells",
             "multipliers": [[2, 3, 5], [4, 6, 10]], "prizes": [5, 7],
             "groups": [{"shift": "vertical", "count": 2}, {"shift": "horizontal"}]}])",
            {"CreditsAndMultipliers", "SinglePickCreditsOrMultiplier", "MultiplierAdvanceOrIncreaseWithCreditsOnEnd"}},
        StagedRoundsCase{R"([{"stage": "CreditsThenMultiplierThenTotal", "items": 4, "prize_multiplier": 1,
            "prizes": [2, 3, 4], "groups": [{"code": "BAD", "worth": 1}]},
            {"stage": "JackpotLadder", "items": 6, "prizes": [2, 5, 9],
             "groups": [{"multiplier": 2}, {"code": "BAD", "count": 2}]}])",
            {"CreditsThenMultiplierThenTotal", "JackpotLadder"}},
        StagedRoundsCase{R"([{"stage": "CreditsOrAdvanceOrJackpotEnd", "items": 4, "jackpot_worth": 20,
            "prizes": [2, 3], "groups": [{"code": "JACKPOT"}, {"code": "SAVE", "worth": 2}, {"code": "SAVE"}]},
            {"stage": "RetreatOrEnd", "items": 2, "prizes": [0]},
            {"stage": "FindToAdvanceWithCreditsAndBadEnd", "items": 5, "find": 2, "find_group": "GEM",
             "end_group": "SKULL", "prizes": [2, 3], "groups": [{"code": "GEM", "count": 2, "worth": 1},
                {"code": "SKULL", "ends": true}]}])",
            {"CreditsOrAdvanceOrJackpotEnd", "RetreatOrEnd", "FindToAdvanceWithCreditsAndBadEnd"}},
        StagedRoundsCase{R"([{"stage": "FindJackpotWithCreditsAndBadEnd", "items": 5, "find": 2, "find_group": "GEM",
             "jackpot_worth": 30, "prizes": [2, 3, 4], "groups": [{"code": "GEM", "count": 2}]},
            {"stage": "SinglePickAdvanceWithCreditsOrCollectAllOrBadEnd", "items": 4, "prizes": [2, 5],
             "groups": [{"code": "BAD"}, {"collects_all": true}]}])",
            {"FindJackpotWithCreditsAndBadEnd", "SinglePickAdvanceWithCreditsOrCollectAllOrBadEnd"}},
        StagedRoundsCase{R"([{"stage": "MatchGroups", "items": 8, "picks": 5, "prizes": [2],
             "groups": [{"code": "RUBY", "hits": 2, "worth": 6, "count": 3}, {"code": "JADE", "hits": 3, "worth": 4,
                "count": 3}, {"multiplier": 2}]},
            {"stage": "MultiplierLadderPool", "items": 6, "pool": "cells", "multipliers": [[1, 3, 5], [2, 6, 10]],
             "groups": [{"shift": "vertical", "count": 2}, {"shift": "horizontal"}, {"code": "END", "ends": true,
                "worth": 5, "count": 3}]}])",
            {"MatchGroups", "MultiplierLadderPool"}},
        StagedRoundsCase{R"([{"stage": "UniqueMultipliers", "items": 5, "picks": 3, "prizes": [2, 3, 4],
             "groups": [{"multiplier": 2, "count": 2}]},
            {"stage": "UniqueMultipliersFromRound", "items": 4, "picks": 3, "prizes": [3, 5],
             "groups": [{"multiplier": 2}, {"multiplier": 3}]}])",
            {"UniqueMultipliers", "UniqueMultipliersFromRound"}}));

TEST_F(MachineTest, ASaveWorthNothingLeavesAnEntryForTheRetreatRoundsOwnPick)
{
    variant(R"({"bonuses": [{"type": "pick_rounds", "name": "rounds", "rounds": [
        {"stage": "CreditsOrAdvanceOrJackpotEnd", "items": 4, "jackpot_worth": 20, "prizes": [2, 3],
         "groups": [{"code": "JACKPOT"}, {"code": "SAVE", "worth": 2}, {"code": "SAVE"}]},
        {"stage": "RetreatOrEnd", "items": 2, "prizes": [0]},
        {"stage": "FindToAdvanceWithCreditsAndBadEnd", "items": 5, "find": 2, "find_group": "GEM", "end_group": "SKULL",
         "prizes": [2, 3], "groups": [{"code": "GEM", "count": 2, "worth": 1}, {"code": "SKULL", "ends": true}]}]}]})");
    logInAndFetchGameData();
    bool sawSealed = false;
    bool sawRetreat = false;
    for (int game = 0; game < 60 && !(sawSealed && sawRetreat); ++game) {
        const DataNode bonus = spinTheRoundsBonus().bonus;
        const DataNode& picks = bonus["outcomes"][0]["outcomes"][0]["picks"];
        int save = -1;
        for (int i = 0; i < picks.size() && save < 0; ++i)
            save = picks[i]["group_code"] == DataNode("SAVE") ? i : -1;
        if (save < 0)
            continue;
        if (picks[save]["credits"].asLong() == 0) {
            sawSealed = true;
            // The doors' pick reads no entry, but without one left the doors would be passed over untouched.
            ASSERT_EQ(picks.size(), save + 2) << bonus.toText();
            EXPECT_EQ(picks[save + 1], DataNode::object());
        } else {
            sawRetreat = true;
            ASSERT_GT(picks.size(), save + 1) << bonus.toText();
            EXPECT_NE(picks[save + 1], DataNode::object()) << "A retreat reads on in the next round's own picks";
        }
    }
    EXPECT_TRUE(sawSealed && sawRetreat);
}

namespace {

/// What the client adds up for a board of cards: glazes raise the running multiplier of the credits after them, a
/// double doubles the payout so far, and a golden card ends the picking with every credit left.
int64_t boardOracle(const DataNode& paytable, const DataNode& played, bool doubles)
{
    const int limit = paytable["max_cards_picked"].asInt();
    int64_t win = 0;
    int64_t running = 1;
    for (int i = 0; i < played["picks"].size(); ++i) {
        const DataNode& card = itemWith(paytable["cards"], "id", played["picks"][i]);
        const int64_t credits = card["credits"].asLong();
        const int64_t multiplier = card["multiplier"].asLong();
        if (card["game_over"].asBool())
            return win + credits;
        if (card["collect_all"].asBool()) {
            int64_t left = 0;
            for (const DataNode& reveal : played["reveals"].items()) {
                const DataNode& other = itemWith(paytable["cards"], "id", reveal);
                left += other["game_over"].asBool() ? 0 : other["credits"].asLong();
            }
            return win + (credits > 0 ? credits : left);
        }
        if (doubles) {
            win = multiplier == 1 ? win * 2 : win + credits;
            continue;
        }
        const int made = i + 1;
        if (multiplier > 0 && made != limit)
            running += multiplier + (made + 1 == limit ? paytable["multiplier"].asLong() : 0);
        win += credits * running;
    }
    return win;
}

} // namespace

TEST_F(MachineTest, ABoardOfCardsPaysItsGlazesDoublesAndGoldenCardsAsTheClientAddsThemUp)
{
    for (const char* board : {
             R"("picks": 4, "multiply": "credits", "max_cards_multiplier": 3, "groups": [{"code": "G2", "multiplier": 2,
                 "count": 3}, {"code": "BAD"}])",
             R"("picks": 4, "multiply": "double", "groups": [{"code": "GOLD", "collects_all": true},
                 {"code": "TWICE", "multiplier": 1, "count": 2}, {"code": "BAD"}])"}) {
        variant(
            (R"({"bonuses": [{"type": "pickem", "name": "rounds", "items": 9, )" + std::string(board) + "}]}").c_str());
        const DataNode gameData = logInAndFetchGameData();
        const DataNode& tables = itemWith(gameData["bonus_game_pay_tables"], "key_name", DataNode("pickem"));
        for (int game = 0; game < 12; ++game) {
            const auto [before, outcome, bonus] = spinTheRoundsBonus();
            const DataNode& paytable = itemWith(tables["pay_tables"], "key_name", bonus["bonus_game_pay_table"]);
            const int64_t sum =
                boardOracle(paytable, bonus["outcomes"][0], std::string(board).find("double") != std::string::npos);
            int64_t lines = lineWins(outcome);
            EXPECT_EQ(server.credits() - before, 3 * (sum + lines) - 3000) << bonus.toText();
        }
    }
}

TEST_F(MachineTest, ALadderBoardDealsItsRungsLowestFirstAndPaysEachAtTheChimesRaisedBeforeIt)
{
    variant(R"({"bonuses": [{"type": "pickem", "name": "rounds", "items": 9, "multiply": "credits", "ladder": "RUNG",
        "groups": [{"code": "RUNG", "worths": [1, 2, 4, 7, 11]}, {"code": "CHIME", "multiplier": 1, "count": 2},
            {"code": "BAD", "count": 2}]}]})");
    int chimesHeard = 0;
    expectBoardsBooked(16, [&chimesHeard](const DataNode& paytable, const DataNode& picks) {
        // The ladder as the client shows it: the group's cards, lowest first.
        List<int64_t> rungs;
        for (const DataNode& card : itemWith(paytable["groups"], "group_code", DataNode("RUNG"))["cards"].items())
            rungs.push_back(card["credits"].asLong());
        std::ranges::sort(rungs);
        EXPECT_EQ(rungs.count(), 5);
        int64_t win = 0;
        int64_t running = 1;
        int won = 0;
        for (const DataNode& id : picks.items()) {
            const DataNode& card = itemWith(paytable["cards"], "id", id);
            if (card["game_over"].asBool())
                break;
            if (card["multiplier"].asInt() > 0) {
                running += card["multiplier"].asInt();
                chimesHeard += won > 0 ? 1 : 0;
                continue;
            }
            EXPECT_EQ(card["credits"].asLong(), rungs[won]) << "the bell of rung " << won;
            win += rungs[won++] * running;
        }
        return win;
    });
    EXPECT_GT(chimesHeard, 0);

    EXPECT_THROW(variant(R"({"bonuses": [{"type": "pickem", "name": "rounds", "items": 4, "multiply": "credits",
        "ladder": "RUNG", "groups": [{"code": "RUNG", "worths": [3, 3]}, {"code": "BAD", "count": 2}]}]})"),
        Fault);
}

TEST_F(MachineTest, AJackpotPaysItsStartAndTheRaisesOfTheTraysBeforeItAndASaveCarriesTheTraysNotPicked)
{
    // As the three-stage and dancer bonuses add it up: a save that goes on pays its credits and raises the jackpot,
    // one that ends pays nothing, and the jackpot pays what it has grown to, not the credits on its card.
    variant(R"({"bonuses": [{"type": "pickem", "name": "rounds", "items": 10, "jackpot_worth": 30,
        "groups": [{"code": "JACKPOT", "pays": "jackpot"}, {"code": "SAVE", "count": 3, "worth": 3, "raises": 5,
        "trays": 3}, {"code": "SAVE", "ends": true, "trays": 3}]}]})");
    int raisedJackpots = 0;
    expectBoardsBooked(24, [&raisedJackpots](const DataNode& paytable, const DataNode& picks) {
        int64_t jackpot = paytable["jackpot_credits"].asLong();
        EXPECT_GT(jackpot, 0);
        int64_t win = 0;
        const List<DataNode>& cards = picks.items();
        for (int i = 0; i < cards.count(); ++i) {
            const DataNode& card = cards[i];
            const bool isLast = i + 1 == cards.count();
            if (card["group_code"] == DataNode("JACKPOT")) {
                EXPECT_TRUE(isLast);
                raisedJackpots += jackpot > paytable["jackpot_credits"].asLong();
                win += jackpot;
            } else if (card["group_code"] == DataNode("SAVE")) {
                EXPECT_EQ(card["reveals"].size(), 2) << "the two trays not picked";
                const bool ends = card["game_over"].asBool();
                EXPECT_EQ(ends, isLast);
                EXPECT_EQ(card["reveals"][0]["game_over"].asBool(), !ends) << "the others show the other way";
                if (!ends) {
                    EXPECT_GT(card["credits"].asLong(), 0);
                    win += card["credits"].asLong();
                    jackpot += card["jackpot_increase"].asLong();
                }
            } else {
                win += card["credits"].asLong();
            }
        }
        return win;
    });
    EXPECT_GT(raisedJackpots, 0);
}

TEST_F(MachineTest, AJackpotCardOfNoCreditsHasTheBoardPayTheJackpotAsItsPicksGrewIt)
{
    // As the modular board adds it up: each crystal pays its credits and raises the jackpot shown, and the heart,
    // whose card carries no credits of its own, pays the jackpot as the crystals before it grew it, and ends.
    variant(R"({"bonuses": [{"type": "pickem", "name": "rounds", "items": 10, "picks": 4, "jackpot_worth": 20,
        "groups": [{"code": "CRYSTAL", "worth": 3, "raises": 4, "count": 4},
        {"code": "HEART", "pays": "jackpot", "card": {"credits": 0}, "count": 2}, {"code": "BAD"}],
        "prizes": [2, 2, 3]}]})");
    int grownJackpots = 0;
    expectBoardsBooked(30, [&grownJackpots](const DataNode& paytable, const DataNode& picks) {
        int64_t jackpot = paytable["jackpot_credits"].asLong();
        EXPECT_GT(jackpot, 0);
        int64_t win = 0;
        for (int i = 0; i < picks.size(); ++i) {
            const DataNode& card = itemWith(paytable["cards"], "id", picks[i]);
            if (card["group_code"] == DataNode("HEART")) {
                EXPECT_EQ(card["credits"].asLong(), 0) << "the heart shows the jackpot, not a prize of its own";
                EXPECT_EQ(i + 1, picks.size()) << "the heart ends the board";
                grownJackpots += jackpot > paytable["jackpot_credits"].asLong();
                win += jackpot;
                break;
            }
            if (card["game_over"].asBool())
                break;
            win += card["credits"].asLong();
            jackpot += card["jackpot_increase"].asLong();
        }
        return win;
    });
    EXPECT_GT(grownJackpots, 0);
}

TEST_F(MachineTest, ABoardWhoseFirstPickMustPayDealsNeitherItsEnderNorItsWayOnFirst)
{
    variant(R"({"bonuses": [{"type": "pickem", "name": "rounds", "items": 4, "ender_first": false, "prizes": [2],
        "groups": [{"code": "bonus", "leads_to": {"type": "wheel", "name": "rounds_wheel", "slices": [10, 20]}},
        {"code": "BAD", "count": 2}]}]})");
    const DataNode gameData = logInAndFetchGameData();
    const DataNode& tables = itemWith(gameData["bonus_game_pay_tables"], "key_name", DataNode("pickem"));
    for (int game = 0; game < 24; ++game) {
        const DataNode bonus = spinTheRoundsBonus().bonus;
        const DataNode& paytable = itemWith(tables["pay_tables"], "key_name", bonus["bonus_game_pay_table"]);
        const DataNode& first = itemWith(paytable["cards"], "id", bonus["outcomes"][0]["picks"][0]);
        EXPECT_GT(first["credits"].asLong(), 0) << bonus.toText();
        EXPECT_FALSE(first["game_over"].asBool()) << bonus.toText();
        EXPECT_NE(first["group_code"], DataNode("bonus")) << bonus.toText();
    }
}

// The kiln's glazes multiply only the coins fired after them: a board that ended on its cracked pot under glazes
// alone would pay nothing for a bonus that showed a multiplier. Its ender comes only after its first coin.
TEST_F(MachineTest, ABoardWhoseMultipliersPayThroughItsCoinsEndsOnlyAfterACoin)
{
    variant(R"({"bonuses": [{"type": "pickem", "name": "rounds", "items": 8, "picks": 5, "multiply": "credits",
        "ends_after_a_coin": true, "prizes": [3, 4], "groups": [{"code": "GLAZE2", "multiplier": 2, "count": 3},
        {"code": "BAD", "count": 1}]}]})");
    int endedEarly = 0;
    expectBoardsBooked(40, [&endedEarly](const DataNode& paytable, const DataNode& picks) {
        int64_t win = 0;
        int64_t multiplier = 1;
        bool paid = false;
        for (int i = 0; i < picks.items().count(); ++i) {
            const DataNode& card = itemWith(paytable["cards"], "id", picks[i]);
            if (card["game_over"].asBool()) {
                EXPECT_TRUE(paid) << "the ender came before any coin";
                endedEarly += i + 1 < 5 ? 1 : 0;
                break;
            }
            if (card["multiplier"].asInt() > 0 && i + 1 < 5)
                multiplier += card["multiplier"].asInt();
            win += card["credits"].asLong() * multiplier;
            paid = paid || card["credits"].asLong() > 0;
        }
        EXPECT_GT(win, 0) << "a board paid nothing";
        return win;
    });
    EXPECT_GT(endedEarly, 0) << "the ender never ended a board";
}

TEST_F(MachineTest, MultiplierCardsARunningMultiplierAFinalMultiplierAndALadderOfFactorsPayAsTheClientAddsThemUp)
{
    // As the toy, feast, wizard and cauldron bonuses add it up: a card's multiplier raises the running multiplier,
    // and every card's credits, its own included, are paid at the multiplier reached.
    variant(R"({"bonuses": [{"type": "pickem", "name": "rounds", "items": 12, "picks": 5, "multiply": "running",
        "groups": [{"code": "X1", "multiplier": 1, "count": 2}, {"code": "X2", "multiplier": 2, "worth": 1}]}]})");
    int raised = 0;
    expectBoardsBooked(16, [&raised](const DataNode& paytable, const DataNode& picks) {
        EXPECT_EQ(picks.items().count(), 5);
        int64_t win = 0;
        int64_t running = 1;
        for (const DataNode& id : picks.items()) {
            const DataNode& card = itemWith(paytable["cards"], "id", id);
            running += card["multiplier"].asInt();
            win += card["credits"].asLong() * running;
        }
        raised += running > 1 ? 1 : 0;
        return win;
    });
    EXPECT_GT(raised, 0);

    // As the oil bubbles add it up: the shot that hits pays its own credits, then multiplies the whole win.
    variant(R"({"bonuses": [{"type": "pickem", "name": "rounds", "items": 8, "multiply": "final",
        "groups": [{"code": "BAD", "multipliers": [2, 3, 5, 12], "worth": 2}]}]})");
    expectBoardsBooked(16, [](const DataNode& paytable, const DataNode& picks) {
        int64_t win = 0;
        for (int i = 0; i < picks.items().count(); ++i) {
            const DataNode& card = itemWith(paytable["cards"], "id", picks[i]);
            win += card["credits"].asLong();
            const bool last = i + 1 == picks.items().count();
            EXPECT_EQ(card["multiplier"].asInt() > 0, last) << "only the last shot carries a multiplier";
            if (last)
                win *= card["multiplier"].asLong();
        }
        return win;
    });

    // As the crow's hats add it up: the same rule on a board whose first pick always pays, so that the crow is
    // never under the first hat.
    variant(R"({"bonuses": [{"type": "pickem", "name": "rounds", "items": 8, "multiply": "final", "ender_first": false,
        "groups": [{"code": "BAD", "multipliers": [2, 3, 5], "worth": 4}]}]})");
    expectBoardsBooked(40, [](const DataNode& paytable, const DataNode& picks) {
        EXPECT_GE(picks.items().count(), 2) << "the first hat is never the crow";
        int64_t win = 0;
        for (const DataNode& pick : picks.items())
            win += itemWith(paytable["cards"], "id", pick)["credits"].asLong();
        return win * itemWith(paytable["cards"], "id", picks.items().back())["multiplier"].asLong();
    });

    // As the kitty and the hourglasses climb: each good pick at the next factor, the ender unmultiplied, and the
    // top factor ends the climb.
    variant(R"({"bonuses": [{"type": "pickem", "name": "rounds", "items": 12, "names": "credits",
        "factors": [1, 2, 3, 15], "groups": [{"code": "BAD", "count": 3, "worth": 1}]}]})");
    int topped = 0;
    expectBoardsBooked(24, [&topped](const DataNode& paytable, const DataNode& picks) {
        const List<int64_t> factors{1, 2, 3, 15};
        int64_t win = 0;
        int good = 0;
        for (int i = 0; i < picks.items().count(); ++i) {
            const DataNode& card = itemWith(paytable["cards"], "id", picks[i]);
            if (card["game_over"].asBool()) {
                EXPECT_EQ(i + 1, picks.items().count()) << "the ender is the last pick";
                win += card["credits"].asLong();
                continue;
            }
            win += card["credits"].asLong() * factors[good++];
        }
        EXPECT_LE(good, 4);
        topped += good == 4 ? 1 : 0;
        return win;
    });
    EXPECT_GT(topped, 0);

    // The cauldron's good and bad ingredients share the name "FIGHT", so the board sends its cards whole.
    variant(R"({"bonuses": [{"type": "pickem", "name": "rounds", "items": 10, "names": "credits", "sends": "cards",
        "multiply": "running", "groups": [{"code": "FIGHT", "multiplier": 1, "count": 2}, {"code": "FIGHT",
            "ends": true}]}]})");
    expectBoardsBooked(16, [this](const DataNode&, const DataNode& picks) {
        int64_t win = 0;
        int64_t running = 1;
        for (int i = 0; i < picks.items().count(); ++i) {
            const DataNode& card = picks[i];
            EXPECT_EQ(card["game_over"].asBool(), i + 1 == picks.items().count());
            running += card["multiplier"].asInt();
            win += card["credits"].asLong() * running;
        }
        for (const DataNode& card : board["reveals"].items())
            EXPECT_TRUE(card.has("credits")) << "the reveals are whole cards too";
        return win;
    });

    // As the zombies' shells add it up: each shot pays its zombie's credits times the shell's modifier and once more,
    // from the table that the outcome sends, and the zombie of no credits ends the hunt.
    variant(R"({"bonuses": [{"type": "pickem", "name": "rounds", "items": 10, "picks": 8, "sends": "cards",
        "modifiers": {"shell_1x": 0, "shell_2x": 1, "shell_5x": 4}, "groups": [{"code": "BAD", "count": 2, "worth": 0}]}]})");
    expectBoardsBooked(24, [this](const DataNode&, const DataNode& picks) {
        const DataNode& table = board["modifiers"];
        EXPECT_EQ(table["shell_5x"]["instant_multiplier"].asInt(), 4);
        int64_t win = 0;
        for (int i = 0; i < picks.items().count(); ++i) {
            const DataNode& card = picks[i];
            if (card["game_over"].asBool()) {
                EXPECT_EQ(card["credits"].asLong(), 0);
                EXPECT_EQ(i + 1, picks.items().count()) << "the zombie of no credits ends the hunt";
                continue;
            }
            win += card["credits"].asLong() * (table[card["modifier"].asString()]["instant_multiplier"].asLong() + 1);
        }
        EXPECT_LE(picks.items().count(), 8);
        return win;
    });

    // The hourglasses go on past the top to the witch, which is all that is left there.
    variant(R"({"bonuses": [{"type": "pickem", "name": "rounds", "items": 5, "names": "credits", "ends_at_top": false,
        "factors": [1, 2, 15], "prizes": [2, 3, 4], "groups": [{"code": "BAD", "count": 2, "worth": 1}]}]})");
    expectBoardsBooked(16, [](const DataNode& paytable, const DataNode& picks) {
        const List<int64_t> factors{1, 2, 15};
        int64_t win = 0;
        int good = 0;
        for (int i = 0; i < picks.items().count(); ++i) {
            const DataNode& card = itemWith(paytable["cards"], "id", picks[i]);
            const bool ends = card["game_over"].asBool();
            EXPECT_EQ(ends, i + 1 == picks.items().count()) << "every board ends on its ender";
            win += ends ? card["credits"].asLong() : card["credits"].asLong() * factors[good++];
        }
        return win;
    });
}

TEST_F(MachineTest, ABoardNamedByCreditsPaysEachPickItsNameAndAWinAllEveryPrizeLeftUnderTheOthers)
{
    variant(R"({"bonuses": [{"type": "pickem", "name": "rounds", "items": 10, "names": "credits", "prizes": [2, 3, 5],
        "groups": [{"code": "BAD", "count": 2}, {"code": "WINALL", "collects_all": true}]}]})");
    int winAlls = 0;
    expectBoardsBooked(24, [&](const DataNode& paytable, const DataNode& picks) {
        // As the client reads it: a prize's name is its credits, and the groups go by their codes.
        const auto valueOf = [](const DataNode& id) {
            const std::string name = id.asString();
            return name == "BAD" || name == "WINALL" ? 0 : std::stoll(name);
        };
        for (const DataNode& card : paytable["cards"].items()) {
            if (card["group_code"].isNull())
                EXPECT_EQ(card["id"].asString(), std::to_string(card["credits"].asLong()));
            else
                EXPECT_EQ(card["id"], card["group_code"]);
        }
        int64_t win = 0;
        for (const DataNode& id : picks.items()) {
            if (id.asString() == "WINALL") {
                ++winAlls;
                for (const DataNode& hidden : board["reveals"].items())
                    win += valueOf(hidden);
            }
            win += valueOf(id);
        }
        return win;
    });
    EXPECT_GT(winAlls, 0);
}

TEST_F(MachineTest, ACollectionEndsOnTheFindThatCompletesAGroupAndPaysThatGroupsPrizeAlone)
{
    variant(R"({"bonuses": [{"type": "pickem", "name": "rounds", "items": 10, "names": "credits", "pays": "final",
        "groups": [{"code": "group_M1", "count": 4, "worth": 9, "ends_after": 3}, {"code": "group_M2", "count": 3,
            "worth": 4, "ends_after": 2}, {"code": "group_M3", "count": 3, "worth": 2, "ends_after": 2}]}]})");
    expectBoardsBooked(24, [](const DataNode& paytable, const DataNode& picks) {
        // As the client reads it: each pick names its group, whose row shows the group's prize.
        std::map<std::string, int> found;
        int64_t win = 0;
        for (int i = 0; i < picks.items().count(); ++i) {
            const std::string code = picks[i].asString();
            const int needed = code == "group_M1" ? 3 : 2;
            const bool ends = ++found[code] == needed;
            EXPECT_EQ(ends, i + 1 == picks.items().count()) << "the picks stop at the find that completes a group";
            if (ends)
                win = itemWith(paytable["groups"], "group_code", DataNode(code))["credits"].asLong();
        }
        return win;
    });
}

TEST_F(MachineTest, AGroupsLastFindLeadsIntoAWheelWhoseSliceAddsCreditsOrMultipliesTheWinAsTheClientDoes)
{
    variant(R"({"bonuses": [{"type": "pickem", "name": "rounds", "items": 10, "prizes": [2, 3, 5],
        "groups": [{"code": "tornado", "count": 3, "worth": 1, "ends_after": 3, "leads_to": {"type": "wheel",
            "name": "monster", "slices": [{"bets": 4, "weight": 1}, {"multiplier": 2, "weight": 1},
                {"multiplier": 3, "weight": 1}]}}, {"code": "shark", "ends": true}]}]})");
    const DataNode wheels = itemWith(
        client.get("/games/" + key() + "_data.dat").json()["bonus_game_pay_tables"], "key_name", DataNode("wheel"));
    int multiplied = 0;
    int added = 0;
    const auto priceAsTheClient = [&](const DataNode& paytable, const DataNode& picks) {
        int64_t win = 0;
        int spells = 0;
        for (const DataNode& id : picks.items()) {
            const DataNode& card = itemWith(paytable["cards"], "id", id);
            win += card["credits"].asLong();
            spells += card["group_code"] == DataNode("tornado") ? 1 : 0;
        }
        const DataNode& group = itemWith(paytable["groups"], "group_code", DataNode("tornado"));
        if (spells < 3) {
            EXPECT_TRUE(board["outcomes"].isNull()) << "only the third spell leads on";
            return win;
        }
        const DataNode& monster = board["outcomes"][0];
        EXPECT_EQ(monster["bonus_game"], group["bonus_game"]) << "the group names the bonus that it leads to";
        const DataNode& wheel = itemWith(wheels["pay_tables"], "key_name", monster["bonus_game_pay_table"]);
        const DataNode& slice = itemWith(wheel["rounds"][0]["wins"], "id", monster["outcomes"][0]["win_id"]);
        if (slice["credits"].asLong() != 0) {
            ++added;
            return win + slice["credits"].asLong();
        }
        ++multiplied;
        return win * slice["multiplier"].asLong();
    };
    expectBoardsBooked(40, priceAsTheClient);
    EXPECT_GT(added, 0);
    EXPECT_GT(multiplied, 0);

    // Forcing the wheel steers every board into it.
    for (int game = 0; game < 6; ++game) {
        server.force(key(), "monster");
        const DataNode outcome =
            eventOf(client.act("slots_spin15", DataNode::object({{"game", key()}, {"flat_wager_amount", 3000}})),
                "slots_outcome");
        const DataNode* bonus = findWith(outcome, "bonus_game", DataNode("rounds"));
        ASSERT_TRUE(bonus);
        EXPECT_EQ((*bonus)["outcomes"][0]["outcomes"][0]["bonus_game"], DataNode("monster"));
    }
}

TEST_F(MachineTest, ACallBackDealsThePickedItemsAgainWithNewContentsAndTheThirdBeaverStillEnds)
{
    variant(R"({"bonuses": [{"type": "pickem", "name": "rounds", "items": 8, "names": "credits", "prizes": [2, 3, 5],
        "groups": [{"code": "1", "count": 3, "ends_after": 3}, {"code": "2", "calls_back": true}]}]})");
    int callBacks = 0;
    expectBoardsBooked(24, [&](const DataNode&, const DataNode& picks) {
        int64_t win = 0;
        int beavers = 0;
        int sinceCall = 0;
        for (const DataNode& id : picks.items()) {
            const std::string name = id.asString();
            ++sinceCall;
            if (name == "2") {
                ++callBacks;
                sinceCall = 0;
            } else if (name == "1") {
                ++beavers;
            } else {
                win += std::stoll(name);
            }
        }
        EXPECT_EQ(beavers, 3) << "the beavers found before the call still count";
        EXPECT_EQ(board["reveals"].items().count(), 8 - sinceCall) << "every item on the board is picked or revealed";
        return win;
    });
    EXPECT_GT(callBacks, 0);
}

TEST_F(MachineTest, AFindAllJackpotPaysOnceWhenItsLastPearlIsFoundAndIsTheMostTheBoardShows)
{
    variant(R"({"bonuses": [{"type": "pickem", "name": "rounds", "items": 8, "picks": 6, "prizes": [2, 3, 5],
        "groups": [{"code": "PEARL", "find_all": 3, "worth": 20, "count": 4}, {"code": "BAD"}]}]})");
    int jackpotsWon = 0;
    expectBoardsBooked(16, [&jackpotsWon](const DataNode& paytable, const DataNode& picks) {
        // As the client finds the group: by its credits, which are the most that any card shows.
        const DataNode& pearls = itemWith(paytable["groups"], "group_code", DataNode("PEARL"));
        EXPECT_EQ(pearls["cards_required"].asInt(), 3);
        EXPECT_TRUE(pearls["win_jackpot"].asBool());
        for (const DataNode& card : paytable["cards"].items()) {
            if (card["group_code"] != DataNode("PEARL"))
                EXPECT_LT(card["credits"].asLong(), pearls["credits"].asLong());
        }
        int64_t win = 0;
        int found = 0;
        for (const DataNode& id : picks.items()) {
            const DataNode& card = itemWith(paytable["cards"], "id", id);
            if (card["group_code"] == DataNode("PEARL")) {
                win += ++found == 3 ? card["credits"].asLong() : 0;
                continue;
            }
            if (card["game_over"].asBool())
                break;
            win += card["credits"].asLong();
        }
        jackpotsWon += found >= 3 ? 1 : 0;
        return win;
    });
    EXPECT_GT(jackpotsWon, 0);

    EXPECT_THROW(variant(R"({"bonuses": [{"type": "pickem", "name": "rounds", "items": 4, "prizes": [9],
        "groups": [{"code": "PEARL", "find_all": 2, "worth": 3, "count": 2}]}]})"),
        Fault);
}

TEST_F(MachineTest, ARoundThatTheClientCouldNotPlayIsRefused)
{
    for (const char* rounds : {
             R"([{"stage": "MultiplierAdvanceOrIncreaseWithCreditsOnEnd", "items": 3, "multipliers": [[2, 3]],
                 "groups": [{"shift": "vertical", "count": 2}]}])",
             R"([{"stage": "SinglePickAdvanceWithCreditsOrCollectAllOrBadEnd", "items": 3}, {"items": 3}])",
             R"([{"stage": "RetreatOrEnd", "items": 3}])",
             R"([{"stage": "JackpotLadder", "items": 3}, {"stage": "CreditsAndMultipliers", "items": 3}])",
             R"([{"stage": "FindToAdvanceWithCreditsAndBadEnd", "items": 3, "find": 2, "find_group": "GEM",
                 "groups": [{"code": "GEM"}]}])",
             R"([{"stage": "Bounce", "items": 3}])",
             R"([{"stage": "MultiplierLadderPool", "items": 3, "multipliers": [[2, 3]], "prizes": [4],
                 "groups": [{"shift": "vertical"}, {"code": "END", "ends": true}]}])",
             R"([{"items": 3, "advances_to_leave": 0}])",
             R"([{"stage": "CreditsAndMultipliers", "items": 3, "advances_to_leave": 2}])"}) {
        EXPECT_THROW(
            variant((R"({"bonuses": [{"type": "pick_rounds", "rounds": )" + std::string(rounds) + "}]}").c_str()),
            Fault)
            << rounds;
    }
}

} // namespace standin

namespace standin {

// A tester's key sends a tier with stops of its own; the bonus of that tier comes even where those stops miss its
// symbol, on the reels it is won on, and the other reels keep the stops that were sent.
TEST_F(MachineTest, AForcedTierPlaysItsBonusWhateverStopsComeWithIt)
{
    variant(R"({"bonuses": [{"type": "free_spins", "name": "rounds", "tier": 517, "every": 400, "spins": 3}]})");
    client.logIn();
    for (int attempt = 0; attempt < 5; ++attempt) {
        const DataNode outcome =
            eventOf(client.act("slots_spin15",
                        DataNode::object({{"game", key()}, {"flat_wager_amount", 1000}, {"tier_id", 517},
                            {"slot_stops", DataNode::array({4, 4, 10, 10, 10})}})),
                "slots_outcome");
        EXPECT_TRUE(findWith(outcome, "bonus_game", DataNode("rounds"))) << outcome.toText();
        EXPECT_EQ(outcome["reel_stops"][1].asInt(), 4);
        EXPECT_EQ(outcome["reel_stops"][3].asInt(), 10);
    }
}

} // namespace standin

namespace standin {

TEST_F(MachineTest, ASymbolThatSpansReelsShowsWholeOrNotAtAllAndATestersTierKeepsItsStops)
{
    // A wild two wide and two high over reels 2 and 3, at the same places on both strips.
    const char* plain = R"(["M1", "F5", "M2", "F6", "M3", "F7", "M4", "F8", "F9", "F5", "M2", "F6"])";
    const std::string strips = std::string(R"({"strips": {"exact": [)") + plain
        + R"(, ["M1", "F5", "M2", "F6", "WD-2A-2A", "WD-2B-2A", "M4", "F8", "F9", "F5", "M2", "F6"],
              ["M1", "F5", "M2", "F6", "WD-2A-2B", "WD-2B-2B", "M4", "F8", "F9", "F5", "M2", "F6"], )"
        + plain + ", " + plain + R"(]},
        "features": [{"type": "wide_symbols", "name": "blocks"}, {"type": "tester_stops", "name": "looks", "tier": 591}]})";
    const Machine& machine = variant(strips.c_str());
    int shown = 0;
    for (int spin = 0; spin < 400; ++spin) {
        DataNode memory;
        Round round{.dice = world.dice, .memory = memory};
        const Spin played = machine.play(round);
        const List<int>& stops = played.stops;
        // The block reaches into view from a stop two above its top to one on its bottom row.
        const bool onSecond = stops[1] >= 4 && stops[1] <= 7;
        const bool onThird = stops[2] >= 4 && stops[2] <= 7;
        EXPECT_EQ(onSecond, onThird) << stops[1] << " " << stops[2];
        if (onSecond) {
            EXPECT_EQ(stops[1], stops[2]);
            ++shown;
        }
    }
    EXPECT_GT(shown, 20);

    client.logIn();
    const DataNode gameData = client.get("/games/" + key() + "_data.dat").json();
    for (const List<int>& asked : {List<int>{3, 2, 2, 5, 11}, List<int>{3, 5, 7, 5, 3}}) {
        DataNode stops = DataNode::array();
        for (const int stop : asked)
            stops.push(stop);
        const int64_t before = server.credits();
        const DataNode outcome = eventOf(client.act("slots_spin15",
                                             DataNode::object({{"game", key()}, {"flat_wager_amount", 1000},
                                                 {"tier_id", 591}, {"slot_stops", stops}})),
            "slots_outcome");
        EXPECT_EQ(outcome["reel_stops"], stops) << "a tester's look stands as asked, even out of line";
        EXPECT_EQ(server.credits() - before, clientSum(gameData, outcome) - 1000);
    }
}

// A bonus won by a symbol two high and three wide from reel 2, whose strips the machine lays out itself.
// A spin shows its stops into the grid of its last draw, which must keep nothing of what that draw showed.
TEST_F(MachineTest, StopsShownIntoAnUsedGridShowWhatTheyShowIntoAFreshOne)
{
    const ReelSet& large = variant(R"({"grid": {"reels": 6, "rows": 5}, "bonuses": []})").baseMode().reelSet;
    Grid used = large.show(large.randomStops(world.dice));
    // A variant lets the last one go, so only its grid's shape is left.
    const ReelSet& small = variant(R"({"grid": {"rows": 3}, "bonuses": []})").baseMode().reelSet;
    for (int draw = 0; draw < 20; ++draw) {
        const List<int> stops = small.randomStops(world.dice);
        small.showInto(stops, used);
        EXPECT_EQ(used, small.show(stops)) << used.describe().toText();
    }
    EXPECT_THROW(small.showInto({0}, used), Refusal);
}

TEST_F(MachineTest, ABonusSymbolThatSpansReelsIsLaidAlikeOnTheirStripsAndWinsOnlyWhenItStandsWhole)
{
    const Machine& machine = variant(R"({"features": [{"type": "wide_symbols", "name": "blocks"}],
        "bonuses": [{"type": "free_spins", "name": "rig", "every": 25, "spins": 2, "symbol": "BN-2A-3A",
            "reels": [2], "count": 1}]})");
    const ReelSet& reels = machine.baseMode().reelSet;
    for (int reel = 0; reel < 5; ++reel) {
        for (int place = 0; place < reels.strips[reel].count(); ++place) {
            const Span& span = reels.strips[reel][place]->span;
            if (reel == 0 || reel == 4) {
                EXPECT_FALSE(span.isWide()) << reel;
            } else if (reels.strips[1][place]->span.isWide()) {
                EXPECT_EQ(span.stem, "BN") << reel << " " << place;
                EXPECT_EQ(span.column, reel) << "the columns lie side by side";
                EXPECT_EQ(span.row, reels.strips[1][place]->span.row);
            }
        }
    }

    const auto standsWhole = [](const Grid& grid) {
        return grid.shows(1, "BN-2A-3A") && grid.shows(2, "BN-2A-3B") && grid.shows(3, "BN-2A-3C");
    };
    int won = 0;
    for (int spin = 0; spin < 1500; ++spin) {
        DataNode memory;
        Round round{.dice = world.dice, .memory = memory};
        if (spin % 10 == 0)
            machine.force(round, "rig");
        const Spin played = machine.play(round);
        const bool isWon = !played.triggered.empty();
        EXPECT_EQ(isWon, standsWhole(played.landed)) << played.landed.describe().toText();
        EXPECT_TRUE(spin % 10 != 0 || isWon) << "a forced rig lands whole";
        won += isWon;
    }
    // One of the 60 stops shows the two rows whole in the three, and 1 in 10 spins is forced.
    EXPECT_NEAR(won, 150 + 1350 * 2 / 60.0, 25);
}

TEST_F(MachineTest, ACrosswordPaysEveryWordOfItsBoardThatThePickedLettersSpellAndNoOther)
{
    variant(R"({"bonuses": [{"type": "crossword", "name": "rounds", "picks": 6, "letters": "XYZ",
        "boards": [{"key": "yard", "columns": 4, "words": [{"word": "CAT", "at": [0, 0]},
            {"word": "COW", "at": [0, 0], "across": false}, {"word": "TOY", "at": [0, 2], "across": false}]}]}]})");
    const DataNode gameData = logInAndFetchGameData();
    const DataNode& table =
        itemWith(itemWith(gameData["bonus_game_pay_tables"], "key_name", DataNode("crossword"))["pay_tables"],
            "key_name", DataNode(key() + "_rounds"));
    const DataNode& board = itemWith(table["boards"], "key_name", DataNode("yard"));
    // The words cross where they share a letter: C at cell 1 and T at cell 3; COW runs down to its W at cell 9.
    EXPECT_EQ(itemWith(board["positions"], "position", DataNode(3))["letter"].asString(), "T");
    EXPECT_EQ(itemWith(board["positions"], "position", DataNode(9))["letter"].asString(), "W");
    for (int game = 0; game < 20; ++game) {
        const auto [before, outcome, bonus] = spinTheRoundsBonus();
        std::string letters;
        for (const DataNode& letter : bonus["picks"].items())
            letters += letter.asString();
        EXPECT_EQ(letters.size(), 6u);
        int64_t win = 0;
        for (const DataNode& word : board["words"].items()) {
            const std::string text = word["word"].asString();
            const bool spelt =
                std::ranges::all_of(text, [&](char letter) { return letters.find(letter) != std::string::npos; });
            const DataNode* won = findWith(bonus["words"], "word", word["word"]);
            EXPECT_EQ(spelt, won != nullptr) << text << " with " << letters;
            if (won) {
                EXPECT_EQ((*won)["credits"], word["credits"]);
                win += word["credits"].asLong();
            }
        }
        EXPECT_GT(win, 0) << "a crossword always spells a word";
        int64_t lines = lineWins(outcome);
        EXPECT_EQ(server.credits() - before, 3 * (win + lines) - 3000);
    }
}

} // namespace standin

namespace standin {

TEST_F(MachineTest, AMegaWheelPaysEveryLitPointersSliceAsTheBoostsRaisedItTimesThePointersMultiplier)
{
    variant(R"({"bonuses": [{"type": "mega_wheel", "name": "rounds", "buttons": 6,
        "slices": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]}]})");
    int sidePointersLit = 0;
    expectBoardsBooked(
        40,
        [&](const DataNode& paytable, const DataNode& picks) {
            EXPECT_EQ(picks.size() + board["reveals"].size(), 6) << "a pick or a reveal for every button";
            // As the client adds it up: the picks by rising id, each raising what it names, until the spin-now one.
            List<int> ids;
            for (const DataNode& id : picks.items())
                ids.push_back(id.asInt());
            EXPECT_TRUE(std::ranges::is_sorted(ids)) << "the ids rise in the order of play";
            List<int64_t> credits;
            int stop = -1;
            for (const DataNode& win : paytable["rounds"][0]["wins"].items()) {
                if (win["id"] == bonusOutcome["round_1_stop_id"])
                    stop = credits.count();
                credits.push_back(win["credits"].asLong());
            }
            EXPECT_EQ(credits.count(), 12);
            EXPECT_GE(stop, 0);
            const List<std::string> colours{"WHITE", "GREEN", "ORANGE", "BLUE"};
            List<int64_t> raised = credits;
            int multipliers[3] = {0, 1, 0};
            for (int i = 0; i < ids.count(); ++i) {
                const DataNode& pick = itemWith(paytable["picks"], "id", DataNode(ids[i]));
                EXPECT_EQ(pick["is_spin_now"].asBool(), i == ids.count() - 1) << "spin-now comes last, and only there";
                if (pick["is_spin_now"].asBool())
                    break;
                if (const int mask = pick["pointer_mask"].asInt(); mask > 0) {
                    ++multipliers[mask == 1 ? 0 : mask == 2 ? 1 : 2];
                    continue;
                }
                for (int slice = 0; slice < 12; ++slice) {
                    if (pick["group"].isNull() || pick["group"].asString() == colours[slice % 4])
                        raised[slice] += credits[slice];
                }
            }
            sidePointersLit += multipliers[0] > 0 || multipliers[2] > 0;
            int64_t win = 0;
            for (int pointer = 0; pointer < 3; ++pointer)
                win += raised[(stop + pointer) % 12] * multipliers[pointer];
            return win;
        },
        "mega_wheel");
    EXPECT_GT(sidePointersLit, 0);
}

} // namespace standin

namespace standin {

TEST_F(MachineTest, APickemsProgressiveGroupShowsWhatItsFindPays)
{
    variant(R"({"bonuses": [{"type": "wheel", "name": "rounds", "slices": [5, {"bonus": {"type": "pickem",
        "name": "shop", "pay_table": "shared_shop_1", "picks": 3, "items": 9, "prizes": [1, 2, 3],
        "groups": [{"code": "1", "progressive": true, "count": 2, "worth": 12}]}}, 8, 4]}]})");
    client.logIn();
    const DataNode gameData = client.get("/games/" + key() + "_data.dat").json();
    const DataNode& pickems = itemWith(gameData["bonus_game_pay_tables"], "key_name", DataNode("pickem"));
    const DataNode& shop = itemWith(pickems["pay_tables"], "key_name", DataNode("shared_shop_1"));
    const DataNode& group = itemWith(shop["groups"], "group_code", DataNode("1"));
    ASSERT_GT(group["credits"].asLong(), 0);
    for (const DataNode& card : shop["cards"].items()) {
        if (card["group_code"] == DataNode("1"))
            EXPECT_EQ(card["credits"], group["credits"]) << "the find pays what the group shows";
    }
}

} // namespace standin

namespace standin {

// The client counts a round's picks from the entries the stand-in deals, under a hint that names the record's number:
// a round that always plays out its picks must deal exactly that many, in every machine that has one.
TEST_F(MachineTest, ARoundThatPlaysOutItsPicksDealsTheNumberItsRecordGives)
{
    const std::set<std::string, std::less<>> playsOut = {
        "MatchGroups", "CreditsAndMultipliers", "UniqueMultipliers", "UniqueMultipliersFromRound"};
    const std::set<std::string, std::less<>> ofOwnRounds = {"", "CreditsWithJackpotAdvanceAndBadEnd",
        "CreditsWithAdvanceAndBadEnd", "SinglePickCreditsOrMultiplier", "SinglePickAdvance", "CreditsAndMultipliers",
        "MultiplierAdvanceOrIncreaseWithCreditsOnEnd", "MatchGroups", "MultiplierLadderPool", "UniqueMultipliers",
        "UniqueMultipliersFromRound"};
    int checked = 0;
    for (const auto& [key, record] : world.content.machines().members()) {
        for (const DataNode& recipe : record["bonuses"].items()) {
            if (recipe["type"].asString() != "pick_rounds")
                continue;
            const std::string name = recipe["name"].asString();
            for (int game = 0; game < 3; ++game) {
                DataNode memory;
                Round round{.dice = world.dice, .memory = memory};
                world.machine(key).force(round, name);
                const DataNode outcome = world.machine(key).play(round).toOutcome();
                const DataNode* bonus = findWith(outcome, "bonus_game", DataNode(name));
                ASSERT_NE(bonus, nullptr) << key << " " << outcome.toText();
                int ownRound = 0;
                for (const DataNode& board : recipe["rounds"].items()) {
                    const std::string stage = board["stage"].asString();
                    if (!ofOwnRounds.contains(stage))
                        continue;
                    if (ownRound >= (*bonus)["rounds"].size())
                        break;
                    const DataNode& dealt = (*bonus)["rounds"][ownRound++];
                    if (!playsOut.contains(stage) || !board.has("picks"))
                        continue;
                    EXPECT_EQ(dealt["selected"].size(), board["picks"].asInt()) << key << " " << stage;
                    ++checked;
                }
            }
        }
    }
    // A board of gems and two boards of multipliers are always reached, in each of the three games.
    EXPECT_GE(checked, 3 * 3);
}

} // namespace standin

namespace standin {

// A line pays its pay table's credits times the bet's multiple of the machine's smallest bet, the rule by which the
// client's pay table shows the pays at the player's bet: three flamingos of Savanna Splash, 300 in the table, pay 300
// at the smallest bet of 1,000 and 900 at a bet of 3,000.
TEST_F(MachineTest, ALineOfThreeFlamingosPaysThreeTimesItsTableAtThreeTimesTheSmallestBet)
{
    server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"max_level": 1}}})"));
    client.logIn();
    const DataNode gameData = client.get("/games/ani04_data.dat").json();
    const Machine& machine = world.machine("ani04");
    ASSERT_EQ(machine.baseWager(), 1000);
    const auto entryOf = [&](const DataNode& outcome, const DataNode& win) -> const DataNode& {
        const DataNode& payTable = itemWith(gameData["pay_tables"], "key_name", outcome["pay_table"]);
        return itemWith(payTable["line_wins"], "id", win["win_id"]);
    };
    const auto winsThreeFlamingosAlone = [&](const DataNode& outcome) {
        if (outcome["outcomes"].size() != 1 || outcome["outcomes"][0]["outcome_type"] != DataNode("line"))
            return false;
        const DataNode& entry = entryOf(outcome, outcome["outcomes"][0]);
        return entry["symbol"] == DataNode("F5") && entry["symbol_match_count"].asInt() == 3
            && outcome["outcomes"][0]["multiplier"].asLong() == 1;
    };
    // Stops at which the spin wins that line and nothing else.
    List<int> stops;
    Dice dice = Dice::seededBy("flamingos");
    DataNode memory = DataNode::object({});
    for (int attempt = 0; attempt < 20000 && stops.empty(); ++attempt) {
        Round round{.dice = world.dice, .memory = memory};
        for (const Strip& strip : machine.baseMode().reelSet.strips)
            round.forcedStops.push_back(dice.below(strip.count()));
        if (winsThreeFlamingosAlone(machine.play(round).toOutcome()))
            stops = round.forcedStops;
    }
    ASSERT_FALSE(stops.empty()) << "No stops win three flamingos alone.";

    for (const auto [bet, paid] : {std::pair<int64_t, int64_t>{1000, 300}, {3000, 900}}) {
        SCOPED_TRACE(bet);
        const int64_t before = server.credits();
        const DataNode reply = client.act("slots_spin15",
            DataNode::object({{"game", "ani04"}, {"flat_wager_amount", bet}, {"slot_stops", DataNode(stops)}}));
        const DataNode outcome = eventOf(reply, "slots_outcome");
        ASSERT_TRUE(winsThreeFlamingosAlone(outcome)) << outcome.toText();
        EXPECT_EQ(entryOf(outcome, outcome["outcomes"][0])["credits"].asLong(), 300);
        EXPECT_EQ(reply["ending_credits"].asLong(), before - bet + paid);
        EXPECT_EQ(server.credits(), before - bet + paid);
    }
}

// The pay table gives each bonus one page: no two pages of a machine read alike, under one title or, for bonuses
// within one bonus, in words that differ only in their numbers. The variants of a bonus share one page that tells them
// all, or are told by the page of the bonus that they lie in, while every one of them is still listed for its summary
// and forced by its own key.
TEST_F(MachineTest, NoTwoBonusPagesOfAMachineReadAlike)
{
    const auto splitWords = [](const std::string& text) {
        List<std::string> split;
        std::istringstream words(text);
        for (std::string word; words >> word;)
            split.push_back(word);
        return split;
    };
    const std::regex number(R"([0-9][0-9,.]*[0-9]|[0-9])");
    int shared = 0;
    for (const std::string& machineKey : server.machineKeys()) {
        const Machine& machine = world.machine(machineKey);
        const DataNode& gameData = machine.gameData;
        List<std::string> titles;
        std::set<std::pair<const Generator*, std::string>> words;
        List<List<std::string>> pageWords;
        for (const DataNode& key : gameData["bonus_games"].items()) {
            const DataNode& entry = itemWith(gameData["bonus_games_data"], "key_name", key);
            const Bonus* bonus = machine.bonusNamed(key.asString());
            ASSERT_NE(bonus, nullptr) << key.toText();
            const std::string title = entry["name"].asString();
            EXPECT_FALSE(titles.contains(title)) << machineKey << " has two pages called " << title;
            titles.push_back(title);
            if (dynamic_cast<const Bonus*>(bonus->parent)) {
                const std::string said = std::regex_replace(entry["paytable_description"].asString(), number, "#");
                EXPECT_TRUE(words.insert({bonus->parent, said}).second) << machineKey << " says twice: " << said;
            }
            // Pages of their own say more than one word apart: four pages that named only the creature stacked on
            // the reels told one bonus four times.
            const List<std::string> told = splitWords(entry["paytable_description"].asString());
            for (const List<std::string>& other : pageWords) {
                int apart = 0;
                for (int i = 0; other.count() == told.count() && i < told.count(); ++i)
                    apart += other[i] != told[i];
                EXPECT_FALSE(other.count() == told.count() && apart <= 1)
                    << machineKey << " has pages that differ by a word: " << entry["paytable_description"].asString();
            }
            pageWords.push_back(told);
        }
        for (const DataNode& entry : gameData["bonus_games_data"].items())
            shared += std::ranges::find(gameData["bonus_games"].items(), entry["key_name"])
                == gameData["bonus_games"].items().end();
    }
    EXPECT_GT(shared, 60);

    const auto pagesOf = [this](const std::string& machineKey) {
        List<std::string> pages;
        const DataNode& gameData = world.machine(machineKey).gameData;
        for (const DataNode& key : gameData["bonus_games"].items()) {
            const DataNode& entry = itemWith(gameData["bonus_games_data"], "key_name", key);
            pages.push_back(entry["name"].asString() + ": " + entry["paytable_description"].asString());
        }
        return pages;
    };
    // A scatter's picks of 3, 4 and 5 on one page that names each top prize.
    EXPECT_EQ(pagesOf("koi01"),
        (List<std::string>{"Lotus Pick: 3 to 5 scatters: pick one of as many prizes, up to 25 times the bet with 3, 50 "
                           "with 4 and 75 with 5.",
            "Instant Prize: Win 10, 20 or 40 times the bet at once."}));
    // The picks of 8, 9 or 10 that the cookie leads to are told by its page.
    EXPECT_EQ(pagesOf("moon01").count(), 2);
    EXPECT_THAT(pagesOf("moon01")[1], testing::StartsWith("Moon Pie Machine: Pick a cookie to learn how many picks"));
    // Free spins chosen among in a bonus, told by the choice's page.
    EXPECT_EQ(pagesOf("gen05"),
        List<std::string>{"Lagoon Getaways: Choose a getaway: five spins under falling shells, seven behind a jet "
                          "ski, or nine with splashes of wilds."});
    // The glade's four stacked creatures are one bonus, picked for at its start.
    EXPECT_EQ(pagesOf("forest01"),
        List<std::string>{"Glade Free Spins: A pick shows which creature stacks the reels, the unicorn, the luna moth, "
                          "the fox or the stag, for 8 free spins. Land one mushroom on each of reels 1, 3 and 5 to win "
                          "4 more."});
    // A summary still finds each variant under its own title.
    EXPECT_EQ(itemWith(world.machine("gen05").gameData["bonus_games_data"], "key_name",
                  DataNode("gen05_gifting_7_spin"))["name"]
                  .asString(),
        "Jet Ski Run");
}

} // namespace standin
