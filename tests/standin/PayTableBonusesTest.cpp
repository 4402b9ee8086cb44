#include "platform/base/Files.h"
#include "standin/core/World.h"
#include "standin/slots/Machine.h"
#include "standin/slots/ReelMode.h"
#include "tests/standin/WireClient.h"

namespace standin {

namespace {

/// Whether the machine's own play deals what the generator plays: the base game always; a bonus that a trigger brings
/// where the stops of reels that are played can land that trigger with its prize among those it may bring; and a
/// bonus that no trigger brings, a portal's, a board's or a feature's lead, wherever what it lies within is dealt.
bool isDealt(const Machine& machine, const Generator* generator)
{
    if (!generator)
        return true;
    bool isBroughtByATrigger = false;
    for (const auto& mode : machine.reelModes()) {
        for (const Trigger& trigger : mode->triggers) {
            for (const Trigger::Prize& prize : trigger.prizes) {
                if (prize.bonus != generator)
                    continue;
                isBroughtByATrigger = true;
                if (prize.rate > 0 && trigger.chance(mode->reelSet) > 0 && isDealt(machine, mode->owner))
                    return true;
            }
        }
    }
    return !isBroughtByATrigger && isDealt(machine, generator->parent);
}

/// The bonuses that the machine's pay table gives a page each, as the client lists them.
List<std::string> payTableBonuses(const Machine& machine)
{
    List<std::string> names;
    if (machine.gameData.has("bonus_games")) {
        for (const DataNode& name : machine.gameData["bonus_games"].items())
            names.push_back(name.asString());
        return names;
    }
    for (const DataNode& bonus : machine.gameData["bonus_games_data"].items())
        names.push_back(bonus["key_name"].asString());
    return names;
}

class PayTableBonusesTest : public StandInTest, public testing::WithParamInterface<std::string> {
public:
    static List<std::string> machineKeys() { return Files::folderNames(options().contentFolder + "/machines"); }

protected:
    World world{options().contentFolder, "", 1, options().clock};
};

// Every bonus that the pay table gives a page is one that the machine's play can bring: one of its generators, whose
// trigger its reels can land, or which something that they bring leads to. It is worked out from the reels and recipes,
// not counted over spins, so a bonus that comes once in thousands of spins counts as dealt.
TEST_P(PayTableBonusesTest, EveryBonusOfThePayTableIsDealtByTheMachinesPlay)
{
    const Machine& machine = world.machine(GetParam());
    for (const std::string& name : payTableBonuses(machine)) {
        const Bonus* bonus = machine.bonusNamed(name);
        EXPECT_TRUE(bonus) << "The pay table of " << GetParam() << " names " << name << ", which it has no bonus of";
        if (bonus)
            EXPECT_TRUE(isDealt(machine, bonus)) << "Nothing in the play of " << GetParam() << " deals " << name;
    }
}

// The bonus that the reels start and the pay table's symbols name, a choice that leads on to other bonuses among them,
// has its page before the pages of what it leads to, which the player reads as the choice's outcomes.
TEST_P(PayTableBonusesTest, ABonusThatLeadsToOthersHasItsPageBeforeTheirs)
{
    const Machine& machine = world.machine(GetParam());
    const List<std::string> pages = payTableBonuses(machine);
    for (int page = 0; page < pages.count(); ++page) {
        const Bonus* bonus = machine.bonusNamed(pages[page]);
        const auto* leader = bonus ? dynamic_cast<const Bonus*>(bonus->parent) : nullptr;
        if (!leader)
            continue;
        const int leaderPage = static_cast<int>(std::ranges::find(pages, leader->name) - pages.begin());
        if (leaderPage < pages.count())
            EXPECT_LT(leaderPage, page) << GetParam() << ": " << leader->name << " leads to " << pages[page];
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, PayTableBonusesTest, testing::ValuesIn(PayTableBonusesTest::machineKeys()),
    [](const auto& info) { return info.param; });

} // namespace

} // namespace standin
