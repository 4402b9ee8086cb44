#include "standin/features/DailyChallenge.h"

#include "standin/core/Registry.h"
#include "standin/features/Quests.h"
#include "standin/features/Rewards.h"
#include "standin/features/SpinReport.h"
#include "standin/slots/Machine.h"

#include <map>

namespace standin::DailyChallenge {

namespace {

constexpr const char* questKey = "daily_challenge";
constexpr const char* liteKey = "quest_daily_challenge_lite2";

/// The counters by the tasks that they measure, as the client reads them.
const std::map<std::string, std::string> progressFields{
    {"spin", "spins_since_start"},
    {"credits_won", "total_earnings"},
    {"credits_sunk", "personal_progressive"},
};

const DataNode& liveOf(const Player& player)
{
    return player.world.content.table("live_data");
}

bool isCurrent(const Player& player)
{
    return Quests::current(player.world).name == questKey;
}

bool isRunning(const Player& player)
{
    return Quests::runOf(player.world, questKey).has_value();
}

/// The lite form's own configuration, or none for the classic form, which takes all from live data.
const DataNode& liteOf(const Player& player)
{
    return player.world.content.table("login")["quests"][questKey][liteKey];
}

struct Challenge {
    std::string game;
    std::string task;
    int64_t target = 0;
    std::string awardType;
    int64_t awardAmount = 0;
};

Challenge challengeOf(const Player& player)
{
    const DataNode& live = liveOf(player);
    const DataNode& lite = liteOf(player);
    if (lite.isNull()) {
        return {live["QUESTS_DAILY_CHALLENGE_MACHINE"].asString(), "spin",
            live["QUESTS_DAILY_CHALLENGE_SPIN_AMOUNT"].asLong(), "credits",
            live["QUESTS_DAILY_CHALLENGE_AWARD_AMOUNT"].asLong()};
    }
    return {lite["game_key"].asString(), lite["challenge_task"].asString(), lite["challenge_amount"].asLong(),
        lite["award_type"].asString(), lite["award_amount"].asLong()};
}

/// The player's copy of the section, started afresh for each challenge, told apart by its start.
DataNode& stateOf(Player& player)
{
    DataNode& state = player.state(questKey);
    const int64_t start = Quests::current(player.world).start;
    if (state.get("reset_counter").asLong() != start || state.get("inventory").isNull()) {
        state = DataNode::object();
        if (const DataNode& lite = liteOf(player); !lite.isNull())
            state[liteKey] = lite;
        state["inventory"] = 0;
        state["reset_counter"] = start;
        for (const auto& [task, field] : progressFields)
            state[field] = 0;
    }
    return state;
}

/// The section goes out only for a challenge that the server has: one of its own, or one from live data.
bool isConfigured(const Player& player)
{
    return isCurrent(player)
        && (!liteOf(player).isNull() || !liveOf(player)["QUESTS_DAILY_CHALLENGE_MACHINE"].asString().empty());
}

void addToLogin(Player& player, DataNode& login)
{
    if (isConfigured(player))
        login["quests"][questKey] = stateOf(player);
}

/// Books the award and tells the client, which credits it when the player closes the award's dialog.
void award(Player& player, const Challenge& challenge)
{
    DataNode event = DataNode::object({{"reward_type", challenge.awardType}});
    if (challenge.awardType == "xp") {
        Rewards::pay(player, "xp", challenge.awardAmount);
        event["xp_points"] = challenge.awardAmount;
    } else if (challenge.awardType == "vip") {
        Rewards::pay(player, "vip_point", challenge.awardAmount);
        event["vip_points"] = challenge.awardAmount;
    } else {
        Rewards::pay(player, "credits", challenge.awardAmount);
        event["credits"] = challenge.awardAmount;
    }
    player.raise("quest_milestone_reward", std::move(event));
}

void countSpin(Player& player, SpinReport& spin)
{
    if (!isRunning(player) || !isConfigured(player))
        return;
    const Challenge challenge = challengeOf(player);
    DataNode& state = stateOf(player);
    const auto field = progressFields.find(challenge.task);
    if (state.get("inventory").asInt() > 0 || field == progressFields.end() || challenge.game != spin.machine.key())
        return;
    const auto add = [&state](const std::string& name, int64_t amount) {
        state[name] = addCapped(state.get(name).asLong(), amount);
    };
    add("spins_since_start", 1);
    add("total_earnings", spin.won);
    add("personal_progressive", spin.wager);
    if (challenge.target <= 0 || state.get(field->second).asLong() < challenge.target)
        return;
    state["inventory"] = 1;
    award(player, challenge);
}

} // namespace

void addProgress(Player& player, DataNode& update)
{
    if (isConfigured(player))
        update[questKey] = stateOf(player);
}

STANDIN_FEATURE(DailyChallenge)
{
    registry.loginData.push_back(addToLogin);
    registry.afterSpin.push_back(countSpin);
}

} // namespace standin::DailyChallenge
