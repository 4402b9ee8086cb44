// Friends who join on the player's invitation. An invite goes to a friend who does not play yet, and such a friend is
// taken to have joined by the player's next visit, which tells the player so once the friend list has gone out. Each
// friend joins once, whatever number of invites they were sent, and each award pays once, when it is collected: the
// credits of the tier that the player's accepted invites have reached, the table that the client shows them from.

#include "standin/features/Invites.h"

#include "standin/backend/NetworkUsers.h"
#include "standin/core/Registry.h"
#include "standin/features/Inbox.h"

namespace standin::Invites {

namespace {

DataNode& stateOf(Player& player)
{
    return player.state("invites");
}

/// The tier of the accepted invites, found as the client finds it: the first whose next tier is still ahead, else
/// the last.
int64_t creditsOfTier(const World& world, int64_t accepted)
{
    const List<DataNode>& tiers = world.content.table("global")["invite_reward_tiers"].items();
    for (int i = 0; i + 1 < tiers.count(); ++i) {
        if (tiers[i + 1]["invite_count"].asLong() > accepted)
            return tiers[i]["credit_amount"].asLong();
    }
    return tiers.empty() ? 0 : tiers.back()["credit_amount"].asLong();
}

/// The friends invited since the last visit have joined by this one, and each is owed an award.
void friendsJoin(Player& player, DataNode& login)
{
    DataNode& state = stateOf(player);
    List<std::string> invited;
    for (const auto& [friendId, isInvited] : state.get("invited").members())
        invited.push_back(friendId);
    for (const std::string& friendId : invited) {
        if (state.get("joined").get(friendId).asBool())
            continue;
        state["joined"][friendId] = true;
        DataNode& last = state["last_event"];
        last = last.asLong() + 1;
        state["awards"]["invite_" + last.toText()] = DataNode::object({{"fb_id", friendId}});
    }
    // An award is told of once a visit until it is collected.
    if (state.has("awards")) {
        for (auto& [event, award] : state["awards"].members())
            award["told"] = false;
    }
    login["player"]["accepted_invites"] = state.get("accepted").asLong();
}

/// Told after the friend list, so that the client knows the friend whom the award names.
void tellOfAwards(Player& player)
{
    if (!stateOf(player).has("awards") || !Inbox::sendsFriendList(player))
        return;
    List<DataNode> untold;
    for (auto& [event, award] : stateOf(player)["awards"].members()) {
        if (award.get("told").asBool())
            continue;
        award["told"] = true;
        untold.push_back(DataNode::object({{"event", event}, {"fb_id", award["fb_id"]}}));
    }
    for (DataNode& award : untold)
        player.raise("invite_incentive_awarded", std::move(award));
}

void claim(Player& player, const DataNode& action)
{
    DataNode& state = stateOf(player);
    const std::string event = action["event"].asString();
    if (!state.get("awards").has(event))
        throw Refusal("No invite award " + event + " is waiting.");
    state["awards"].remove(event);
    const int64_t accepted = state.get("accepted").asLong();
    player.addCredits(creditsOfTier(player.world, accepted));
    state["accepted"] = accepted + 1;
}

} // namespace

void noteInvited(Player& player, const std::string& friendId)
{
    if (!NetworkUsers::isOn(player, NetworkUsers::socialNetwork))
        return;
    for (const DataNode& person : NetworkUsers::friendsWho(player.world, false)) {
        if (person["id"].asString() == friendId)
            stateOf(player)["invited"][friendId] = true;
    }
}

STANDIN_FEATURE(Invites)
{
    registry.loginData.push_back(friendsJoin);
    registry.afterBatch.push_back(tellOfAwards);
    registry.action("claim_invite_incentive", claim);
}

} // namespace standin::Invites
