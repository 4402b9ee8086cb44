#include "standin/features/Jackpots.h"

#include "standin/core/Registry.h"
#include "standin/features/MachineAccess.h"
#include "standin/features/SpinReport.h"
#include "standin/slots/Machine.h"

#include "platform/base/Strings.h"

#include <algorithm>

// The shared progressive jackpots: those of the global table "progressive_jackpots", and each machine record's own
// "jackpots", which carry that machine. A spin from the machine's qualifying bet plays for each, with a chance that
// pays each credit bet the jackpot's share of it on average, at every bet and whatever the pool has grown to.

namespace standin {

namespace {

bool isBuyCreditsJackpot(const DataNode& jackpot)
{
    return toUpper(jackpot["type_key"].asString()) == "BUY";
}

bool isCarriedBy(const DataNode& jackpot, const std::string& gameKey)
{
    return std::ranges::any_of(
        jackpot["games"].items(), [&](const DataNode& game) { return game.asString() == gameKey; });
}

} // namespace

List<DataNode> Jackpots::all(const World& world)
{
    List<DataNode> jackpots = world.content.table("global")["progressive_jackpots"].items();
    for (const auto& [key, record] : world.content.machines().members()) {
        for (DataNode jackpot : record["jackpots"].items()) {
            jackpot["games"] = DataNode::array({DataNode(key)});
            jackpots.push_back(std::move(jackpot));
        }
    }
    return jackpots;
}

List<DataNode> Jackpots::carriedBy(const World& world, const std::string& machineKey)
{
    // A record's own jackpots carry its machine alone, so the other records need not be read.
    List<DataNode> carried;
    for (const DataNode& jackpot : world.content.table("global")["progressive_jackpots"].items()) {
        if (!isBuyCreditsJackpot(jackpot) && isCarriedBy(jackpot, machineKey))
            carried.push_back(jackpot);
    }
    for (const DataNode& jackpot : world.content.machines()[machineKey]["jackpots"].items())
        carried.push_back(jackpot);
    return carried;
}

namespace {

void addMachinesJackpots(World& world, DataNode& global)
{
    DataNode& table = global["progressive_jackpots"];
    const List<DataNode> every = Jackpots::all(world);
    for (int i = table.items().count(); i < every.count(); ++i)
        table.push(every[i]);
}

/// A jackpot's own setting, or else that of all jackpots.
int64_t ruleOf(const World& world, const DataNode& jackpot, const std::string& name)
{
    const DataNode& rules = world.content.setting("jackpots");
    return rules[jackpot["key_name"].asString()][name].asLong(rules[name].asLong());
}

DataNode& stateOf(World& world, const DataNode& jackpot)
{
    return world.store.open("jackpots")[jackpot["key_name"].asString()];
}

void restart(World& world, const DataNode& jackpot)
{
    stateOf(world, jackpot) = DataNode::object({{"since", world.now()}, {"contributed", 0}});
}

int64_t totalOf(World& world, const DataNode& jackpot)
{
    if (stateOf(world, jackpot).isNull())
        restart(world, jackpot);

    // Growth with time stands in for the spins of all the other players.
    const DataNode& state = stateOf(world, jackpot);
    const int64_t grown =
        std::max<int64_t>(0, world.now() - state["since"].asLong()) * ruleOf(world, jackpot, "growth_per_second");
    const int64_t total = jackpot["reset_value"].asLong() + grown + state["contributed"].asLong();
    const int64_t ceiling = jackpot["max_jackpot"].asLong();
    return ceiling > 0 ? std::min(total, ceiling) : total;
}

void sendInfo(Player& player, const DataNode&)
{
    DataNode pools = DataNode::array();
    for (const DataNode& jackpot : Jackpots::all(player.world))
        pools.push(DataNode::object({{"key", jackpot["key_name"]}, {"total", totalOf(player.world, jackpot)}}));
    player.raise("progressive_jackpot_info", DataNode::object({{"pool_data", pools}}));
}

void resetAll(Player& player, const DataNode&)
{
    for (const DataNode& jackpot : Jackpots::all(player.world))
        restart(player.world, jackpot);
}

/// The keys of the jackpots that a tester forced on this spin, through the machine's recipes of the type "jackpot".
List<std::string> forcedJackpotsOf(const SpinReport& spin)
{
    List<std::string> forced;
    for (const DataNode& recipe : spin.machine.record["features"].items()) {
        const std::string name = recipe["name"].asString(spin.machine.key() + "_jackpot");
        if (recipe["type"].asString() == "jackpot" && spin.played.contains(name))
            forced.push_back(recipe["jackpot"].asString());
    }
    return forced;
}

/// One spin's chance of the jackpot: the jackpot's share of the bet over what the pool holds, so that a bet of twice
/// the credits wins twice as often and every bet is paid the same share of what it stakes. A test that sets the
/// jackpot's "every" wins it once in so many spins instead, at any qualifying bet.
double chanceOf(const World& world, const DataNode& jackpot, int64_t wager, int64_t total)
{
    if (const int64_t every = ruleOf(world, jackpot, "every"); every > 0)
        return 1.0 / static_cast<double>(every);
    const DataNode& rules = world.content.setting("jackpots");
    const double share = rules[jackpot["key_name"].asString()]["share"].asDouble(rules["share"].asDouble());
    return total > 0 ? share * static_cast<double>(wager) / static_cast<double>(total) : 0;
}

void playForJackpots(Player& player, SpinReport& spin)
{
    World& world = player.world;
    // A forced jackpot is won whatever the bet, and a spin that forces one wins no other.
    const List<DataNode> carried = Jackpots::carriedBy(world, spin.machine.key());
    if (carried.empty())
        return;
    const List<std::string> forced = forcedJackpotsOf(spin);
    const bool qualifies = spin.wager >= MachineAccess::qualifyingBet(world, spin.machine.record);
    for (const DataNode& jackpot : carried) {
        const bool isForced = forced.contains(jackpot["key_name"].asString());
        if (!isForced && (!forced.empty() || !qualifies))
            continue;

        const int64_t total = totalOf(world, jackpot);
        if (isForced || world.dice.fraction() < chanceOf(world, jackpot, spin.wager, total)) {
            player.addCredits(total);
            player.raise("progressive_jackpot_won",
                DataNode::object({{"jackpot_key", jackpot["key_name"]}, {"credits", total}}));
            restart(world, jackpot);
        } else {
            DataNode& contributed = stateOf(world, jackpot)["contributed"];
            contributed = contributed.asLong() + spin.wager * ruleOf(world, jackpot, "contribute_percent") / 100;
        }
    }
}

/// Each purchase has its chance at the buy-credits jackpot, as a spin has at a machine's. The client knows of the
/// jackpot only in its experiment, so the server plays for it only there. A purchase that does not win it may see
/// another player take it, which the pool's growth with time stands in for as well.
void playForBuyCreditsJackpot(Player& player, const DataNode& purchase)
{
    World& world = player.world;
    if (!world.content.isInExperiment("buypage_progressive"))
        return;
    for (const DataNode& jackpot : Jackpots::all(world)) {
        if (!isBuyCreditsJackpot(jackpot))
            continue;
        const int64_t total = totalOf(world, jackpot);
        const DataNode news = DataNode::object({{"jackpot_key", jackpot["key_name"]}, {"credits", total}});
        if (const int64_t every = ruleOf(world, jackpot, "every");
            every > 0 && world.dice.oneIn(static_cast<double>(every))) {
            player.addCredits(total);
            player.raise("progressive_jackpot_won", news);
            restart(world, jackpot);
        } else if (const int64_t others = ruleOf(world, jackpot, "taken_every");
            others > 0 && world.dice.oneIn(static_cast<double>(others))) {
            player.raise("progressive_jackpot_taken", news);
            restart(world, jackpot);
        } else {
            DataNode& contributed = stateOf(world, jackpot)["contributed"];
            contributed = contributed.asLong()
                + purchase["credits"].asLong() * ruleOf(world, jackpot, "contribute_percent") / 100;
        }
    }
}

} // namespace

STANDIN_FEATURE(Jackpots)
{
    registry.globalData.push_back(addMachinesJackpots);
    registry.action("get_progressive_jackpot_info", sendInfo);
    // It starts every player's pools afresh, so only a tester may.
    registry.developerAction("reset_progressive_jackpots", resetAll);
    registry.afterSpin.push_back(playForJackpots);
    registry.afterPurchaseAnnounced.push_back(playForBuyCreditsJackpot);
}

} // namespace standin
