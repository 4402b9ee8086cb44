#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "standin/core/World.h"
#include "standin/slots/Machine.h"
#include "standin/slots/Simulation.h"
#include "tests/standin/WireClient.h"

#include <cstdlib>
#include <iostream>

namespace standin {

namespace {

/// What every bet of every machine must return, beyond two standard errors of its measure.
constexpr double leastReturn = 0.90;
constexpr double mostReturn = 0.99;
/// Spins are played in blocks of this many, and the measure stops after the block that brings it close enough.
constexpr int block = 25'000;

/// How close a measure is taken, as two standard errors, and the fewest and most spins that it takes for it.
struct Precision {
    double within = 0;
    int64_t fewest = 0;
    int64_t most = 0;
};

/// The long form, under `./check fuzz`, knows each return within a point; the quick one within two, which still holds
/// a machine that returns 103 % above 99 % and one that returns 87 % under 90 %, in a fifth of the spins. The fewest
/// spins keep a heavy tail from ending a measure before its first great win has come.
Precision precision()
{
    const char* asked = std::getenv("CASINO_WHOLE");
    if (asked && std::string_view(asked) == "long")
        return {.within = 0.01, .fewest = 1'000'000, .most = 60'000'000};
    return {.within = 0.02, .fewest = 100'000, .most = 8'000'000};
}

/// The smallest bet, the middle one of the machine's wager set and the largest.
List<int64_t> measuredBets(const Machine& machine)
{
    const List<int64_t>& offered = machine.betMultipliers();
    return {offered.front(), offered[offered.count() / 2], offered.back()};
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

} // namespace

class ReturnMeasureTest : public StandInTest {
protected:
    World world{options().contentFolder, "", 1, options().clock};
};

class MachineReturnTest : public ReturnMeasureTest, public testing::WithParamInterface<std::string> {
public:
    static List<std::string> machineKeys() { return Files::folderNames(options().contentFolder + "/machines"); }
};

// One table of line pays serves every bet, sized so that all a machine's parts together return its mark at the largest
// bet: its reels, features and bonuses, each priced by its own generator, and a feature gated by the bet priced at the
// bet that opens it. A part priced short shows as a bet that pays out more than 99 %, a gated feature priced as more
// than it pays as one under 90 %. The smallest bet, the middle one and the largest are measured, each bet that plays
// as another once, until two standard errors of the spins' spread come within the asked precision.
TEST_P(MachineReturnTest, ReturnsBetween90And99PercentAtEveryBet)
{
    const Machine& machine = world.machine(GetParam());
    const Precision asked = precision();
    std::map<int64_t, Simulation> played;
    for (const int64_t bet : measuredBets(machine)) {
        const int64_t opened = machine.playsAsAt(bet);
        if (!played.contains(opened))
            played.emplace(opened, measure(machine, opened, asked));
        const Simulation& measured = played.at(opened);
        const std::string figures = formatText("{0} at a bet of {1:N0}: {2:P2} ± {3:P2} at two standard errors, over "
                                               "{4:N0} spins",
            GetParam(), bet * machine.baseWager(), measured.returned, 2 * measured.error(), measured.spins);
        RecordProperty("bet_" + std::to_string(bet), figures);
        std::cout << figures << std::endl;
        EXPECT_LE(2 * measured.error(), asked.within) << figures << " is not measured closely enough";
        EXPECT_LT(measured.returned - 2 * measured.error(), mostReturn) << figures;
        EXPECT_GT(measured.returned + 2 * measured.error(), leastReturn) << figures;
    }
}

// The return walk measures two bets that open the same features once, so they must pay alike: on the same dice, every
// credit bet at the middle and the largest bet pays what it pays at the bet that opens their features, spin by spin.
TEST_P(MachineReturnTest, BetsThatOpenTheSameFeaturesPayAlike)
{
    const Machine& machine = world.machine(GetParam());
    for (const int64_t bet : measuredBets(machine)) {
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
