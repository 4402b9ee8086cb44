#include "standin/core/Calendar.h"
#include "standin/core/Registry.h"
#include "standin/features/Quests.h"

#include <algorithm>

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

/// A mark is set once it holds anything but nothing, zero, false or an empty list.
bool isSet(const DataNode& mark)
{
    if (mark.isObject() || mark.isArray())
        return mark.size() > 0;
    if (mark.isNumber())
        return mark.asDouble() != 0;
    return mark.isBool() ? mark.asBool() : !mark.asString().empty();
}

/// A message that introduces a feature names in `until` the mark that the feature sets in the player's state once they
/// have taken part, `{"state": feature, "key": mark}`, and is not offered after that: it would explain to them what
/// they have already done.
bool hasPlayerTakenPart(const Player& player, const DataNode& message)
{
    const DataNode& until = message["until"];
    if (!until.has("state"))
        return false;
    // Read without the account's own accessor, which would add an empty part for a feature that has none yet.
    const DataNode& account = player.record;
    return isSet(account["features"][until["state"].asString()][until["key"].asString()]);
}

/// The day of the calendar, counted in whole days of UTC since 1970, as the daily events turn over.
int64_t dayOf(const World& world)
{
    return world.now() / 86400;
}

/// A message whose news is the day's (`once_a_day`) is told at most once a day, however often the player comes back
/// that day: the next day has news of its own.
bool wasToldToday(Player& player, const DataNode& message, const std::string& key)
{
    if (!message["once_a_day"].asBool())
        return false;
    const DataNode& day = player.state("motd_seen_day").get(key);
    return !day.isNull() && day.asLong() == dayOf(player.world);
}

/// The messages of the day that the player has not yet seen as often as they allow.
DataNode listFor(Player& player)
{
    DataNode list = DataNode::array();
    for (const DataNode& message : player.world.content.table("global")["new_game_dialogues"].items()) {
        const std::string key = message["key_name"].asString();
        if (player.state("motd_views").get(key).asInt() < message["max_views"].asInt(1)
            && !wasToldToday(player, message, key) && isItsEventOn(player.world, message)
            && !hasPlayerTakenPart(player, message))
            list.push(DataNode::object({{"key_name", key}, {"sort_order", message["sort_index"].asInt()}}));
    }
    return list;
}

/// The list for the client, whose keys are kept: the client holds a list until it asks for the next.
DataNode offer(Player& player)
{
    DataNode list = listFor(player);
    DataNode& offered = player.state("motd_offered");
    offered = DataNode::array();
    for (const DataNode& message : list.items())
        offered.push(message["key_name"]);
    return list;
}

void addToLogin(Player& player, DataNode& login)
{
    login["motd"] = offer(player);
}

void sendList(Player& player, const DataNode&)
{
    player.raise("motd_new_list", DataNode::object({{"motd", offer(player)}}));
}

/// The login's list comes before the player collects the first daily bonus or places the first bet, and the client
/// would show its introductions at the first return to the lobby all the same. Once the player takes part in a
/// feature that the client holds an introduction of, a fresh list replaces the client's.
void withdrawMootIntroductions(Player& player)
{
    const DataNode& account = player.record;
    const DataNode& offered = account["features"]["motd_offered"];
    for (const DataNode& message : player.world.content.table("global")["new_game_dialogues"].items()) {
        if (std::ranges::find(offered.items(), message["key_name"]) != offered.items().end()
            && hasPlayerTakenPart(player, message)) {
            sendList(player, DataNode::object());
            return;
        }
    }
}

void markSeen(Player& player, const DataNode& action)
{
    const std::string key = action["motd_key"].asString();
    DataNode& views = player.state("motd_views")[key];
    views = views.asInt() + 1;
    player.state("motd_seen_day")[key] = dayOf(player.world);
}

void clearSeen(Player& player, const DataNode& action)
{
    const std::string key = action["motd_key"].asString();
    player.state("motd_views")[key] = 0;
    player.state("motd_seen_day").remove(key);
}

} // namespace

STANDIN_FEATURE(Messages)
{
    registry.loginData.push_back(addToLogin);
    registry.afterBatch.push_back(withdrawMootIntroductions);
    registry.action("motd_get_new_list", sendList);
    registry.action("motd_seen", markSeen);
    registry.action("motd_clear", clearSeen);
}

} // namespace standin::Messages
