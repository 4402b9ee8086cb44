#include "standin/core/Registry.h"
#include "standin/features/SpinReport.h"
#include "standin/slots/Machine.h"

#include <map>

namespace standin::PathToRiches {

namespace {

constexpr const char* questKey = "path_to_riches";

// TODO(quests): count the other challenges, and pay the awards once the client collects them.
const std::map<std::string, std::string> progressFields{
    {"spin", "spins_since_start"},
    {"credits_won", "total_earnings"},
    {"credits_sunk", "personal_progressive"},
};

const DataNode& configurationOf(const Player& player)
{
    return player.world.content.table("login")["quests"][questKey];
}

bool isRunning(const Player& player)
{
    const DataNode& live = player.world.content.table("live_data");
    const int64_t now = player.world.now();
    return live["QUESTS_CURRENT_ACTIVE_QUEST"].asString() == questKey
        && live["QUESTS_ACTIVE_QUEST_START_DATE"].asLong() <= now
        && now < live["QUESTS_ACTIVE_QUEST_END_DATE"].asLong();
}

void clearCounts(DataNode& state)
{
    for (const auto& [task, field] : progressFields)
        state[field] = 0;
}

/// The player's own copy of the login section, made when it is first needed.
DataNode& stateOf(Player& player)
{
    DataNode& state = player.state(questKey);
    if (state.get("inventory").isNull()) {
        state = configurationOf(player);
        state["inventory"] = state.get("inventory").asInt();
        clearCounts(state);
    }
    return state;
}

DataNode currentNode(const DataNode& state)
{
    const DataNode nodes = DataNode::parse(state["quest_path_to_riches"]["nodes"].asString("{}"));
    return nodes["node_" + std::to_string(state["inventory"].asInt() + 1)];
}

void addToLogin(Player& player, DataNode& login)
{
    if (!configurationOf(player).isNull())
        login["quests"][questKey] = stateOf(player);
}

void sendProgress(Player& player, const DataNode&)
{
    player.raise("quests_update", DataNode::object({{questKey, stateOf(player)}}));
}

void countSpin(Player& player, SpinReport& spin)
{
    if (!isRunning(player))
        return;
    DataNode& state = stateOf(player);
    const auto add = [&state](const char* field, int64_t amount) {
        state[field] = addCapped(state.get(field).asLong(), amount);
    };
    add("total_progressive", spin.wager);

    const DataNode node = currentNode(state);
    const std::string game = node["game_key"].asString("any");
    const auto field = progressFields.find(node["challenge_task"].asString());
    if (field == progressFields.end() || (game != "any" && game != spin.machine.key()))
        return;
    add("spins_since_start", 1);
    add("total_earnings", spin.won);
    add("personal_progressive", spin.wager);
    if (state.get(field->second).asLong() < node["challenge_amount"].asLong())
        return;
    add("inventory", 1);
    clearCounts(state);
    player.raise("quest_milestone_reward");
}

void playFinalWheel(Player& player, const DataNode&)
{
    DataNode& state = stateOf(player);
    const int passed = state.get("inventory").asInt();
    if (passed == 0 || state.get("final_wheel_game_played").asBool())
        throw Refusal("There is no final wheel to play.");
    state["final_wheel_game_played"] = true;
    const DataNode extras = DataNode::object({
        {"multiplier", state.get("award_multipliers")[player.world.dice.below(passed)]},
        {"total_progressive", state.get("total_progressive").asLong()},
    });
    player.raise("quests_outcome", DataNode::object({{"extras", extras}}));
}

} // namespace

STANDIN_FEATURE(PathToRiches)
{
    registry.loginData.push_back(addToLogin);
    registry.action("quest_update", sendProgress);
    registry.action("quest_play_final_wheel_game", playFinalWheel);
    registry.afterSpin.push_back(countSpin);
}

} // namespace standin::PathToRiches
