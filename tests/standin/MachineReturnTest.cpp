#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "standin/core/World.h"
#include "standin/features/Jackpots.h"
#include "standin/features/MachineAccess.h"
#include "standin/features/WholeSpins.h"
#include "standin/slots/Machine.h"
#include "standin/slots/Simulation.h"
#include "tests/standin/WireClient.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace standin {

namespace {

/// What every bet of every machine must return, its whole interval of two standard errors inside, and how far from the
/// machine's own mark it may be.
constexpr double leastReturn = 0.90;
constexpr double mostReturn = 0.99;
constexpr double furthestFromMark = 0.03;
/// What no bet may return with every chance that a player can raise raised.
constexpr double mostRaisedReturn = 1.0;
/// Spins are played in blocks of this many, and the measure stops after the block that brings it close enough.
constexpr int block = 25'000;

/// How close a measure is taken, as two standard errors, and the fewest and most spins that it takes for it.
struct Precision {
    double within = 0;
    int64_t fewest = 0;
    int64_t most = 0;
    /// How far past the band of returns the interval, and past three points from the mark the return, may reach:
    /// nothing in the long form, and in the quick one its own precision, since a heavy tail may leave its measure that
    /// far from the long one's. It still holds a part priced a few points short or long.
    double slack = 0;
};

bool isLong()
{
    const char* asked = std::getenv("CASINO_WHOLE");
    return asked && std::string_view(asked) == "long";
}

/// The long form, under `./check fuzz`, knows each return within a point; the quick one within two, which still holds
/// a machine that returns 103 % above 99 % and one that returns 87 % under 90 %, in a fifth of the spins. The fewest
/// spins keep a heavy tail from ending a measure before its first great win has come.
Precision precision()
{
    if (isLong())
        return {.within = 0.01, .fewest = 1'000'000, .most = 60'000'000};
    return {.within = 0.02, .fewest = 100'000, .most = 8'000'000, .slack = 0.02};
}

/// The smallest bet, each at which a feature of the reels opens or from which the server pays its prize beside them,
/// and the largest, as multipliers of the smallest.
List<int64_t> measuredBets(const World& world, const Machine& machine)
{
    const List<int64_t>& offered = machine.betMultipliers();
    const int64_t qualifying = MachineAccess::qualifyingBet(world, machine.record);
    List<int64_t> bets;
    bool hasQualified = false;
    for (const int64_t bet : offered) {
        const bool qualifies = qualifying > 0 && bet * machine.baseWager() >= qualifying;
        if (bet == offered.front() || bet == offered.back() || machine.playsAsAt(bet) == bet
            || (qualifies && !hasQualified))
            bets.push_back(bet);
        hasQualified = hasQualified || qualifies;
    }
    return bets;
}

/// Plays blocks of spins at a bet until they measure its return close enough, on dice seeded by the machine's key and
/// the bet, so that every run measures the same.
Simulation measure(const Machine& machine, int64_t betMultiplier, const Precision& asked)
{
    Dice dice = Dice::seededBy(machine.key() + " at " + std::to_string(betMultiplier));
    Simulation measured = Simulation::run(machine, dice, block, betMultiplier);
    while (measured.spins < asked.most && (measured.spins < asked.fewest || 2 * measured.error() > asked.within))
        measured.add(Simulation::run(machine, dice, block, betMultiplier));
    return measured;
}

/// The least spread of what one whole spin returns, in bets squared, that the machine's progressive jackpots bring at
/// the wager: a pool of P credits, won with the chance share x wager / P, pays P / wager bets, a variance of share x P
/// / wager, and a pool holds at least its reset value. Spins that have met a pool only a few times, or never, show far
/// less spread than that, and so an error far smaller than their return's: a grand pool of 25 million is won once in
/// 1.7 million spins at 3,000.
double jackpotsSpread(const World& world, const std::string& key, int64_t wager)
{
    if (wager < MachineAccess::qualifyingBet(world, MachineRecord(key, world.content)))
        return 0;
    const DataNode& rules = world.content.setting("jackpots");
    double spread = 0;
    for (const DataNode& jackpot : Jackpots::carriedBy(world, key)) {
        const double share = rules[jackpot["key_name"].asString()]["share"].asDouble(rules["share"].asDouble());
        spread += share * jackpot["reset_value"].asDouble() / static_cast<double>(wager);
    }
    return spread;
}

/// The spins, their error taken from no less spread than `spread`.
Simulation withSpreadOfAtLeast(Simulation measured, double spread)
{
    measured.meanSquare = std::max(measured.meanSquare, measured.returned * measured.returned + spread);
    return measured;
}

/// Plays whole spins through the server's own handler in blocks, as `measure` plays the reels, until their error, of
/// no less spread than the jackpots bring, is small enough.
Simulation measureWhole(
    World& world, const std::string& key, int64_t wager, const Precision& asked, bool raised = false)
{
    const double spread = jackpotsSpread(world, key, wager);
    WholeSpins player(world, key, wager, raised);
    Simulation measured = player.play(block);
    const auto error = [&] { return withSpreadOfAtLeast(measured, spread).error(); };
    while (measured.spins < asked.most && (measured.spins < asked.fewest || 2 * error() > asked.within))
        measured.add(player.play(block));
    return withSpreadOfAtLeast(measured, spread);
}

std::string figuresOf(const std::string& key, int64_t wager, const Simulation& measured, bool isWhole)
{
    std::string figures =
        formatText("{0} at a bet of {1:N0}: {2:P2} ± {3:P2} at two standard errors, over {4:N0} {5}", key, wager,
            measured.returned, 2 * measured.error(), measured.spins, isWhole ? "whole spins" : "spins of the reels");
    for (const auto& [part, share] : measured.returnedBy) {
        if (part != "reels")
            figures += formatText(", {0} {1:P2}", part, share);
    }
    return figures;
}

} // namespace

class ReturnMeasureTest : public StandInTest {
protected:
    World world{options().contentFolder, "", 1, options().clock};
};

class MachineReturnTest : public ReturnMeasureTest, public testing::WithParamInterface<std::string> {
public:
    static List<std::string> machineKeys() { return Files::folderNames(options().contentFolder + "/machines"); }
};

// One table of line pays serves every bet, sized so that all a machine's parts together return its mark: its reels,
// features and bonuses, each priced by its own generator, and a feature gated by the bet priced at the bet that opens
// it, the bets below it as far under the mark as the largest over it. A part priced short shows as a bet that pays out
// more than 99 %, a gated feature priced as more than it pays as one under 90 %. What the server pays beside the reels
// (a progressive jackpot, a mystery gift, the big slice) is priced by its own share of each credit bet from the
// machine's qualifying bet, and measured with them in whole spins through the server's own spin handler, every prize
// that a reply brings paid. The long form measures every bet so; the quick one measures so the first bet that qualifies
// for a prize beside the reels, and the others by their reels alone, bets that play as another once. Each bet's whole
// interval of two standard errors must lie inside the band of 90-99 %, and its return within three points of the
// machine's mark, each widened in the quick form by its slack.
TEST_P(MachineReturnTest, ReturnsBetween90And99PercentAtEveryBet)
{
    const Machine& machine = world.machine(GetParam());
    const Precision asked = precision();
    const int64_t qualifying = MachineAccess::qualifyingBet(world, machine.record);
    const List<int64_t>& offered = machine.betMultipliers();
    const auto qualifies = [&](int64_t bet) { return bet * machine.baseWager() >= qualifying; };
    const auto found = std::ranges::find_if(offered, qualifies);
    const int64_t firstQualifying = found == offered.end() ? 0 : *found;
    std::map<int64_t, Simulation> played;
    for (const int64_t bet : measuredBets(world, machine)) {
        const bool isWhole = isLong() || (qualifying > 0 && bet == firstQualifying);
        // Whole spins are keyed apart from the reels' groups, by the bet itself.
        const int64_t measuredAt = isWhole ? -bet : machine.playsAsAt(bet);
        if (!played.contains(measuredAt))
            played.emplace(measuredAt,
                isWhole ? measureWhole(world, GetParam(), bet * machine.baseWager(), asked)
                        : measure(world.machine(GetParam()), measuredAt, asked));
        const Simulation& measured = played.at(measuredAt);
        const std::string figures = figuresOf(GetParam(), bet * machine.baseWager(), measured, isWhole);
        RecordProperty("bet_" + std::to_string(bet), figures);
        std::cout << figures << std::endl;
        EXPECT_LE(2 * measured.error(), asked.within) << figures << " is not measured closely enough";
        EXPECT_LT(measured.returned + 2 * measured.error(), mostReturn + asked.slack) << figures;
        EXPECT_GT(measured.returned - 2 * measured.error(), leastReturn - asked.slack) << figures;
        EXPECT_NEAR(measured.returned, machine.mark(), furthestFromMark + asked.slack) << figures;
    }
}

// A player who runs the mystery gifts' chance charm, or meets the big slice's storm, still finds every bet that pays a
// prize beside the reels paying out less than is staked: at the qualifying bet, and in the long form at the largest.
TEST_F(ReturnMeasureTest, NoRaisedChancePaysOutWhatIsStaked)
{
    const Precision asked = precision();
    for (const std::string& key : MachineReturnTest::machineKeys()) {
        const MachineRecord record(key, world.content);
        const int64_t qualifying = MachineAccess::qualifyingBet(world, record);
        const std::string feature = record["lobby"]["feature"].asString();
        if (qualifying == 0 || (feature != "mystery_gift" && feature != "big_slice"))
            continue;
        List<int64_t> wagers = {qualifying};
        if (isLong())
            wagers.push_back(
                world.content.globalItem("wager_sets", record.wagerSet())["wagers"].items().back()["wager"].asLong());
        World raised{options().contentFolder, "", 1, options().clock};
        for (const int64_t wager : wagers) {
            const Simulation measured = measureWhole(raised, key, wager, asked, true);
            const std::string figures = figuresOf(key, wager, measured, true) + ", raised";
            std::cout << figures << std::endl;
            EXPECT_LE(2 * measured.error(), asked.within) << figures << " is not measured closely enough";
            EXPECT_LT(measured.returned + 2 * measured.error(), mostRaisedReturn + asked.slack) << figures;
        }
    }
}

// The return walk measures two bets that open the same features once, so they must pay alike: on the same dice, every
// credit bet at the middle and the largest bet pays what it pays at the bet that opens their features, spin by spin.
TEST_P(MachineReturnTest, BetsThatOpenTheSameFeaturesPayAlike)
{
    const Machine& machine = world.machine(GetParam());
    for (const int64_t bet : measuredBets(world, machine)) {
        Dice dice = Dice::seededBy(GetParam());
        Dice same = Dice::seededBy(GetParam());
        const Simulation atTheBet = Simulation::run(machine, dice, 2'000, bet);
        const Simulation whereItOpens = Simulation::run(machine, same, 2'000, machine.playsAsAt(bet));
        EXPECT_EQ(atTheBet.returned, whereItOpens.returned) << bet;
        EXPECT_EQ(atTheBet.meanSquare, whereItOpens.meanSquare) << bet;
        EXPECT_EQ(atTheBet.timesPlayed, whereItOpens.timesPlayed) << bet;
    }
}

// The quick measure still tells a machine that pays out too much or too little from one that is held: Sunken Grotto,
// whose free spins spread its pays the most, with its line pays sized for 103 % and for 87 %.
TEST_F(ReturnMeasureTest, TheQuickOneHoldsAMachineOutsideTheBand)
{
    for (const double mark : {1.03, 0.87}) {
        DataNode overlay;
        DataNode& record = overlay["machines"]["grotto01"] = world.content.machines()["grotto01"];
        record["return"] = mark;
        world.overrideTables(overlay);
        const Simulation measured = measure(world.machine("grotto01"), 1, precision());
        const std::string figures = formatText("{0:P2} ± {1:P2}", measured.returned, 2 * measured.error());
        if (mark > 1)
            EXPECT_GT(measured.returned - 2 * measured.error(), mostReturn) << figures;
        else
            EXPECT_LT(measured.returned + 2 * measured.error(), leastReturn) << figures;
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, MachineReturnTest, testing::ValuesIn(MachineReturnTest::machineKeys()),
    [](const auto& info) { return info.param; });

} // namespace standin
