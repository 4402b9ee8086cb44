// Mystery gifts: a present that rides on a paid spin of a machine whose lobby entry has the feature, and pays a
// multiple of its bet once the player has opened it. A present may hold a double bet, which raises the bet multiplier
// and gives another pick, a multiplier, a wheel of multipliers or a scratch card that ends on the first value found
// twice. A machine whose lobby feature is the big slice brings instead, in its experiment, a pick of coins that better
// a wheel of multipliers before it spins. Each gift is booked here, by this code's own sum, and paid when the client
// says it has shown its summary. Presents are off unless settings.mystery_gifts.enabled.

#include "standin/features/MysteryGifts.h"

#include "standin/core/Registry.h"
#include "standin/features/Charms.h"
#include "standin/features/MachineAccess.h"
#include "standin/features/SpinReport.h"
#include "standin/slots/Machine.h"

#include <algorithm>
#include <functional>

namespace standin {

namespace {

constexpr const char* wheelGame = "mystery_gift_wheel";
constexpr const char* scratchGame = "mystery_gift_scratch_card";

/// The shapes that the client's tester keys ask for, by their number.
enum class Forced { NONE, PLAIN = 1, DOUBLE_BET = 2, WHEEL = 3, SCRATCH_CARD = 4 };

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

bool isGiftMachine(const Machine& machine)
{
    return machine.record["lobby"]["feature"].asString() == "mystery_gift";
}

// The presents, the wheel and the scratch card, among the shared bonus tables of their type.

/// What a present of the table shows: the client reads only these keys.
DataNode contentOnTable(const DataNode& content)
{
    DataNode shown = DataNode::object({{"id", content["id"]}, {"credits", content["credits"].asLong()}});
    if (content["multiplier"].asInt() > 0)
        shown["multiplier"] = content["multiplier"].asInt();
    if (content["continue"].asBool())
        shown["continue"] = true;
    if (content.has("bonus_game"))
        shown["bonus_game"] = content["bonus_game"];
    return shown;
}

void addPayTables(World& world, DataNode& global)
{
    const DataNode& rules = rulesOf(world);
    DataNode rounds = DataNode::array();
    for (const DataNode& round : rules["rounds"].items()) {
        DataNode wins = DataNode::array();
        for (const DataNode& content : round["contents"].items())
            wins.push(contentOnTable(content));
        rounds.push(DataNode::object({{"wins", std::move(wins)}}));
    }
    addToPayTables(
        global, "wheel", DataNode::object({{"key_name", rules["pay_table"]}, {"rounds", std::move(rounds)}}));

    for (const DataNode& wheel : rules["wheels"].items()) {
        DataNode wins = DataNode::array();
        int id = 0;
        for (const DataNode& slice : wheel["slices"].items())
            wins.push(DataNode::object({{"id", ++id}, {"credits", slice.asLong()}}));
        addToPayTables(global, "wheel",
            DataNode::object({{"key_name", wheel["key_name"]},
                {"rounds", DataNode::array({DataNode::object({{"wins", std::move(wins)}})})}}));
    }

    const DataNode& scratch = rules["scratch_card"];
    DataNode cards = DataNode::array();
    for (const DataNode& card : scratch["cards"].items())
        cards.push(DataNode::object({{"id", card["id"]}, {"credits", card["credits"].asLong()}}));
    addToPayTables(
        global, "pickem", DataNode::object({{"key_name", scratch["pay_table"]}, {"cards", std::move(cards)}}));
}

// Dealing a gift. Each step says what it adds to the gift's sum.

/// One of the contents that passes the test, each as likely as its weight.
const DataNode* chooseContent(Dice& dice, const DataNode& contents, const std::function<bool(const DataNode&)>& fits)
{
    List<const DataNode*> candidates;
    List<double> weights;
    for (const DataNode& content : contents.items()) {
        if (fits(content)) {
            candidates.push_back(&content);
            weights.push_back(content["weight"].asDouble(1));
        }
    }
    return candidates.empty() ? nullptr : candidates[dice.weighted(weights)];
}

bool isDoubleBet(const DataNode& content)
{
    return content["continue"].asBool();
}

bool isPlain(const DataNode& content)
{
    return !isDoubleBet(content) && !content.has("bonus_game") && content["credits"].asLong() > 0;
}

/// The wheel's spin: the wedge it stops on gives the multiplier.
DataNode dealWheel(Dice& dice, const DataNode& rules, int64_t& multiplier)
{
    const std::string table = rules["wheel_pay_table"].asString();
    const auto& wheels = rules["wheels"].items();
    const auto wheel =
        std::ranges::find_if(wheels, [&](const DataNode& w) { return w["key_name"].asString() == table; });
    if (wheel == wheels.end())
        throw Fault("The mystery gift has no wheel " + table);
    List<double> weights;
    for (const DataNode& slice : (*wheel)["slices"].items())
        weights.push_back(1.0 / static_cast<double>(std::max<int64_t>(slice.asLong(), 1)));
    const int wedge = dice.weighted(weights);
    multiplier = (*wheel)["slices"].items()[wedge].asLong();
    return DataNode::object({
        {"outcome_type", "bonus_game"},
        {"bonus_game", wheelGame},
        {"bonus_game_pay_table", table},
        {"outcomes", DataNode::array({DataNode::object({{"outcome_type", "wheel"}, {"win_id", wedge + 1}})})},
    });
}

/// The scratch card's stars in the order the player will uncover them, ending on the first value found twice, and
/// what lies under the stars left. No value shows more than twice on the card.
DataNode dealScratchCard(Dice& dice, const DataNode& rules, int64_t& multiplier)
{
    const DataNode& scratch = rules["scratch_card"];
    const auto& cards = scratch["cards"].items();
    const int stars = scratch["stars"].asInt(9);
    List<double> weights;
    for (const DataNode& card : cards)
        weights.push_back(card["weight"].asDouble(1));
    const int final = dice.weighted(weights);
    multiplier = cards[final]["credits"].asLong();

    List<int> others;
    for (int card = 0; card < cards.count(); ++card) {
        if (card != final)
            others.push_back(card);
    }
    dice.shuffle(others);
    const int before = dice.below(std::min(others.count(), stars - 2) + 1);
    List<int> picks(others.begin(), others.begin() + before);
    picks.insert(picks.begin() + dice.below(before + 1), final);
    picks.push_back(final);

    List<int> left;
    for (const int card : others)
        for (int copies = picks.contains(card) ? 1 : 2; copies > 0; --copies)
            left.push_back(card);
    dice.shuffle(left);
    left.resize(std::min(left.count(), stars - picks.count()));

    const auto idsOf = [&](const List<int>& chosen) {
        DataNode ids = DataNode::array();
        for (const int card : chosen)
            ids.push(cards[card]["id"]);
        return ids;
    };
    return DataNode::object({
        {"outcome_type", "bonus_game"},
        {"bonus_game", scratchGame},
        {"bonus_game_pay_table", scratch["pay_table"]},
        {"outcomes",
            DataNode::array(
                {DataNode::object({{"outcome_type", "pickem"}, {"picks", idsOf(picks)}, {"reveals", idsOf(left)}})})},
    });
}

/// The rounds of presents. A double bet adds its multiplier to the bet multiplier and leads to the next round; the
/// last round has none. A premium present carries its game inside the round that picked it.
DataNode dealPresents(Dice& dice, const DataNode& rules, Forced forced, int64_t& betMultiplier, int64_t& multiplier)
{
    DataNode rounds = DataNode::array();
    const auto& tables = rules["rounds"].items();
    for (int round = 0; round < tables.count(); ++round) {
        const bool isLast = round + 1 == tables.count();
        const auto fits = [&](const DataNode& content) {
            if (forced == Forced::DOUBLE_BET && round == 0)
                return isDoubleBet(content);
            if (isDoubleBet(content))
                return !isLast && forced == Forced::NONE;
            switch (forced) {
            case Forced::PLAIN:
            case Forced::DOUBLE_BET:
                return isPlain(content);
            case Forced::WHEEL:
                return content["bonus_game"].asString() == wheelGame;
            case Forced::SCRATCH_CARD:
                return content["bonus_game"].asString() == scratchGame;
            case Forced::NONE:
                break;
            }
            return true;
        };
        const DataNode* content = chooseContent(dice, tables[round]["contents"], fits);
        if (!content)
            throw Fault("The mystery gift's round " + std::to_string(round + 1) + " has no present to give");
        DataNode& pick = rounds.push(DataNode::object({{"outcome_type", "wheel"}, {"win_id", (*content)["id"]}}));
        if (isDoubleBet(*content)) {
            betMultiplier += (*content)["multiplier"].asInt();
            continue;
        }
        const std::string game = (*content)["bonus_game"].asString();
        if (game == wheelGame)
            pick["outcomes"].push(dealWheel(dice, rules, multiplier));
        else if (game == scratchGame)
            pick["outcomes"].push(dealScratchCard(dice, rules, multiplier));
        else
            multiplier = (*content)["credits"].asLong();
        break;
    }
    return rounds;
}

std::string nextEventId(Player& player)
{
    DataNode& last = player.state("mystery_gifts")["last_event"];
    last = last.asLong() + 1;
    return "mystery_gift_" + last.toText();
}

/// A gift of presents for this wager, booked unopened under its event.
DataNode dealGift(Player& player, int64_t wager, Forced forced)
{
    const DataNode& rules = rulesOf(player.world);
    int64_t betMultiplier = 1;
    int64_t multiplier = 0;
    DataNode rounds = dealPresents(player.world.dice, rules, forced, betMultiplier, multiplier);
    const std::string event = nextEventId(player);
    unopenedOf(player)[event] = wager * betMultiplier * multiplier;
    player.raise("pending_bonus_summary_id", DataNode::object({{"event", event}, {"game", 1}}));
    return DataNode::object({
        {"outcome_type", "bonus_game"},
        {"bonus_game", "mystery_gift"},
        {"bonus_game_pay_table", rules["pay_table"]},
        {"event", event},
        {"outcomes", std::move(rounds)},
    });
}

/// What a present's value multiplies the bet by on average, where it is a wheel or a scratch card.
double meanValueOf(const DataNode& rules, const DataNode& content)
{
    const std::string game = content["bonus_game"].asString();
    double weighed = 0;
    double weights = 0;
    if (game == wheelGame) {
        // Each wedge is as likely as one over its value, as the wheel's spin deals it.
        const std::string table = rules["wheel_pay_table"].asString();
        for (const DataNode& wheel : rules["wheels"].items()) {
            if (wheel["key_name"].asString() != table)
                continue;
            for (const DataNode& slice : wheel["slices"].items()) {
                const double weight = 1.0 / static_cast<double>(std::max<int64_t>(slice.asLong(), 1));
                weighed += weight * static_cast<double>(slice.asLong());
                weights += weight;
            }
        }
    } else if (game == scratchGame) {
        for (const DataNode& card : rules["scratch_card"]["cards"].items()) {
            weighed += card["weight"].asDouble(1) * static_cast<double>(card["credits"].asLong());
            weights += card["weight"].asDouble(1);
        }
    } else {
        return static_cast<double>(content["credits"].asLong());
    }
    return weights > 0 ? weighed / weights : 0;
}

/// What a gift of the tables pays on average, in bets, as the rounds of presents deal it unforced from this round on
/// for this bet multiplier.
double meanGiftFrom(const DataNode& rules, int round, double betMultiplier)
{
    const auto& tables = rules["rounds"].items();
    if (round >= tables.count())
        return 0;
    const bool isLast = round + 1 == tables.count();
    double weighed = 0;
    double weights = 0;
    for (const DataNode& content : tables[round]["contents"].items()) {
        if (isDoubleBet(content) && isLast)
            continue;
        const double weight = content["weight"].asDouble(1);
        weights += weight;
        weighed += weight
            * (isDoubleBet(content) ? meanGiftFrom(rules, round + 1, betMultiplier + content["multiplier"].asInt())
                                    : betMultiplier * meanValueOf(rules, content));
    }
    return weights > 0 ? weighed / weights : 0;
}

/// The chance of a gift on a qualifying spin: its share of the bet over what a gift pays on average, so that gifts pay
/// each credit bet that share, and the raised share while the live window or the player's charm raises the chance.
/// A test that sets "every" (or "raised_every") has a gift once in so many spins instead.
double giftChance(const Player& player)
{
    const DataNode& rules = rulesOf(player.world);
    const bool isRaised =
        MysteryGifts::isLiveChanceRaised(player.world) || Charms::isActive(player, "modify_mystery_gift_chance");
    if (rules.has("every")) {
        const double every = rules["every"].asDouble(1);
        return 1.0 / (isRaised ? rules["raised_every"].asDouble(every) : every);
    }
    const double mean = player.world.derived("mystery_gifts.mean", [&] { return meanGiftFrom(rules, 0, 1); });
    const double share =
        isRaised ? rules["raised_share"].asDouble(rules["share"].asDouble()) : rules["share"].asDouble();
    return mean > 0 ? share / mean : 0;
}

/// The gift's summary is named by its event, which the client queues after those of the spin's bonuses: this feature
/// comes after the bonus summaries', so its event is raised after theirs.
void maybeGiveGift(Player& player, SpinReport& report)
{
    const DataNode& rules = rulesOf(player.world);
    const auto forced = static_cast<Forced>(std::clamp(report.action["force_mystery_gift"].asInt(), 0, 4));
    if (!rules["enabled"].asBool() || !isGiftMachine(report.machine))
        return;
    if (forced == Forced::NONE
        && (report.wager < MachineAccess::qualifyingBet(player.world, report.machine.record)
            || !(player.world.dice.fraction() < giftChance(player))))
        return;

    report.outcome["mystery_gifts"].push(dealGift(player, report.wager, forced));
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

/// A big slice as the player meets it: the coins picked until the spin, and where the wheel stopped, the storm's
/// strike first when it struck.
struct BigSliceDeal {
    DataNode picks;
    DataNode results = DataNode::array();
    int64_t betMultiplier = 1;
    int64_t multiplier = 0;
};

std::optional<BigSliceDeal> dealBigSlice(const DataNode& rules, const BigSliceAsk& ask, bool isStorm, Dice& dice)
{
    const int64_t big = rules["big"].asLong(50);
    List<Wedge> wedges;
    for (const DataNode& wedge : rules["wedges"].items())
        wedges.push_back({wedge["id"].asString(), wedge["credits"].asLong(), wedge["weight"].asDouble(1)});
    if (wedges.empty())
        return std::nullopt;
    BigSliceDeal deal;
    deal.picks = pickRound(drawCoins(rules, ask, dice), wedges, big, dice, deal.betMultiplier);

    const int stop = drawStop(wedges, ask, big, -1, dice);
    deal.multiplier = wedges[stop].credits;
    if (isStorm && wedges.count() > 1) {
        // The storm strikes another wedge first; the wheel then stops, and both multipliers are paid.
        const int struck = drawStop(wedges, BigSliceAsk{}, big, stop, dice);
        deal.results.push(DataNode::object({{"win_id", wedges[struck].id}, {"credits", wedges[struck].credits}}));
        deal.multiplier += wedges[struck].credits;
    }
    deal.results.push(DataNode::object({{"win_id", wedges[stop].id}, {"credits", wedges[stop].credits}}));
    return deal;
}

/// What an unforced big slice pays on average, in bets, with the storm or without: the mean of so many deals of the
/// rules on dice of their own. Its coins and modifiers cross too many ways for a sum, and this many deals know the mean
/// within a part in a hundred and fifty.
double meanBigSlice(const DataNode& rules, bool isStorm)
{
    constexpr int deals = 40'000;
    Dice dice = Dice::seededBy("the big slice's mean");
    double sum = 0;
    for (int i = 0; i < deals; ++i) {
        const std::optional<BigSliceDeal> deal = dealBigSlice(rules, BigSliceAsk{}, isStorm, dice);
        sum += deal ? static_cast<double>(deal->betMultiplier * deal->multiplier) : 0;
    }
    return sum / deals;
}

/// The chance of a big slice on a qualifying spin, which pays each credit bet the rules' share of it, and the raised
/// share while the storm runs. A test that sets "every" has one once in so many spins instead.
double bigSliceChance(World& world, const DataNode& rules, bool isStorm)
{
    if (rules.has("every"))
        return 1.0 / rules["every"].asDouble(1);
    const double mean = world.derived(
        isStorm ? "big_slice.mean_in_storm" : "big_slice.mean", [&] { return meanBigSlice(rules, isStorm); });
    const double share =
        isStorm ? rules["raised_share"].asDouble(rules["share"].asDouble()) : rules["share"].asDouble();
    return mean > 0 ? share / mean : 0;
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
    const bool isStorm = (forced && forced->storm) || isStormRunning(world);
    if (!forced
        && (report.wager < MachineAccess::qualifyingBet(world, report.machine.record)
            || !(world.dice.fraction() < bigSliceChance(world, rules, isStorm))))
        return;
    const std::optional<BigSliceDeal> deal = dealBigSlice(rules, forced.value_or(BigSliceAsk{}), isStorm, world.dice);
    if (!deal)
        return;

    const std::string event = nextEventId(player);
    unopenedOf(player)[event] = report.wager * deal->betMultiplier * deal->multiplier;
    report.outcome["mystery_gifts"].push(DataNode::object({
        {"outcome_type", "bonus_game"},
        {"bonus_game", "big_slice"},
        {"bonus_game_pay_table", rules["pay_table"]},
        {"event", event},
        {"rounds", DataNode::array({deal->picks, DataNode::object({{"selected", deal->results}})})},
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

DataNode MysteryGifts::giveGift(Player& player, int64_t wager)
{
    return dealGift(player, wager, Forced::NONE);
}

bool MysteryGifts::isLiveChanceRaised(const World& world)
{
    const DataNode& live = world.content.table("live_data");
    const int64_t now = world.now();
    return live["INCREASE_MYSTERY_GIFT_ENABLED"].asBool()
        && live["INCREASE_MYSTERY_GIFT_CHANCE_START_TIMESTAMP"].asLong() <= now
        && now < live["INCREASE_MYSTERY_GIFT_CHANCE_END_TIMESTAMP"].asLong();
}

STANDIN_FEATURE(MysteryGifts)
{
    registry.globalData.push_back(addPayTables);
    registry.globalData.push_back(addBigSlicePayTable);
    registry.afterSpin.push_back(maybeGiveGift);
    registry.afterSpin.push_back(maybeGiveBigSlice);
    registry.summarySeen.push_back(summarySeen);
}

} // namespace standin
