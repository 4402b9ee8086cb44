// The race to riches: play moves the player's token along a map, and some stops give a reward. The race and its
// stops are in settings.race_to_riches; it runs while the live data names it as the current quest.

#include "standin/features/RaceToRiches.h"

#include "standin/core/Registry.h"
#include "standin/features/MysteryGifts.h"
#include "standin/features/Quests.h"
#include "standin/features/SpinReport.h"
#include "standin/protocol/GameWire.h"

#include <cmath>

namespace standin::RaceToRiches {

namespace {

constexpr const char* questKey = "race_to_riches";
constexpr const char* dataFilePath = "/quests/quest_race_to_riches_data.dat";
constexpr int pickCount = 12;
constexpr const char* majorCode = "dynamite";

const DataNode& rulesOf(const World& world)
{
    return world.content.setting(questKey);
}

bool isRunning(const World& world)
{
    return Quests::runOf(world, questKey).has_value();
}

/// The race that the rules name runs while the live data names it; the calendar's runs are told apart by their start.
int resetCounterOf(const World& world)
{
    const std::optional<Calendar::Window> run = Quests::runOf(world, questKey);
    if (Quests::isNamedByLiveData(world) || !run)
        return rulesOf(world)["reset_counter"].asInt(1);
    return static_cast<int>(run->start);
}

/// The player's place on the map, from the start for each race.
DataNode& stateOf(Player& player)
{
    DataNode& state = player.state(questKey);
    const int race = resetCounterOf(player.world);
    if (state.get("inventory").isNull() || state.get("race").asInt(race) != race) {
        state = DataNode::object();
        state["inventory"] = 0;
        state["spins"] = 0;
    }
    state["race"] = race;
    return state;
}

/// The reward of a stop, from the data file's list.
DataNode rewardAt(const World& world, int milestone)
{
    for (const DataNode& reward : rulesOf(world)["data"]["rewards"].items()) {
        if (reward["milestone"].asInt() == milestone)
            return reward;
    }
    return DataNode();
}

Response dataFile(World& world, const Request&)
{
    return GameWire::reply(rulesOf(world)["data"]);
}

void addToLogin(Player& player, DataNode& login)
{
    if (!isRunning(player.world))
        return;
    const DataNode& state = stateOf(player);
    login["quests"][questKey] = DataNode::object({
        {"inventory", state.get("inventory")},
        {"has_daily_bonus", state.get("has_daily_bonus").asBool()},
        {"reset_counter", resetCounterOf(player.world)},
    });
    player.raise("quest_daily_bonus_info",
        DataNode::object({{"multiplier", rulesOf(player.world)["daily_bonus_multiplier"].asInt(2)}}));
}

/// Books the stop's reward and tells the client which it is.
void reachMilestone(Player& player, int milestone, int64_t wager)
{
    const DataNode& rules = rulesOf(player.world);
    const std::string type = rewardAt(player.world, milestone)["quest_reward_type"].asString();
    const int64_t credits = rules["credits"][type].asLong();
    player.raise("quest_milestone", DataNode::object({{"inventory", milestone}}));
    if (type == "daily_bonus") {
        stateOf(player)["has_daily_bonus"] = true;
        player.raise("quest_milestone_reward", DataNode::object({{"credits", 0}}));
        return;
    }
    if (type == "mini_game") {
        int64_t paid = 0;
        DataNode outcome = pickOutcome(player.world, credits, paid);
        player.addCredits(paid);
        player.raise("quest_milestone_reward", DataNode::object({{"credits", credits}}));
        player.raise("quests_outcome", std::move(outcome));
        return;
    }
    if (type == "mystery_gift") {
        // The client opens the gift at the bet of the spin that reached the stop, and pays it at its summary.
        player.raise("quest_milestone_reward", DataNode::object({{"credits", 0}}));
        player.raise("quests_outcome", MysteryGifts::giveGift(player, wager));
        return;
    }
    // Credits, paid on the map. A stop without a reward the client knows gives nothing.
    const bool paysOnTheMap = type == "avg_wager_reward" || type == "coin_reward";
    player.addCredits(paysOnTheMap ? credits : 0);
    player.raise("quest_milestone_reward", DataNode::object({{"credits", paysOnTheMap ? credits : 0}}));
}

void moveToken(Player& player, SpinReport& report)
{
    if (!isRunning(player.world))
        return;
    DataNode& state = stateOf(player);
    const DataNode& rules = rulesOf(player.world);
    state["spins"] = state.get("spins").asInt() + 1;
    const int inventory = state.get("inventory").asInt();
    if (state.get("spins").asInt() < rules["spins_per_token"].asInt(1)
        || inventory >= rules["data"]["number_of_milestones"].asInt())
        return;
    state["spins"] = 0;
    state["inventory"] = inventory + 1;
    reachMilestone(player, inventory + 1, report.wager);
}

double roundedToWhole(double value)
{
    // The client rounds by adding a half and cutting off the fraction, in single precision.
    return std::trunc(static_cast<float>(value) + 0.5f);
}

DataNode pickEntry(World& world, bool isMajor)
{
    const List<DataNode>& weights = rulesOf(world)["pick_game"]["weights"].items();
    const double weight = weights.empty() ? 1 : weights[world.dice.below(weights.count())].asDouble();
    return DataNode::object({{"credits", weight}, {"group_code", isMajor ? majorCode : "credits"}});
}

} // namespace

int milestoneOf(Player& account, const std::string& name)
{
    const DataNode& own = account.state(questKey).get("inventory");
    return own.isNull() ? rulesOf(account.world)["friends"][name].asInt() : own.asInt();
}

bool hasDailyBonus(Player& player)
{
    return player.state(questKey).get("has_daily_bonus").asBool();
}

void claimDailyBonus(Player& player)
{
    stateOf(player)["has_daily_bonus"] = false;
}

int64_t dailyBonusPaid(const World& world, int64_t credits)
{
    // The client multiplies only by a multiplier above one, which it hears of at login.
    const int64_t multiplier = rulesOf(world)["daily_bonus_multiplier"].asInt(2);
    return isRunning(world) && multiplier > 1 ? credits * multiplier : credits;
}

int64_t paidFor(int64_t total, const List<double>& pickWeights, double endAwardWeight, bool isEndAwardPaid)
{
    double weights = endAwardWeight;
    for (double weight : pickWeights)
        weights += weight;
    if (weights == 0)
        return 0;
    const double unit = roundedToWhole(static_cast<float>(total) / static_cast<float>(weights));
    int64_t picks = 0;
    for (double weight : pickWeights)
        picks += static_cast<int64_t>(roundedToWhole(unit * weight));
    const auto endAward = static_cast<int64_t>(roundedToWhole(unit * endAwardWeight));
    if (endAward > 0)
        return picks + (isEndAwardPaid ? total - picks : 0);
    // The last pick takes up what rounding left over.
    return pickWeights.empty() ? picks : total;
}

DataNode pickOutcome(World& world, int64_t total, int64_t& credits)
{
    const DataNode& rules = rulesOf(world)["pick_game"];
    const int majors = rules["majors"].asInt(3);
    const int maxPicks = rules["max_picks"].asInt(8);
    const double majorChance = rules["major_chance"].asDouble(0.3);

    // The client takes picks until every major is lit or it has made all it may, so the picks end just there.
    DataNode picks = DataNode::array();
    List<double> weights;
    int lit = 0;
    while (picks.size() < maxPicks && lit < majors) {
        const bool isMajor = world.dice.fraction() < majorChance;
        lit += isMajor ? 1 : 0;
        picks.push(pickEntry(world, isMajor));
        weights.push_back(picks.items().back()["credits"].asDouble());
    }
    DataNode reveals = DataNode::array();
    for (int i = picks.size(); i < pickCount; ++i)
        reveals.push(pickEntry(world, i - picks.size() < majors - lit));

    // An end award that the client would not pay would leave part of the total unpaid.
    const bool allLit = lit == majors;
    const double endAwardWeight = allLit ? rules["end_award_weight"].asDouble(4) : 0;
    if (allLit)
        picks.items().front()["jackpot_credits_awarded"] = endAwardWeight;
    credits = paidFor(total, weights, endAwardWeight, allLit);
    return DataNode::object({{"outcomes",
        DataNode::array({DataNode::object({
            {"max_picks", maxPicks},
            {"picks", picks},
            {"reveals", reveals},
        })})}});
}

STANDIN_FEATURE(RaceToRiches)
{
    registry.get(dataFilePath, dataFile);
    registry.loginData.push_back(addToLogin);
    registry.afterSpin.push_back(moveToken);
}

} // namespace standin::RaceToRiches
