#include "standin/core/Registry.h"
#include "standin/features/Inbox.h"

// What the developer panel asks of the server. Only a tester may: the registry refuses anyone else's batch.

namespace standin {

namespace {

/// Unlocks a machine for good, as a purchase of its key would; the next login says so.
void addGameKey(Player& player, const DataNode& action)
{
    const std::string key = action["game_key"].asString();
    if (!player.world.content.machines().has(key))
        throw Refusal("There is no machine " + key + ".");
    player.state("slots")[key]["is_permanent_unlock"] = true;
}

/// Puts a gifted free-spins game into a player's inbox, as a friend's gift would, the tester's own included.
void sendFakeGift(Player& player, const DataNode& action)
{
    const std::string to = action["to"].asString();
    std::optional<Player> recipient = Player::find(player.world, to);
    if (!recipient)
        throw Refusal("There is no player " + to + ".");
    Inbox::deliver(*recipient,
        DataNode::object({
            {"type", action["gift_type"].asString("gift_bonus")},
            {"sender_qid", player.id()},
            {"message", action["message"].asString()},
            {"bonus_game", action["bonus_game"]},
            {"slots_game", action["slots_game"]},
        }));
}

/// Starts the account over as a new player's, with the same id and sign-in, so that the next start shows a new game.
void resetPlayer(Player& player, const DataNode&)
{
    for (const char* progress : {"features", "experience", "level", "vip_points"})
        player.record.remove(progress);
    player.record["created_at"] = player.world.now();
    player.record["credits"] = player.world.content.table("global")["constants"]["initial_credits"].asLong();
}

/// Sends the current value of each named field that the server keeps for the client to refresh, and nothing for the
/// others.
void refreshData(Player& player, const DataNode& action)
{
    const DataNode& values = player.world.content.setting("refreshable_data");
    DataNode fields = DataNode::object();
    // While the videos are on, their inventory and reward are the player's own.
    const DataNode& videos = player.world.content.setting("rewards")["watch_to_earn"];
    const bool hasVideos = videos["enabled"].asBool() && player.state("watch_to_earn").has("inventory");
    for (const DataNode& field : action["fields"].items()) {
        const std::string name = field.asString();
        if (hasVideos && name == "mobile_w2e_inventory")
            fields[name] = player.state("watch_to_earn")["inventory"].asInt();
        else if (hasVideos && name == "mobile_w2e_reward_amount")
            fields[name] = videos["reward_amount"].asLong();
        else if (values.has(name))
            fields[name] = values[name];
    }
    player.raise("refresh_data", DataNode::object({{"field_data", std::move(fields)}}));
}

} // namespace

STANDIN_FEATURE(DeveloperActions)
{
    registry.developerAction("add_game_key", addGameKey);
    registry.developerAction("send_gift_fake", sendFakeGift);
    registry.developerAction("reset_player", resetPlayer);
    // The panel may send these, but the server keeps nothing that they would change, so a tester gets no events.
    for (const char* type : {"add_keys", "add_slots_game_experience", "change_timestamp", "reset_migration_status",
             "reset_player_requests", "reset_player_vip", "unlock_slots_game"})
        registry.developerAction(type, [](Player&, const DataNode&) {});
    // The game refreshes its data this way too, so it is anyone's.
    registry.action("refresh_data", refreshData);
}

} // namespace standin
