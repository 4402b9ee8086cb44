#include "standin/core/Registry.h"
#include "standin/features/SpinReport.h"
#include "standin/slots/Machine.h"

#include "platform/base/Strings.h"

#include <algorithm>

// The shared progressive jackpots: those of the global table "progressive_jackpots", and each machine record's own
// "jackpots", which carry that machine.

namespace standin {

namespace {

List<DataNode> jackpotsOf(const World& world)
{
    List<DataNode> jackpots = world.content.table("global")["progressive_jackpots"].items();
    for (const auto& [key, record] : world.content.machines().members()) {
        for (DataNode jackpot : record["jackpots"].items()) {
            if (!jackpot.has("games"))
                jackpot["games"] = DataNode::array({DataNode(key)});
            jackpots.push_back(std::move(jackpot));
        }
    }
    return jackpots;
}

void addMachinesJackpots(World& world, DataNode& global)
{
    DataNode& table = global["progressive_jackpots"];
    const List<DataNode> all = jackpotsOf(world);
    for (int i = table.items().count(); i < all.count(); ++i)
        table.push(all[i]);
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

bool isCarriedBy(const DataNode& jackpot, const std::string& gameKey)
{
    return std::ranges::any_of(
        jackpot["games"].items(), [&](const DataNode& game) { return game.asString() == gameKey; });
}

void sendInfo(Player& player, const DataNode&)
{
    DataNode pools = DataNode::array();
    for (const DataNode& jackpot : jackpotsOf(player.world))
        pools.push(DataNode::object({{"key", jackpot["key_name"]}, {"total", totalOf(player.world, jackpot)}}));
    player.raise("progressive_jackpot_info", DataNode::object({{"pool_data", pools}}));
}

void resetAll(Player& player, const DataNode&)
{
    for (const DataNode& jackpot : jackpotsOf(player.world))
        restart(player.world, jackpot);
}

bool isBuyCreditsJackpot(const DataNode& jackpot)
{
    return toUpper(jackpot["type_key"].asString()) == "BUY";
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

void playForJackpots(Player& player, SpinReport& spin)
{
    World& world = player.world;
    // A forced jackpot is won whatever the bet, and a spin that forces one wins no other.
    const List<std::string> forced = forcedJackpotsOf(spin);
    for (const DataNode& jackpot : jackpotsOf(world)) {
        const bool isForced = forced.contains(jackpot["key_name"].asString());
        if (isBuyCreditsJackpot(jackpot) || !isCarriedBy(jackpot, spin.machine.key())
            || (!isForced && (!forced.empty() || spin.wager < ruleOf(world, jackpot, "min_wager"))))
            continue;

        const int64_t total = totalOf(world, jackpot);
        if (isForced || world.dice.oneIn(static_cast<double>(ruleOf(world, jackpot, "every")))) {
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
    for (const DataNode& jackpot : jackpotsOf(world)) {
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
    registry.action("reset_progressive_jackpots", resetAll);
    registry.afterSpin.push_back(playForJackpots);
    registry.afterPurchaseAnnounced.push_back(playForBuyCreditsJackpot);
}

} // namespace standin
