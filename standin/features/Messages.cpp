#include "standin/core/Registry.h"

namespace standin::Messages {

namespace {

/// The messages of the day that the player has not yet seen as often as they allow.
DataNode listFor(Player& player)
{
    DataNode list = DataNode::array();
    for (const DataNode& message : player.world.content.table("global")["new_game_dialogues"].items()) {
        const std::string key = message["key_name"].asString();
        if (player.state("motd_views").get(key).asInt() < message["max_views"].asInt(1))
            list.push(DataNode::object({{"key_name", key}, {"sort_order", message["sort_index"].asInt()}}));
    }
    return list;
}

void addToLogin(Player& player, DataNode& login)
{
    login["motd"] = listFor(player);
}

void sendList(Player& player, const DataNode&)
{
    player.raise("motd_new_list", DataNode::object({{"motd", listFor(player)}}));
}

void markSeen(Player& player, const DataNode& action)
{
    DataNode& views = player.state("motd_views")[action["motd_key"].asString()];
    views = views.asInt() + 1;
}

void clearSeen(Player& player, const DataNode& action)
{
    player.state("motd_views")[action["motd_key"].asString()] = 0;
}

} // namespace

STANDIN_FEATURE(Messages)
{
    registry.loginData.push_back(addToLogin);
    registry.action("motd_get_new_list", sendList);
    registry.action("motd_seen", markSeen);
    registry.action("motd_clear", clearSeen);
}

} // namespace standin::Messages
