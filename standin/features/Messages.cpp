#include "standin/core/Calendar.h"
#include "standin/core/Registry.h"
#include "standin/features/Quests.h"

namespace standin::Messages {

namespace {

/// A message that announces an event names it in `while`, and is offered only while the event runs: a feature of the
/// settings that is enabled, the quest running, or a schedule of the calendar that has a run now.
bool isItsEventOn(const World& world, const DataNode& message)
{
    const DataNode& event = message["while"];
    if (event.has("setting"))
        return world.content.setting(event["setting"].asString())["enabled"].asBool();
    if (event.has("quest"))
        return Quests::runOf(world, event["quest"].asString()).has_value();
    if (event.has("schedule"))
        return Calendar::current(world, event["schedule"].asString()).isOpen();
    return true;
}

/// The messages of the day that the player has not yet seen as often as they allow.
DataNode listFor(Player& player)
{
    DataNode list = DataNode::array();
    for (const DataNode& message : player.world.content.table("global")["new_game_dialogues"].items()) {
        const std::string key = message["key_name"].asString();
        if (player.state("motd_views").get(key).asInt() < message["max_views"].asInt(1)
            && isItsEventOn(player.world, message))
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
