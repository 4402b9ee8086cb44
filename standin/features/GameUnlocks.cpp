// The choices of machines to unlock: offered as "select_game_unlock" events, taken by the action of that name.
// A new player's first login brings the first-time choice; the settings switch on the other features' offers.

#include "platform/base/Strings.h"
#include "standin/core/Registry.h"
#include "standin/features/Levels.h"
#include "standin/features/MachineAccess.h"
#include "standin/slots/MachineRecord.h"

#include <algorithm>

namespace standin {

namespace {

const DataNode& rulesOf(const Player& player)
{
    return player.world.content.setting("game_unlocks");
}

void offer(Player& player, const std::string& feature, int gameCount)
{
    DataNode& state = player.state("game_unlocks");
    const std::string eventId = "unlock_" + std::to_string(state.get("offers_made").asInt() + 1);
    state["offers_made"] = state.get("offers_made").asInt() + 1;
    state["offers"][eventId] = DataNode::object({{"feature_name", feature}, {"game_count", gameCount}});
    player.raise("select_game_unlock",
        DataNode::object({{"feature_name", feature}, {"event", eventId}, {"game_count", gameCount}}));
}

/// The first-time choice comes with a new player's first login; each switched-on feature offers once.
void offerAtLogin(Player& player, DataNode&)
{
    const DataNode& rules = rulesOf(player);
    DataNode& state = player.state("game_unlocks");
    const int ftueCount = rules.get("ftue_game_count").asInt();
    if (!player.record.has("logged_in_at") && ftueCount > 0)
        offer(player, "ftue_game_unlocks", ftueCount);
    for (const auto& [feature, gameCount] : rules.get("features").members()) {
        if (gameCount.asInt() > 0 && !state.get("offered").has(feature)) {
            state["offered"][feature] = true;
            offer(player, feature, gameCount.asInt());
        }
    }
}

bool isLockedFor(const Player& player, const std::string& key)
{
    const DataNode& slots = player.record.get("features").get("slots");
    if (slots.get(key).get("is_permanent_unlock").asBool())
        return false;
    return MachineRecord(key, player.world.content).unlockLevel() > Levels::levelOf(player);
}

/// The choice lists the main lobby's machines that a pick may redeem, and never a VIP machine: a machine opened for
/// good is open whatever else it asks for, so a pick of any other would open it past its VIP level, its room or its
/// app.
bool isOffered(const Player& player, const std::string& key)
{
    const DataNode& game = player.world.content.machines().get(key).get("lobby").get("game");
    return MachineAccess::isOfferedByMainLobby(player.world, key)
        && game.get("can_redeem_game_unlock_android").asBool(true);
}

/// Takes as many locked machines as the event offered, and unlocks them for good.
void selectGameUnlock(Player& player, const DataNode& action)
{
    const std::string eventId = action["event"].asString();
    DataNode& offers = player.state("game_unlocks")["offers"];
    if (!offers.has(eventId))
        throw Refusal("No choice of machines was offered as " + eventId + ".");
    const List<std::string> keys = split(action["game_key"].asString(), ',', EmptyParts::Drop);
    if (keys.count() != offers[eventId]["game_count"].asInt())
        throw Refusal(
            "The choice " + eventId + " takes " + std::to_string(offers[eventId]["game_count"].asInt()) + " machines.");
    for (const std::string& key : keys) {
        if (std::ranges::count(keys, key) > 1)
            throw Refusal("The machine " + key + " is chosen twice.");
        if (!player.world.content.machines().has(key))
            throw Refusal("There is no machine " + key + ".");
        if (!isOffered(player, key))
            throw Refusal("The choice does not offer the machine " + key + ".");
        if (!isLockedFor(player, key))
            throw Refusal("The machine " + key + " is open already.");
    }
    for (const std::string& key : keys) {
        player.state("slots")[key]["is_permanent_unlock"] = true;
        player.raise("game_unlock", DataNode::object({{"game_key", key}}));
    }
    offers.remove(eventId);
}

} // namespace

STANDIN_FEATURE(GameUnlocks)
{
    registry.loginData.push_back(offerAtLogin);
    registry.action("select_game_unlock", selectGameUnlock);
}

} // namespace standin
