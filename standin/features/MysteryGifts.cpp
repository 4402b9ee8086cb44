// Mystery gifts: a present that rides on a paid spin and pays a multiple of its bet once the player has opened it.
// Off unless settings.mystery_gifts.enabled.

#include "standin/core/Registry.h"
#include "standin/features/SpinReport.h"

#include <algorithm>

namespace standin {

namespace {

const DataNode& rulesOf(const World& world)
{
    return world.content.setting("mystery_gifts");
}

/// Each gift waits here under its event until its summary has been seen.
DataNode& unopenedOf(Player& player)
{
    return player.state("mystery_gifts")["unopened"];
}

/// The presents' table, among the shared pick'em tables.
void addPayTable(World& world, DataNode& global)
{
    const DataNode& rules = rulesOf(world);
    DataNode wins = DataNode::array();
    for (const DataNode& content : rules["contents"].items())
        wins.push(DataNode::object({{"id", content["id"]}, {"credits", content["credits"]}}));
    const DataNode payTable = DataNode::object({
        {"key_name", rules["pay_table"]},
        {"rounds", DataNode::array({DataNode::object({{"wins", wins}})})},
    });
    DataNode& groups = global["bonus_game_pay_tables"];
    const auto isPickem = [](const DataNode& group) { return group["key_name"].asString() == "pickem"; };
    auto group = std::ranges::find_if(groups.items(), isPickem);
    if (group == groups.items().end())
        groups.push(DataNode::object({{"key_name", "pickem"}, {"pay_tables", DataNode::array({payTable})}}));
    else
        (*group)["pay_tables"].push(payTable);
}

std::string nextEventId(Player& player)
{
    DataNode& last = player.state("mystery_gifts")["last_event"];
    last = last.asLong() + 1;
    return "mystery_gift_" + last.toText();
}

void maybeGiveGift(Player& player, SpinReport& report)
{
    const DataNode& rules = rulesOf(player.world);
    if (!rules["enabled"].asBool() || !player.world.dice.oneIn(rules["every"].asDouble(1)))
        return;
    List<double> weights;
    for (const DataNode& content : rules["contents"].items())
        weights.push_back(content["weight"].asDouble(1));
    if (weights.empty())
        return;
    const DataNode& content = rules["contents"].items()[player.world.dice.weighted(weights)];

    const std::string event = nextEventId(player);
    unopenedOf(player)[event] = content["credits"].asLong() * report.wager;
    report.outcome["mystery_gifts"].push(DataNode::object({
        {"outcome_type", "bonus_game"},
        {"bonus_game", "mystery_gift"},
        {"bonus_game_pay_table", rules["pay_table"]},
        {"event", event},
        {"outcomes", DataNode::array({DataNode::object({{"outcome_type", "pickem"}, {"win_id", content["id"]}})})},
    }));
}

/// Pays an unopened gift once. Other bonuses' summaries concern nothing here.
void summarySeen(Player& player, const DataNode& action)
{
    const std::string event = action["event"].asString();
    DataNode& unopened = unopenedOf(player);
    if (!unopened.has(event))
        return;
    player.addCredits(unopened[event].asLong());
    unopened.remove(event);
}

} // namespace

STANDIN_FEATURE(MysteryGifts)
{
    registry.globalData.push_back(addPayTable);
    registry.afterSpin.push_back(maybeGiveGift);
    registry.action("bonus_game_summary_seen", summarySeen);
}

} // namespace standin
