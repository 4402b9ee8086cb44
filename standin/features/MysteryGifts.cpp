// Mystery gifts: a present that rides on a paid spin and pays a multiple of its bet once the player has opened it.
// Off unless settings.mystery_gifts.enabled. A machine whose lobby feature is the big slice brings instead, in its
// experiment, a pick of coins that better a wheel of multipliers before it spins.

#include "standin/core/Registry.h"
#include "standin/features/SpinReport.h"
#include "standin/slots/Machine.h"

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

/// Adds a pay table to the shared group of its type, which it starts when it is the first.
void addToPayTables(DataNode& global, const std::string& type, const DataNode& payTable)
{
    DataNode& groups = global["bonus_game_pay_tables"];
    const auto isOfType = [&](const DataNode& group) { return group["key_name"].asString() == type; };
    auto group = std::ranges::find_if(groups.items(), isOfType);
    if (group == groups.items().end())
        groups.push(DataNode::object({{"key_name", type}, {"pay_tables", DataNode::array({payTable})}}));
    else
        (*group)["pay_tables"].push(payTable);
}

/// The presents' table, among the shared pick'em tables.
void addPayTable(World& world, DataNode& global)
{
    const DataNode& rules = rulesOf(world);
    DataNode wins = DataNode::array();
    for (const DataNode& content : rules["contents"].items())
        wins.push(DataNode::object({{"id", content["id"]}, {"credits", content["credits"]}}));
    addToPayTables(global, "pickem",
        DataNode::object({
            {"key_name", rules["pay_table"]},
            {"rounds", DataNode::array({DataNode::object({{"wins", wins}})})},
        }));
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

const DataNode& bigSliceRulesOf(const World& world)
{
    return world.content.setting("big_slice");
}

/// The wheel in wheel order, as its pay table's second round.
void addBigSlicePayTable(World& world, DataNode& global)
{
    const DataNode& rules = bigSliceRulesOf(world);
    if (!rules.has("pay_table"))
        return;
    DataNode wins = DataNode::array();
    for (const DataNode& wedge : rules["wedges"].items())
        wins.push(DataNode::object({{"id", wedge["id"]}, {"credits", wedge["credits"]}}));
    const DataNode pickRound = DataNode::object({{"wins", DataNode::array()}});
    addToPayTables(global, "base_bonus",
        DataNode::object({
            {"key_name", rules["pay_table"]},
            {"rounds", DataNode::array({pickRound, DataNode::object({{"wins", wins}})})},
        }));
}

struct Wedge {
    std::string id;
    int64_t credits = 0;
    double weight = 1;
};

/// What a forced big slice asks for: a modifier among the picks, a stop on a big slice, the storm.
struct BigSliceAsk {
    std::string modifier;
    bool stopsOnBigSlice = false;
    bool storm = false;
};

struct Coin {
    int64_t multiplier = 0;
    std::string modifier;
};

/// Changes the wedges as the modifier says, and tells the client which wedges now hold what. A big slice stays as it
/// is; the plus-ones reach the copper wedges (0, 2, 4 ...) or the gold ones (1, 3, 5 ...), counted from the first.
DataNode applyModifier(const std::string& key, List<Wedge>& wedges, int64_t big, Dice& dice)
{
    DataNode changes = DataNode::array();
    if (key == "big_slice" || key == "big_slice_new_one") {
        List<int> plain;
        for (int i = 0; i < wedges.count(); ++i) {
            if (wedges[i].credits != big)
                plain.push_back(i);
        }
        const int index = plain.empty() ? dice.below(wedges.count()) : dice.pick(plain);
        wedges[index].credits = big;
        changes.push(DataNode::object({{"win_id", wedges[index].id}, {"credits_after_replace", big}}));
    } else {
        for (int i = 0; i < wedges.count(); ++i) {
            const bool isReached = key == "plus_1_all" || key == "double_up"
                || (key == "plus_1_even_new_one" && i % 2 == 1) || (key == "plus_1_odd_new_one" && i % 2 == 0);
            if (!isReached || wedges[i].credits == big)
                continue;
            wedges[i].credits = key == "double_up" ? wedges[i].credits * 2 : wedges[i].credits + 1;
            changes.push(DataNode::object({{"win_id", wedges[i].id}, {"credits_after_add", wedges[i].credits}}));
        }
    }
    return DataNode::object({{"key_name", key}, {"win_modifiers", changes}});
}

/// The coins in the order the player uncovers them: the picks up to the spin, then those never made.
List<Coin> drawCoins(const DataNode& rules, const BigSliceAsk& ask, Dice& dice)
{
    List<std::string> keys;
    for (const DataNode& key : rules["modifiers"].items())
        keys.push_back(key.asString());
    const int count = rules["coins"].asInt(6) - (ask.modifier.empty() ? 0 : 1);
    List<Coin> coins = {{}, {rules["double_bet"].asLong(2), {}}};
    while (coins.count() < count && !keys.empty())
        coins.push_back({0, dice.pick(keys)});
    dice.shuffle(coins);
    if (!ask.modifier.empty())
        coins.insert(coins.begin(), Coin{0, ask.modifier});
    return coins;
}

DataNode pickRound(const List<Coin>& coins, List<Wedge>& wedges, int64_t big, Dice& dice, int64_t& betMultiplier)
{
    DataNode selected = DataNode::array();
    DataNode unselected = DataNode::array();
    bool hasSpun = false;
    for (const Coin& coin : coins) {
        if (hasSpun) {
            DataNode modifiers = DataNode::array();
            if (!coin.modifier.empty())
                modifiers.push(coin.modifier);
            unselected.push(DataNode::object({{"multiplier", coin.multiplier}, {"modifiers", modifiers}}));
            continue;
        }
        DataNode modifiers = DataNode::array();
        if (coin.multiplier >= 1)
            betMultiplier = coin.multiplier;
        else if (!coin.modifier.empty())
            modifiers.push(applyModifier(coin.modifier, wedges, big, dice));
        else
            hasSpun = true;
        selected.push(DataNode::object({{"multiplier", coin.multiplier}, {"modifiers", modifiers}}));
    }
    return DataNode::object({{"selected", selected}, {"unselected", unselected}});
}

int drawStop(const List<Wedge>& wedges, const BigSliceAsk& ask, int64_t big, int other, Dice& dice)
{
    List<double> weights;
    for (int i = 0; i < wedges.count(); ++i) {
        const bool isAllowed = i != other && (!ask.stopsOnBigSlice || wedges[i].credits == big);
        weights.push_back(isAllowed ? wedges[i].weight : 0);
    }
    return dice.weighted(weights);
}

/// The storm comes with the raised big-slice chance, while its window runs.
bool isStormRunning(const World& world)
{
    const DataNode& live = world.content.table("live_data");
    const int64_t now = world.now();
    return world.content.isInExperiment("big_slice_increase_chance") && live["INCREASE_BIG_SLICE_ENABLED"].asBool()
        && live["INCREASE_BIG_SLICE_CHANCE_START_TIMESTAMP"].asLong() <= now
        && now < live["INCREASE_BIG_SLICE_CHANCE_END_TIMESTAMP"].asLong();
}

std::optional<BigSliceAsk> askOf(const DataNode& rules, const DataNode& action)
{
    const int id = action["force_mystery_gift"].asInt();
    for (const DataNode& forced : rules["forced"].items()) {
        if (id > 0 && forced["id"].asInt() == id)
            return BigSliceAsk{
                forced["modifier"].asString(), forced["stop"].asString() == "big_slice", forced["storm"].asBool()};
    }
    return std::nullopt;
}

/// Plays the whole big slice here: the client only shows it. Its win waits under its event, as a present's does.
void maybeGiveBigSlice(Player& player, SpinReport& report)
{
    World& world = player.world;
    const DataNode& rules = bigSliceRulesOf(world);
    if (report.machine.record["lobby"]["feature"].asString() != "big_slice"
        || !world.content.isInExperiment("big_slice"))
        return;
    const std::optional<BigSliceAsk> forced = askOf(rules, report.action);
    if (!forced && !world.dice.oneIn(rules["every"].asDouble(1)))
        return;
    const BigSliceAsk ask = forced.value_or(BigSliceAsk{});

    const int64_t big = rules["big"].asLong(50);
    List<Wedge> wedges;
    for (const DataNode& wedge : rules["wedges"].items())
        wedges.push_back({wedge["id"].asString(), wedge["credits"].asLong(), wedge["weight"].asDouble(1)});
    if (wedges.empty())
        return;
    int64_t betMultiplier = 1;
    const DataNode picks = pickRound(drawCoins(rules, ask, world.dice), wedges, big, world.dice, betMultiplier);

    const bool isStorm = ask.storm || isStormRunning(world);
    const int stop = drawStop(wedges, ask, big, -1, world.dice);
    DataNode results = DataNode::array();
    int64_t multiplier = wedges[stop].credits;
    if (isStorm && wedges.count() > 1) {
        // The storm strikes another wedge first; the wheel then stops, and both multipliers are paid.
        const int struck = drawStop(wedges, BigSliceAsk{}, big, stop, world.dice);
        results.push(DataNode::object({{"win_id", wedges[struck].id}, {"credits", wedges[struck].credits}}));
        multiplier += wedges[struck].credits;
    }
    results.push(DataNode::object({{"win_id", wedges[stop].id}, {"credits", wedges[stop].credits}}));

    const std::string event = nextEventId(player);
    unopenedOf(player)[event] = report.wager * betMultiplier * multiplier;
    report.outcome["mystery_gifts"].push(DataNode::object({
        {"outcome_type", "bonus_game"},
        {"bonus_game", "big_slice"},
        {"bonus_game_pay_table", rules["pay_table"]},
        {"event", event},
        {"rounds", DataNode::array({picks, DataNode::object({{"selected", results}})})},
    }));
    // Raised after the spin's own bonus, whose summary the client shows first.
    player.raise("pending_bonus_summary_id", DataNode::object({{"event", event}, {"game", 1}}));
}

/// Pays an unopened gift once. Other bonuses' summaries concern nothing here.
void summarySeen(Player& player, const std::string& event)
{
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
    registry.globalData.push_back(addBigSlicePayTable);
    registry.afterSpin.push_back(maybeGiveGift);
    registry.afterSpin.push_back(maybeGiveBigSlice);
    registry.summarySeen.push_back(summarySeen);
}

} // namespace standin
