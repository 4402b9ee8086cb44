#include "standin/core/Registry.h"

#include "platform/base/DateTime.h"

namespace standin::Charms {

namespace {

const DataNode& settings(const Player& player)
{
    return player.world.content.setting("charms");
}

const DataNode* definitionOf(const Player& player, const std::string& key)
{
    for (const DataNode& charm : player.world.content.table("global")["charms"].items()) {
        if (charm["key_name"].asString() == key)
            return &charm;
    }
    return nullptr;
}

/// The charms that a new player starts with, once.
DataNode& heldCharms(Player& player)
{
    DataNode& state = player.state("charms");
    if (!state.get("granted").asBool()) {
        state["granted"] = true;
        for (const auto& [key, count] : settings(player)["starting"].members())
            state["held"][key]["count"] = count.asInt();
    }
    return state["held"];
}

std::string dateText(int64_t unixSeconds)
{
    return platform::DateTime::fromUnixSeconds(static_cast<double>(unixSeconds)).toString("yyyy-MM-ddTHH:mm:ss") + "Z";
}

void addToLogin(Player& player, DataNode& login)
{
    if (!settings(player)["enabled"].asBool())
        return;
    DataNode charms = DataNode::object({{"charm_meter_percent", player.state("charms").get("meter").asInt()}});
    for (const auto& [key, held] : heldCharms(player).members()) {
        const int64_t endsAt = held.get("end_ts").asLong();
        charms[key] = DataNode::object({
            {"count", held.get("count").asInt()},
            {"active", endsAt > player.world.now()},
            {"end_ts", dateText(endsAt)},
            {"renew_ts", held.get("renew_ts").asLong()},
        });
    }
    login["charms"] = std::move(charms);
}

bool isAnyActive(Player& player)
{
    for (const auto& [key, held] : heldCharms(player).members()) {
        if (held.get("end_ts").asLong() > player.world.now())
            return true;
    }
    return false;
}

void activate(Player& player, const DataNode& action)
{
    const std::string key = action["charm_key"].asString();
    const DataNode* definition = definitionOf(player, key);
    DataNode& held = heldCharms(player)[key];
    const bool canActivate = definition && held.get("count").asInt() > 0 && !isAnyActive(player)
        && held.get("renew_ts").asLong() <= player.world.now();
    if (!canActivate) {
        player.raise("charm_activate_failed", DataNode::object({{"charm_key", key}}));
        return;
    }
    held["count"] = held.get("count").asInt() - 1;
    held["end_ts"] = player.world.now() + (*definition)["parameters"]["duration"].asLong();
    held["renew_ts"] = player.world.now() + settings(player)["renew_seconds"].asLong();
    player.raise("charm_activated",
        DataNode::object({{"charm_data", DataNode::object({{"key", key}, {"renew_ts", held["renew_ts"]}})}}));
}

} // namespace

STANDIN_FEATURE(Charms)
{
    registry.loginData.push_back(addToLogin);
    registry.action("charm_activate", activate);
}

} // namespace standin::Charms
