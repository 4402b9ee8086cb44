#include "standin/features/PathToRiches.h"

#include "platform/base/Format.h"
#include "standin/core/Registry.h"
#include "standin/features/DailyBonus.h"
#include "standin/features/Levels.h"
#include "standin/features/Quests.h"
#include "standin/features/SpinReport.h"
#include "standin/features/Vip.h"
#include "standin/slots/Generator.h"
#include "standin/slots/Machine.h"

#include <algorithm>
#include <limits>
#include <map>

namespace standin::PathToRiches {

namespace {

constexpr const char* questKey = "path_to_riches";

/// Every challenge that a node can name, and the field of the player's state that counts it.
const std::map<std::string, std::string> progressFields{
    {"spin", "spins_since_start"},
    {"big_win", "num_big_wins"},
    {"credits_won", "total_earnings"},
    {"credits_sunk", "personal_progressive"},
    {"collect_daily_bonus", "num_daily_bonus"},
    {"jackpot_win", "num_jackpot_wins"},
    {"bonus_games", "num_bonus_games"},
    {"mystery_gift", "num_mystery_gifts"},
};

const DataNode& configurationOf(const Player& player)
{
    return player.world.content.table("login")["quests"][questKey];
}

bool isRunning(const Player& player)
{
    return Quests::runOf(player.world, questKey).has_value();
}

void clearCounts(DataNode& state)
{
    for (const auto& [task, field] : progressFields)
        state[field] = 0;
}

DataNode nodesOf(const DataNode& state)
{
    return DataNode::parse(state.get("quest_path_to_riches").get("nodes").asString("{}"));
}

int nodeCount(const DataNode& state)
{
    const DataNode nodes = nodesOf(state);
    int count = 0;
    while (nodes.has("node_" + std::to_string(count + 1)))
        ++count;
    return count;
}

DataNode nodeAt(const DataNode& state, int index)
{
    return nodesOf(state).get("node_" + std::to_string(index + 1));
}

DataNode currentNode(const DataNode& state)
{
    return nodeAt(state, state.get("inventory").asInt());
}

/// Whether two nodes ask the player for the same thing, so that what was counted for one counts for the other.
bool asksTheSame(const DataNode& before, const DataNode& now)
{
    return !before.isNull() && !now.isNull()
        && before.get("challenge_task").asString() == now.get("challenge_task").asString()
        && before.get("game_key").asString("any") == now.get("game_key").asString("any");
}

/// Puts a path that the data changed in the place of the one that the account holds, part-way along it: the player
/// keeps the nodes passed, whose awards were paid, the bets towards the final wheel and the wheel's play, and the
/// count towards the node they stand on only while that node still asks for what was counted.
void takeChangedPath(DataNode& state, const DataNode& configuration)
{
    const DataNode standingOn = currentNode(state);
    DataNode changed = configuration;
    for (const char* kept :
        {"inventory", "reset_counter", "total_progressive", "final_wheel_game_played", "has_daily_bonus"}) {
        if (state.has(kept))
            changed[kept] = state.get(kept);
    }
    for (const auto& [task, field] : progressFields)
        changed[field] = state.get(field).asLong();
    changed["inventory"] = std::min(changed.get("inventory").asInt(), nodeCount(changed));
    if (!asksTheSame(standingOn, currentNode(changed)))
        clearCounts(changed);
    state = std::move(changed);
}

/// Where the account keeps how many times over its path's targets of coins are sized; never sent to the client.
constexpr const char* betScaleKey = "bet_scale";

/// The largest bet that the ladder offers at the level.
int64_t topBetAt(const Content& content, int level)
{
    int64_t top = 0;
    for (const DataNode& offer : content.table("global")["global_wagers"].items()) {
        if (offer["required_level"].asInt() <= level)
            top = std::max(top, offer["wager"].asLong());
    }
    return top;
}

/// The path's targets of coins bet and won are written for the first level's bets. A player further up bets more on
/// a spin, so their targets are taken as many times over as their top bet is the first level's, once, when their
/// run starts: "Bet 250,000 coins" is a spin's work at a million a spin.
int64_t betScaleOf(const Player& player)
{
    const Content& content = player.world.content;
    const int64_t firstTop = topBetAt(content, 1);
    if (firstTop <= 0)
        return 1;
    return std::max<int64_t>(1, topBetAt(content, Levels::levelOf(player)) / firstTop);
}

/// The configuration with its targets of coins taken `scale` times over. A description that writes its target out
/// is written with the new one; one with "{0}" is left for the client to fill.
DataNode sizedBy(const DataNode& configuration, int64_t scale)
{
    if (scale <= 1)
        return configuration;
    DataNode sized = configuration;
    DataNode nodes = nodesOf(configuration);
    for (int index = 0; nodes.has("node_" + std::to_string(index + 1)); ++index) {
        DataNode& node = nodes["node_" + std::to_string(index + 1)];
        const std::string task = node.get("challenge_task").asString();
        if (task != "credits_sunk" && task != "credits_won")
            continue;
        const int64_t target = node.get("challenge_amount").asLong();
        // The client holds a target in 32 bits.
        const int64_t scaled = std::min<int64_t>(target * scale, std::numeric_limits<int32_t>::max());
        node["challenge_amount"] = scaled;
        std::string description = node.get("challenge_desc").asString();
        const std::string written = toText(target, "N0");
        if (const size_t at = description.find(written); target > 0 && at != std::string::npos) {
            description.replace(at, written.size(), toText(scaled, "N0"));
            node["challenge_desc"] = description;
        }
    }
    sized["quest_path_to_riches"]["nodes"] = nodes.toText();
    return sized;
}

bool isSamePath(const DataNode& state, const DataNode& configuration)
{
    return state.get("quest_path_to_riches") == configuration.get("quest_path_to_riches")
        && state.get("award_multipliers") == configuration.get("award_multipliers");
}

/// The account's section as the client is sent it.
DataNode clientCopy(const DataNode& state)
{
    DataNode copy = state;
    copy.remove(betScaleKey);
    return copy;
}

/// The player's own copy of the login section, made when it is first needed and made afresh for each run of the
/// calendar's, whose start the client reads as the quest's reset counter. A path that the data changes within a run
/// reaches the account at once.
DataNode& stateOf(Player& player)
{
    DataNode& state = player.state(questKey);
    const DataNode& configuration = configurationOf(player);
    const std::optional<Calendar::Window> run =
        Quests::isNamedByLiveData(player.world) ? std::nullopt : Quests::runOf(player.world, questKey);
    if (state.get("inventory").isNull() || (run && state.get("reset_counter").asLong() != run->start)) {
        const int64_t scale = betScaleOf(player);
        state = sizedBy(configuration, scale);
        state["inventory"] = state.get("inventory").asInt();
        clearCounts(state);
        if (run)
            state["reset_counter"] = run->start;
        if (scale > 1)
            state[betScaleKey] = scale;
    } else if (const int64_t scale = state.get(betScaleKey).asLong(1); !configuration.isNull()) {
        if (const DataNode sized = sizedBy(configuration, scale); !isSamePath(state, sized)) {
            takeChangedPath(state, sized);
            if (scale > 1)
                state[betScaleKey] = scale;
        }
    }
    return state;
}

/// Books what the client pays itself once the player collects the node.
void bookAward(Player& player, const DataNode& node)
{
    const std::string type = node["award_type"].asString();
    const int64_t amount = node["award_amount"].asLong();
    if (type == "credits")
        player.addCredits(amount);
    else if (type == "xp")
        Levels::addExperience(player, amount);
    else if (type == "vip")
        Vip::addPoints(player, static_cast<int>(amount));
    else if (type == "cooldown_timer")
        DailyBonus::shortenWait(player, amount);
}

/// Adds to the current node's count when the node asks for this challenge in this game (any game when empty), and
/// completes it. Tells whether it did.
bool count(Player& player, const std::string& task, int64_t amount, const std::string& game)
{
    if (amount <= 0 || !isRunning(player))
        return false;
    DataNode& state = stateOf(player);
    if (state.get("inventory").asInt() >= nodeCount(state))
        return false;
    const DataNode node = currentNode(state);
    const std::string nodeGame = node["game_key"].asString("any");
    if (node["challenge_task"].asString() != task || (nodeGame != "any" && !game.empty() && nodeGame != game))
        return false;
    const std::string& field = progressFields.at(task);
    state[field] = addCapped(state.get(field).asLong(), amount);
    if (state.get(field).asLong() < node["challenge_amount"].asLong())
        return false;
    state["inventory"] = state.get("inventory").asInt() + 1;
    clearCounts(state);
    bookAward(player, node);
    player.raise("quest_milestone_reward");
    return true;
}

void addToLogin(Player& player, DataNode& login)
{
    if (!configurationOf(player).isNull())
        login["quests"][questKey] = clientCopy(stateOf(player));
}

bool isBigWin(const Player& player, const SpinReport& spin)
{
    const int64_t threshold = player.world.content.table("global")["constants"]["big_win_threshold"].asLong();
    return spin.wager > 0 && spin.won >= threshold * spin.wager;
}

void countSpin(Player& player, SpinReport& spin)
{
    if (!isRunning(player))
        return;
    DataNode& state = stateOf(player);
    state["total_progressive"] = addCapped(state.get("total_progressive").asLong(), spin.wager);

    int bonuses = 0;
    int jackpots = 0;
    for (const std::string& name : spin.played) {
        const Bonus* bonus = spin.machine.bonusNamed(name);
        bonuses += bonus ? 1 : 0;
        const std::string type = bonus ? bonus->recipe["type"].asString() : name;
        jackpots += type.find("jackpot") != std::string::npos ? 1 : 0;
    }
    const std::string game = spin.machine.key();
    // A spin completes one node at most: the next one counts from the next spin.
    const std::pair<const char*, int64_t> counts[] = {
        {"spin", 1},
        {"credits_won", spin.won},
        {"credits_sunk", spin.wager},
        {"big_win", isBigWin(player, spin) ? 1 : 0},
        {"bonus_games", bonuses},
        {"jackpot_win", jackpots},
        {"mystery_gift", spin.outcome["mystery_gifts"].size()},
    };
    for (const auto& [task, amount] : counts) {
        if (count(player, task, amount, game))
            return;
    }
}

/// The wheel is spun once the path ends: from its last node when every challenge is done, or from the notice of the
/// event's end with those done by then.
void playFinalWheel(Player& player, const DataNode&)
{
    DataNode& state = stateOf(player);
    const int passed = state.get("inventory").asInt();
    if (passed == 0 || state.get("final_wheel_game_played").asBool())
        throw Refusal("There is no final wheel to play.");
    if (passed < nodeCount(state) && isRunning(player))
        throw Refusal("The final wheel waits for the path's end.");
    state["final_wheel_game_played"] = true;
    const DataNode multiplier = state.get("award_multipliers")[player.world.dice.below(passed)];
    const int64_t total = state.get("total_progressive").asLong();
    // The client adds the wheel's prize itself when the player collects it.
    player.addCredits(total * multiplier.asLong());
    const DataNode extras = DataNode::object({{"multiplier", multiplier}, {"total_progressive", total}});
    player.raise("quests_outcome", DataNode::object({{"extras", extras}}));
}

} // namespace

void countDailyBonus(Player& player)
{
    count(player, "collect_daily_bonus", 1, "");
}

void addProgress(Player& player, DataNode& update)
{
    update[questKey] = clientCopy(stateOf(player));
}

STANDIN_FEATURE(PathToRiches)
{
    registry.loginData.push_back(addToLogin);
    registry.action("quest_play_final_wheel_game", playFinalWheel);
    registry.afterSpin.push_back(countSpin);
}

} // namespace standin::PathToRiches
