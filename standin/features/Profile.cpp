// The marks and small values that a client keeps in its account and is handed back at login.

#include "platform/base/DateTime.h"
#include "standin/core/Registry.h"
#include "standin/protocol/Amounts.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace standin {

namespace {

/// Laid over the login data's "player" as it is.
DataNode& profileOf(Player& player)
{
    return player.state("profile");
}

void setCustomField(Player& player, const DataNode& action)
{
    const std::string name = action["field_name"].asString();
    if (player.world.content.globalItem("custom_data_fields", name).isNull())
        throw Refusal("Unknown custom field: " + name);
    const DataNode& value = action["value"];
    const DateTime now = DateTime::unixEpoch().addSeconds(static_cast<double>(player.world.now()));
    profileOf(player)["custom_data"][name] = DataNode::object({
        {"value", value.isString() || value.isNull() ? value.asString() : value.toText()},
        {"last_updated", now.toString("yyyy-MM-dd HH:mm:ss")},
    });
}

/// The marks that the game saves of its own. The others that the login hands back under the same name are the server's
/// (a reward paid, spins played, logging turned on), and not the client's to set.
constexpr std::array<std::string_view, 2> clientsMarks{
    "daily_challenge_announcement_seen", "daily_challenge_over_seen"};

/// An empty value asks the server to mark the time of its own clock.
void saveTimestamp(Player& player, const DataNode& action)
{
    const std::string key = action["mytimestamp_key"].asString();
    if (std::ranges::find(clientsMarks, key) == clientsMarks.end())
        throw Refusal("The mark " + key + " is not the client's to save.");
    std::string value = action["mytimestamp_value"].asString();
    if (value.empty())
        value = DateTime::fromUnixSeconds(static_cast<double>(player.world.now())).toString("yyyy-MM-dd HH:mm:ss");
    profileOf(player)["my_timestamps"][key] = value;
}

void addProfile(Player& player, DataNode& login)
{
    if (profileOf(player).isObject())
        login["player"].merge(profileOf(player));
}

} // namespace

STANDIN_FEATURE(Profile)
{
    registry.loginData.push_back(addProfile);
    registry.action("set_custom_player_field", setCustomField);
    registry.action("save_mytimestamp", saveTimestamp);
    registry.action("tos_accepted", [](Player& player, const DataNode&) { profileOf(player)["tos_accepted"] = 1; });
    registry.action(
        "disclaimer_read", [](Player& player, const DataNode&) { profileOf(player)["has_read_disclaimer"] = true; });
    registry.developerAction("add_credits",
        [](Player& player, const DataNode& action) { player.addCredits(Amounts::whole(action, "amount")); });
}

} // namespace standin
